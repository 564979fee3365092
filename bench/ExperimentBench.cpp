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
#include "windows/AppLook.h"
#include "windows/Dialogs.h"
#include "windows/EventYield.h"
#include "windows/Form1.h"
#include "windows/Form4.h"
#include "windows/LargePicture.h"
#include "windows/Program.h"

#include <QApplication>
#include <QElapsedTimer>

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

