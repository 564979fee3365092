// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SoundSignal.h"
#include "core/WavFile.h"
#include "core/ExperimentSeries.h"

#include "tests/support/DesignRun.h"
#include "tests/support/SoundMeasure.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cmath>

namespace vexlo {
namespace {

using test::DesignRunThroughPeriod;
using test::PresetRun;
using test::RunUntil;
using test::FitCrossings;
using test::PhaseLine;

std::vector<double> UpwardCrossings(const StereoSound& sound, int channel)
{
    return test::UpwardCrossings(sound.samples, channel, sound.sampleRate);
}

struct Case {
    const char* name;
    ExperimentState (*run)();
    bool truePitch;      // the transmitter heard at its own frequency
    double toneHz;       // otherwise at this tone
    double periodSeconds;  // real seconds per conventional period
};

ExperimentState DefaultExample() { return DesignRunThroughPeriod(7); }
ExperimentState SoundExample()
{
    return RunUntil(PresetRun(SoundPreset), [](const ExperimentState& s) { return s.PeriodNo > 6; });
}

const Case Cases[] = {
    // 440 turns a period; then a length at which a period holds no whole
    // number of turns, so that a period started afresh at phase 0 would jump.
    {"default example, 440 Hz, 1 s a period", DefaultExample, false, 440, 1},
    {"default example, 440 Hz, 1.2345 s a period", DefaultExample, false, 440, 1.2345},
    {"sound example at its own 10 kHz", SoundExample, true, 0, 1},
    {"sound example at 880 Hz, 0.37 s a period", SoundExample, false, 880, 0.37},
};

TEST(SoundSignal, EachPeriodIsHeardAtItsObservedFrequencyAndThePeriodsJoinWithoutAJump)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const ExperimentState s = c.run();
        const RecordedSignals periods = RecordedPeriods(s);
        ASSERT_GE(periods.received.size(), 4u);

        const double toneHz = c.truePitch ? TruePitch(s).value() : c.toneHz;
        if (c.truePitch) {
            EXPECT_DOUBLE_EQ(toneHz, 10000);
        }
        const SoundMapping mapping = MappingForPeriod(toneHz, s.T00.value(), c.periodSeconds);
        const StereoSound sound = SynthesizeSound(periods, s.T00.value(), mapping);
        EXPECT_EQ(sound.sampleRate, 44100);
        EXPECT_EQ(sound.frames(), std::size_t(std::ceil(SoundSeconds(periods, mapping) * 44100)));

        const std::vector<double> received = UpwardCrossings(sound, 1);
        const std::vector<double> emitted = UpwardCrossings(sound, 0);
        const double k = mapping.realPerModel;
        // A little inside each period, clear of the joins' neighbouring samples.
        const double margin = 2.0 / 44100;
        PhaseLine before;
        for (std::size_t i = 0; i < periods.received.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "period " << i + 1);
            const SignalPeriod& p = periods.received[i];
            const double start = p.start * k, end = p.end * k;
            const PhaseLine line = FitCrossings(received, start + margin, end - margin);
            // What the report says the receiver observed, Nv0/dT(i), heard
            // in the ratio of the transmitter's tone to its frequency.
            const double observed = (s.Nv0 / (s.Tk1[int(i) + 1] - s.Tk1[int(i)])).value();
            const double expected = observed * toneHz / (s.Nv0.value() / s.T00.value());
            EXPECT_NEAR(line.hz / expected, 1, 0.001);
            EXPECT_NEAR(line.crossings, toneHz * c.periodSeconds, 1.5);
            // The phase each side of the join, carried to the join, agrees.
            if (i > 0) {
                EXPECT_NEAR(before.at(start), line.at(start), 0.01);
            }
            before = line;

            const SignalPeriod& e = periods.emitted[i];
            EXPECT_NEAR(FitCrossings(emitted, e.start * k + margin, e.end * k - margin).hz / toneHz, 1, 0.001);
        }
        // The emitted signal runs on through all periods as one tone.
        EXPECT_NEAR(FitCrossings(emitted, 0, 1e9).hz / toneHz, 1, 1e-4);
        // Nothing is heard before the start of period 1 arrives.
        ASSERT_FALSE(received.empty());
        EXPECT_GE(received.front(), periods.received.front().start * k);
        for (std::size_t f = 0; f < std::size_t(periods.received.front().start * k * 44100); ++f)
            ASSERT_EQ(sound.samples[2 * f + 1], 0) << "frame " << f;
    }
}

