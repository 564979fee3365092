// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/kit/Controls.h"
#include "windows/program/Program.h"
#include "windows/program/ProgramWindow.h"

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
    {.button = &Panel::Go, .name = "Go", .caption = "Пуск", .tip = "Пустить",
     .place = {.left = 120, .top = 120, .width = 900}, .click = &Panel::Go_Click, .lock = WaitsDuringRuns},
    {.button = &Panel::Look, .name = "Look", .caption = "Смотреть", .tip = "Посмотреть",
     .place = {.left = 1200, .top = 120, .width = 900}, .click = &Panel::Look_Click},
};

const FrameChild<Panel> Holds[] = {
    OptionRow<Panel>{.option = &Panel::Near, .name = "Near", .caption = "близко", .tip = "Близко",
                     .place = {.left = 60, .top = 240, .width = 900}, .chosen = true, .click = &Panel::Near_Click},
    BoxRow<Panel>{.box = &Panel::Distance, .name = "Distance", .tip = "Расстояние, м",
                  .place = {.left = 1000, .top = 240, .width = 600}, .startText = "1,5"},
    LabelRow<Panel>{.label = &Panel::Unit, .name = "Unit", .caption = "м",
                    .place = {.left = 1650, .top = 240, .width = 300}},
    CheckRow<Panel>{.check = &Panel::Tick, .name = "Tick", .caption = "точно", .tip = "Точно",
                    .place = {.left = 60, .top = 720, .width = 900}, .on = true, .click = &Panel::Tick_Click,
                    .lock = WaitsDuringRuns},
    OptionRow<Panel>{.option = &Panel::Far, .name = "Far", .caption = "далеко", .tip = "Далеко",
                     .place = {.left = 60, .top = 480, .width = 900}, .click = &Panel::Far_Click,
                     .lock = WaitsDuringRuns},
};

const FrameRow<Panel> Frames[] = {
    {.frame = &Panel::Group, .name = "Group", .caption = "где", .place = {.left = 120, .top = 600, .width = 2400},
     .height = 1200, .holds = Holds},
    {.frame = &Panel::Empty, .name = "Empty", .caption = "", .place = {.left = 2700, .top = 600, .width = 300},
     .height = 300, .holds = {}},
};

Panel::Panel(Program& program) : ProgramWindow(program, "Panel", QRect(0, 0, 3150, 2100))
{
    BuildButtons(*this, this, Buttons);
    BuildFrames(*this, this, Frames);
}

// Variants of which at most one is ticked: three in a frame beside a free
// one, two more outside it, a group of their own. A's handler notes what the
// others of its frame are when it runs.
struct Variants : ProgramWindow {
    explicit Variants(Program& program);

    QGroupBox* Group;
    QCheckBox *A, *B, *C, *Free, *D, *E;
    std::vector<bool> othersWhenATicked;
    void A_Click()
    {
        if (A->isChecked())
            othersWhenATicked.push_back(B->isChecked() || C->isChecked());
    }
};

const FrameChild<Variants> OneOfThree[] = {
    CheckRow<Variants>{.check = &Variants::A, .name = "A", .caption = "A", .tip = "A",
                       .place = {.left = 60, .top = 240, .width = 600}, .click = &Variants::A_Click,
                       .exclusive = OneAtMost},
    CheckRow<Variants>{.check = &Variants::B, .name = "B", .caption = "B", .tip = "B",
                       .place = {.left = 60, .top = 480, .width = 600}, .exclusive = OneAtMost},
    CheckRow<Variants>{.check = &Variants::Free, .name = "Free", .caption = "F", .tip = "F",
                       .place = {.left = 60, .top = 720, .width = 600}},
    CheckRow<Variants>{.check = &Variants::C, .name = "C", .caption = "C", .tip = "C",
                       .place = {.left = 60, .top = 960, .width = 600}, .exclusive = OneAtMost},
};

const FrameRow<Variants> VariantFrames[] = {
    {.frame = &Variants::Group, .name = "Group", .caption = "", .place = {.left = 120, .top = 120, .width = 900},
     .height = 1300, .holds = OneOfThree},
};

const CheckRow<Variants> Outside[] = {
    {.check = &Variants::D, .name = "D", .caption = "D", .tip = "D", .place = {.left = 1200, .top = 240, .width = 600},
     .exclusive = OneAtMost},
    {.check = &Variants::E, .name = "E", .caption = "E", .tip = "E", .place = {.left = 1200, .top = 480, .width = 600},
     .exclusive = OneAtMost},
};

Variants::Variants(Program& program) : ProgramWindow(program, "Variants", QRect(0, 0, 2000, 1500))
{
    BuildFrames(*this, this, VariantFrames);
    BuildChecks(*this, this, Outside);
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

// Ticking one of the variants clears the others of its frame, from a click
// or from code, before its handler runs; clearing one leaves the others, and
// a check box that is free, or one outside the frame, keeps its state.
TEST_F(ControlRows, OfTheVariantsOfAFrameAtMostOneIsTicked)
{
    Variants w(program);
    QCheckBox* const boxes[] = {w.A, w.B, w.C, w.Free, w.D, w.E};
    const auto ticked = [&] {
        std::string out;
        for (QCheckBox* b : boxes)
            out += b->isChecked() ? b->objectName().toStdString() : "-";
        return out;
    };
    const struct {
        QCheckBox* Variants::*box;
        bool fromCode;  // setChecked(!checked) rather than a click
        const char* after;  // A B C Free D E, "-" for clear
    } steps[] = {
        {&Variants::B, false, "-B----"},   {&Variants::A, false, "A-----"},
        {&Variants::Free, false, "A--Free--"}, {&Variants::C, true, "--CFree--"},
        {&Variants::D, false, "--CFreeD-"}, {&Variants::E, true, "--CFree-E"},
        {&Variants::C, false, "---Free-E"}, {&Variants::A, true, "A--Free-E"},
        {&Variants::A, false, "---Free-E"},
    };
    for (const auto& step : steps) {
        QCheckBox* box = w.*step.box;
        if (step.fromCode)
            box->setChecked(!box->isChecked());
        else
            box->click();
        EXPECT_EQ(ticked(), step.after) << box->objectName().toStdString();
    }
    EXPECT_EQ(w.othersWhenATicked, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace vexlo
