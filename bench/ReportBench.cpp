// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for in the report window: one step of its scroll bar
// until the window has shown the report there, after graph tables printed
// over each other while the window was hidden.

#include "surfaces/ReportView.h"
#include "windows/forms/Form1.h"
#include "windows/forms/Form4.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/Program.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace vexlo {
namespace {

// The graph frame, range(0) sweeps printed into the hidden report (each table
// at the top of the page, over the ones before), then the report shown; each
// iteration moves the thumb one line down or back up and repaints.
void ReportScrollStep(benchmark::State& state)
{
    RecordedDialogs dialogs;
    Program program(dialogs);
    Form1& f = program.form1();
    program.start();
    f.Command14->click();
    for (int64_t i = 0; i < state.range(0); ++i)
        f.Command12->click();
    f.Check5->click();
    auto* report = static_cast<Form4*>(program.window(QStringLiteral("Form4")));
    QCoreApplication::processEvents();
    QScrollBar* bar = report->vsbScroll;
    bool down = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + (down ? 1 : -1) * bar->singleStep());
        QCoreApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
        down = !down;
    }
    if (!dialogs.entries().empty() || report->picMain->prints().size() != std::size_t(state.range(0)))
        state.SkipWithError("the sweeps did not print their tables");
}
BENCHMARK(ReportScrollStep)->Arg(1)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// A sweep's table (51 lines) printed on the report surface, over the ones
// before: what a print costs, drawn into the page's bands.
void ReportPrintTable(benchmark::State& state)
{
    QString table = QStringLiteral("  VX1/Vs          v/v0");
    for (int i = 0; i < 50; ++i)
        table += QStringLiteral("\r\n%1   %2").arg(-1 + i * 0.04, 0, 'g', 15).arg(1 + i * 1.2345678901234e-3, 0, 'g', 15);
    ReportView view(nullptr, 410);
    for (auto _ : state)
        view.print(599.3, table);
}
BENCHMARK(ReportPrintTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexlo
