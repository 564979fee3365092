// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for in an experiment: a step of the stepping loop with
// its yield, a display refresh early and late in a run, and the whole
// default run with its report. Run: build/bench/vexlo4-bench (offscreen, no
// display needed).

#include "core/ExperimentRun.h"
#include "core/Messages.h"
#include "core/Scene.h"
#include "core/SceneRefresh.h"
#include "surfaces/ImageSurface.h"
#include "surfaces/PictureBox.h"
#include "surfaces/RecordImage.h"
#include "surfaces/ReportView.h"
#include "tests/support/DesignRun.h"
#include "windows/forms/Form1.h"
#include "windows/forms/Form4.h"
#include "windows/forms/Form8.h"
#include "windows/forms/LargePicture.h"
#include "windows/kit/AppLook.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"

#include <QApplication>
#include <QElapsedTimer>

#include <ctime>

#include <benchmark/benchmark.h>

namespace vexlo {
namespace {

// The main window after "Задать T00, с", report on, questions answered Yes.
struct Session {
    RecordedDialogs dialogs;
    Program program{dialogs};
    Form1& f = program.form1();

    explicit Session(bool report)
    {
        program.start();
        dialogs.queueAnswers(Dialogs::Yes, 1000);
        f.Check5->setChecked(report);
        f.Command13->click();
    }
    ~Session() { SetYieldHook({}); }
};

void StepWithYield(benchmark::State& state)
{
    Session session(false);
    session.f.Text10->setText(QStringLiteral("0"));  // no refresh: the step alone
    for (auto _ : state) {
        long steps = 0;
        const long wanted = state.range(0);
        SetYieldHook([&] {
            if (++steps >= wanted)
                session.program.state().StopFlag = 1;
        });
        QElapsedTimer timer;
        timer.start();
        session.f.Command1->click();
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
        state.counters["ns/step"] = double(timer.nsecsElapsed()) / double(steps);
    }
}
BENCHMARK(StepWithYield)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A state in the middle of period `p` of the design-time run.
ExperimentState StateAtPeriod(int p)
{
    ExperimentState s =
        test::DesignRunUntil([p](const ExperimentState& st) { return st.PeriodNo >= p && st.Radius > st.R / 2; });
    s.StopFlag = 0;
    return s;
}

// The front and both bodies `refreshes` refreshes of NC0 steps on from `start`.
void MoveOn(ExperimentState& s, const ExperimentState& start, int refreshes)
{
    const Real steps = Real(refreshes) * Real(s.NC0);
    s.Radius = start.Radius + steps * s.Vs * s.dt;
    for (int body = 1; body <= 2; ++body) {
        s.X[body] = start.X[body] + steps * s.VX[body] * s.dt;
        s.Y[body] = start.Y[body] + steps * s.VY[body] * s.dt;
    }
}

void RefreshAtPeriod(benchmark::State& state)
{
    ExperimentState s = StateAtPeriod(int(state.range(0)));
    ImageSurface picture(QSize(783, 338));
    SceneRefresh scene;
    SurfaceLayer grid;
    scene.draw(picture, s, true, true, grid);  // the layers of this period
    const ExperimentState start = s;
    int frame = 0;
    for (auto _ : state) {
        // NC0 steps between refreshes, over a real front's range: the front
        // grows and both bodies move on.
        MoveOn(s, start, frame++ % 100);
        scene.draw(picture, s, true, true, grid);
    }
}
BENCHMARK(RefreshAtPeriod)->Arg(1)->Arg(2)->Arg(99)->Unit(benchmark::kMicrosecond);

// The picture at a projector's 1920 × 1080 drawn from its operations: a
// frame after four refreshes of the model (a frame of a screen at 5000
// steps a second), and (whole = 1) the whole picture drawn again.
void LargeFrame(benchmark::State& state)
{
    ExperimentState s = StateAtPeriod(int(state.range(0)));
    ImageSurface picture(QSize(783, 338));
    SceneRefresh scene;
    SurfaceLayer grid;
    scene.draw(picture, s, true, true, grid);
    RecordImage large;
    large.update(picture.record(), QSize(1920, 1080), Qt::lightGray);
    const ExperimentState start = s;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int refresh = 0; refresh < 4; ++refresh) {
            MoveOn(s, start, frame++ % 100);
            scene.draw(picture, s, true, true, grid);
        }
        if (state.range(1))
            large.invalidate();
        state.ResumeTiming();
        benchmark::DoNotOptimize(large.update(picture.record(), QSize(1920, 1080), Qt::lightGray));
    }
    state.counters["whole"] = large.wholeFrames();
    state.counters["part"] = large.partFrames();
}
BENCHMARK(LargeFrame)->ArgsProduct({{2, 20}, {0, 1}})->ArgNames({"period", "whole"})->Unit(benchmark::kMicrosecond);

// "Начать эксперимент" with the report on, unpaced, until the run ends by
// itself at the end of the arrays ("Ошибка решения") and prints the report.
void DefaultRunWithReport(benchmark::State& state)
{
    for (auto _ : state) {
        Session session(true);
        // With «Крупно» open on the whole screen (large = 1).
        if (state.range(0)) {
            session.program.open<LargePicture>().showFullScreen();
            QCoreApplication::processEvents();
        }
        long steps = 0;
        SetYieldHook([&] { ++steps; });
        QElapsedTimer timer;
        timer.start();
        session.f.Command1->click();
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
        state.counters["steps"] = double(steps);
        state.counters["steps by time"] = (session.program.state().Tcur / session.program.state().dt).value();
        // The run ends when the start of period 100 arrives, as a stop does.
        if (session.program.state().PeriodNo != 100)
            state.SkipWithError("the run did not reach the end of the arrays");
        state.counters["periods"] = session.program.state().PeriodNo;
        state.counters["report prints"] = double(session.program.report().prints().size());
        // The pixels the report window keeps of its page.
        if (auto* report = static_cast<Form4*>(session.program.window(QStringLiteral("Form4"))))
            state.counters["report pixels KiB"] = double(report->picMain->pixelBytes()) / 1024;
        // The picture's operations kept beside its pixels, layers included.
        const PictureRecord& record = session.f.Picture1->surface().record();
        state.counters["record KiB"] = double(record.bytes()) / 1024;
        state.counters["record items"] = double(record.liveItems());
        state.counters["record limit KiB"] = double(record.limitBytes()) / 1024;
    }
}
BENCHMARK(DefaultRunWithReport)->ArgName("large")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A refresh at which a label of the current period changes: the layer of
// the current texts is painted anew, the sine's and the received periods'
// are laid again as they are.
void RefreshRepaintingPeriod(benchmark::State& state)
{
    const int p = int(state.range(0));
    ExperimentState s = StateAtPeriod(p);
    ImageSurface picture(QSize(783, 338));
    SceneRefresh scene;
    SurfaceLayer grid;
    scene.draw(picture, s, true, true, grid);
    const Real start = s.Tn2[p];
    int frame = 0;
    for (auto _ : state) {
        s.Tn2[p] = start + Real(frame++ % 2);  // a label of the period's layer
        scene.draw(picture, s, true, true, grid);
    }
}
BENCHMARK(RefreshRepaintingPeriod)->Arg(2)->Arg(99)->Unit(benchmark::kMicrosecond);

// The refresh at which the start of period p has been received: the
// history's layers of period p - 1 kept, those of period p drawn (the
// sine and the received periods grow by a period, the current texts change).
void RefreshAtReception(benchmark::State& state)
{
    const int p = int(state.range(0));
    const ExperimentState before = StateAtPeriod(p - 1), after = StateAtPeriod(p);
    ImageSurface picture(QSize(783, 338));
    SceneRefresh scene;
    SurfaceLayer grid;
    for (auto _ : state) {
        state.PauseTiming();
        ExperimentState s = before;
        scene.draw(picture, s, true, true, grid);
        s = after;
        state.ResumeTiming();
        scene.draw(picture, s, true, true, grid);
    }
    state.counters["record KiB"] = double(picture.record().bytes()) / 1024;
}
BENCHMARK(RefreshAtReception)->Arg(2)->Arg(99)->Unit(benchmark::kMicrosecond);

// The grid laid again over the three circles of a front that grows.
void GridOverFront(benchmark::State& state)
{
    ImageSurface picture(QSize(783, 338));
    SurfaceLayer grid;
    DrawSceneGrid(picture, grid);
    int frame = 0;
    for (auto _ : state) {
        const Real r = 5 + Real(frame++ % 100) * 0.08;
        picture.drawCircle(10, 5, r - 0.08, RgbColor(250, 250, 250));
        picture.drawCircle(10, 5, r - 0.12, RgbColor(250, 250, 250));
        picture.drawCircle(10, 5, r, RgbColor(255, 0, 0));
        DrawSceneGrid(picture, grid);
    }
}
BENCHMARK(GridOverFront)->Unit(benchmark::kMicrosecond);

