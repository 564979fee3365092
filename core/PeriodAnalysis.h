// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison the experiment exists for: for every completed conventional
// period, the period and frequency observed at the receiver against the
// frequency the chosen formula gives at the recorded angles.

#include "ExperimentState.h"
#include "FormulaChoice.h"
#include "Report.h"
#include "Texts.h"

#include <QString>

#include <optional>

namespace vexlo {

// Shown by the main window when the analysis fails.
inline QString ReportFailureMessage() { return Tr("Messages", "Ошибка в отчете "); }

// The received frequency at the angles recorded for period k, by the chosen
// formula in the plain two-dimensional form the report uses: v1n(i) is that
// of period i, v1k(i) that of period i + 1.
Real TheoreticalFrequency(const ExperimentState& s, const FormulaChoice& choice, int k);

// The same at the angles Qn1, Qn2 (the line of sight to the receiver's and
// the source's velocity) and Qn12 (to their relative velocity), in degrees.
// A relativistic factor with no meaning (a body faster than the signal) is
// a CalcError where the formula needs it.
Real FrequencyAtAngles(const ExperimentState& s, const FormulaChoice& choice, Real Qn1, Real Qn2, Real Qn12);

// The period the receiver has heard whole last (LastCompletePeriod): its
// number, the frequency Nv0/dT observed, and the mean of the chosen
// formula's frequencies at its start and end, as the report gives them. None
// before a period is complete, or when they cannot be computed.
struct ReceivedPeriod {
    int period;
    Real observed;
    Real computed;
};
std::optional<ReceivedPeriod> LastReceivedPeriod(const ExperimentState& s, const FormulaChoice& choice);

// For the complete periods 1 .. CompletePeriods(s): stores dT, v1n, v1k and
// v1, prints one block per period at y = 591, 581, ... and then the summary
// table in the next slot. A period whose end has not been received yet has no
// observed period and is left out.
// A failure (two equal reception times, an index beyond 100, overflow) throws
// CalcError at once: the blocks printed and the values stored before it stay.
// In a run with a body faster than the signal a value that cannot be worked
// out is shown as «—» instead (and not stored), and the summary lists the
// periods in the order they were heard, marks those heard in reverse and
// ends with the moment the cone passed the receiver.
void AnalysePeriods(ExperimentState& s, const FormulaChoice& choice, Report& report);

}  // namespace vexlo
