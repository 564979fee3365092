// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunSound.h"

#include "RunStatusBar.h"

#include "core/SoundSignal.h"

#include <cmath>

namespace vexlo {

RunSound::RunSound(SoundOutput* output, RunStatusBar& bar, const ExperimentState& s)
    : output_(output), bar_(bar), s_(s)
{
    if (!output || !output->hasDevice()) {
        output_ = nullptr;
        bar_.disableSound(NoSoundDeviceNote);
        return;
    }
    connect(output, &SoundOutput::failed, this, &RunSound::deviceFailed);
    connect(&bar_, &RunStatusBar::soundChosen, this, &RunSound::follow);
}

void RunSound::setRunning(bool running)
{
    running_ = running;
    if (running)
        bar_.offerTruePitch(TruePitch(s_).has_value());
    follow();
}

void RunSound::setPaced(bool paced)
{
    paced_ = paced;
    follow();
}

void RunSound::setWaiting(bool waiting)
{
    if (waiting == waiting_)
        return;  // the loop's yield asks at every step
    waiting_ = waiting;
    follow();
}

void RunSound::periodReceived()
{
    if (playing_)
        follow();
}

// Everything the sound depends on, read afresh: cheap next to a step, and
// the same whatever changed.
void RunSound::follow()
{
    if (!output_)
        return;
    const double tone = bar_.transmitterTone(s_);
    generator_->setChannels(bar_.soundChannels());
    generator_->setTransmitter(tone);
    const PeriodsHeard periods = PeriodsHeardAt(RecordedPeriods(s_), s_.Tcur.value());
    const auto toneOf = [&](const std::optional<SignalPeriod>& p) {
        return p ? HeardFrequency(tone, s_.T00.value(), std::abs(p->end - p->start)) : 0.0;
    };
    generator_->setReceiver(toneOf(periods.forwards));
    generator_->setReceiverBackwards(toneOf(periods.backwards));
    const bool heard = bar_.soundOn() && running_ && paced_ && !waiting_;
    if (heard == playing_)
        return;
    playing_ = heard;
    generator_->setPlaying(heard);
    if (heard)
        output_->play(generator_);
    else
        output_->stop();
}

void RunSound::deviceFailed()
{
    if (!output_)
        return;
    generator_->setPlaying(false);
    playing_ = false;
    output_ = nullptr;
    bar_.disableSound(SoundDeviceFailedNote);
}

}  // namespace vexlo
