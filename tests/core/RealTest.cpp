// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ExperimentState.h"
#include "core/Real.h"

#include <gtest/gtest.h>

#include <limits>

namespace vexlo {
namespace {

// A failing operation throws before its result can be stored: the target
// keeps the value it had.
TEST(CheckedArithmetic, FailingOperationLeavesTargetUnchanged)
{
    Real target = 7;
    const Real zero = 0, big = 1e308, negative = -1;
    EXPECT_THROW(target = Real(1) / zero, CalcError);
    EXPECT_THROW(target = Real(0) / zero, CalcError);
    EXPECT_THROW(target = big * big, CalcError);
    EXPECT_THROW(target = -big - big, CalcError);
    EXPECT_THROW(target = sqrt(negative), CalcError);
    EXPECT_THROW(target = Real(std::numeric_limits<double>::quiet_NaN()) + 1, CalcError);
    EXPECT_EQ(target, Real(7));
}

TEST(CheckedArithmetic, OrdinaryResultsAreExact)
{
    EXPECT_DOUBLE_EQ((Real(86.60254) - Real(5) * Real(6)).value(), 86.60254 - 30.0);
    EXPECT_DOUBLE_EQ(sqrt(Real(2)).value(), std::sqrt(2.0));
    EXPECT_EQ(sqrt(Real(0)), Real(0));
    EXPECT_EQ(Fix(Real(-2.7)), Real(-2));
    EXPECT_EQ(Fix(Real(2.96) * 10) / 10, Real(2.9));
}

TEST(CheckedArithmetic, PeriodIndexBeyondTheArraysFails)
{
    ExperimentState s;
    s.Tk1[100] = 5;
    EXPECT_EQ(s.Tk1[100], Real(5));
    EXPECT_THROW(s.Tk1[101] = 1, CalcError);
    EXPECT_THROW(s.Xn2[-1] = 1, CalcError);
    // Reading beyond the end fails as well, before anything is assigned.
    Real target = 3;
    EXPECT_THROW(target = s.Xn2[101], CalcError);
    EXPECT_EQ(target, Real(3));
}

TEST(CheckedArithmetic, WholeNumbersRoundHalfToEvenWithin32Bits)
{
    struct Case {
        double value;
        int expected;
    };
    for (const Case c : {Case{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {20, 20}, {2147483647.4, 2147483647},
                         {-2147483648.0, -2147483647 - 1}})
        EXPECT_EQ(ToInt32(c.value), c.expected) << c.value;
    EXPECT_THROW(ToInt32(2147483647.5), CalcError);
    EXPECT_THROW(ToInt32(-2147483649.0), CalcError);
}

}  // namespace
}  // namespace vexlo
