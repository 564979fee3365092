#include "core/SceneFit.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

const BodyPath Receiver{86.60254, 50, 6, 0}, Source{50, 0, 10, 0};

// Where a body is at time t in grid units of the scale.
double GridX(const BodyPath& b, double t, double T00, double scale) { return (b.x.value() + b.vx.value() * (t - T00)) / scale; }

TEST(SceneFit, TheExampleUpToPeriod20)
{
    // The source goes furthest. The run is at period 20 until the start of
    // period 21, sent from (1000, 0) at 100 s, reaches the receiver, which
    // is then at (656.6, 50) moving away at 6 m/s: 13.39 s later, when the
    // source is at 1133.9 m, 30.65 units of 37 m; 31 m a unit.
    const std::optional<Real> scale = FittingScale(Receiver, Source, 5, 20, 20);
    ASSERT_TRUE(scale);
    EXPECT_DOUBLE_EQ(scale->value(), 31);
    EXPECT_LE(GridX(Source, 113.39, 5, 31), FitRight);
    EXPECT_GT(GridX(Source, 113.39, 5, 30), FitRight);  // one less would not do
    // Further periods need a larger scale; the picture's 5 m hold about four.
    EXPECT_DOUBLE_EQ(FittingScale(Receiver, Source, 5, 20, 99)->value(), 160);
    EXPECT_DOUBLE_EQ(FittingScale(Receiver, Source, 5, 20, 4)->value(), 6.1);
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
        // A signal that reaches the receiver at once: the run's time ends as the period is sent.
        const std::optional<Real> scale = FittingScale(c.receiver, c.source, c.T00, 1e12, c.periods);
        ASSERT_TRUE(scale) << c.scale;
        EXPECT_NEAR(scale->value(), c.scale, c.scale * 1e-12) << c.scale;
    }
    // Both at rest at the origin: no scale fits them better than another.
    EXPECT_FALSE(FittingScale({0, 0, 0, 0}, {0, 0, 0, 0}, 5, 20, 20));
    // A receiver that outruns the signal: the paths until the period is sent.
    EXPECT_DOUBLE_EQ(FittingScale({30, 0, 30, 0}, {0, 0, 0, 0}, 1, 20, 2)->value(), 1.7);
}

}  // namespace
}  // namespace vexlo
