// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExperimentState.h"

namespace vexlo {

// Direction of the vector (x, y) in degrees, 0 <= result < 360; (0, 0) gives
// 90. The result is also left in the shared angle Q.
Real PolarAngleDeg(ExperimentState& s, Real x, Real y);

}  // namespace vexlo
