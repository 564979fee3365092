// SPDX-License-Identifier: GPL-3.0-or-later
#include "RetardedTravelTime.h"

namespace vexlo {

void RetardedTravelTime(ExperimentState& s)
{
    s.dX = s.X[1] - s.X[2];
    s.dY = s.Y[1] - s.Y[2];
    s.Aux1 = s.VX[2] * s.VX[2] + s.VY[2] * s.VY[2] - s.Vs * s.Vs;
    s.Aux2 = Real(-2) * s.dX * s.VX[2] - Real(2) * s.dY * s.VY[2];
    s.Aux3 = s.dX * s.dX + s.dY * s.dY;
    const Real& a = s.Aux1;
    const Real& b = s.Aux2;
    const Real& c = s.Aux3;
    const Real root = sqrt(b * b - Real(4) * a * c);
    s.Root1 = (b - root) / (Real(2) * a);
    s.Root2 = (b + root) / (Real(2) * a);
    s.T00 = s.Root1 < 0 ? s.Root2 : s.Root1;
}

}  // namespace vexlo
