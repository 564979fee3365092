// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for with the graphs: a click on a graph button of the
// main window until the window has shown what it drew (the picture repainted,
// the report's table laid out), with the report window open.

#include "core/NumberText.h"
#include "surfaces/ImageSurface.h"
#include "surfaces/PictureBox.h"
#include "windows/forms/Form1.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

namespace vexlo {
namespace {

// The main window with the graph frame drawn and the report window open.
struct GraphSession {
    RecordedDialogs dialogs;
    Program program{dialogs};
    Form1& f = program.form1();

    GraphSession()
    {
        program.start();
        f.Check5->click();
        f.Command14->click();
        QCoreApplication::processEvents();
    }

    // One click and the repaints it asks for; the handler's share is counted apart.
    void clickAndShow(benchmark::State& state, QPushButton* button)
    {
        QElapsedTimer timer;
        timer.start();
        button->click();
        handlerNs += timer.nsecsElapsed();
        QCoreApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
        if (!dialogs.entries().empty())
            state.SkipWithError("the handler showed a message");
        state.counters["handler_ms"] = benchmark::Counter(double(handlerNs) * 1e-6, benchmark::Counter::kAvgIterations);
    }
    long long handlerNs = 0;
};

void GraphFrame(benchmark::State& state)
{
    GraphSession session;
    for (auto _ : state)
        session.clickAndShow(state, session.f.Command14);
}
BENCHMARK(GraphFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// 5000 samples and the table of every 100th: 0 "VX1", 1 "VX2", 2 "углов Q",
// 3 "углов Q" with formula (3) and its travel-time root at every sample.
void Sweep(benchmark::State& state)
{
    GraphSession session;
    Form1& f = session.f;
    QRadioButton* swept[] = {f.Option6, f.Option7, f.Option8, f.Option8};
    swept[state.range(0)]->click();
    if (state.range(0) == 3)
        f.Option2->click();
    for (auto _ : state)
        session.clickAndShow(state, f.Command12);
}
BENCHMARK(Sweep)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The process's resident memory, from /proc/self/statm.
double ResidentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

// The memory the program holds after range(0) sweeps on one frame (the report
// window open, so that each sweep's table replaces the last): what keeps
// growing with the sweeps is what the window keeps of each curve.
void SweepsOnOneFrame(benchmark::State& state)
{
    for (auto _ : state) {
        GraphSession session;
        QElapsedTimer timer;
        timer.start();
        for (int64_t i = 0; i < state.range(0); ++i) {
            session.f.Command12->click();
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
        const struct mallinfo2 heap = mallinfo2();
        state.counters["resident_MiB"] = ResidentMiB();
        state.counters["heap_MiB"] = double(heap.uordblks + heap.hblkhd) / (1 << 20);
        // Of that, the picture's operations, which give way to its pixels at
        // their own bound (PictureRecord::LimitBytes), and the rest.
        const double record = double(session.f.Picture1->surface().record().bytes());
        state.counters["record_MiB"] = record / (1 << 20);
        state.counters["heap_besides_record_MiB"] = (double(heap.uordblks + heap.hblkhd) - record) / (1 << 20);
        // The table computes every curve again: after one sweep only, so
        // that its room does not stand in the next figures.
        if (state.range(0) == 1)
            state.counters["table_rows"] = double(session.f.sweepTable().count(QLatin1Char('\n')));
    }
}
BENCHMARK(SweepsOnOneFrame)->Arg(1)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The 20 points and their table, printed on a report cleared before each
// press: the report is not cleared by the points, and one repaint of it draws
// every print it holds, so a hundred tables over each other cost a hundred times one.
void ExperimentalPoints(benchmark::State& state)
{
    GraphSession session;
    session.f.Option8->click();
    session.f.Command14->click();
    for (auto _ : state) {
        session.program.report().ClearReport();
        QCoreApplication::processEvents();
        session.clickAndShow(state, session.f.Command7);
    }
}
BENCHMARK(ExperimentalPoints)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Li+" across all speeds (19999 samples) with the lasers of an experiment,
// which marks the crossing.
void IonBeamScan(benchmark::State& state)
{
    GraphSession session;
    session.f.Text29->setText(StartText("546,467"));
    session.f.Text25->setText(QStringLiteral("0"));
    session.f.Check10->click();
    for (auto _ : state)
        session.clickAndShow(state, session.f.Command20);
}
BENCHMARK(IonBeamScan)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlo
