// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The theoretical Doppler formulas: the frequency received from a source
// moving along X with VX(2) by a receiver moving along X with VX(1), the line
// of sight at the angle Q (radians) from the X axis, the signal at Vs.
//
// EvaluateFormula runs the whole evaluation; its steps are also callable one
// by one, so that a sweep can evaluate the same formulas sample by sample.

#include "ExperimentState.h"
#include "FormulaChoice.h"

namespace vexlo {

enum class FormulaOutcome {
    Evaluated,
    SpeedsNotBelowSignal,  // a speed or the relative speed is not below Vs; nothing computed
};

// The reference the ratio is taken to: v0, or the wavelength Vs/v0 with "L/L0".
void SetReference(ExperimentState& s, const FormulaChoice& f);

// V12 = VX(1) − VX(2), V(1) = VX(1), V(2) = VX(2); true when all three are
// below Vs in magnitude. On false nothing else is touched.
bool SetSpeeds(ExperimentState& s);

// With "+cos": V(1), V(2) and V12 projected on the line of sight.
void ProjectSpeedsOnLineOfSight(ExperimentState& s, const FormulaChoice& f);

// G, G1, G2 from V12, V(1), V(2); no lower bound.
void SetRelativisticFactors(ExperimentState& s);

// V12 along the line of sight, (VX(1) − VX(2))·cos Q, for the formulas.
void SetRelativeSpeedOnLineOfSight(ExperimentState& s);

// The speeds, the speed check, the projection, the factors and the relative
// speed on the line of sight, in that order; false when the check fails.
bool SetSpeedsAndFactors(ExperimentState& s, const FormulaChoice& f);

// Lorentz's formula (2), or (3) at the angle the caller put in Q: v0·K with
// K = (1 − cos Q·VX(1)/Vs)/(1 − cos Q·VX(2)/Vs); Ives's factor G2/G1 (4-5)
// with (2); the aberration corrections (3-2), which start again from v0·K.
void LorentzFrequency(ExperimentState& s, const FormulaChoice& f);

// Special relativity (4-4), v0·(1 − V12/Vs), or its variants (4-1) to (4-3).
void RelativityFrequency(ExperimentState& s, const FormulaChoice& f);

// v1calc by the chosen formula: LorentzFrequency or RelativityFrequency.
void ReceivedFrequency(ExperimentState& s, const FormulaChoice& f);

// The received frequency for one configuration, in v1calc (the received
// wavelength with "L/L0"); the caller has set VX(1), VX(2), Q, Vs and v0.
FormulaOutcome EvaluateFormula(ExperimentState& s, const FormulaChoice& f);

// v1calc/Ref0, the received to the emitted frequency (or wavelength).
Real FormulaRatio(const ExperimentState& s);
// (v1calc/Ref0 − 1)·L0, the shift of the line in the unit of L0.
Real FormulaShift(const ExperimentState& s);

// The exact corrections (3-2) for a receiver and for a source moving at the
// speed held in V(1) (≥ 0), the line of sight at Q: the effective signal
// speeds Vs1, Vs2 and the frequency corrections dv1, dv2.
void ReceiverAberration(ExperimentState& s);
void SourceAberration(ExperimentState& s);

}  // namespace vexlo
