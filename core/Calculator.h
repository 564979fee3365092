// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One configuration of source and receiver at one moment: the receiver's
// place in cartesian coordinates or in polar coordinates about the source,
// and the frequency the receiver registers now by Lorentz's formula (2) or
// by the retarded-angle formula (3). Angles are degrees.

#include "ExperimentState.h"

namespace vexlo {

// Cartesian coordinates given: the distance R0 from the source to the
// receiver and its direction Q from the X axis (dX, dY the difference).
void PolarFromCartesian(ExperimentState& s);

// Polar coordinates given (R0, and Q in degrees): the receiver's X(1) and
// Y(1), each on its own so that a caller can show the first before the
// second is worked out.
void ReceiverXFromPolar(ExperimentState& s);
void ReceiverYFromPolar(ExperimentState& s);

// The frequency v1calc the receiver registers now, at X(1), Y(1), from the
// velocities, Vs and v0: (1 − cos(CalcAngle1)·V(1)/Vs)·v0 / (1 − cos(CalcAngle2)·V(2)/Vs),
// CalcAngle1 and CalcAngle2 the angles between the line of sight Q and the
// receiver's and the source's velocity (their magnitudes in V(1), V(2)).
// With `retarded` (formula (3)) the line of sight runs from where the source
// sent the signal that arrives now: T00 is the travel time, the source's
// working position X(2), Y(2) is moved back there, and R0 is the distance
// from there. Otherwise T00 is 0 and R0 stays. Called again with
// `retarded`, it starts from the moved source.
void ReceptionFrequency(ExperimentState& s, bool retarded);

}  // namespace vexlo
