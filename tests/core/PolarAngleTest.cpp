// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PolarAngle.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

TEST(PolarAngleDeg, DirectionInDegreesAlsoLeftInQ)
{
    ExperimentState s;
    SetConstants(s);
    struct Case {
        double x, y, degrees;
    };
    for (const Case c : {Case{1, 0, 0}, {0, 0, 90}, {-1, 1, 135}, {-1, 0, 180}, {0, -1, 270}, {1, -1, 315},
                         {0, 1, 90}, {1, 1, 45}, {-1, -1, 225}}) {
        s.Q = -1;
        const Real angle = PolarAngleDeg(s, c.x, c.y);
        EXPECT_NEAR(angle.value(), c.degrees, 1e-9) << c.x << ", " << c.y;
        EXPECT_EQ(s.Q, angle);
    }
}

}  // namespace
}  // namespace vexlo
