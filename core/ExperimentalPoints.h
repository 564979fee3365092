// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "На график экспериментальные точки": the frequency ratio observed in the
// first 20 conventional periods of the last experiment, against the mean
// line-of-sight angle of each period, as black circles on the graph frame.

#include "DrawingSurface.h"
#include "ExperimentState.h"
#include "Report.h"

namespace vexlo {

// For N = 1..20 (the index kept in PeriodNo, left at 21), the complete
// periods among them: the directions A1, A2 from the source to the receiver
// at the starts of periods N + 1 and N + 2 (Aux1, Aux2) and their mean Asr
// (Aux3); the observed period dT(N); the observed frequency Nv0/dT(N) in
// v1calc; the point at (Asr, v1calc/v0) and its row in TextLine. A period
// whose end has not been received has no point. With `printTable` the rows
// go to the report at y = 599.3, the report not cleared first.
//
// A v0 of 0, a dT(N) of 0 (two equal reception times) or a GraphScale of 0
// fails at that point; the points before it stay and nothing is printed.
void PlotExperimentalPoints(ExperimentState& s, DrawingSurface& picture, Report& report, bool printTable);

}  // namespace vexlo