TEST(SoundSignal, OnlyThePeriodsWhoseReceptionIsCompleteAreHeard)
{
    // Stopped between two arrivals: the period in flight has no end yet.
    ExperimentState s = DesignRunThroughPeriod(4);
    const int inFlight = s.PeriodNo - 1;
    ASSERT_EQ(s.Tk1[inFlight], 0);
    RecordedSignals periods = RecordedPeriods(s);
    ASSERT_EQ(int(periods.received.size()), inFlight - 1);
    for (std::size_t i = 0; i < periods.received.size(); ++i) {
        EXPECT_EQ(periods.received[i].start, s.Tk1[int(i)].value());
        EXPECT_EQ(periods.received[i].end, s.Tk1[int(i) + 1].value());
        EXPECT_EQ(periods.emitted[i].start, s.Tn2[int(i) + 1].value());
        EXPECT_EQ(periods.emitted[i].end, (s.Tn2[int(i) + 1] + s.T00).value());
    }
    // Once its end has been received (the run stopped at that reception, as
    // No in manual mode leaves it), it counts.
    s.Tk1[inFlight] = s.Tk1[inFlight - 1] + 4;
    test::ReceivedInOrder(s, inFlight + 1);
    EXPECT_EQ(int(RecordedPeriods(s).received.size()), inFlight);
    // Nothing before the first reception.
    EXPECT_TRUE(RecordedPeriods(test::DesignRun()).received.empty());
}

// An echo run: a radar at rest, a reflector 200 m off coming at a tenth of
// the signal's speed. The echo comes back while the radar goes on sending,
// and is heard beside it at 1.1/0.9 of its tone: the two sound together, so
// that their beat is heard.
TEST(SoundSignal, AnEchoIsHeardBesideTheTransmitterThatGoesOn)
{
    ExperimentState s;
    SetConstants(s);
    RunInputs in;
    in.Vs = 20, in.Scale = 5, in.T00 = 5, in.dt = 0.01, in.NC0 = 20, in.Echo = 1;
    in.X[3] = 200, in.VX[3] = -2;
    StartRun(s, in);
    s = RunUntil(s, [](const ExperimentState& st) { return CompletePeriods(st) >= 6; });
    const RecordedSignals periods = RecordedPeriods(s);
    ASSERT_EQ(periods.received.size(), 6u);
    // Sent by the end of the last echo: up to 43,6 s, eight periods.
    const double lastEcho = periods.received.back().end;
    ASSERT_EQ(periods.emitted.size(), 8u);
    EXPECT_LE(periods.emitted.back().end, lastEcho);
    EXPECT_GT(periods.emitted.back().end + s.T00.value(), lastEcho);
    const SoundMapping mapping = MappingForPeriod(440, s.T00.value(), 1);
    const StereoSound sound = SynthesizeSound(periods, s.T00.value(), mapping);
    const double k = mapping.realPerModel, from = periods.received.front().start * k;
    const double until = periods.emitted.back().end * k;
    EXPECT_NEAR(FitCrossings(UpwardCrossings(sound, 0), from, until).hz, 440, 0.05);
    EXPECT_NEAR(FitCrossings(UpwardCrossings(sound, 1), from, until).hz, 440 * 1.1 / 0.9, 0.05);
    // Every period sent, also those after the last complete echo, takes up
    // the transmitter's phase where the one before left it: at a period of
    // no whole number of turns one started afresh would jump.
    const SoundMapping uneven = MappingForPeriod(440, s.T00.value(), 1.2345);
    const std::vector<double> sent = UpwardCrossings(SynthesizeSound(periods, s.T00.value(), uneven), 0);
    const double margin = 2.0 / 44100;
    PhaseLine before;
    for (std::size_t i = 0; i < periods.emitted.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "period sent " << i + 1);
        const SignalPeriod& e = periods.emitted[i];
        EXPECT_EQ(e.index, int(i));
        const double start = e.start * uneven.realPerModel, end = e.end * uneven.realPerModel;
        const PhaseLine line = FitCrossings(sent, start + margin, end - margin);
        if (i > 0) {
            EXPECT_NEAR(before.at(start), line.at(start), 0.01);
        }
        before = line;
    }
    // Without a reflector the transmitter stops with the last complete period.
    s.Echo = 0;
    EXPECT_EQ(RecordedPeriods(s).emitted.size(), 6u);
}

TEST(SoundSignal, TheTrueFrequencyIsOfferedOnlyWhereItIsHeard)
{
    ExperimentState s;
    s.T00 = 5;
    for (const auto& [Nv0, heard] : {std::pair{1.0, false}, {100.0, true}, {50000.0, true}, {100005.0, false},
                                     {2.5e15, false}}) {
        s.Nv0 = Nv0;
        EXPECT_EQ(TruePitch(s).has_value(), heard) << Nv0;
    }
    s.T00 = 0;
    EXPECT_FALSE(TruePitch(s).has_value());
    // At 5000 steps of 1 ms a second, one model second lasts 0.2 s.
    EXPECT_DOUBLE_EQ(PacedRealPerModel(0.001, 5000), 0.2);
    EXPECT_DOUBLE_EQ(HeardFrequency(440, 5, 4), 550);
}

