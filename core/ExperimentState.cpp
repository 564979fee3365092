// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentState.h"

namespace vexlo {

void SetConstants(ExperimentState& s)
{
    s.DegPerRad = Real(180) / Real(3.14159265359);
    s.Pi = 3.14159265359;
    s.LightSpeed = 299792500;
    s.Million = 1000000;
    s.v0 = 0.2;
    s.ElementaryCharge = Real(1e-19) * Real(1.60218);
}

}  // namespace vexlo
