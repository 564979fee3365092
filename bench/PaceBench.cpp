// SPDX-License-Identifier: GPL-3.0-or-later
// The processor while a paced run waits between its steps: the CPU time of
// the process over about one second of a paced run (one second's steps of
// the example with its report, the main window on the offscreen screen),
// against the real time it took (cpu_share). Unpaced, the same 5000 steps
// keep the processor busy throughout. With «Крупно» open on the whole
// screen (large = 1), the same run also draws the picture there at the pace
// of the screen; run with a screen of a projector's size, e.g.
//   QT_QPA_PLATFORM=offscreen:configfile=screen.json
// where screen.json holds {"screens": [{"name": "p", "x": 0, "y": 0,
// "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}.
// With «Сигнал приемника» open (signal = 1) the run also draws the signal
// there; opened and hidden again (signal = 2), it should cost nothing.

#include "windows/forms/Form1.h"
#include "windows/forms/Form9.h"
#include "windows/forms/LargePicture.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/program/Setups.h"
#include "windows/run/RunStatusBar.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace vexlo {
namespace {

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// «Начать эксперимент» stopped after `wanted` steps: the steps made, the
// wall time and the processor time of the run, in seconds.
struct Measured {
    long steps;
    double wall, cpu;
};
Measured RunSteps(Program& program, long wanted)
{
    long steps = 0;
    SetYieldHook([&] {
        if (++steps >= wanted)
            program.state().StopFlag = 1;
    });
    const double cpuBefore = ProcessCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    program.form1().Command1->click();
    const double wall = double(timer.nsecsElapsed()) * 1e-9;
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    SetYieldHook({});
    return {steps, wall, cpu};
}

void PacedSecond(benchmark::State& state)
{
    const int pace = int(state.range(0));
    const long wanted = pace > 0 ? pace : 5000;
    for (auto _ : state) {
        RecordedDialogs dialogs;
        dialogs.queueAnswers(Dialogs::Yes, 1000);
        Program program(dialogs);
        Form1& f = program.form1();
        program.start();
        f.StatusBar->choosePace(pace);
        f.Check5->setChecked(true);
        f.Command13->click();
        f.Text10->setText(QString::number(state.range(1)));
        LargePicture* large = nullptr;
        if (state.range(2)) {
            large = &program.open<LargePicture>();
            large->showFullScreen();
            QCoreApplication::processEvents();
        }
        if (state.range(3)) {
            program.open<Form9>();
            QCoreApplication::processEvents();
            if (state.range(3) == 2)
                program.window<Form9>()->hide();
        }
        const auto [steps, wall, cpu] = RunSteps(program, wanted);
        state.SetIterationTime(wall);
        state.counters["steps"] = double(steps);
        state.counters["cpu_ms"] = cpu * 1e3;
        state.counters["cpu_share"] = cpu / wall;
        if (const Form9* signal = program.window<Form9>())
            state.counters["signal_frames"] = signal->framesDrawn();
        if (large) {
            state.counters["large_whole"] = large->Picture->frames().wholeFrames();
            state.counters["large_part"] = large->Picture->frames().partFrames();
            state.counters["large_width"] = large->Picture->width();
        }
    }
}
// Steps a second (0: unpaced) and NC0: 20 as in the example, 0 for no
// refresh at all, which leaves the wait and the boxes shown at the pace of
// the screen.
BENCHMARK(PacedSecond)
    ->ArgsProduct({{1000, 5000, 25000, 0}, {20, 0}, {0}, {0}})
    ->ArgsProduct({{5000, 0}, {20}, {1}, {0}})
    ->ArgsProduct({{5000, 0}, {20}, {0}, {1, 2}})
    ->ArgNames({"pace", "NC0", "large", "signal"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The ready siren with «Фронты от излучения» at its own pace, 25 000 steps
// a second, for `seconds` of real time from its start (its first periods
// received, the oscillations and the graph filling): the processor with
// «Сигнал приемника» open (signal = 1), opened and hidden (2), or never
// opened (0).
void PacedSiren(benchmark::State& state)
{
    const int seconds = int(state.range(1));
    for (auto _ : state) {
        RecordedDialogs dialogs;
        Program program(dialogs);
        Form1& f = program.form1();
        program.start();
        program.setups().open(ReadyExperimentFile(QStringLiteral("1-siren")));
        f.StatusBar->choosePace(25000);
        if (!f.EmissionFronts->isChecked())
            f.EmissionFronts->click();
        f.Command13->click();
        if (state.range(0)) {
            program.open<Form9>();
            QCoreApplication::processEvents();
            if (state.range(0) == 2)
                program.window<Form9>()->hide();
        }
        const long wanted = 25000L * seconds;
        const auto [steps, wall, cpu] = RunSteps(program, wanted);
        state.SetIterationTime(wall);
        state.counters["cpu_ms"] = cpu * 1e3;
        state.counters["cpu_share"] = cpu / wall;
        state.counters["periods"] = program.state().FrontsReceived;
        if (const Form9* signal = program.window<Form9>())
            state.counters["signal_frames"] = signal->framesDrawn();
    }
}
BENCHMARK(PacedSiren)
    ->ArgsProduct({{0, 1, 2}, {4}})
    ->ArgNames({"signal", "seconds"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlo
