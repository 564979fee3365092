// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SceneFit.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

const BodyPath Receiver{86.60254, 50, 6, 0}, Source{50, 0, 10, 0};

// Where a body is at time t in grid units of the scale.
double GridX(const BodyPath& b, double t, double T00, double scale) { return (b.x.value() + b.vx.value() * (t - T00)) / scale; }

TEST(SceneFit, TheExampleUpToPeriod20)
{
    // The source goes furthest. The stepping loop follows one period at a
    // time; the run of the example leaves period 20 when it receives that
    // period's start, at 123.32 s (as a run records it in Tk1(19)), the
    // source then at 1233.2 m: 33.33 units of 37 m, 34 m a unit.
    const std::optional<Real> scale = FittingScale(Receiver, Source, 5, 20, 20);
    ASSERT_TRUE(scale);
    EXPECT_DOUBLE_EQ(scale->value(), 34);
    EXPECT_LE(GridX(Source, 123.32, 5, 34), FitRight);
    EXPECT_GT(GridX(Source, 123.32, 5, 33), FitRight);  // one less would not do
    // To period 99, left at 780.74 s (Tk1(98)); to period 4, left at 17.57 s
    // (Tk1(3)), the receiver's height of 50 m decides: 5 m a unit, as the
    // picture starts with.
    EXPECT_DOUBLE_EQ(FittingScale(Receiver, Source, 5, 20, 99)->value(), 220);
    EXPECT_DOUBLE_EQ(FittingScale(Receiver, Source, 5, 20, 4)->value(), 5);
}

TEST(SceneFit, EveryDirectionAndTheRounding)
{
    struct Case {
        BodyPath receiver, source;
        double T00;
        int periods;
        double scale;
    };
    const Case cases[] = {
        // Leftwards: half a unit left of 0 is all the room there is.
        {{0, 0, 0, 0}, {0, 0, -10, 0}, 5, 2, 100},
        // Upwards and downwards, the texts' room above.
        {{0, 50, 0, 10}, {0, 0, 0, 0}, 5, 3, 15},
        {{0, 0, 0, 0}, {0, 0, 0, -1}, 1, 4, 1},
        // Two significant digits, rounded up.
        {{0, 0, 0, 0}, {0.456, 0, 0, 0}, 1, 1, 0.013},
        {{45600, 0, 0, 0}, {0, 0, 0, 0}, 1, 1, 1300},
    };
    for (const Case& c : cases) {
        // A signal that reaches the receiver at once: the run leaves a period
        // as the next one is sent.
        const std::optional<Real> scale = FittingScale(c.receiver, c.source, c.T00, 1e12, c.periods + 1);
        ASSERT_TRUE(scale) << c.scale;
        EXPECT_NEAR(scale->value(), c.scale, c.scale * 1e-12) << c.scale;
    }
    // Both at rest at the origin: no scale fits them better than another.
    EXPECT_FALSE(FittingScale({0, 0, 0, 0}, {0, 0, 0, 0}, 5, 20, 20));
    // A receiver that outruns the signal: the run never leaves period 2; the
    // paths are taken until its start was sent, at 1 s, the receiver at 30 m.
    EXPECT_DOUBLE_EQ(FittingScale({30, 0, 30, 0}, {0, 0, 0, 0}, 1, 20, 2)->value(), 0.82);
}

}  // namespace
}  // namespace vexlo
