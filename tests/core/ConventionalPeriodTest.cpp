// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ConventionalPeriod.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// The design-time inputs: receiver (86.60254, 50) moving at 6 m/s along X,
// source (50, 0) at 10 m/s, Vs = 20 m/s, T00 = 5 s.
ExperimentState DesignInputs()
{
    ExperimentState s;
    SetConstants(s);
    s.X[1] = 86.60254;
    s.Y[1] = 50;
    s.VX[1] = 6;
    s.X[2] = 50;
    s.VX[2] = 10;
    s.Vs = 20;
    s.T00 = 5;
    return s;
}

TEST(ConventionalPeriod, DesignInputsGiveTheStartingGeometry)
{
    ExperimentState s = DesignInputs();
    PlaceSourceAtTimeZero(s);
    EXPECT_EQ(s.X[2], Real(0));
    EXPECT_EQ(s.Y[2], Real(0));
    EXPECT_LT(s.R0.value(), 100.0);
    EXPECT_GT(s.R0.value(), 100.0 - 1e-6);
    const double propagation = (s.R0 / s.Vs).value();
    EXPECT_LT(propagation, 5.0);
    EXPECT_GT(propagation, 5.0 - 1e-7);

    RecordFirstPeriod(s);
    EXPECT_DOUBLE_EQ(s.Xn1[1].value(), 86.60254);
    EXPECT_EQ(s.Yn1[1], Real(50));
    EXPECT_EQ(s.Tn1[1], Real(5));
    EXPECT_EQ(s.Xn2[1], Real(0));
    EXPECT_EQ(s.Xn2[0], Real(0));
    EXPECT_EQ(s.Xn2[2], Real(50));
    EXPECT_EQ(s.Tn2[2], Real(5));
    EXPECT_EQ(s.Tn2[1], Real(0));  // not written here
    EXPECT_DOUBLE_EQ(s.Xn1[0].value(), 86.60254 - 30);
    EXPECT_DOUBLE_EQ(s.X[1].value(), 86.60254 - 30);
    EXPECT_EQ(s.Tn1[0], Real(0));

    CountTransmitterPeriods(s);
    EXPECT_DOUBLE_EQ(s.Nv0.value(), 1.0);
    EXPECT_DOUBLE_EQ(s.PeriodSpan.value(), 0.2);
    EXPECT_FALSE(PropagationExceedsPeriod(s));
}

TEST(ConventionalPeriod, PropagationWarningAboveOneTenMillionth)
{
    ExperimentState s = DesignInputs();
    s.R0 = 100;
    s.T00 = 5;
    EXPECT_FALSE(PropagationExceedsPeriod(s));  // equal
    s.R0 = 100 * 1.00000009;
    EXPECT_FALSE(PropagationExceedsPeriod(s));
    s.R0 = 100 * 1.0000002;
    EXPECT_TRUE(PropagationExceedsPeriod(s));
}

TEST(ConventionalPeriod, ZeroPeriodFailsAtTheTransmitterCount)
{
    ExperimentState s = DesignInputs();
    s.T00 = 0;
    s.Nv0 = 42;
    PlaceSourceAtTimeZero(s);
    RecordFirstPeriod(s);
    EXPECT_THROW(CountTransmitterPeriods(s), CalcError);
    EXPECT_EQ(s.Nv0, Real(42));
}

}  // namespace
}  // namespace vexlo
