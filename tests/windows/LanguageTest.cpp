// SPDX-License-Identifier: GPL-3.0-or-later
// The program in every language it has: every text a window shows in
// English with no Russian left, and in Russian as written; the language menu;
// the numbers, which follow the locale whatever the language.

#include "windows/forms/Form1.h"
#include "windows/forms/Form2.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form4.h"
#include "windows/forms/Form5.h"
#include "windows/forms/Form6.h"
#include "windows/forms/Form9.h"
#include "windows/forms/SeriesDialog.h"
#include "windows/kit/Language.h"
#include "windows/program/MainMenu.h"
#include "windows/program/Program.h"
#include "windows/program/Setups.h"
#include "windows/run/RunStatusBar.h"

#include "core/HelpText.h"
#include "core/SoundSignal.h"
#include "surfaces/PictureBox.h"
#include "surfaces/ReportView.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/Language.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/WindowTexts.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>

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

    // Every text every window shows, in the order of where it is shown.
    std::vector<test::ShownText> allTexts()
    {
        std::vector<test::ShownText> texts;
        for (const QString& name : Program::WindowNames())
            if (ProgramWindow* w = program.window(name))
                for (test::ShownText& t : test::ShownTexts(*w))
                    texts.push_back(std::move(t));
        std::stable_sort(texts.begin(), texts.end(),
                         [](const test::ShownText& a, const test::ShownText& b) { return a.where < b.where; });
        return texts;
    }

    // Shows every text in that language, and lets the windows lay out anew.
    void show(const QString& code)
    {
        ASSERT_TRUE(Language::instance().set(code));
        QCoreApplication::processEvents();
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
    f.openSeriesDialog();
    show(QStringLiteral("en"));
    for (const test::ShownText& t : allTexts())
        EXPECT_FALSE(test::HasRussian(t.text)) << t.where << ": " << Str(t.text);
    EXPECT_EQ(Str(f.Command1->text()), "Start experiment");
    EXPECT_EQ(Str(program.window<Form3>()->windowTitle()), "Calculator — Vexlo4");

    // Opened again, in English from the start.
    program.window<Form3>()->close();
    program.window<Form2>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program.open<Form3>();
    program.open<Form2>();
    for (const test::ShownText& t : allTexts())
        EXPECT_FALSE(test::HasRussian(t.text)) << t.where << ": " << Str(t.text);
    EXPECT_TRUE(program.window<Form2>()->Text1->toPlainText().startsWith(QStringLiteral("  This program is meant")));

    // A ready experiment's title and note, which come with the program.
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("4-ives-stilwell"))));
    Form6& notes = *program.window<Form6>();
    EXPECT_EQ(Str(notes.title()), "Ives and Stilwell (1938): time dilation in canal rays");
    EXPECT_TRUE(notes.note().startsWith(QStringLiteral("Ives and Stilwell observed"))) << Str(notes.note());
    EXPECT_FALSE(test::HasCyrillic(notes.note()));
    QCoreApplication::processEvents();
    for (QAction* a : f.MenuBar->findChildren<QAction*>()) {
        if (a->objectName().startsWith(QLatin1String("mnuExperiment"))) {
            EXPECT_FALSE(test::HasCyrillic(a->text())) << Str(a->text());
        }
    }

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
    QCoreApplication::processEvents();  // the run's line shown, its tip with it where it is cut short
    const std::vector<test::ShownText> russian = allTexts();
    ASSERT_GT(russian.size(), 400u);
    show(QStringLiteral("en"));
    EXPECT_NE(Str(f.StatusBar->RunStatus->text()), "Период: 3    T = 10,250 с    4980 шагов/с");
    show(Language::Source);
    const std::vector<test::ShownText> again = allTexts();
    ASSERT_EQ(again.size(), russian.size());
    for (std::size_t i = 0; i < russian.size(); ++i)
        EXPECT_EQ(again[i].where + " " + Str(again[i].text), russian[i].where + " " + Str(russian[i].text));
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
    f.Check1->setChecked(true);
    SeriesPlan plan;
    plan.points = MinSeriesPoints;
    plan.lastPeriod = MinLastPeriod;
    f.runSeries(plan);
    program.open<Form5>();
    program.open<Form9>();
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
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "question Vexlo2: CONTINUE THE EXPERIMENT? -> no");
    EXPECT_EQ(shown[1], "message Vexlo4: Points of the series not computed: 1 of 2\\nthe signal took longer than the "
                        "conventional period T00: 1; with \"Fronts from emission\" there is no such limit");
    EXPECT_EQ(shown[2], "message Vexlo3: Enter valid data");
    EXPECT_EQ(shown[3].rfind("message Version and licence: Vexlo4, version ", 0), 0u) << shown[3];
}

