// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundFile.h"

#include "core/SoundSignal.h"
#include "core/WavFile.h"

namespace vexlo {

SoundFile RecordedSoundFile(const ExperimentState& s, double toneHz, double secondsPerPeriod)
{
    const RecordedSignals periods = RecordedPeriods(s);
    if (periods.received.empty() || !(s.T00 > 0))
        return {{}, NoSoundYetMessage()};
    const SoundMapping mapping = MappingForPeriod(toneHz, s.T00.value(), secondsPerPeriod);
    if (!(SoundSeconds(periods, mapping) <= LongestSoundSeconds))
        return {{}, SoundTooLongMessage()};
    return {WavFile(SynthesizeSound(periods, s.T00.value(), mapping)), {}};
}

}  // namespace vexlo
