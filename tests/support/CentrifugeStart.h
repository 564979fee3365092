// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The centrifuge window's values after loading with its start texts:
// Vmax 300 m/s, dv/v max 1E-12, 15 (m/s)/cm, 1E-13 per cm, K = 0.5.

#include "core/Centrifuge.h"

namespace vexlo::test {

inline CentrifugeValues CentrifugeStartValues()
{
    CentrifugeValues v;
    v.c = 299792500;
    v.Vmax = 3e2;
    v.dvmax = 1e-12;
    v.MV = 15;
    v.Mdv = 1e-13;
    v.K = 0.5;
    SetFrameExtents(v);
    return v;
}

}  // namespace vexlo::test
