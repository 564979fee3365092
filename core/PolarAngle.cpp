// SPDX-License-Identifier: GPL-3.0-or-later
#include "PolarAngle.h"

namespace vexlo {

Real PolarAngleDeg(ExperimentState& s, Real x, Real y)
{
    Real angle = y < 0 ? 270 : 90;
    if (x != 0) {
        angle = atan(y / x) * s.DegPerRad;
        if (x < 0)
            angle = angle + 180;
        else if (y < 0)
            angle = angle + 360;
    }
    s.Q = angle;
    return angle;
}

}  // namespace vexlo
