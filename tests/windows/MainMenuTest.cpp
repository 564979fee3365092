// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/program/MainMenu.h"

#include "windows/forms/Form2.h"
#include "windows/program/Program.h"

#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;
using MainMenu = test::MainWindowFixture<test::Russian>;

// The menus of a bar, by title, and their entries' captions.
std::vector<std::pair<std::string, std::vector<std::string>>> Menus(const QMenuBar& bar)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (QAction* m : bar.actions()) {
        std::vector<std::string> entries;
        for (QAction* a : m->menu()->actions())
            if (a->isVisible())
                entries.push_back(a->isSeparator() ? "—" : Str(a->text()));
        out.emplace_back(Str(m->text()), entries);
    }
    return out;
}

// Every row of the table is an entry of its menu on the main window, with
// its caption, shortcut and lock.
TEST_F(MainMenu, EveryRowIsAnEntryOfItsMenu)
{
    for (const MenuRow& row : MainMenuRows()) {
        if (!row.caption)
            continue;
        auto* action = f.MenuBar->findChild<QAction*>(QString::fromLatin1(row.name));
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(Str(action->text()), row.caption);
        QStringList shortcuts;
        for (const QKeySequence& k : action->shortcuts())
            shortcuts << k.toString(QKeySequence::PortableText);
        EXPECT_EQ(Str(shortcuts.join(QStringLiteral("; "))), row.shortcut ? row.shortcut : "");
        EXPECT_EQ(action->shortcutContext() == Qt::ApplicationShortcut, row.everyWindow) << row.name;
        bool inItsMenu = false;
        for (QAction* m : f.MenuBar->actions())
            inItsMenu |= m->text() == QString::fromUtf8(row.menu) && m->menu()->actions().contains(action);
        EXPECT_TRUE(inItsMenu) << row.name;
    }
    EXPECT_EQ(Menus(*f.MenuBar),
              (decltype(Menus(*f.MenuBar)){
                  {"Файл",
                   {"Открыть постановку…", "Сохранить постановку…", "Недавние постановки", "—",
                    "Заметки к постановке"}},
                  // The ready experiments, by their titles, the series and the reflector.
                  {"Опыты",
                   {"1. Сирена проезжает мимо слушателя (звук)", "2. Слушатель едет к неподвижному источнику (звук)",
                    "3. Поперечный эффект Доплера (свет, луч зрения под 90°)",
                    "4. Айвс и Стилуэлл (1938): замедление времени в каналовых лучах",
                    "5. Ионы лития в накопительных кольцах: два лазера и замедление времени",
                    "6. Кюндиг (1963): поглотитель на роторе центрифуги",
                    "7. Радар скорости: эхо от автомобиля (24,125 ГГц)",
                    "8. Ультразвук кровотока: эхо от крови (5 МГц, 60°)",
                    "9. Летучая мышь и мотылек: эхо от движущейся цели (звук)", "—", "Серия опытов…",
                    "Отражатель…"}},
                  {"Рисунок", {"Крупно", "Сигнал приемника"}},
                  {"Вид", {"Читаемые числа", "—", "Масштаб окон", "Крупнее", "Мельче", "Обычный размер"}},
                  // Each language in itself, whatever the language shown.
                  {"Язык / Language", {"Как на рабочем столе / As on the desktop", "Русский", "English"}},
                  {"Справка", {"Описание программы", "Версия и лицензия"}},
              }));
    // Nothing opened or saved yet: no recent set-ups to choose.
    EXPECT_FALSE(f.MenuBar->findChild<QAction*>(QStringLiteral("mnuRecent"))->isEnabled());
}

TEST_F(MainMenu, AboutOpensTheHelpWindowOnceAndAboutProgramNamesVersionAndLicence)
{
    program.start();
    auto* about = f.MenuBar->findChild<QAction*>(QStringLiteral("mnuAbout"));
    about->trigger();
    Form2* help = program.window<Form2>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->Text1->setPlainText(QStringLiteral("заметка"));
    about->trigger();
    EXPECT_EQ(program.window(QStringLiteral("Form2")), help);
    EXPECT_EQ(Str(help->Text1->toPlainText()), "заметка");

    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuAboutProgram"))->trigger();
    ASSERT_EQ(messages().size(), 1u);
    const std::string shown = messages()[0];
    EXPECT_EQ(shown.rfind("message Версия и лицензия: Vexlo4, версия " VEXLO_VERSION "\\n", 0), 0u) << shown;
    EXPECT_NE(shown.find("Лицензия: GNU GPL версии 3 или более поздней (" VEXLO_LICENSE ")."), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("без каких-либо гарантий"), std::string::npos) << shown;
}

// A table of its own on a bare window: the menus in the order of their first
// rows, separators, shortcuts that reach the handler, and the entries that
// wait while an experiment runs.
int Counted[3];
QStringList Listed;  // the entries of the list row
QString Chosen;

std::vector<MenuEntry> ListedEntries(Program&)
{
    std::vector<MenuEntry> out;
    for (const QString& e : Listed)
        out.push_back({e, QString(), [e](Program&) { Chosen = e; }});
    return out;
}

const MenuRow TestRows[] = {
    {"Второе", "mnuFirst", "первое", "Ctrl+Shift+S", [](Program&) { ++Counted[0]; }, true},
    {"Первое", "mnuSecond", "второе", nullptr, [](Program&) { ++Counted[1]; }, false},
    {"Второе", "mnuLine", nullptr, nullptr, nullptr, false},
    {"Второе", "mnuThird", "третье", "Ctrl+O", [](Program&) { ++Counted[2]; }, false},
    {"Второе", "mnuListed", nullptr, nullptr, nullptr, true, ListedEntries},
};

TEST_F(MainMenu, RowsMakeMenusInTheirOrderAndWaitDuringRuns)
{
    std::fill(std::begin(Counted), std::end(Counted), 0);
    Listed = {QStringLiteral("a"), QStringLiteral("b")};
    QWidget window;
    window.resize(300, 200);
    QMenuBar* bar = BuildMenuBar(window, program, TestRows);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, bar->sizeHint().height()));
    EXPECT_EQ(Menus(*bar), (decltype(Menus(*bar)){{"Второе", {"первое", "—", "третье", "a", "b"}}, {"Первое", {"второе"}}}));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Counted[0], 1);
    EXPECT_EQ(Counted[2], 1);

    auto* waiting = bar->findChild<QAction*>(QStringLiteral("mnuFirst"));
    auto* free = bar->findChild<QAction*>(QStringLiteral("mnuSecond"));
    program.setRunActive(true);
    EXPECT_FALSE(waiting->isEnabled());
    EXPECT_TRUE(free->isEnabled());
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Counted[0], 1);  // a disabled entry's shortcut does nothing
    // A list made afresh when its menu opens, its entries waiting during runs
    // as their row says.
    Listed = {QStringLiteral("c")};
    QMenu* second = bar->actions().front()->menu();
    emit second->aboutToShow();
    EXPECT_EQ(Menus(*bar).front().second, (std::vector<std::string>{"первое", "—", "третье", "c"}));
    auto* listed = bar->findChild<QAction*>(QStringLiteral("mnuListed1"));
    EXPECT_FALSE(listed->isEnabled());
    program.setRunActive(false);
    EXPECT_TRUE(waiting->isEnabled());
    free->trigger();
    EXPECT_EQ(Counted[1], 1);
    listed->trigger();
    EXPECT_EQ(Str(Chosen), "c");
}

}  // namespace
}  // namespace vexlo
