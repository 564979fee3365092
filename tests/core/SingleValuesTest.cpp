// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Formulas.h"
#include "core/SingleValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

ExperimentState Start()
{
    ExperimentState s;
    SetConstants(s);
    return s;
}

TEST(RetardedSourcePosition, TheSignalTravelsFromTheEmissionPointAtVs)
{
    struct Case {
        double x1, y1, x2, y2, vx2, vs;
    };
    for (const Case c : {Case{86.60254, 50, 50, 0, 10, 20},  // the design inputs
                         {86.60254, 50, 50, 0, 0, 20},       // a source at rest
                         {100, 0, 0, 0, 10, 20},             // approaching along X
                         {100, 0, 0, 0, -15, 20},            // receding
                         {0, 30, 0, 0, 12, 20},              // passing across
                         {0, 0, 10, 0, 30, 20}}) {           // faster than the signal, receding
        ExperimentState s = Start();
        s.X[1] = c.x1;
        s.Y[1] = c.y1;
        s.X[2] = c.x2;
        s.Y[2] = c.y2;
        s.VX[2] = c.vx2;
        s.Vs = c.vs;
        RetardedSourcePosition(s);

        const double t = s.T00.value();
        EXPECT_GE(t, 0) << c.x1 << " " << c.vx2;
        EXPECT_DOUBLE_EQ(s.X[2].value(), c.x2 - t * c.vx2);
        EXPECT_EQ(s.Y[2], Real(c.y2));
        EXPECT_NEAR(std::hypot(c.x1 - s.X[2].value(), c.y1 - c.y2), c.vs * t, 1e-9) << c.x1 << " " << c.vx2;
        // The coefficients and both roots stay behind.
        EXPECT_EQ(s.dX, Real(c.x1 - c.x2));
        EXPECT_EQ(s.dY, Real(c.y1 - c.y2));
        EXPECT_DOUBLE_EQ(s.Aux1.value(), c.vx2 * c.vx2 - c.vs * c.vs);
        EXPECT_DOUBLE_EQ(s.Aux2.value(), -2 * (c.x1 - c.x2) * c.vx2);
        const double a = s.Aux1.value(), b = s.Aux2.value(), cc = s.Aux3.value();
        for (const Real root : {s.Root1, s.Root2})
            EXPECT_NEAR(a * root.value() * root.value() - b * root.value() + cc, 0, 1e-8);
        EXPECT_TRUE(s.T00 == s.Root1 || (s.Root1 < 0 && s.T00 == s.Root2));
    }

    // Source at rest: the distance over Vs.
    ExperimentState s = Start();
    s.X[1] = 30;
    s.Y[1] = 40;
    s.Vs = 20;
    RetardedSourcePosition(s);
    EXPECT_DOUBLE_EQ(s.T00.value(), 2.5);
    EXPECT_EQ(s.X[2], Real(0));
}

TEST(RetardedSourcePosition, NegativeFirstRootTakesTheSecond)
{
    // A source faster than the signal coming up from behind: both roots are
    // negative, and the second is taken.
    ExperimentState s = Start();
    s.X[2] = 10;
    s.VX[2] = -30;
    s.Vs = 20;
    RetardedSourcePosition(s);
    EXPECT_DOUBLE_EQ(s.Root1.value(), -1);
    EXPECT_DOUBLE_EQ(s.Root2.value(), -0.2);
    EXPECT_DOUBLE_EQ(s.T00.value(), -0.2);
    EXPECT_DOUBLE_EQ(s.X[2].value(), 4);
}

TEST(RetardedSourcePosition, FailuresLeaveTheTravelTime)
{
    struct Case {
        double y1, vx2;
    };
    // A source at the signal speed (no quadratic), and one faster than the
    // signal beside the receiver (no real root).
    for (const Case c : {Case{30, 20}, {10, 30}}) {
        ExperimentState s = Start();
        s.Y[1] = c.y1;
        s.VX[2] = c.vx2;
        s.Vs = 20;
        s.T00 = 5;
        EXPECT_THROW(RetardedSourcePosition(s), CalcError) << c.vx2;
        EXPECT_EQ(s.T00, Real(5));
        EXPECT_EQ(s.X[2], Real(0));
    }
}

