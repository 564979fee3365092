// SPDX-License-Identifier: GPL-3.0-or-later
// What a scenario waits for in the scripted runner: a run with many timed
// commands still pending, and «Li+» pressed again and again, each as the
// runner performs its lines.

#include "app/ScriptCommand.h"
#include "app/ScriptRunner.h"
#include "core/NumberText.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/Program.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace vexlo {
namespace {

// The program and a runner over it, whose output is counted, not kept.
struct ScriptSession {
    RecordedDialogs dialogs;
    Program program{dialogs};
    long lines = 0;
    script::Runner runner{program, dialogs, [this](const QString&) { ++lines; }};

    ScriptSession()
    {
        program.start();
        QCoreApplication::processEvents();
    }

    // Performs the lines of `text` as the runner performs a scenario's.
    void run(const QString& text) { runner.run(script::ParseScript(text, script::ProgramNames())); }
};

// A run of the example stopped at step 20 000, with range(0) timed commands
// registered for a period the run never reaches: they wait through every
// yield of the run.
void RunWithPendingTimedCommands(benchmark::State& state)
{
    ScriptSession session;
    session.run(QStringLiteral("click Form1.Command13\n"));
    QString pending;
    for (int64_t i = 0; i < state.range(0); ++i)
        pending += QStringLiteral("at-period 200 print Form1.Text17\n");
    session.run(pending);
    for (auto _ : state) {
        const script::Script run = script::ParseScript(
            QStringLiteral("at-step 20000 click Form1.Command2\nclick Form1.Command1\n"), script::ProgramNames());
        QElapsedTimer timer;
        timer.start();
        session.runner.run(run);
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
    }
    if (session.runner.waiting().size() != std::size_t(state.range(0)))
        state.SkipWithError("a pending command was performed or lost");
}
BENCHMARK(RunWithPendingTimedCommands)->Arg(0)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// «Li+» across all speeds with the experiment's lasers, as the scenario
// graph-ion-beam.vxs presses it, 40 times; the time is a press's.
void IonBeamPressesThroughTheRunner(benchmark::State& state)
{
    ScriptSession session;
    session.run(QStringLiteral("click Form1.Command14\nset Form1.Text29 ") + StartText("546,467") +
                    QStringLiteral("\nset Form1.Text25 0\nclick Form1.Check10\n"));
    const script::Script presses =
        script::ParseScript(QStringLiteral("click Form1.Command20\n").repeated(40), script::ProgramNames());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        session.runner.run(presses);
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9 / 40);
    }
    if (!session.dialogs.entries().empty())
        state.SkipWithError("the press showed a message");
}
BENCHMARK(IonBeamPressesThroughTheRunner)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlo
