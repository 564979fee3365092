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
// receiver now. The travel time t solves a·t² − b·t + c = 0 with
// a = VX(2)² + VY(2)² − Vs², b = −2·dX·VX(2) − 2·dY·VY(2), c = dX² + dY²
// (kept in Aux1, Aux2, Aux3; the roots in Root1, Root2); it is Root1, or
// Root2 when Root1 is negative, and replaces T00. Only X(2) moves.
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
