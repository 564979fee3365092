// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ToneGenerator.h"

#include "tests/support/SoundMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vexlo {
namespace {

using test::FitCrossings;
using test::UpwardCrossings;

constexpr int Rate = 44100;

// Frames rendered as a sound device asks for them: in pieces of odd sizes.
void Render(ToneGenerator& g, std::vector<std::int16_t>& out, double seconds)
{
    std::size_t frames = std::size_t(std::lrint(seconds * Rate));
    for (std::size_t piece = 1000; frames > 0; piece = piece % 1500 + 313) {
        const std::size_t n = std::min(piece, frames);
        const std::size_t at = out.size();
        out.resize(at + 2 * n);
        g.render(out.data() + at, n);
        frames -= n;
    }
}

// The largest change from one sample to the next on a channel: a tone of
// `hz` at `amplitude` (of 32767) changes by at most 2π·hz/Rate of it.
int LargestStep(const std::vector<std::int16_t>& s, int channel, std::size_t from = 0)
{
    int largest = 0;
    for (std::size_t k = from; 2 * (k + 1) + 1 < s.size(); ++k)
        largest = std::max(largest, std::abs(s[2 * (k + 1) + channel] - s[2 * k + channel]));
    return largest;
}

// Plays `channels`, the transmitter at `transmitterHz`, the receiver at `receiverHz`.
void Play(ToneGenerator& g, SoundChannels channels, double transmitterHz, double receiverHz)
{
    g.setChannels(channels);
    g.setTransmitter(transmitterHz);
    g.setReceiver(receiverHz);
    g.setPlaying(true);
}

double SlopeLimit(double hz) { return 0.5 * 32767 * 2 * std::numbers::pi * hz / Rate * 1.02 + 2; }

TEST(ToneGenerator, ANewPeriodsToneGoesOnFromThePhaseReached)
{
    ToneGenerator g;
    Play(g, SoundChannels::Receiver, 0, 440);
    std::vector<std::int16_t> s;
    Render(g, s, 0.4567);  // not a whole number of turns
    const double change = double(s.size() / 2) / Rate;
    g.setReceiver(587.33);  // the next period received, a fourth higher
    Render(g, s, 0.5);

    const std::vector<double> crossings = UpwardCrossings(s, 1, Rate);
    const test::PhaseLine before = FitCrossings(crossings, 0.05, change - 0.002);
    const test::PhaseLine after = FitCrossings(crossings, change + 0.002, 1);
    EXPECT_NEAR(before.hz, 440, 0.05);
    EXPECT_NEAR(after.hz, 587.33, 0.05);
    // Carried to where the new tone begins, both sides tell the same phase.
    EXPECT_NEAR(before.at(change), after.at(change), 0.01);
    EXPECT_LE(LargestStep(s, 1), SlopeLimit(587.33));
    EXPECT_EQ(s[0], 0);  // faded in from silence
}

TEST(ToneGenerator, StartsAndStopsWithFadesAndFallsSilent)
{
    ToneGenerator g;
    g.setChannels(SoundChannels::Transmitter);
    g.setTransmitter(1000);
    std::vector<std::int16_t> s;
    Render(g, s, 0.05);  // not playing yet: silence
    for (std::int16_t v : s)
        ASSERT_EQ(v, 0);
    g.setPlaying(true);
    Render(g, s, 0.2);
    g.setPlaying(false);
    const std::size_t stopped = s.size() / 2;
    Render(g, s, 0.1);

    EXPECT_LE(LargestStep(s, 0), SlopeLimit(1000));
    EXPECT_LE(LargestStep(s, 1), SlopeLimit(1000));
    // The first 2 ms of the tone stay below a fifth of its amplitude; its
    // middle reaches it.
    const std::size_t started = std::size_t(0.05 * Rate);
    for (std::size_t k = started; k < started + Rate / 500; ++k)
        ASSERT_LT(std::abs(s[2 * k]), 16383 / 5) << k;
    int loudest = 0;
    for (std::size_t k = started + Rate / 10; k < stopped; ++k)
        loudest = std::max<int>(loudest, std::abs(s[2 * k]));
    EXPECT_NEAR(loudest, 16383, 20);
    // 10 ms of fade, begun within a block, and then nothing.
    for (std::size_t k = stopped + Rate / 80; 2 * k < s.size(); ++k)
        ASSERT_EQ(s[2 * k], 0) << k;
}

TEST(ToneGenerator, EachChoiceOfChannelsPutsEachSignalWhereItBelongs)
{
    struct Case {
        SoundChannels channels;
        double leftHz, rightHz;  // 0: silent
    };
    const Case cases[] = {
        {SoundChannels::Receiver, 660, 660},
        {SoundChannels::Transmitter, 440, 440},
        {SoundChannels::Both, 440, 660},
    };
    for (const Case& c : cases) {
        ToneGenerator g;
        Play(g, c.channels, 440, 660);
        std::vector<std::int16_t> s;
        Render(g, s, 0.5);
        for (int ear = 0; ear < 2; ++ear)
            EXPECT_NEAR(FitCrossings(UpwardCrossings(s, ear, Rate), 0.05, 1).hz, ear == 0 ? c.leftHz : c.rightHz, 0.1)
                << int(c.channels) << " ear " << ear;
    }

    // Mixed: both signals in both ears, half as loud each, so that they
    // never clip: the sum of a 440 Hz and a 660 Hz tone.
    ToneGenerator g;
    Play(g, SoundChannels::Mixed, 440, 660);
    std::vector<std::int16_t> s;
    Render(g, s, 0.5);
    double phase440 = 0, phase660 = 0, largestError = 0;
    for (std::size_t k = 0; 2 * k < s.size(); ++k) {
        EXPECT_EQ(s[2 * k], s[2 * k + 1]);
        if (k > Rate / 20)
            largestError = std::max(largestError,
                                    std::abs(s[2 * k] - 0.25 * 32767 * (std::sin(phase440) + std::sin(phase660))));
        phase440 += 2 * std::numbers::pi * 440 / Rate;
        phase660 += 2 * std::numbers::pi * 660 / Rate;
    }
    EXPECT_LT(largestError, 3);
}

// The receiver's second signal, after a cone has passed, is heard where the
// receiver is: with both sides chosen, beside it in the right ear.
TEST(ToneGenerator, TheReceiversBackwardsSignalGoesWhereTheReceiverIs)
{
    ToneGenerator g;
    Play(g, SoundChannels::Both, 440, 660);
    g.setReceiverBackwards(1000);
    std::vector<std::int16_t> s;
    Render(g, s, 0.5);
    double phase[3] = {}, largestError[2] = {};
    const double hz[3] = {440, 660, 1000};
    for (std::size_t k = 0; 2 * k < s.size(); ++k) {
        if (k > Rate / 20) {
            largestError[0] = std::max(largestError[0], std::abs(s[2 * k] - 0.5 * 32767 * std::sin(phase[0])));
            largestError[1] = std::max(largestError[1], std::abs(s[2 * k + 1] - 0.5 * 32767 * (std::sin(phase[1]) +
                                                                                             std::sin(phase[2]))));
        }
        for (int v = 0; v < 3; ++v)
            phase[v] += 2 * std::numbers::pi * hz[v] / Rate;
    }
    EXPECT_LT(largestError[0], 3);
    EXPECT_LT(largestError[1], 3);
}

TEST(ToneGenerator, ASilencedOrUnhearableSignalFadesOutAndAnotherChoiceCrossFades)
{
    ToneGenerator g;
    Play(g, SoundChannels::Receiver, 0, 500);
    std::vector<std::int16_t> s;
    Render(g, s, 0.1);
    g.setReceiver(0);  // a new run: nothing received yet
    Render(g, s, 0.1);
    for (std::size_t k = s.size() / 2 - Rate / 20; 2 * k < s.size(); ++k)
        ASSERT_EQ(s[2 * k + 1], 0);
    g.setReceiver(30000);  // beyond hearing and beyond what 44.1 kHz carries
    Render(g, s, 0.05);
    for (std::size_t k = s.size() / 2 - Rate / 40; 2 * k < s.size(); ++k)
        ASSERT_EQ(s[2 * k + 1], 0);

    // From the receiver to the transmitter: one fades out as the other fades in.
    g.setReceiver(500);
    g.setTransmitter(400);
    Render(g, s, 0.1);
    g.setChannels(SoundChannels::Transmitter);
    Render(g, s, 0.1);
    EXPECT_LE(LargestStep(s, 1), SlopeLimit(500) + SlopeLimit(400));
    EXPECT_NEAR(FitCrossings(UpwardCrossings(s, 1, Rate), double(s.size() / 2) / Rate - 0.08, 10).hz, 400, 0.2);
}

}  // namespace
}  // namespace vexlo
