// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the receiver of the experiment registers, made audible. The
// transmitter oscillates Nv0 times in every conventional period. The receiver
// registers the oscillations of period i between the receptions of the starts
// of periods i and i + 1, so the phase of the received signal advances by Nv0
// turns from Tk1(i − 1) to Tk1(i), evenly within the period and without a jump
// from one period to the next; the emitted signal advances by as many turns
// from Tn2(i) to Tn2(i) + T00.
//
// From a source faster than the signal the start of period i + 1 may arrive
// first: the receiver then registers period i backwards, its phase falling
// from i·Nv0 to (i − 1)·Nv0 turns between Tk1(i) and Tk1(i − 1), and after
// the cone has passed it registers two signals at once, which add.
//
// Model frequencies reach from a fraction of a hertz to light. The sound keeps
// every ratio: the transmitter is heard at a tone of the user's choice and
// each received period at that tone times T00/dT(i), the Doppler ratio itself.

#include "ExperimentState.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexlo {

constexpr int SoundSampleRate = 44100;
// The tone the transmitter is heard at unless the user chooses another.
constexpr double ReferenceTone = 440;
// What a listener hears: a frequency outside this range is no tone.
constexpr double LowestAudible = 20, HighestAudible = 20000;
// The longest sound file written, in seconds of real time.
constexpr double LongestSoundSeconds = 600;

// One period of a signal in model time, seconds: its phase runs from
// `index` turns of the period at `start` to index + 1 at `end`, which lies
// before `start` for a period registered backwards.
struct SignalPeriod {
    double start = 0, end = 0;
    int index = 0;  // the periods before it: i − 1 for period i
};

// The phase of the signal of `period` at time t, in turns, the period making
// `turns` turns: what both the sound and the pictures of the signal show.
inline double PhaseTurns(const SignalPeriod& period, double turns, double t)
{
    return turns * (period.index + (t - period.start) / (period.end - period.start));
}

// The emitted and the received signal of periods 1 .. n.
struct RecordedSignals {
    std::vector<SignalPeriod> emitted, received;
};

// The periods whose reception is complete, from the recorded arrays, which
// stay as they are: the complete periods 1, 2, ... as long as the two ends
// of each are received at different moments; with a body faster than the
// signal also those registered backwards. In an echo run the transmitter's
// periods go on to the last it sent before the last echo period ended.
RecordedSignals RecordedPeriods(const ExperimentState& s);

// What a run plays at model time t: the tone of the last period registered
// forwards and, once a cone has passed, that of the last registered
// backwards, as long as the next of those is still to be expected (no
// longer than that period lasted).
struct PeriodsHeard {
    std::optional<SignalPeriod> forwards, backwards;
};
PeriodsHeard PeriodsHeardAt(const RecordedSignals& periods, double t);

// The transmitter's own frequency, Nv0 periods in T00, when it is audible as
// it is (the sound example's 10 kHz); none otherwise.
std::optional<double> TruePitch(const ExperimentState& s);

// The tone at which a received period of `periodSeconds` of model time is
// heard, the transmitter being heard at `toneHz`: toneHz · T00 / dT.
double HeardFrequency(double toneHz, double T00, double periodSeconds);

// Real seconds per model second of a run paced at `stepsPerSecond` steps of
// `dt` each, as the animation shows it.
double PacedRealPerModel(double dt, int stepsPerSecond);

// How the model's signal is heard: the transmitter at `toneHz`, and model
// time stretched to `realPerModel` real seconds a second.
struct SoundMapping {
    double toneHz = ReferenceTone;
    double realPerModel = 1;
};

// Each conventional period T00 lasting `secondsPerPeriod` of real time.
SoundMapping MappingForPeriod(double toneHz, double T00, double secondsPerPeriod);

// Two channels at the sample rate: the emitted signal on the left, the
// received one on the right, as 16-bit samples, left and right in turn.
struct StereoSound {
    int sampleRate = SoundSampleRate;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / 2; }
};

// How long the sound of `periods` lasts in real time: model time 0 to the end
// of the last period, emitted or received.
double SoundSeconds(const RecordedSignals& periods, const SoundMapping& mapping);

// The sound of `periods`, from model time 0: silence on a channel before its
// first and after its last period, short fades at both ends, and silence in a
// period whose tone is too high to be sampled. `T00` is the conventional
// period, over which both signals make the same number of turns.
StereoSound SynthesizeSound(const RecordedSignals& periods, double T00, const SoundMapping& mapping,
                            int sampleRate = SoundSampleRate);

// A sample within -1 .. 1 as a 16-bit one, to the nearest step; without
// branches or library calls, so that its loops vectorize.
inline std::int16_t Sample16(float v)
{
    return static_cast<std::int16_t>(static_cast<int>(v * 32767.0f + 32768.5f) - 32768);
}

// amplitude · sin(phase + k · step) for k = 0 .. count − 1, into out[k]: the
// one oscillator of the sound files and of the sound played during a run.
void WriteSine(float* out, std::size_t count, double phase, double step, float amplitude);

}  // namespace vexlo
