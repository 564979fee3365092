// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentStart.h"

#include "ConventionalPeriod.h"
#include "PolarAngle.h"

#include <optional>

namespace vexlo {

namespace {

// A relativistic factor; a speed at the signal speed would make it 0.
Real Floored(Real factor) { return factor < 0.00001 ? Real(0.00001) : factor; }

// √(1 − v²/Vs²); none for a body faster than the signal, which only
// emission fronts follow.
std::optional<Real> Factor(const ExperimentState& s, Real v)
{
    const Real square = 1 - v * v / (s.Vs * s.Vs);
    if (square < 0 && s.EmissionFronts != 0)
        return std::nullopt;
    return sqrt(square);
}

std::int16_t SignOf(Real v) { return v < 0 ? -1 : 1; }

}  // namespace

void PrepareRun(ExperimentState& s)
{
    for (PeriodArray* a : {&s.An, &s.Qn1, &s.Qn2, &s.Tn1, &s.Tn2, &s.Tk1, &s.Xn1, &s.Xn2, &s.Xk1, &s.Xk2, &s.Yn1,
                           &s.Yn2, &s.Yk1, &s.Yk2})
        a->fill(0);
    // Nothing an earlier run worked out from its records stays to be read.
    for (PeriodArray* a : {&s.dT, &s.v1n, &s.v1k, &s.v1, &s.ArrivalNo, &s.Tk3, &s.Xk3, &s.Yk3})
        a->fill(0);

    MoveSourceBackOnePeriod(s);
    s.Xn1[1] = s.X[1];
    s.Yn1[1] = s.Y[1];
    s.Xn2[1] = s.X[2];
    s.Yn2[1] = s.Y[2];
    s.Xn2[0] = s.X[2];
    s.Yn2[0] = s.Y[2];
    PlaceReceiverAtTimeZero(s);
    PlaceReflectorAtTimeZero(s);

    s.V[1] = sqrt(s.VX[1] * s.VX[1] + s.VY[1] * s.VY[1]);
    s.V[2] = sqrt(s.VX[2] * s.VX[2] + s.VY[2] * s.VY[2]);
    s.V[3] = sqrt(s.VX[3] * s.VX[3] + s.VY[3] * s.VY[3]);
    const Real dVX = s.VX[1] - s.VX[2], dVY = s.VY[1] - s.VY[2];
    s.V12 = sqrt(dVX * dVX + dVY * dVY);
    const std::optional<Real> G = Factor(s, s.V12);
    const std::optional<Real> G2 = Factor(s, s.V[2]);
    const std::optional<Real> G1 = Factor(s, s.V[1]);
    s.G2 = G2 ? Floored(*G2) : Real(NoFactor);
    s.G1 = G1 ? Floored(*G1) : Real(NoFactor);
    // Two bodies slower than the signal whose relative speed is at or above
    // it leave G at its floor (the formulas of such points do not use it);
    // a body faster than the signal leaves it no factor.
    if (G)
        s.G = Floored(*G);
    else
        s.G = G1 && G2 ? Floored(Real(0)) : Real(NoFactor);

    s.SgnVX1 = SignOf(s.VX[1]);
    s.SgnVX2 = SignOf(s.VX[2]);
    s.SgnVY2 = SignOf(s.VY[2]);

    s.Qn1[100] = PolarAngleDeg(s, s.VX[1], s.VY[1]);                        // QV1
    s.Qn2[100] = PolarAngleDeg(s, s.VX[2], s.VY[2]);                        // QV2
    s.Qn12[100] = PolarAngleDeg(s, s.VX[1] - s.VX[2], s.VY[1] - s.VY[2]);  // QV12
    for (int i = 0; i <= 100; ++i) {
        s.Qn1[i] = s.Qn1[100];
        s.Qn2[i] = s.Qn2[100];
        s.Qn12[i] = s.Qn12[100];
    }
}

void ResetRunFlags(ExperimentState& s)
{
    s.StopFlag = 0;
    s.FrontArrived = 0;
    s.WarnArmed = 1;
    s.Radius = 0;
    s.RadiusDrawn = 0;
    s.Tcur = 0;
    s.Tmark = 0;
    s.StepCount = 0;
    s.PeriodNo = 1;
    s.StartsReceived = 0;
    s.FrontsReceived = 0;
    s.Fronts.clear();
    s.FrontsPassed.clear();
    s.Echoes.clear();
}

namespace {

bool BodiesSlowerThan(const ExperimentState& s, Real limit)
{
    try {
        for (int body = 1; body <= 2; ++body)
            if (!(sqrt(s.VX[body] * s.VX[body] + s.VY[body] * s.VY[body]) < limit))
                return false;
        return true;
    } catch (const CalcError&) {
        return false;  // a speed too large to square is no slower
    }
}

}  // namespace

bool BodiesSlowerThanSignal(const ExperimentState& s) { return BodiesSlowerThan(s, s.Vs); }

bool BodiesSlowerThanLight(const ExperimentState& s) { return BodiesSlowerThan(s, s.LightSpeed); }

bool PeriodSet(const ExperimentState& s) { return s.T00 > 0; }

bool FasterThanSignalRun(const ExperimentState& s)
{
    return s.EmissionFronts != 0 && (s.V[1] >= s.Vs || s.V[2] >= s.Vs);
}

bool ReflectorSlowerThanSignal(const ExperimentState& s)
{
    try {
        return sqrt(s.VX[3] * s.VX[3] + s.VY[3] * s.VY[3]) < s.Vs;
    } catch (const CalcError&) {
        return false;
    }
}

void PlanPeriods(ExperimentState& s)
{
    for (int i = 1; i <= 100; ++i) {
        s.Tn1[i] = Real(i) * s.T00;
        s.Tn2[i] = Real(i - 1) * s.T00;
        s.Xn1[i] = Real(i) * s.T00 * s.VX[1] + s.Xn1[0];
        s.Yn1[i] = Real(i) * s.T00 * s.VY[1] + s.Yn1[0];
        s.Xn2[i] = Real(i - 1) * s.T00 * s.VX[2] + s.Xn2[1];
        s.Yn2[i] = Real(i - 1) * s.T00 * s.VY[2] + s.Yn2[1];
    }
}

}  // namespace vexlo
