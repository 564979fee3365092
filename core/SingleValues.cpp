// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleValues.h"

#include "PolarAngle.h"
#include "RetardedTravelTime.h"

namespace vexlo {

void SetLineOfSight(ExperimentState& s)
{
    s.Q = PolarAngleDeg(s, s.X[1] - s.X[2], s.Y[1] - s.Y[2]) / s.DegPerRad;
}

void RetardedSourcePosition(ExperimentState& s)
{
    RetardedTravelTime(s);
    s.X[2] = s.X[2] - s.T00 * s.VX[2];
}

void SetLineOfSightFor(ExperimentState& s, FormulaChoice::Formula formula)
{
    SetLineOfSight(s);
    if (formula != FormulaChoice::Formula::Retarded3)
        return;
    RetardedSourcePosition(s);
    SetLineOfSight(s);
}

void SetSpeedOfMovingBody(ExperimentState& s, MovingBody body)
{
    if (body == MovingBody::Receiver)
        s.VX[1] = s.Vs * s.Aux1;
    if (body == MovingBody::Source)
        s.VX[2] = s.Vs * s.Aux1;
}

std::optional<Real> SpeedFromLineShift(ExperimentState& s, bool wavelengths, MovingBody body)
{
    // Both frequencies carry the factor 10¹², which cancels in X.
    const Real tera = 1e12;
    if (wavelengths) {
        s.v1calc = tera * s.LightSpeed / (s.dL + s.L0);
        s.L0 = tera * s.LightSpeed / s.L0;
    } else {
        s.L0 = tera * s.L0;
        s.v1calc = tera * s.dL + s.L0;
    }
    if (body == MovingBody::Receiver)
        s.Aux1 = (Real(1) - s.v1calc / s.L0) / cos(s.Q);
    else if (body == MovingBody::Source)
        s.Aux1 = (Real(1) - s.L0 / s.v1calc) / cos(s.Q);
    else
        return std::nullopt;
    return s.Aux1;
}

}  // namespace vexlo
