// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of a series of experiments: for every point its value, the mean
// observed ratio v/v0, its spread and the periods averaged, and the ratio by
// every formula family with the observed minus it; as CSV for a spreadsheet
// and as text for the report.

#include "CsvTable.h"
#include "ExperimentSeries.h"

#include <QString>

#include <vector>

namespace vexlo {

// "VX1/Vs", "VX2/Vs" or "Q, град": the heading of the varied value.
QString VariedHeading(SweptQuantity varied);

// Every field in full precision; a point not measured has an empty mean, an
// empty spread and 0 periods, and empty differences.
CsvTable SeriesTable(const SeriesPlan& plan, const std::vector<SeriesPoint>& points);

// The same table for the report: a title, a heading and a row per point,
// the ratios and differences to six decimals (cut off, not rounded), a point
// not measured saying why; then, when some failed, how many, and when the
// series was stopped before its last point, where.
QString SeriesReportText(const SeriesPlan& plan, const std::vector<SeriesPoint>& points);

// What the end of a series says when points failed: how many, and a line for
// each cause with its count; empty when every point was measured.
QString SeriesFailureMessage(const std::vector<SeriesPoint>& points);

}  // namespace vexlo
