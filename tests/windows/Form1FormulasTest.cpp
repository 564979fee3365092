// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form1.h"
#include "windows/program/Program.h"

#include "core/NumberText.h"
#include "tests/support/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

using test::ScopedLocale;

using test::Str;

const std::string SpeedMessage = "message Vexlo4: Скорости источника и приемника должны быть меньше скорости сигнала";
const std::string InputMessage = "message Vexlo4: Введите правильно данные";
const std::string SolutionMessage = "message Vexlo4: Ошибка решения";

// The main window at start, in a Russian locale.
struct SingleValues : test::MainWindowFixture<test::Russian> {
    static double Value(const QLineEdit* box) { return ParseNumber(box->text()).value(); }
    static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }
};

TEST_F(SingleValues, OneMovingBodyAtAlfa)
{
    struct Case {
        QRadioButton* body;
        QRadioButton* formula;
        const char *X, *alfa;
        double ratio;
    };
    const Case cases[] = {
        {f.Option8, f.Option3, "0,5", "0", 1},    // nothing moves
        {f.Option7, f.Option3, "0,5", "0", 2},    // source ahead at Vs/2
        {f.Option6, f.Option3, "0,5", "0", 0.5},  // receiver running away
        {f.Option6, f.Option1, "0,5", "0", 0.5},  // (4-4)
        {f.Option7, f.Option2, "0,5", "60", 1 / 0.75},
        {f.Option6, f.Option3, "-0,5", "180", 0.5},
    };
    for (const Case& c : cases) {
        c.body->click();
        c.formula->click();
        Type(f.Text25, c.X);
        Type(f.Text28, c.alfa);
        f.Command17->click();
        EXPECT_NEAR(Value(f.Text26), c.ratio, 1e-12) << Str(c.body->objectName()) << " " << c.alfa;
        EXPECT_NEAR(Value(f.Text23), (c.ratio - 1) * 656.28, 1e-9) << Str(c.body->objectName()) << " " << c.alfa;
    }
    EXPECT_TRUE(messages().empty());

    // The exact texts of the first two, and the speeds they leave.
    f.Option3->click();
    f.Option8->click();
    Type(f.Text25, "0,5");
    Type(f.Text28, "0");
    f.Command17->click();
    EXPECT_EQ(Str(f.Text26->text()), "1");
    EXPECT_EQ(Str(f.Text23->text()), "0");
    EXPECT_EQ(s.VX[1], Real(0));
    EXPECT_EQ(s.VX[2], Real(0));
    f.Option7->click();
    f.Command17->click();
    EXPECT_EQ(Str(f.Text26->text()), "2");
    EXPECT_EQ(Str(f.Text23->text()), "656,28");
    EXPECT_EQ(s.VX[2], Real(10));
    EXPECT_EQ(s.L0, Real(656.28));
}

TEST_F(SingleValues, SpeedAtTheSignalSpeedOnlyShowsTheSpeedMessage)
{
    Type(f.Text25, "1");
    f.Command17->click();
    EXPECT_EQ(messages(), std::vector<std::string>{SpeedMessage});
    EXPECT_EQ(Str(f.Text26->text()), "1");
    EXPECT_EQ(Str(f.Text23->text()), "Text23");
    EXPECT_EQ(s.V12, Real(20));  // set before the check

    // A bad box, then a failed calculation (no wavelength without v0).
    dialogs.clearEntries();
    Type(f.Text25, "0,5");
    Type(f.Text28, "");
    f.Command17->click();
    Type(f.Text28, "0");
    f.Check7->click();
    s.v0 = 0;
    f.Command17->click();
    EXPECT_EQ(messages(), (std::vector<std::string>{InputMessage, SolutionMessage}));
    EXPECT_EQ(Str(f.Text23->text()), "Text23");
}

