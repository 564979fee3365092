// SPDX-License-Identifier: GPL-3.0-or-later
// «Сигнал приемника»: a frame of the window with the siren past its pass
// (period 21, as the ready experiment's note stops it): the oscillations,
// the counter and the graph laid from its layer (anew:0), or the graph drawn
// anew as well, as when a period completes (anew:1, the unit switched).

#include "windows/forms/Form1.h"
#include "windows/forms/Form9.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/program/Setups.h"
#include "windows/run/RunStatusBar.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace vexlo {
namespace {

void SignalFrame(benchmark::State& state)
{
    RecordedDialogs dialogs;
    Program program(dialogs);
    Form1& f = program.form1();
    program.start();
    program.setups().open(ReadyExperimentFile(QStringLiteral("1-siren")));
    f.StatusBar->choosePace(0);
    f.EmissionFronts->setChecked(true);
    f.Command13->click();
    SetYieldHook([&] {
        if (program.state().PeriodNo >= 21)
            program.state().StopFlag = 1;
    });
    f.Command1->click();
    SetYieldHook({});
    Form9& signal = program.open<Form9>();
    QCoreApplication::processEvents();
    const bool anew = state.range(0) != 0;
    bool ratio = false;
    for (auto _ : state) {
        if (anew)
            (ratio ? signal.Option1 : signal.Option2)->setChecked(true), ratio = !ratio;
        else
            signal.followRun(false);
        QCoreApplication::processEvents();
    }
    state.counters["frames"] = signal.framesDrawn();
}
BENCHMARK(SignalFrame)->Arg(0)->Arg(1)->ArgName("anew")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexlo
