// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formulas.h"

namespace vexlo {

namespace {

// The speed in V(1) across and along the line of sight, S·sin Q and S·cos Q;
// beyond a right angle through the supplementary angle Pi − Q.
struct SpeedOnSight {
    Real across, along;
};

SpeedOnSight SplitOnSight(const ExperimentState& s)
{
    const Real S = s.V[1];
    if (s.Q > s.Pi / 2) {
        const Real b = s.Pi - s.Q;
        return {S * sin(b), -(S * cos(b))};
    }
    return {S * sin(s.Q), S * cos(s.Q)};
}

}  // namespace

void SetReference(ExperimentState& s, const FormulaChoice& f)
{
    s.Ref0 = s.v0;
    if (f.wavelengths)
        s.Ref0 = s.Vs / s.v0;
}

bool SetSpeeds(ExperimentState& s)
{
    s.V12 = s.VX[1] - s.VX[2];
    s.V[1] = s.VX[1];
    s.V[2] = s.VX[2];
    return abs(s.V12) < s.Vs && abs(s.VX[2]) < s.Vs && abs(s.VX[1]) < s.Vs;
}

void ProjectSpeedsOnLineOfSight(ExperimentState& s, const FormulaChoice& f)
{
    if (!f.projectOnSight)
        return;
    const Real c = cos(s.Q);
    s.V[1] = c * s.VX[1];
    s.V[2] = c * s.VX[2];
    s.V12 = s.V12 * c;
}

void SetRelativisticFactors(ExperimentState& s)
{
    const Real beta = s.V12 / s.Vs;
    s.G = sqrt(Real(1) - beta * beta);
    s.G2 = sqrt(Real(1) - s.V[2] * s.V[2] / (s.Vs * s.Vs));
    s.G1 = sqrt(Real(1) - s.V[1] * s.V[1] / (s.Vs * s.Vs));
}

void SetRelativeSpeedOnLineOfSight(ExperimentState& s) { s.V12 = (s.VX[1] - s.VX[2]) * cos(s.Q); }

bool SetSpeedsAndFactors(ExperimentState& s, const FormulaChoice& f)
{
    if (!SetSpeeds(s))
        return false;
    ProjectSpeedsOnLineOfSight(s, f);
    SetRelativisticFactors(s);
    SetRelativeSpeedOnLineOfSight(s);
    return true;
}

void LorentzFrequency(ExperimentState& s, const FormulaChoice& f)
{
    s.Vs1 = s.Vs;
    s.Vs2 = s.Vs;
    s.dv1 = 0;
    s.dv2 = 0;
    const Real c = cos(s.Q);
    const Real K = (Real(1) - c * s.VX[1] / s.Vs) / (Real(1) - c * s.VX[2] / s.Vs);
    s.v1calc = s.v0 * K;
    if (f.formula == FormulaChoice::Formula::Lorentz2 && f.ives45)
        s.v1calc = s.v1calc * s.G2 / s.G1;

    switch (f.aberration) {
    case FormulaChoice::Aberration::None:
        return;
    case FormulaChoice::Aberration::Approximate: {
        // The signal slower for the source, faster for the receiver.
        const Real sinQ = sin(s.Q);
        s.Vs2 = sqrt(s.Vs * s.Vs - s.VX[2] * s.VX[2]);
        s.dv2 = (s.Vs2 / s.Vs - 1) * s.v0 * sinQ;
        s.Vs1 = sqrt(s.Vs * s.Vs + s.VX[1] * s.VX[1]);
        s.dv1 = (s.Vs1 / s.Vs - 1) * s.v0 * sinQ;
        break;
    }
    case FormulaChoice::Aberration::Exact:
        s.V[1] = abs(s.VX[1]);
        ReceiverAberration(s);
        s.V[1] = abs(s.VX[2]);
        SourceAberration(s);
        break;
    }
    // A corrected value starts again from v0·K, without Ives's factor.
    if (f.correctSourceFirst)
        s.v1calc = (s.v0 + s.dv2) * K + s.dv1;  // (3-2-2)
    else
        s.v1calc = s.v0 * K + s.dv2 + s.dv1;  // (3-2-1)
}

void RelativityFrequency(ExperimentState& s, const FormulaChoice& f)
{
    const Real beta = s.V12 / s.Vs;
    s.v1calc = (Real(1) - beta) * s.v0;  // (4-4)
    if (f.variant41)
        s.v1calc = s.v1calc / s.G;
    // (4-2) and (4-3) are skipped where their denominators all but vanish.
    if (f.variant42 && abs(Real(1) - beta) > 0.00001)
        s.v1calc = s.G * s.v0 / (Real(1) - beta);
    if (f.variant43 && abs(beta + 1) > 0.00001)
        s.v1calc = s.G * s.v0 / (beta + 1);
}

void ReceivedFrequency(ExperimentState& s, const FormulaChoice& f)
{
    if (f.formula == FormulaChoice::Formula::Relativity44)
        RelativityFrequency(s, f);
    else
        LorentzFrequency(s, f);
}

FormulaOutcome EvaluateFormula(ExperimentState& s, const FormulaChoice& f)
{
    SetReference(s, f);
    if (!SetSpeedsAndFactors(s, f))
        return FormulaOutcome::SpeedsNotBelowSignal;
    ReceivedFrequency(s, f);
    if (f.wavelengths)
        s.v1calc = s.Vs / s.v1calc;
    return FormulaOutcome::Evaluated;
}

Real FormulaRatio(const ExperimentState& s) { return s.v1calc / s.Ref0; }

Real FormulaShift(const ExperimentState& s) { return (s.v1calc / s.Ref0 - 1) * s.L0; }

void ReceiverAberration(ExperimentState& s)
{
    const auto [across, along] = SplitOnSight(s);
    s.Vs1 = sqrt(across * across + (s.Vs - along) * (s.Vs - along));
    s.dv1 = (along / s.Vs + (s.Vs1 / s.Vs - 1)) * s.v0;
}

void SourceAberration(ExperimentState& s)
{
    const auto [across, along] = SplitOnSight(s);
    s.Vs2 = sqrt(s.Vs * s.Vs - across * across) + along;
    s.dv2 = (s.Vs2 / s.Vs - 1 - along / s.Vs) * s.v0;
}

}  // namespace vexlo
