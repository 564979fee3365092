#include "core/SceneFit.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

const BodyPath Receiver{86.60254, 50, 6, 0}, Source{50, 0, 10, 0};

// Where a body is at time t in grid units of the scale.
double GridX(const BodyPath& b, double t, double T00, double scale) { return (b.x.value() + b.vx.value() * (t - T00)) / scale; }

TEST(SceneFit, TheExampleUpToPeriod20)
{
    // The source goes furthest: from 0 at time 0 to 1000 m at 100 s, which
    // at 28 m a unit is 35.7 units, within the 37 the fit allows.
    const std::optional<Real> scale = FittingScale(Receiver, Source, 5, 20);
    ASSERT_TRUE(scale);
    EXPECT_DOUBLE_EQ(scale->value(), 28);
    EXPECT_LE(GridX(Source, 100, 5, 28), FitRight);
    EXPECT_GT(GridX(Source, 100, 5, 27), FitRight);  // one less would not do
    // Further periods need a larger scale; the picture's 5 m holds about five.
    EXPECT_DOUBLE_EQ(FittingScale(Receiver, Source, 5, 99)->value(), 140);
    EXPECT_DOUBLE_EQ(FittingScale(Receiver, Source, 5, 4)->value(), 5.5);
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
        const std::optional<Real> scale = FittingScale(c.receiver, c.source, c.T00, c.periods);
        ASSERT_TRUE(scale) << c.scale;
        EXPECT_NEAR(scale->value(), c.scale, c.scale * 1e-12) << c.scale;
    }
    // Both at rest at the origin: no scale fits them better than another.
    EXPECT_FALSE(FittingScale({0, 0, 0, 0}, {0, 0, 0, 0}, 5, 20));
}

}  // namespace
}  // namespace vexlo
