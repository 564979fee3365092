// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculator.h"

#include "PolarAngle.h"
#include "RetardedTravelTime.h"

namespace vexlo {

void PolarFromCartesian(ExperimentState& s)
{
    s.dX = s.X[1] - s.X[2];
    s.dY = s.Y[1] - s.Y[2];
    s.R0 = sqrt(s.dX * s.dX + s.dY * s.dY);
    PolarAngleDeg(s, s.dX, s.dY);
}

void ReceiverXFromPolar(ExperimentState& s) { s.X[1] = s.R0 * cos(s.Q / s.DegPerRad) + s.X[2]; }

void ReceiverYFromPolar(ExperimentState& s) { s.Y[1] = s.R0 * sin(s.Q / s.DegPerRad) + s.Y[2]; }

void ReceptionFrequency(ExperimentState& s, bool retarded)
{
    s.V[1] = sqrt(s.VX[1] * s.VX[1] + s.VY[1] * s.VY[1]);
    s.V[2] = sqrt(s.VX[2] * s.VX[2] + s.VY[2] * s.VY[2]);
    s.CalcAngle1 = PolarAngleDeg(s, s.VX[1], s.VY[1]);
    s.CalcAngle2 = PolarAngleDeg(s, s.VX[2], s.VY[2]);
    s.T00 = 0;
    if (retarded) {
        RetardedTravelTime(s);
        s.X[2] = s.X[2] - s.T00 * s.VX[2];
        s.Y[2] = s.Y[2] - s.T00 * s.VY[2];
        s.dX = s.X[1] - s.X[2];
        s.dY = s.Y[1] - s.Y[2];
        s.R0 = sqrt(s.dX * s.dX + s.dY * s.dY);
    }
    PolarAngleDeg(s, s.X[1] - s.X[2], s.Y[1] - s.Y[2]);
    s.CalcAngle1 = s.Q - s.CalcAngle1;
    s.CalcAngle2 = s.Q - s.CalcAngle2;
    s.v1calc = (Real(1) - cos(s.CalcAngle1 / s.DegPerRad) * s.V[1] / s.Vs) * s.v0 /
               (Real(1) - cos(s.CalcAngle2 / s.DegPerRad) * s.V[2] / s.Vs);
}

}  // namespace vexlo
