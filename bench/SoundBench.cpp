// SPDX-License-Identifier: GPL-3.0-or-later
// The sound of an experiment: 100 received periods, each conventional period
// lasting one second, synthesized for both channels, and written as a WAV file.

#include "core/SoundSignal.h"
#include "core/WavFile.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace vexlo {
namespace {

// 100 periods of T00 = 1 s, received over 0.8 to 1.25 s each as the source
// comes and goes.
RecordedSignals HundredPeriods()
{
    RecordedSignals periods;
    double received = 0.5;
    for (int i = 0; i < 100; ++i) {
        const double dT = 1 + 0.225 * std::sin(i / 15.0) + 0.025;
        periods.emitted.push_back({double(i), double(i + 1)});
        periods.received.push_back({received, received + dT});
        received += dT;
    }
    return periods;
}

void SynthesizeHundredPeriods(benchmark::State& state)
{
    const RecordedSignals periods = HundredPeriods();
    const SoundMapping mapping = MappingForPeriod(ReferenceTone, 1, 1);
    for (auto _ : state) {
        const StereoSound sound = SynthesizeSound(periods, 1, mapping);
        benchmark::DoNotOptimize(sound.samples.data());
    }
}
BENCHMARK(SynthesizeHundredPeriods)->Unit(benchmark::kMillisecond);

void WavOfHundredPeriods(benchmark::State& state)
{
    const StereoSound sound = SynthesizeSound(HundredPeriods(), 1, MappingForPeriod(ReferenceTone, 1, 1));
    for (auto _ : state) {
        const QByteArray file = WavFile(sound);
        benchmark::DoNotOptimize(file.constData());
    }
}
BENCHMARK(WavOfHundredPeriods)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlo
