// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One value at a time: the line of sight between the typed bodies, the
// speed of a single moving body, and the speed that a measured line shift
// stands for by Lorentz's formula (2).

#include "ExperimentState.h"
#include "FormulaChoice.h"

#include <optional>

namespace vexlo {

// The body whose speed X (in units of Vs) stands for: "VX1", "VX2", or
// neither ("углов Q").
enum class MovingBody { Receiver, Source, Neither };

// Q, in radians, of the line from the source to the receiver.
void SetLineOfSight(ExperimentState& s);

// The source moved back to where it emitted the signal that reaches the
// receiver now, T00 seconds ago (RetardedTravelTime). Only X(2) moves.
void RetardedSourcePosition(ExperimentState& s);

// The line of sight for the chosen formula: with (3) from where the source
// emitted the signal arriving now, else from where it is.
void SetLineOfSightFor(ExperimentState& s, FormulaChoice::Formula formula);

// VX of the moving body = Vs·X, X being held in Aux1; with neither both stay.
void SetSpeedOfMovingBody(ExperimentState& s, MovingBody body);

// The speed X, in units of Vs and along the line of sight at Q, at which
// formula (2) shifts the line L0 by dL: L0 and dL in terahertz, or with
// `wavelengths` in nanometres. Leaves L0 and v1calc as the unshifted and the
// shifted frequency (scaled by 10¹²) and X in Aux1. No X without a moving body.
std::optional<Real> SpeedFromLineShift(ExperimentState& s, bool wavelengths, MovingBody body);

}  // namespace vexlo