// The default run with the report, unpaced, to the end of the records, in
// the program's own model (emission = 0), with every front grown from its
// own emission (1), and as an echo run with «Отражатель» on at its start
// place (2); the processor time of the whole click.
void DefaultRunByModel(benchmark::State& state)
{
    for (auto _ : state) {
        Session session(true);
        session.f.EmissionFronts->setChecked(state.range(0) == 1);
        if (state.range(0) == 2)
            session.program.open<Form8>().Check1->setChecked(true);
        timespec from{}, to{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &from);
        session.f.Command1->click();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &to);
        state.SetIterationTime(double(to.tv_sec - from.tv_sec) + 1e-9 * double(to.tv_nsec - from.tv_nsec));
        const ExperimentState& s = session.program.state();
        if (s.PeriodNo != 100 || s.EmissionFronts != (state.range(0) != 0) || s.Echo != (state.range(0) == 2))
            state.SkipWithError("the run did not reach the end of the arrays in its model");
        state.counters["steps"] = (s.Tcur / s.dt).value();
    }
}
BENCHMARK(DefaultRunByModel)->ArgName("model")->Arg(0)->Arg(1)->Arg(2)->Iterations(3)->UseManualTime()->Unit(
    benchmark::kSecond);

// A refresh with emission fronts, NC0 steps after the last one, in three
// scenes of a run: (0) the example a second in, one front in flight; (1) a
// receiver at rest 10 km ahead of a source at 2 m/s (Vs = 20 m/s, T00 = 5 s),
// the scene fitted to both by «Вписать», a hundred fronts in flight 495 s
// in, each growing by 0.03 pixels a refresh; (2) the example with a period
// of 0.05 s, 4.9 s in, about eighty fronts in flight all within the picture,
// each growing by 1.5 pixels a refresh; the sound example with the source at
// 1,5·Vs and the listener at rest 20 km ahead, 600 m a unit, (3) 38 s in,
// before the cone reaches the listener, nine fronts and the cone's edges
// in view, and (4) 70 s in, past it, the cone's fronts that passed the
// listener drawn with those still on their way.
void RefreshFrontsInFlight(benchmark::State& state)
{
    struct Scene {
        test::Typed typed;
        double at;  // model time of the first refresh
    };
    const Scene scenes[] = {
        {{86.60254, 50, 6, 0, 50, 0, 10, 0, 20, 5, 0.001}, 1.0},
        {{10000, 0, 0, 0, 10, 0, 2, 0, 20, 5, 0.001, 0.2, 280}, 495.5},
        {{86.60254, 50, 6, 0, 50, 0, 10, 0, 20, 0.05, 0.001}, 4.9},
        {{20000, 500, 0, 0, 500, 0, 496.5, 0, 331, 5, 0.001, 10000, 600, 20, true}, 38},
        {{20000, 500, 0, 0, 500, 0, 496.5, 0, 331, 5, 0.001, 10000, 600, 20, true}, 70},
    };
    const Scene& scene = scenes[state.range(0)];
    ExperimentState s = test::TypedRun(scene.typed);
    s.EmissionFronts = 1;
    s = test::RunUntil(s, [&](const ExperimentState& st) { return st.Tcur > scene.at; });
    s.StopFlag = 0;
    ImageSurface picture(QSize(783, 338));
    SceneRefresh refresh;
    SurfaceLayer grid;
    const ExperimentState start = s;
    int frame = 0;
    for (auto _ : state) {
        // A hundred refreshes of the run from the scene's moment on, each
        // hundred on a picture drawn afresh, as the run drew it.
        const int cycle = frame++ % 100;
        if (cycle == 0) {
            state.PauseTiming();
            s = start;
            picture.clear();
            refresh.draw(picture, s, true, true, grid);
            state.ResumeTiming();
            continue;
        }
        const Real steps = Real(cycle) * Real(s.NC0);
        s.Tcur = start.Tcur + steps * s.dt;
        for (int body = 1; body <= 2; ++body)
            s.X[body] = start.X[body] + steps * s.VX[body] * s.dt;
        refresh.draw(picture, s, true, true, grid);
    }
    state.counters["in flight"] = double(s.Fronts.fronts().size());
    state.counters["record items"] = double(picture.record().liveItems());
}
BENCHMARK(RefreshFrontsInFlight)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The stepping loop's yield alone, with the main window open.
void YieldAlone(benchmark::State& state)
{
    Session session(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(YieldToWindows(session.program));
}
BENCHMARK(YieldAlone)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace vexlo

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vexlo::QuietOffscreenNotes();
    QApplication app(argc, argv);
    vexlo::SetUpAppLook(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

