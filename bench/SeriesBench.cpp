// SPDX-License-Identifier: GPL-3.0-or-later
// «Серия опытов» of the default example: 20 points, each a run to period 6,
// as the button makes it (the frame, the curve, the runs, the points and the
// report's table), the runs alone in the core, and for comparison one such
// run through «Начать эксперимент», which yields at every step.

#include "core/ExperimentSeries.h"
#include "core/SeriesTable.h"
#include "tests/support/DesignRun.h"
#include "windows/forms/Form1.h"
#include "windows/forms/SeriesDialog.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace vexlo {
namespace {

// The receiver's speed from 0,3 (the example's own) to 0,5 of Vs: every
// point's signals arrive within their period.
SeriesPlan TwentyPoints()
{
    SeriesPlan plan;
    plan.varied = SweptQuantity::ReceiverSpeed;
    plan.from = 0.3, plan.to = 0.5, plan.points = 20, plan.lastPeriod = 6;
    return plan;
}

void SeriesOfTheDefaultExample(benchmark::State& state)
{
    for (auto _ : state) {
        RecordedDialogs dialogs;
        Program program(dialogs);
        Form1& f = program.form1();
        program.start();
        f.Check5->setChecked(true);
        SeriesDialog& d = f.seriesDialog();
        d.fill(TwentyPoints());
        QElapsedTimer timer;
        timer.start();
        d.cmdRun->click();
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
        if (!dialogs.entries().empty() || f.seriesTable().count(QStringLiteral("\r\n")) != 21)
            state.SkipWithError("not every point was measured");
    }
}
BENCHMARK(SeriesOfTheDefaultExample)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same runs, with the inputs of the example's boxes: the table must be
// the button's, and the steps a point are counted.
void SeriesRunsAlone(benchmark::State& state)
{
    ExperimentState s = test::DesignRun();
    const RunInputs typed = [] {
        ExperimentState start;
        SetConstants(start);
        start.Vs = 20, start.Scale = 5, start.dt = 0.001, start.NC0 = 20, start.T00 = 5;
        start.X[1] = 86.60254, start.Y[1] = 50, start.VX[1] = 6, start.X[2] = 50, start.VX[2] = 10;
        return RunInputsOf(start);
    }();
    long steps = 0;
    std::vector<SeriesPoint> points;
    for (auto _ : state) {
        points = MeasureSeries(
            s, typed, TwentyPoints(), {}, [&] { return ++steps, true; }, [](const SeriesPoint&) { return true; });
        if (FailedPoints(points) != 0)
            state.SkipWithError("not every point was measured");
    }
    state.counters["steps a point"] = double(steps) / double(state.iterations()) / TwentyPoints().points;

    RecordedDialogs dialogs;
    Program program(dialogs);
    program.start();
    program.form1().seriesDialog().fill(TwentyPoints());
    program.form1().seriesDialog().cmdRun->click();
    if (program.form1().seriesTable() != SeriesTable(TwentyPoints(), points).text())
        state.SkipWithError("the runs are not those of the button");
}
BENCHMARK(SeriesRunsAlone)->Unit(benchmark::kMillisecond);

// One of the series' runs as an experiment runs: a turn for the window
// system at every step, until period 6 is complete.
void RunToPeriodSixYieldingEveryStep(benchmark::State& state)
{
    RecordedDialogs dialogs;
    Program program(dialogs);
    Form1& f = program.form1();
    program.start();
    f.Command13->click();
    for (auto _ : state) {
        SetYieldHook([&] {
            if (program.state().PeriodNo > 7)
                program.state().StopFlag = 1;
        });
        QElapsedTimer timer;
        timer.start();
        f.Command1->click();
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
    }
    SetYieldHook({});
}
BENCHMARK(RunToPeriodSixYieldingEveryStep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlo
