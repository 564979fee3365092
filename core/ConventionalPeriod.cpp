// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConventionalPeriod.h"

namespace vexlo {

void MoveSourceBackOnePeriod(ExperimentState& s)
{
    s.X[2] = s.X[2] - s.T00 * s.VX[2];
    s.Y[2] = s.Y[2] - s.T00 * s.VY[2];
}

void MoveReceiverBackOnePeriod(ExperimentState& s)
{
    s.X[1] = s.X[1] - s.T00 * s.VX[1];
    s.Y[1] = s.Y[1] - s.T00 * s.VY[1];
}

void PlaceSourceAtTimeZero(ExperimentState& s)
{
    MoveSourceBackOnePeriod(s);
    s.dX = s.X[1] - s.X[2];
    s.dY = s.Y[1] - s.Y[2];
    // A hair longer, so that a signal that should arrive just within the
    // period is not lost to rounding.
    s.R0 = sqrt(s.dX * s.dX + s.dY * s.dY) * 1.0000000001;
}

void RecordFirstPeriod(ExperimentState& s)
{
    s.Xn1[1] = s.X[1];
    s.Yn1[1] = s.Y[1];
    s.Tn1[1] = s.T00;

    s.Xn2[1] = s.X[2];
    s.Yn2[1] = s.Y[2];

    s.Xn2[2] = s.X[2] + s.T00 * s.VX[2];
    s.Yn2[2] = s.Y[2] + s.T00 * s.VY[2];
    s.Tn2[2] = s.T00;

    s.Xn2[0] = s.X[2];
    s.Yn2[0] = s.Y[2];

    PlaceReceiverAtTimeZero(s);
}

void PlaceReceiverAtTimeZero(ExperimentState& s)
{
    MoveReceiverBackOnePeriod(s);
    s.Xn1[0] = s.X[1];
    s.Yn1[0] = s.Y[1];
    s.Tn1[0] = 0;
}

void PlaceReflectorAtTimeZero(ExperimentState& s)
{
    s.X[3] = s.X[3] - s.T00 * s.VX[3];
    s.Y[3] = s.Y[3] - s.T00 * s.VY[3];
    s.Xn3 = s.X[3];
    s.Yn3 = s.Y[3];
}

void CountTransmitterPeriods(ExperimentState& s)
{
    s.PeriodSpan = Real(1) / s.T00;
    s.Nv0 = s.v0 / s.PeriodSpan;
}

bool PropagationExceedsPeriod(const ExperimentState& s) { return s.R0 / s.Vs > s.T00 * 1.0000001; }

}  // namespace vexlo
