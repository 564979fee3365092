// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound of a running experiment: the transmitter's tone and the tone of
// the last period the receiver registered, rendered as the sound device asks
// for them. The window sets the tones and the channels from its thread; the
// device renders in its own. A tone changes without a jump of phase, and it
// fades in and out over a few milliseconds when it starts, stops or moves to
// another channel, so nothing clicks.

#include "SoundSignal.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace vexlo {

// Who is heard, and where.
enum class SoundChannels {
    Receiver,     // the receiver in both ears
    Transmitter,  // the transmitter in both ears
    Both,         // the transmitter left, the receiver right
    Mixed,        // both in both ears: their beats tell the shift
};

class ToneGenerator {
public:
    explicit ToneGenerator(int sampleRate = SoundSampleRate);

    // --- from the window's thread; the next frames rendered follow ---
    // A frequency of 0 (or one beyond hearing) silences that signal.
    void setTransmitter(double hz) { transmitterHz_.store(hz); }
    void setReceiver(double hz) { receiverHz_.store(hz); }
    // The receiver's second signal after a cone has passed it: the fronts
    // sent before the one that touched it, registered backwards. It is heard
    // where the receiver is, beside the first.
    void setReceiverBackwards(double hz) { backwardsHz_.store(hz); }
    void setChannels(SoundChannels channels) { channels_.store(int(channels)); }
    void setPlaying(bool playing) { playing_.store(playing); }
    bool playing() const { return playing_.load(); }
    double transmitter() const { return transmitterHz_.load(); }
    double receiver() const { return receiverHz_.load(); }
    double receiverBackwards() const { return backwardsHz_.load(); }
    SoundChannels channels() const { return SoundChannels(channels_.load()); }

    // --- from the device's thread ---
    // `count` frames of two 16-bit samples, left and right.
    void render(std::int16_t* frames, std::size_t count);

    int sampleRate() const { return sampleRate_; }

private:
    // One signal: its phase goes on from frame to frame, and it keeps its
    // last frequency while it fades out.
    struct Voice {
        double phase = 0;
        double hz = 0;
        float gain[2] = {0, 0};  // left, right
    };
    void renderBlock(std::int16_t* frames, std::size_t count);

    const int sampleRate_;
    std::atomic<double> transmitterHz_{0}, receiverHz_{0}, backwardsHz_{0};
    std::atomic<int> channels_{int(SoundChannels::Receiver)};
    std::atomic<bool> playing_{false};
    Voice voices_[3];  // transmitter, receiver, the receiver's backwards signal
    std::vector<float> tone_[3];
};

}  // namespace vexlo
