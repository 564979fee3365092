// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound of the periods recorded so far as a WAV file: the emitted signal
// on the left, the received one on the right, 16-bit PCM at 44 100 Hz, each
// conventional period lasting a chosen time.

#include "core/ExperimentState.h"
#include "core/Texts.h"

#include <QByteArray>
#include <QString>

namespace vexlo {

// Seconds a conventional period may last in a sound file.
constexpr double ShortestSoundPeriod = 0.01, LongestSoundPeriod = 60;

// Why there is no sound file to write.
inline QString NoSoundYetMessage() { return Tr("Messages", "Звука еще нет: ни один период не принят"); }
inline QString SoundTooLongMessage() { return Tr("Messages", "Звук длиннее 10 минут: задайте период короче"); }

struct SoundFile {
    QByteArray wav;
    QString refusal;  // when there is no file to write, why
};

// The transmitter heard at `toneHz`; refused while no period is received
// (or T00 is not set) and beyond ten minutes of sound.
SoundFile RecordedSoundFile(const ExperimentState& s, double toneHz, double secondsPerPeriod);

}  // namespace vexlo
