// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Controls.h"
#include "windows/Program.h"
#include "windows/ProgramWindow.h"

#include "tests/support/Locale.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// A window of every kind of row: two buttons, a frame holding options, a box,
// a label and a check box, and a frame with nothing in it.
struct Panel : ProgramWindow {
    explicit Panel(Program& program);

    QPushButton *Go, *Look;
    QGroupBox *Group, *Empty;
    QRadioButton *Near, *Far;
    QLineEdit* Distance;
    QLabel* Unit;
    QCheckBox* Tick;

    int goes = 0, looks = 0, nears = 0, fars = 0, ticks = 0;
    void Go_Click() { ++goes; }
    void Look_Click() { ++looks; }
    void Near_Click() { ++nears; }
    void Far_Click() { ++fars; }
    void Tick_Click() { ++ticks; }
};

const ButtonRow<Panel> Buttons[] = {
    {&Panel::Go, "Go", "Пуск", "Пустить", 120, 120, 900, &Panel::Go_Click, WaitsDuringRuns},
    {&Panel::Look, "Look", "Смотреть", "Посмотреть", 1200, 120, 900, &Panel::Look_Click},
};

const FrameChild<Panel> Holds[] = {
    OptionRow<Panel>{&Panel::Near, "Near", "близко", "Близко", 60, 240, 900, true, &Panel::Near_Click},
    BoxRow<Panel>{&Panel::Distance, "Distance", nullptr, "Расстояние, м", 0, 0, 0, 1000, 240, 600, "1,5"},
    LabelRow<Panel>{&Panel::Unit, "Unit", "м", 1650, 240, 300},
    CheckRow<Panel>{&Panel::Tick, "Tick", "точно", "Точно", 60, 720, 900, true, CheckHeight, &Panel::Tick_Click,
                    WaitsDuringRuns},
    OptionRow<Panel>{&Panel::Far, "Far", "далеко", "Далеко", 60, 480, 900, false, &Panel::Far_Click, WaitsDuringRuns},
};

const FrameRow<Panel> Frames[] = {
    {&Panel::Group, "Group", "где", 120, 600, 2400, 1200, Holds},
    {&Panel::Empty, "Empty", "", 2700, 600, 300, 300, {}},
};

Panel::Panel(Program& program) : ProgramWindow(program, "Panel", QRect(0, 0, 3150, 2100))
{
    BuildButtons(*this, this, Buttons);
    BuildFrames(*this, this, Frames);
}

struct ControlRows : ::testing::Test {
    test::ScopedLocale locale{"ru_RU"};
    RecordedDialogs dialogs;
    Program program{dialogs};
};

TEST_F(ControlRows, BuildPlaceAndNameEveryControlInTheOrderOfTheRows)
{
    Panel w(program);
    EXPECT_EQ(w.Go->objectName(), QStringLiteral("Go"));
    EXPECT_EQ(w.Go->text(), QStringLiteral("Пуск"));
    EXPECT_EQ(w.Go->geometry(), QRect(8, 8, 60, ButtonHeight / 15));
    EXPECT_EQ(w.Group->parentWidget(), &w);
    EXPECT_EQ(w.Group->title(), QStringLiteral("где"));
    EXPECT_EQ(w.Group->geometry(), QRect(8, 40, 160, 80));
    // What a frame holds sits in it, in the order of its rows (the focus chain's).
    const QObjectList held = w.Group->children();
    const std::vector<QObject*> expected{w.Near, w.Distance, w.Unit, w.Tick, w.Far};
    EXPECT_EQ(std::vector<QObject*>(held.begin(), held.end()), expected);
    EXPECT_EQ(w.Near->geometry(), QRect(4, 16, 60, CheckHeight / 15));
    EXPECT_EQ(w.Distance->text(), QStringLiteral("1,5"));
    EXPECT_EQ(w.Unit->text(), QStringLiteral("м"));
    EXPECT_EQ(w.Unit->objectName(), QStringLiteral("Unit"));
    EXPECT_TRUE(w.Empty->children().isEmpty());
    // The start states are set before the handlers are connected.
    EXPECT_TRUE(w.Near->isChecked());
    EXPECT_TRUE(w.Tick->isChecked());
    EXPECT_EQ(w.nears + w.ticks, 0);
}

TEST_F(ControlRows, HandlersAnswerClicksAndChangesFromCode)
{
    Panel w(program);
    w.Go->click();
    w.Look->click();
    EXPECT_EQ(w.goes, 1);
    EXPECT_EQ(w.looks, 1);
    // An option's handler runs when it is chosen, not when it is left.
    w.Far->click();
    EXPECT_EQ(w.fars, 1);
    EXPECT_EQ(w.nears, 0);
    Select(w.Near);
    EXPECT_EQ(w.nears, 1);
    Select(w.Near);  // chosen again from code: the handler runs again
    EXPECT_EQ(w.nears, 2);
    // A check box's handler runs at every change of its state.
    w.Tick->setChecked(false);
    w.Tick->click();
    EXPECT_EQ(w.ticks, 2);
}

TEST_F(ControlRows, ThoseThatWaitDuringRunsAreDisabledThen)
{
    Panel w(program);
    program.setRunActive(true);
    EXPECT_FALSE(w.Go->isEnabled());
    EXPECT_FALSE(w.Far->isEnabled());
    EXPECT_FALSE(w.Tick->isEnabled());
    EXPECT_TRUE(w.Look->isEnabled());
    EXPECT_TRUE(w.Near->isEnabled());
    w.Go->click();
    EXPECT_EQ(w.goes, 0);
    // One built during a run starts disabled.
    Panel during(program);
    EXPECT_FALSE(during.Go->isEnabled());
    EXPECT_TRUE(during.Look->isEnabled());
    program.setRunActive(false);
    for (QWidget* c : {static_cast<QWidget*>(w.Go), static_cast<QWidget*>(w.Far), static_cast<QWidget*>(w.Tick),
                       static_cast<QWidget*>(during.Go)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
}

}  // namespace
}  // namespace vexlo
