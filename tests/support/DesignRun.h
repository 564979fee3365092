// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design-time example as "Задать T00, с" and "Начать эксперимент" leave
// it: receiver (86.60254, 50) at 6 m/s, source (50, 0) at 10 m/s along X,
// Vs = 20 m/s, T00 = 5 s, 5 m per grid unit, dt = 0.001 s, NC0 = 20.

#include "core/ConventionalPeriod.h"
#include "core/ExperimentRun.h"
#include "core/ExperimentStart.h"
#include "core/Presets.h"

#include <algorithm>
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

// A set-up as typed into the boxes: both bodies at time T00, their speeds,
// the signal speed, the period, the step.
struct Typed {
    double X1, Y1, VX1, VY1, X2, Y2, VX2, VY2;
    double Vs, T00, dt;
    double v0 = 0.2;
    double scale = 5;
    std::int32_t NC0 = 20;
    bool emissionFronts = false;  // «Фронты от излучения», which lets a body faster than the signal through
};

// That set-up as "Задать T00, с" and "Начать эксперимент" leave it.
inline ExperimentState TypedRun(const Typed& t)
{
    ExperimentState s;
    SetConstants(s);
    s.EmissionFronts = t.emissionFronts;
    s.v0 = t.v0;
    s.Vs = t.Vs, s.Scale = t.scale, s.dt = t.dt, s.NC0 = t.NC0, s.T00 = t.T00;
    const auto typed = [&] {
        s.X[1] = t.X1, s.Y[1] = t.Y1, s.VX[1] = t.VX1, s.VY[1] = t.VY1;
        s.X[2] = t.X2, s.Y[2] = t.Y2, s.VX[2] = t.VX2, s.VY[2] = t.VY2;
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

// An example of the main window ("звук", "свет") as "Задать T00, с" and
// "Начать эксперимент" leave it, the boxes it does not fill at their start
// texts (the source at Y = 0, no speed along Y).
inline ExperimentState PresetRun(const Preset& p)
{
    const double unit = p.kilometres ? 1000 : 1;
    return TypedRun({p.X1n * unit, p.Y1n * unit, p.VX1 * unit, 0, p.X2n * unit, 0, p.VX2 * unit, 0, p.Vs * unit,
                     p.T00, p.dt, p.v0, p.scale * unit, p.NC0});
}

// A record made by hand as a run leaves it when the starts of periods 1 to
// n have reached the receiver in that order, and no other.
inline void ReceivedInOrder(ExperimentState& s, int n)
{
    for (int k = 1; k <= PeriodArray::Last; ++k)
        s.ArrivalNo[k] = k <= n ? k : 0;
    s.StartsReceived = n;
    s.FrontsReceived = std::min(n, PeriodArray::Last);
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
    return DesignRunUntil([last](const ExperimentState& s) { return s.StartsReceived > last; });
}

}  // namespace vexlo::test
