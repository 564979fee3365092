// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The experiment's per-period table, for a spreadsheet: for every completed
// period where and when its start was emitted and received, the observed
// period and frequency, the frequencies the chosen formula gives at the
// start and end of the period, and the line-of-sight angle.

#include "CsvTable.h"
#include "ExperimentState.h"
#include "FormulaChoice.h"

namespace vexlo {

// The complete periods, as the report lists them, computed from the
// recorded arrays without changing them. A value that cannot be computed
// (a division by zero when two reception times are equal, an angle beyond
// the arrays) is an empty field. With a body faster than the signal the
// periods come in the order they were heard, with a column marking those
// heard in reverse.
CsvTable ExperimentTable(const ExperimentState& s, const FormulaChoice& choice);

}  // namespace vexlo
