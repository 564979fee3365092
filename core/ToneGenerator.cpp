// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexlo {

namespace {

constexpr float Amplitude = 0.5f;
constexpr double FadeSeconds = 0.01;
// Frames rendered with one set of tones: a change waits at most this long.
constexpr std::size_t Block = 64;

// How loud each signal is in each ear, by the channels chosen:
// [signal: transmitter, receiver][ear: left, right].
using Routing = float[2][2];
const Routing Routings[] = {
    {{0, 0}, {1, 1}},              // Receiver
    {{1, 1}, {0, 0}},              // Transmitter
    {{1, 0}, {0, 1}},              // Both
    {{0.5f, 0.5f}, {0.5f, 0.5f}},  // Mixed
};

}  // namespace

ToneGenerator::ToneGenerator(int sampleRate) : sampleRate_(sampleRate)
{
    for (std::vector<float>& t : tone_)
        t.resize(Block);
}

void ToneGenerator::render(std::int16_t* frames, std::size_t count)
{
    for (std::size_t k = 0; k < count; k += Block)
        renderBlock(frames + 2 * k, std::min(Block, count - k));
}

void ToneGenerator::renderBlock(std::int16_t* frames, std::size_t count)
{
    const bool playing = playing_.load();
    const int channels = std::clamp(channels_.load(), 0, 3);
    const double wanted[3] = {transmitterHz_.load(), receiverHz_.load(), backwardsHz_.load()};
    const double highest = std::min(HighestAudible, 0.45 * sampleRate_);
    const float fadeStep = float(1 / (FadeSeconds * sampleRate_));

    // Both signals of the receiver go where the receiver is heard.
    const int routed[3] = {0, 1, 1};
    float target[3][2];
    for (int v = 0; v < 3; ++v) {
        Voice& voice = voices_[v];
        const bool sounds = playing && wanted[v] > 0 && wanted[v] <= highest;
        if (sounds)
            voice.hz = wanted[v];
        for (int ear = 0; ear < 2; ++ear)
            target[v][ear] = sounds ? Routings[channels][routed[v]][ear] : 0;
    }

    float mix[2][Block] = {};
    for (int v = 0; v < 3; ++v) {
        Voice& voice = voices_[v];
        if (voice.gain[0] == 0 && voice.gain[1] == 0 && target[v][0] == 0 && target[v][1] == 0)
            continue;  // silent, and staying so
        const double step = 2 * std::numbers::pi * voice.hz / sampleRate_;
        WriteSine(tone_[v].data(), count, voice.phase, step, Amplitude);
        voice.phase = std::fmod(voice.phase + double(count) * step, 2 * std::numbers::pi);
        for (int ear = 0; ear < 2; ++ear) {
            float gain = voice.gain[ear];
            const float to = target[v][ear];
            for (std::size_t k = 0; k < count; ++k) {
                gain = gain < to ? std::min(to, gain + fadeStep) : std::max(to, gain - fadeStep);
                mix[ear][k] += gain * tone_[v][k];
            }
            voice.gain[ear] = gain;
        }
    }
    for (std::size_t k = 0; k < count; ++k)
        for (int ear = 0; ear < 2; ++ear)
            frames[2 * k + ear] = Sample16(mix[ear][k]);
}

}  // namespace vexlo
