// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for in the centrifuge window: the frame and a build of
// 5000 samples on a new picture, and the same through the window's buttons.

#include "core/Centrifuge.h"
#include "tests/support/CentrifugeStart.h"
#include "surfaces/ImageSurface.h"
#include "windows/kit/Dialogs.h"
#include "windows/forms/Form5.h"
#include "windows/program/Program.h"

#include <benchmark/benchmark.h>

namespace vexlo {
namespace {

// The picture of the start frame made anew, its grid, and one curve.
void CentrifugeBuild(benchmark::State& state)
{
    const CentrifugeValues v = test::CentrifugeStartValues();
    ExperimentState s;
    for (auto _ : state) {
        ImageSurface picture(FramePictureSize(v.W, v.H) - QSize(4, 4));
        DrawCentrifugeFrame(picture, v.W, v.H);
        BuildCentrifugeCurve(picture, s, v, CentrifugeTheory::RelativityExact, CentrifugeMotion::Absorber);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(CentrifugeBuild)->Unit(benchmark::kMillisecond);

// "Очистить рисунок" then "Построить график" in the window.
void CentrifugeWindowClearAndBuild(benchmark::State& state)
{
    RecordedDialogs dialogs;
    Program program(dialogs);
    auto& w = program.open<Form5>();
    for (auto _ : state) {
        w.Command16->click();
        w.Command1->click();
    }
    if (!dialogs.entries().empty())
        state.SkipWithError("the window showed a message");
}
BENCHMARK(CentrifugeWindowClearAndBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlo
