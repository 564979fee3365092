// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound of a running experiment: while "Звук" is on and a run goes at a
// pace, the transmitter's tone and, from the first period received, the tone
// of the last period the receiver registered, which changes as the animation
// reaches each reception; after a cone has passed, also that of the periods
// it registers backwards, heard at once with the others. An unpaced run, a question of the run and the end
// of the run are silent. Without a device, or once it fails, the control is
// disabled with a note; nothing else changes.

#include "SoundOutput.h"

#include "core/Texts.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace vexlo {

struct ExperimentState;
class RunStatusBar;

// The notes of the status bar when nothing can be heard.
inline QString NoSoundDeviceNote() { return Tr("StatusBar", "Звук недоступен: нет звукового устройства"); }
inline QString SoundDeviceFailedNote() { return Tr("StatusBar", "Звук выключен: звуковое устройство не работает"); }

class RunSound : public QObject {
public:
    // `output` may be null: no device.
    RunSound(SoundOutput* output, RunStatusBar& bar, const ExperimentState& s);

    void setRunning(bool running);
    void setPaced(bool paced);
    // A question of the run holds it: the sound waits with it.
    void setWaiting(bool waiting);
    // After each reception: the tone of the period just completed.
    void periodReceived();

private:
    void follow();
    void deviceFailed();

    QPointer<SoundOutput> output_;
    RunStatusBar& bar_;
    const ExperimentState& s_;
    std::shared_ptr<ToneGenerator> generator_ = std::make_shared<ToneGenerator>();
    bool running_ = false, paced_ = false, waiting_ = false, playing_ = false;
};

}  // namespace vexlo
