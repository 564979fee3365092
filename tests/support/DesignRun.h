#pragma once
// The design-time example as "Задать T00, с" and "Начать эксперимент" leave
// it: receiver (86.60254, 50) at 6 m/s, source (50, 0) at 10 m/s along X,
// Vs = 20 m/s, T00 = 5 s, 5 m per grid unit, dt = 0.001 s, NC0 = 20.

#include "core/ConventionalPeriod.h"
#include "core/ExperimentStart.h"

namespace vexlo::test {

inline ExperimentState DesignRun()
{
    ExperimentState s;
    SetConstants(s);
    s.Vs = 20, s.Scale = 5, s.dt = 0.001, s.NC0 = 20, s.T00 = 5;
    s.X[1] = 86.60254, s.Y[1] = 50, s.VX[1] = 6, s.X[2] = 50, s.VX[2] = 10;
    PlaceSourceAtTimeZero(s);
    RecordFirstPeriod(s);
    CountTransmitterPeriods(s);
    s.X[1] = 86.60254, s.Y[1] = 50, s.X[2] = 50, s.Y[2] = 0;  // the start reads the boxes again
    PrepareRun(s);
    ResetRunFlags(s);
    PlanPeriods(s);
    return s;
}

}  // namespace vexlo::test
