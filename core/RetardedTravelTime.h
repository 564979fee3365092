// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExperimentState.h"

namespace vexlo {

// The time T00 a signal sent by the source needs to reach the receiver's
// current place now, the source moving at VX(2), VY(2): the root t of
// a·t² − b·t + c = 0 with a = VX(2)² + VY(2)² − Vs², b = −2·dX·VX(2) −
// 2·dY·VY(2), c = dX² + dY² (dX, dY receiver minus source; a, b, c kept in
// Aux1, Aux2, Aux3, the roots in Root1, Root2). T00 is Root1, or Root2 when
// Root1 is negative; with a source slower than the signal Root1 is the
// non-negative root. The positions are left as they are.
void RetardedTravelTime(ExperimentState& s);

}  // namespace vexlo
