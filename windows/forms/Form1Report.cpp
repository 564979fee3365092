// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include "Form4.h"

#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/ExperimentTable.h"

namespace vexlo {

// "+Создать отчет": ticked shows the report with all printed so far; cleared
// throws the report away.
void Form1::Check5_Click()
{
    if (Check5->isChecked()) {
        program_.open<Form4>();
    } else {
        program_.discard<Form4>();
    }
}

QString Form1::experimentTable() const { return ExperimentTable(s, formulaChoice()).text(); }

SoundFile Form1::soundFile(double secondsPerPeriod) const
{
    return RecordedSoundFile(s, StatusBar->transmitterTone(s), secondsPerPeriod);
}

}  // namespace vexlo