TEST(SetLineOfSightFor, RetardedFormulaLooksFromTheEmissionPoint)
{
    auto sight = [](FormulaChoice::Formula formula, double vx2) {
        ExperimentState s = Start();
        s.X[1] = 86.60254;
        s.Y[1] = 50;
        s.X[2] = 50;
        s.VX[2] = vx2;
        s.Vs = 20;
        s.T00 = 5;
        SetLineOfSightFor(s, formula);
        return s;
    };
    const double direct = std::atan2(50, 36.60254);
    for (double vx2 : {0.0, 10.0}) {
        const ExperimentState lorentz = sight(FormulaChoice::Formula::Lorentz2, vx2);
        EXPECT_NEAR(lorentz.Q.value(), direct, 1e-9);
        EXPECT_EQ(lorentz.T00, Real(5));
        EXPECT_EQ(lorentz.X[2], Real(50));
        const ExperimentState relativity = sight(FormulaChoice::Formula::Relativity44, vx2);
        EXPECT_EQ(relativity.Q, lorentz.Q);
    }
    const ExperimentState atRest = sight(FormulaChoice::Formula::Retarded3, 0);
    EXPECT_NEAR(atRest.Q.value(), direct, 1e-12);
    EXPECT_NEAR(atRest.T00.value(), std::hypot(36.60254, 50) / 20, 1e-12);

    const ExperimentState moving = sight(FormulaChoice::Formula::Retarded3, 10);
    const double x2 = 50 - moving.T00.value() * 10;
    EXPECT_DOUBLE_EQ(moving.X[2].value(), x2);
    EXPECT_NEAR(moving.Q.value(), std::atan2(50, 86.60254 - x2), 1e-9);
    EXPECT_LT(moving.Q.value(), direct);

    // Both at one point: no travel, the angle of (0, 0).
    ExperimentState s = Start();
    s.X[1] = s.X[2] = 5;
    s.Y[1] = s.Y[2] = 7;
    s.VX[2] = 10;
    s.Vs = 20;
    SetLineOfSightFor(s, FormulaChoice::Formula::Retarded3);
    EXPECT_EQ(s.T00, Real(0));
    EXPECT_NEAR((s.Q * s.DegPerRad).value(), 90, 1e-12);
}

TEST(SpeedFromLineShift, InvertsFormula2ForEitherBodyAndEitherUnit)
{
    struct Case {
        bool wavelengths;
        MovingBody body;
        double X, degrees;
    };
    for (const Case c : {Case{false, MovingBody::Receiver, 0.3, 0}, {false, MovingBody::Source, -0.4, 30},
                         {false, MovingBody::Source, 0.1, 170}, {true, MovingBody::Receiver, 0.25, 45},
                         {true, MovingBody::Source, 0.6, 120}, {true, MovingBody::Receiver, -0.5, 0}}) {
        // The shift that formula (2) gives at X...
        ExperimentState s = Start();
        s.Vs = 20;
        s.L0 = 656.28;
        s.Q = Real(c.degrees) / s.DegPerRad;
        s.VX[c.body == MovingBody::Receiver ? 1 : 2] = c.X * 20;
        FormulaChoice f;
        f.wavelengths = c.wavelengths;
        ASSERT_EQ(EvaluateFormula(s, f), FormulaOutcome::Evaluated);
        s.dL = FormulaShift(s);
        // ...gives X back.
        s.L0 = 656.28;
        const auto X = SpeedFromLineShift(s, c.wavelengths, c.body);
        ASSERT_TRUE(X.has_value());
        EXPECT_NEAR(X->value(), c.X, 1e-10) << c.wavelengths << " " << int(c.body) << " " << c.degrees;
        EXPECT_EQ(s.Aux1, *X);
    }
}

TEST(SpeedFromLineShift, UnshiftedLineStandsStill)
{
    for (const bool wavelengths : {false, true})
        for (const MovingBody body : {MovingBody::Receiver, MovingBody::Source}) {
            ExperimentState s = Start();
            s.L0 = 656.28;
            s.dL = 0;
            EXPECT_EQ(SpeedFromLineShift(s, wavelengths, body), Real(0));
        }
    // The frequencies it leaves behind, scaled to hertz.
    ExperimentState s = Start();
    s.L0 = 456.8;
    s.dL = 0.5;
    ASSERT_TRUE(SpeedFromLineShift(s, false, MovingBody::Receiver));
    EXPECT_DOUBLE_EQ(s.L0.value(), 456.8e12);
    EXPECT_DOUBLE_EQ(s.v1calc.value(), 457.3e12);
}

TEST(SpeedFromLineShift, NoBodyNoSpeed)
{
    ExperimentState s = Start();
    s.L0 = 656.28;
    s.dL = 1;
    s.Aux1 = 42;
    EXPECT_FALSE(SpeedFromLineShift(s, true, MovingBody::Neither).has_value());
    EXPECT_EQ(s.Aux1, Real(42));
    EXPECT_DOUBLE_EQ(s.L0.value(), 1e12 * 299792500 / 656.28);
}

TEST(SpeedFromLineShift, RightAngleGivesAHugeSpeedNotAFailure)
{
    ExperimentState s = Start();
    s.L0 = 656.28;
    s.dL = 1;
    s.Q = Real(90) / s.DegPerRad;
    const auto X = SpeedFromLineShift(s, false, MovingBody::Receiver);
    ASSERT_TRUE(X.has_value());
    EXPECT_GT(std::abs(X->value()), 1e9);
}

TEST(SpeedFromLineShift, ShiftOfTheWholeLineFails)
{
    for (const bool wavelengths : {false, true}) {
        ExperimentState s = Start();
        s.L0 = 656.28;
        s.dL = -656.28;
        s.Aux1 = 42;
        EXPECT_THROW(SpeedFromLineShift(s, wavelengths, MovingBody::Source), CalcError) << wavelengths;
        EXPECT_EQ(s.Aux1, Real(42));
    }
}

}  // namespace
}  // namespace vexlo