// What is open when the language changes follows it: the report of a run
// and of a series, each print made anew from its own values as if printed in
// the new language, and a ready experiment's title and note, until the user
// edits them; an edited note stays as typed, and what was not edited is
// saved as the file had it, so that the copy follows the language too.
TEST_F(Languages, TheOpenReportAndNotesFollowAChangeOfLanguage)
{
    const auto prints = [&] {
        std::vector<std::string> out;
        for (const ReportPrint& p : program.report().prints())
            out.push_back(std::to_string(p.y) + " " + Str(p.text));
        return out;
    };
    // A run stopped after its second period, with its report.
    const auto run = [&] {
        dialogs.queueAnswers(Dialogs::Yes);
        dialogs.queueAnswers(Dialogs::No);
        f.Command1->click();
        return prints();
    };
    f.Check5->setChecked(true);
    f.Check1->setChecked(false);
    f.Command13->click();
    const std::vector<std::string> russian = run();
    ASSERT_GE(russian.size(), 4u);  // the legend's two prints, the periods, the table
    show(QStringLiteral("en"));
    const std::vector<std::string> followed = prints();
    EXPECT_NE(followed, russian);
    EXPECT_EQ(followed, run());  // as a run in English prints it
    for (const ReportPrint& p : program.report().prints())
        EXPECT_FALSE(test::HasCyrillic(p.text)) << Str(p.text);
    show(Language::Source);
    EXPECT_EQ(prints(), russian);

    SeriesPlan plan;
    plan.points = MinSeriesPoints;
    plan.lastPeriod = MinLastPeriod;
    f.Check1->setChecked(true);
    f.runSeries(plan);
    const std::vector<std::string> series = prints();
    ASSERT_EQ(series.size(), 1u);
    show(QStringLiteral("en"));
    const std::vector<std::string> seriesFollowed = prints();
    EXPECT_NE(seriesFollowed, series);
    f.runSeries(plan);
    EXPECT_EQ(seriesFollowed, prints());
    show(Language::Source);
    EXPECT_EQ(prints(), series);

    // The notes of a ready experiment, opened in Russian.
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("3-transverse-doppler"))));
    Form6& notes = *program.window<Form6>();
    const QString title = notes.title(), note = notes.note();
    show(QStringLiteral("en"));
    const QString englishTitle = notes.title(), englishNote = notes.note();
    EXPECT_FALSE(test::HasCyrillic(englishTitle + englishNote)) << Str(englishTitle);
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("3-transverse-doppler"))));
    EXPECT_EQ(Str(notes.title()), Str(englishTitle));  // as opened in English
    EXPECT_EQ(Str(notes.note()), Str(englishNote));
    show(Language::Source);
    EXPECT_EQ(Str(notes.title()), Str(title));
    EXPECT_EQ(Str(notes.note()), Str(note));

    // Edited, the note stays as typed; the title, untouched, goes on following.
    notes.Text2->setPlainText(QStringLiteral("Свой урок"));
    show(QStringLiteral("en"));
    EXPECT_EQ(Str(notes.title()), Str(englishTitle));
    EXPECT_EQ(Str(notes.note()), "Свой урок");
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.vexlo"));
    ASSERT_TRUE(program.setups().write(copy, LinkRule::Follow));
    show(Language::Source);
    ASSERT_TRUE(program.setups().open(copy));
    EXPECT_EQ(Str(notes.title()), Str(title));
    EXPECT_EQ(Str(notes.note()), "Свой урок");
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
    // The entries, made afresh after each choice.
    const auto entry = [&](int n) {
        QCoreApplication::processEvents();
        return f.MenuBar->findChild<QAction*>(QStringLiteral("mnuLanguage%1").arg(n));
    };
    const auto ticks = [&] {
        std::string out;
        for (int n = 1; n <= 3; ++n)
            out += entry(n)->isChecked() ? "x" : "-";
        return out;
    };
    ASSERT_NE(entry(1), nullptr);
    QMenu* menu = qobject_cast<QMenu*>(entry(1)->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Str(menu->title()), "Язык / Language");
    std::vector<std::string> entries;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            entries.push_back(Str(a->text()));
    EXPECT_EQ(entries, (std::vector<std::string>{"Как на рабочем столе / As on the desktop", "Русский", "English"}));
    EXPECT_EQ(ticks(), "x--");

    QSignalSpy chosen(&Language::instance(), &Language::chosen);
    entry(3)->trigger();  // English
    EXPECT_EQ(Str(Language::instance().current()), "en");
    EXPECT_EQ(Str(f.Command1->text()), "Start experiment");
    EXPECT_EQ(Str(menu->title()), "Language / Язык");
    EXPECT_EQ(Str(entry(1)->text()), "As on the desktop / Как на рабочем столе");
    EXPECT_EQ(ticks(), "--x");
    entry(1)->trigger();  // the desktop's
    EXPECT_EQ(Language::instance().current(), Language::desktop());
    EXPECT_EQ(ticks(), "x--");
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(Str(chosen[0][0].toString()), "en");
    EXPECT_EQ(Str(chosen[1][0].toString()), "");
    entry(2)->trigger();  // Russian
    EXPECT_EQ(Str(f.Command1->text()), "Начать эксперимент");
    EXPECT_EQ(ticks(), "-x-");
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
// (the main window also after "свет", which lengthens the scale's caption,
// and with the true frequency chosen in the tone list, the longest tone).
TEST_F(Languages, EveryCaptionFitsInEveryLanguage)
{
    std::vector<QWidget*> windows;
    for (ProgramWindow* w : openAll())
        windows.push_back(w);
    f.openSeriesDialog();
    windows.push_back(static_cast<QWidget*>(&f.seriesDialog()));
    for (const QString& code : Language::available()) {
        show(code);
        for (const char* preset : {"", "Command11"}) {
            if (*preset)
                f.findChild<QPushButton*>(QString::fromLatin1(preset))->click();
            for (QWidget* w : windows)
                EXPECT_EQ(Str(test::CutCaptions(*w).join(QStringLiteral(", "))), "")
                    << Str(code) << " " << Str(w->objectName());
        }
        f.Command10->click();  // back to metres
        f.Command13->click();  // the sound example's 10 kHz: its own tone offered
        QComboBox* tone = f.StatusBar->SoundTone;
        tone->setCurrentIndex(tone->count() - 1);
        f.StatusBar->layout()->activate();
        EXPECT_EQ(Str(test::CutCaptions(*f.StatusBar).join(QStringLiteral(", "))), "")
            << Str(code) << " " << Str(tone->currentText());
        tone->setCurrentIndex(tone->findData(ReferenceTone));
    }
}

}  // namespace
}  // namespace vexlo
