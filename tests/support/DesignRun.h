// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design-time example as "Задать T00, с" and "Начать эксперимент" leave
// it: receiver (86.60254, 50) at 6 m/s, source (50, 0) at 10 m/s along X,
// Vs = 20 m/s, T00 = 5 s, 5 m per grid unit, dt = 0.001 s, NC0 = 20.

#include "core/ConventionalPeriod.h"
#include "core/ExperimentRun.h"
#include "core/ExperimentStart.h"
#include "core/Presets.h"

#include <functional>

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

// An example of the main window ("звук", "свет") as "Задать T00, с" and
// "Начать эксперимент" leave it, the boxes it does not fill at their start
// texts (the source at Y = 0, no speed along Y).
inline ExperimentState PresetRun(const Preset& p)
{
    ExperimentState s;
    SetConstants(s);
    const double unit = p.kilometres ? 1000 : 1;
    s.v0 = p.v0;
    s.Vs = p.Vs * unit, s.Scale = p.scale * unit, s.dt = p.dt, s.NC0 = p.NC0, s.T00 = p.T00;
    const auto typed = [&] {
        s.X[1] = p.X1n * unit, s.Y[1] = p.Y1n * unit, s.VX[1] = p.VX1 * unit;
        s.X[2] = p.X2n * unit, s.Y[2] = 0, s.VX[2] = p.VX2 * unit;
    };
    typed();
    PlaceSourceAtTimeZero(s);
    RecordFirstPeriod(s);
    CountTransmitterPeriods(s);
    typed();
    PrepareRun(s);
    ResetRunFlags(s);
    PlanPeriods(s);
    return s;
}

// A run with no window: automatic, every question answered
// Yes, no picture; it stops at the first yield at which `stop` holds.
inline ExperimentState RunUntil(ExperimentState s, const std::function<bool(const ExperimentState&)>& stop)
{
    struct Quiet : RunHost {
        ExperimentState* s;
        const std::function<bool(const ExperimentState&)>* stop;
        bool autoMode() override { return true; }
        bool retardedLineOfSight() override { return false; }
        void showDistance(Real) override {}
        void showPeriod(int) override {}
        void refresh() override { s->StepCount = 0; }
        int ask(const QString&, const QString&) override { return AnswerYes; }
        bool yield() override
        {
            if ((*stop)(*s))
                s->StopFlag = 1;
            return true;
        }
    };
    Quiet host;
    host.s = &s;
    host.stop = &stop;
    RunExperimentLoop(s, host);
    return s;
}

inline ExperimentState DesignRunUntil(const std::function<bool(const ExperimentState&)>& stop)
{
    return RunUntil(DesignRun(), stop);
}

// Stopped once the start of period `last` + 1 has been received: periods 1
// to `last` are complete.
inline ExperimentState DesignRunThroughPeriod(int last)
{
    return DesignRunUntil([last](const ExperimentState& s) { return s.PeriodNo > last; });
}

}  // namespace vexlo::test