TEST(SoundSignal, ATonePeriodTooHighToSampleIsSilentAndTheOthersFadeAtItsEdges)
{
    // Three received periods of 1 s, 1 ms and 1 s (model time = real time):
    // at 440 turns a period the middle one would be 440 kHz.
    RecordedSignals periods;
    periods.received = {{0, 1}, {1, 1.001}, {1.001, 2.001}};
    periods.emitted = {{0, 1}};
    const StereoSound sound = SynthesizeSound(periods, 1, {440, 1});
    const auto at = [&](double t) { return sound.samples[2 * std::size_t(std::lrint(t * 44100)) + 1]; };
    for (double t = 1.0; t < 1.001; t += 1.0 / 44100)
        ASSERT_EQ(at(t), 0);
    // Within a few milliseconds of the silent stretch and of the ends, the
    // tone is faded: no sample near full amplitude.
    for (double edge : {0.0, 1.0, 1.001, 2.001})
        for (double t = std::max(0.0, edge - 0.0005); t < std::min(2.0, edge + 0.0005); t += 1.0 / 44100)
            EXPECT_LT(std::abs(at(t)), 16383 / 5) << t;
    int loudest = 0;
    for (double t = 0.4; t < 0.6; t += 1.0 / 44100)
        loudest = std::max<int>(loudest, std::abs(at(t)));
    EXPECT_NEAR(loudest, 16383, 30);
}

// After a cone has passed, the receiver registers two signals at once: one
// period running forwards, another backwards through its turns. The sound
// is their sum, each at the phase of its own period.
TEST(SoundSignal, TwoSignalsAtOnceAddEachRunningItsOwnWay)
{
    RecordedSignals periods;
    periods.received = {{1.0, 2.0, 5}, {2.0, 1.0, 3}};
    const double turns = 200;  // a tone of 200 Hz for T00 = 1 s of one second
    const StereoSound sound = SynthesizeSound(periods, 1, {200, 1});
    ASSERT_EQ(sound.frames(), std::size_t(2 * SoundSampleRate));
    double largest = 0;
    for (std::size_t k = std::size_t(1.1 * SoundSampleRate); k < std::size_t(1.9 * SoundSampleRate); ++k) {
        const double t = double(k) / SoundSampleRate;
        const double expected = 0.5 * (std::sin(2 * M_PI * PhaseTurns(periods.received[0], turns, t)) +
                                       std::sin(2 * M_PI * PhaseTurns(periods.received[1], turns, t)));
        largest = std::max(largest, std::abs(sound.samples[2 * k + 1] / 32767.0 - expected));
    }
    EXPECT_LT(largest, 2e-4);
    // Each alone at 200 turns a second: the backwards one falls through them.
    EXPECT_DOUBLE_EQ(PhaseTurns(periods.received[1], turns, 1.25), 200 * 3.75);
    EXPECT_DOUBLE_EQ(PhaseTurns(periods.received[0], turns, 1.25), 200 * 5.25);
}

// What a run plays at a moment: the latest period registered each way, the
// backwards one only until the next of those would have come.
TEST(SoundSignal, ThePeriodsHeardAtAMoment)
{
    RecordedSignals periods;
    periods.received = {{10, 12, 9}, {11.5, 10, 7}, {12, 14, 10}, {13, 11.5, 6}};
    struct Case {
        double t;
        int forwards, backwards;  // index, −1 for none
    };
    for (const Case& c : {Case{13.5, 10, 6}, Case{14.4, 10, 6}, Case{14.6, 10, -1}}) {
        const PeriodsHeard heard = PeriodsHeardAt(periods, c.t);
        EXPECT_EQ(heard.forwards ? heard.forwards->index : -1, c.forwards) << c.t;
        EXPECT_EQ(heard.backwards ? heard.backwards->index : -1, c.backwards) << c.t;
    }
    EXPECT_FALSE(PeriodsHeardAt({}, 1).forwards);
}

TEST(WavFile, HeaderAndSamplesAsPcmReadersExpect)
{
    StereoSound sound;
    sound.samples = {1, -2, 32767, -32768, 0, 258};
    const QByteArray file = WavFile(sound);
    ASSERT_EQ(file.size(), 44 + 12);
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    EXPECT_EQ(file.left(4), "RIFF");
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(file.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1);      // PCM
    EXPECT_EQ(u16(22), 2);      // channels
    EXPECT_EQ(u32(24), 44100u);  // frames a second
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(u16(32), 4);      // bytes a frame
    EXPECT_EQ(u16(34), 16);     // bits a sample
    EXPECT_EQ(file.mid(36, 4), "data");
    EXPECT_EQ(u32(40), 12u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(qFromLittleEndian<qint16>(file.constData() + 44 + 2 * i), sound.samples[std::size_t(i)]);
}

}  // namespace
}  // namespace vexlo
