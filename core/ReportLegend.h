// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The legend at the head of an experiment's report: what the names of the
// per-period blocks mean, the velocity angles and the period of the run.

#include "ExperimentState.h"
#include "Report.h"

namespace vexlo {

// Clears the report and prints the legend at y = 599.9 and 599.3. The
// velocity angles are those of the run (element 100 of Qn1 and Qn2); Nv0 is
// the value the conventional period set-up last worked out.
void PrintReportLegend(const ExperimentState& s, Report& report);

}  // namespace vexlo