TEST_F(SingleValues, BothBodiesAsTyped)
{
    // The design inputs by formula (2): the line of sight from the source to
    // the receiver, the speeds in the frame at rest.
    f.Command18->click();
    EXPECT_TRUE(messages().empty());
    const double angle = std::atan2(50, 86.60254 - 50);
    EXPECT_NEAR(Value(f.Text28), angle * 180 / M_PI, 1e-9);
    const double K = (1 - std::cos(angle) * 6 / 20) / (1 - std::cos(angle) * 10 / 20);
    EXPECT_NEAR(Value(f.Text26), K, 1e-9);
    EXPECT_EQ(s.VY[1], Real(0));
    EXPECT_EQ(s.VY[2], Real(0));

    // In a frame moving with the receiver.
    Type(f.Text22, "6");
    f.Command18->click();
    EXPECT_EQ(s.VXsys, Real(6));
    EXPECT_EQ(s.VX[1], Real(0));
    EXPECT_EQ(s.VX[2], Real(4));
    EXPECT_NEAR(Value(f.Text26), 1 / (1 - std::cos(angle) * 4 / 20), 1e-9);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SingleValues, RetardedFormulaLeavesTheTravelTimeInT00)
{
    const QString direct = (f.Command18->click(), f.Text28->text());
    f.Option2->click();

    // A source at rest: the distance over Vs, the same angle, the source in place.
    Type(f.Text4, "0");
    f.Command18->click();
    EXPECT_NEAR(s.T00.value(), std::hypot(36.60254, 50) / 20, 1e-12);
    EXPECT_EQ(s.X[2], Real(50));
    EXPECT_EQ(f.Text28->text(), direct);

    // A moving source: the travel time from where it emitted.
    Type(f.Text4, "10");
    f.Command18->click();
    const double t = s.T00.value();
    EXPECT_GT(t, 0);
    EXPECT_DOUBLE_EQ(s.X[2].value(), 50 - 10 * t);
    EXPECT_NEAR(std::hypot(86.60254 - s.X[2].value(), 50), 20 * t, 1e-9);
    EXPECT_NEAR(Value(f.Text28), std::atan2(50, 86.60254 - s.X[2].value()) * 180 / M_PI, 1e-9);
    EXPECT_TRUE(messages().empty());

    // Receiver and source at one point: no travel, the angle 90.
    Type(f.Text1, "50");
    Type(f.Text5, "0");
    f.Command18->click();
    EXPECT_EQ(s.T00, Real(0));
    EXPECT_EQ(Str(f.Text28->text()), "90");
    EXPECT_TRUE(messages().empty());

    // A source at the signal speed has no travel time; bad input stops first.
    Type(f.Text4, "20");
    s.T00 = 5;
    f.Command18->click();
    EXPECT_EQ(s.T00, Real(5));
    Type(f.Text22, "x");
    f.Command18->click();
    EXPECT_EQ(messages(), (std::vector<std::string>{SolutionMessage, InputMessage}));
}

TEST_F(SingleValues, SpeedFromTheMeasuredShift)
{
    // Before any calculation dL holds the box's name.
    Type(f.Text25, "0,7");
    f.Command19->click();
    EXPECT_EQ(messages(), std::vector<std::string>{InputMessage});
    EXPECT_EQ(Str(f.Text25->text()), "0,7");
    dialogs.clearEntries();

    // An unshifted frequency: at rest.
    Type(f.Text23, "0");
    f.Command19->click();
    EXPECT_EQ(Str(f.Text25->text()), "0");

    // At a right angle the cosine is tiny but not 0.
    Type(f.Text23, "1");
    Type(f.Text28, "90");
    f.Command19->click();
    EXPECT_GT(std::abs(Value(f.Text25)), 1e9);
    EXPECT_TRUE(messages().empty());

    // "углов Q" moves neither body: X keeps its text, whatever the scratch holds.
    f.Option8->click();
    Type(f.Text25, "0,25");
    s.Aux1 = 42;
    f.Command19->click();
    EXPECT_EQ(Str(f.Text25->text()), "0,25");

    // No line, no speed.
    f.Option6->click();
    Type(f.Text29, "0");
    f.Command19->click();
    EXPECT_EQ(messages(), std::vector<std::string>{SolutionMessage});
    EXPECT_EQ(Str(f.Text25->text()), "0,25");
}

TEST_F(SingleValues, ShiftOfAMovingBodyGivesItsSpeedBack)
{
    struct Case {
        QRadioButton* body;
        bool wavelengths;
        const char *X, *alfa;
        double expected;
    };
    const Case cases[] = {
        {f.Option6, false, "0,3", "0", 0.3},
        {f.Option7, false, "-0,2", "45", -0.2},
        {f.Option6, true, "0,1", "150", 0.1},
        {f.Option7, true, "0,6", "30", 0.6},
    };
    for (const Case& c : cases) {
        c.body->click();
        f.Check7->setChecked(c.wavelengths);
        Type(f.Text25, c.X);
        Type(f.Text28, c.alfa);
        f.Command17->click();
        Type(f.Text25, "0");
        f.Command19->click();
        EXPECT_NEAR(Value(f.Text25), c.expected, 1e-12) << Str(c.body->objectName()) << " " << c.wavelengths;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(SingleValues, RelativityVariantsExcludeEachOther)
{
    struct Step {
        QCheckBox* box;
        bool byClick;  // else set on from code
        bool on2, on3, on6;
    };
    const Step steps[] = {
        {f.Check3, true, false, true, false},
        {f.Check2, true, true, false, false},
        {f.Check2, true, false, false, false},  // the clicked box keeps its new state
        {f.Check6, true, false, false, true},
        {f.Check3, false, false, true, false},  // set from code: the same rule
        {f.Check6, true, false, false, true},
        {f.Check6, true, false, false, false},
    };
    for (const Step& step : steps) {
        if (step.byClick)
            step.box->click();
        else
            step.box->setChecked(true);
        EXPECT_EQ(f.Check2->isChecked(), step.on2) << Str(step.box->objectName());
        EXPECT_EQ(f.Check3->isChecked(), step.on3) << Str(step.box->objectName());
        EXPECT_EQ(f.Check6->isChecked(), step.on6) << Str(step.box->objectName());
    }
    // A box cleared from code leaves the others as they are.
    f.Check2->click();
    f.Check2->setChecked(false);
    EXPECT_FALSE(f.Check2->isChecked() || f.Check3->isChecked() || f.Check6->isChecked());
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace vexlo
