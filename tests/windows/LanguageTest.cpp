// The program in every language it has: every text a window shows in
// English with no Russian left, and in Russian as written; the language menu;
// the numbers, which follow the locale whatever the language.

#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"
#include "windows/Language.h"
#include "windows/MainMenu.h"
#include "windows/Program.h"
#include "windows/RunStatusBar.h"

#include "core/HelpText.h"
#include "surfaces/PictureBox.h"
#include "surfaces/ReportView.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/Language.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/WindowTexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;

struct Languages : test::MainWindowFixture<test::Russian> {
    // Every window open, as the program makes them.
    std::vector<ProgramWindow*> openAll()
    {
        program.start();
        std::vector<ProgramWindow*> windows;
        for (const QString& name : Program::WindowNames())
            windows.push_back(program.open(name));
        return windows;
    }

    // Every text every window shows.
    std::vector<test::ShownText> allTexts()
    {
        std::vector<test::ShownText> texts;
        for (const QString& name : Program::WindowNames())
            if (ProgramWindow* w = program.window(name))
                for (test::ShownText& t : test::ShownTexts(*w))
                    texts.push_back(std::move(t));
        return texts;
    }

    ~Languages() override { Language::instance().set(Language::Source); }
};

// No window shows a word of Russian in English: not in a caption, a title, a
// tooltip, an accessible name, a menu, the status bar or the help text; the
// windows open before the change follow it, those opened after start in it.
// The language menu names each language in itself and itself in two.
TEST_F(Languages, EnglishLeavesNoRussianInAnyWindow)
{
    openAll();
    ASSERT_TRUE(Language::instance().set(QStringLiteral("en")));
    for (const test::ShownText& t : allTexts())
        EXPECT_FALSE(test::HasCyrillic(t.text)) << t.where << ": " << Str(t.text);
    EXPECT_EQ(Str(f.Command1->text()), "Start experiment");
    EXPECT_EQ(Str(program.window<Form3>()->windowTitle()), "Calculator Vexlo4");

    // Opened again, in English from the start.
    program.window<Form3>()->close();
    program.window<Form2>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program.open<Form3>();
    program.open<Form2>();
    for (const test::ShownText& t : allTexts())
        EXPECT_FALSE(test::HasCyrillic(t.text)) << t.where << ": " << Str(t.text);
    EXPECT_TRUE(program.window<Form2>()->Text1->toPlainText().startsWith(QStringLiteral("  This program is meant")));

    // Texts that handlers write: the scale's caption with the unit, the
    // status bar of a run that reached the last period.
    f.Command11->click();
    EXPECT_EQ(Str(f.Label14->text()), "Picture scale, km/cm");
    f.StatusBar->showLastPeriodReached(100, 12.5, 1e-3);
    EXPECT_EQ(Str(f.StatusBar->RunStatus->text()), "Period: 100    T = 12,500 s    last period reached");
}

