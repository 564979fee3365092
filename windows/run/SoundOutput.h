// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the sound of a running experiment is heard: the default sound device
// of the system, or none (the scripted runner, the tests, a machine without
// sound). Playing never waits for the device: the run goes on at its pace
// whatever the device does.

#include "core/ToneGenerator.h"

#include <QObject>

#include <memory>

namespace vexlo {

class SoundOutput : public QObject {
    Q_OBJECT
public:
    // Whether there is a device to play on.
    virtual bool hasDevice() const = 0;
    // Plays what `generator` renders from now on; returns at once.
    virtual void play(std::shared_ptr<ToneGenerator> generator) = 0;
    // Stops once what was rendered before (the fade) has been heard.
    virtual void stop() = 0;

signals:
    // The device stopped working: nothing more is played.
    void failed();
};

// The system's default sound device through Qt Multimedia, fed from a thread
// of its own; hasDevice() false when the system has none.
std::unique_ptr<SoundOutput> DefaultSoundOutput();

}  // namespace vexlo
