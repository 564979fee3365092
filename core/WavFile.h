// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound as a WAV file: RIFF, 16-bit PCM, the samples as they are.

#include "SoundSignal.h"

#include <QByteArray>

namespace vexlo {

// The whole file: its 44-byte header, then the samples, little-endian.
QByteArray WavFile(const StereoSound& sound);

}  // namespace vexlo