// Back in Russian every text is as it was written, byte for byte, also those
// that a handler wrote while the program was in English.
TEST_F(Languages, RussianAgainIsEveryTextAsWritten)
{
    openAll();
    f.StatusBar->showRun(3, 10.25, 1e-3, 4980.0);
    const std::vector<test::ShownText> russian = allTexts();
    ASSERT_GT(russian.size(), 400u);
    Language::instance().set(QStringLiteral("en"));
    EXPECT_NE(Str(f.StatusBar->RunStatus->text()), "Период: 3    T = 10,250 с    4980 шагов/с");
    Language::instance().set(Language::Source);
    const std::vector<test::ShownText> again = allTexts();
    ASSERT_EQ(again.size(), russian.size());
    for (std::size_t i = 0; i < russian.size(); ++i)
        EXPECT_EQ(Str(again[i].text), Str(russian[i].text)) << russian[i].where;
    EXPECT_EQ(Str(f.StatusBar->RunStatus->text()), "Период: 3    T = 10,250 с    4980 шагов/с");
    EXPECT_EQ(program.window<Form2>()->Text1->toPlainText(),
              HelpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// What the core writes is in the language of the moment too: the report, the
// tables' headers, the messages.
TEST_F(Languages, ReportTablesAndMessagesInEnglish)
{
    const test::ScopedLanguage english(QStringLiteral("en"));
    f.Check5->setChecked(true);
    f.Command13->click();
    f.Check1->setChecked(false);  // manual: the question after the first period
    dialogs.queueAnswers(Dialogs::No);
    f.Command1->click();
    ASSERT_FALSE(program.report().prints().empty());
    for (const ReportPrint& p : program.report().prints())
        EXPECT_FALSE(test::HasCyrillic(p.text)) << Str(p.text);
    EXPECT_TRUE(program.report().prints().front().text.contains(QStringLiteral("1- receiver  2- source")));
    f.Command14->click();
    f.Command12->click();
    f.Command20->click();
    program.open<Form5>();
    for (const QString& table : Program::TableNames()) {
        const QString text = program.table(table);
        ASSERT_FALSE(text.isEmpty()) << Str(table);
        EXPECT_FALSE(test::HasCyrillic(text.section(QStringLiteral("\r\n"), 0, 0))) << Str(table);
    }
    EXPECT_TRUE(program.table(QStringLiteral("experiment")).startsWith(QStringLiteral("i;Tn2(i), s;")));

    f.Text1->setText(QStringLiteral("x"));
    f.Command13->click();
    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuAboutProgram"))->trigger();
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "question Vexlo2: CONTINUE THE EXPERIMENT? -> no");
    EXPECT_EQ(shown[1], "message Vexlo3: Enter valid data");
    EXPECT_EQ(shown[2].rfind("message About the program: Vexlo4, version ", 0), 0u) << shown[2];
}

// The numbers are the locale's, whatever the language: a Russian user who
// reads English still types a decimal comma.
TEST_F(Languages, NumbersFollowTheLocaleNotTheLanguage)
{
    const test::ScopedLanguage english(QStringLiteral("en"));
    EXPECT_EQ(Str(f.Text1->text()), "86,60254");
    f.Command13->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(f.Text17->text().startsWith(QStringLiteral("4,99999"))) << Str(f.Text17->text());
}

// The menu «Язык / Language»: the desktop's language, then Russian and every
// translation, each named in itself; a choice sets the language and is told,
// for the program to remember; the chosen one is ticked.
TEST_F(Languages, TheLanguageMenuOverridesTheDesktopsAndTellsTheChoice)
{
    auto* menu = f.MenuBar->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> entries;
    for (QAction* a : menu->actions())
        entries.push_back(a->isSeparator() ? "—" : Str(a->text()));
    EXPECT_EQ(entries, (std::vector<std::string>{"Как на рабочем столе / As on the desktop", "—", "Русский", "English"}));

    QSignalSpy chosen(&Language::instance(), &Language::chosen);
    auto* english = menu->findChild<QAction*>(QStringLiteral("mnuLanguage_en"));
    auto* desktop = menu->findChild<QAction*>(QStringLiteral("mnuLanguageDesktop"));
    english->trigger();
    EXPECT_EQ(Str(Language::instance().current()), "en");
    EXPECT_EQ(Str(f.Command1->text()), "Start experiment");
    EXPECT_EQ(Str(menu->title()), "Language / Язык");
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(desktop->isChecked());
    desktop->trigger();
    EXPECT_EQ(Language::instance().current(), Language::desktop());
    EXPECT_TRUE(desktop->isChecked());
    EXPECT_FALSE(english->isChecked());
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(Str(chosen[0][0].toString()), "en");
    EXPECT_EQ(Str(chosen[1][0].toString()), "");
    menu->findChild<QAction*>(QStringLiteral("mnuLanguage_ru"))->trigger();
    EXPECT_EQ(Str(f.Command1->text()), "Начать эксперимент");
}

// The desktop's languages in their order of preference: the first one the
// program has, by the language alone; Russian when it has none of them.
TEST(LanguageChoice, TheFirstOfTheDesktopsLanguagesTheProgramHas)
{
    EXPECT_EQ(Language::available(), (QStringList{QStringLiteral("ru"), QStringLiteral("en")}));
    const struct {
        QStringList desktop;
        const char* chosen;
    } cases[] = {
        {{QStringLiteral("en-US"), QStringLiteral("en")}, "en"},
        {{QStringLiteral("de-DE"), QStringLiteral("en-GB")}, "en"},
        {{QStringLiteral("ru-RU"), QStringLiteral("en")}, "ru"},
        {{QStringLiteral("fr-FR"), QStringLiteral("de")}, "ru"},
        {{QStringLiteral("C")}, "ru"},
        {{}, "ru"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(Language::preferred(c.desktop)), c.chosen) << Str(c.desktop.join(QLatin1Char(' ')));
    EXPECT_EQ(Str(Language::nameOf(QStringLiteral("ru"))), "Русский");
    EXPECT_EQ(Str(Language::nameOf(QStringLiteral("en"))), "English");
    // A language without a translation changes nothing.
    EXPECT_FALSE(Language::instance().set(QStringLiteral("xx")));
    EXPECT_EQ(Language::instance().current(), Language::Source);
}

// Every caption shows whole in its place, in both languages, in every window
// (the main window also after "свет", which lengthens the scale's caption).
TEST_F(Languages, EveryCaptionFitsInEveryLanguage)
{
    const std::vector<ProgramWindow*> windows = openAll();
    for (const QString& code : Language::available()) {
        const test::ScopedLanguage language(code);
        for (const char* preset : {"", "Command11"}) {
            if (*preset)
                f.findChild<QPushButton*>(QString::fromLatin1(preset))->click();
            for (ProgramWindow* w : windows)
                EXPECT_EQ(Str(test::CutCaptions(*w).join(QStringLiteral(", "))), "")
                    << Str(code) << " " << Str(w->objectName());
        }
        f.Command10->click();  // back to metres
    }
}

}  // namespace
}  // namespace vexlo
