// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph frame on the main picture: the ratio of received to emitted
// frequency upwards, the speed (in parts of the signal speed) or the
// line-of-sight angle across, the grid, both kinds of axis labels, the axes and
// the legend of the formulas' colours.
//
// Graph coordinates: x from -21 to 20, y from -1 to 17; speeds -1 .. +1 and
// angles 0° .. 180° both span x = -20 .. +20, the ratio 0 lies at y = 0 and one
// graph unit of y is GraphScale of the ratio.

#include "DrawingSurface.h"
#include "ExperimentState.h"

#include <QStringView>

#include <span>

namespace vexlo {

// One row of the legend: the formula's label, its colour, the 2-unit segment
// drawn in that colour from (segmentLeft, segmentY), and where its label goes.
struct LegendRow {
    const char* label;
    Colour colour;
    double segmentLeft, segmentY;
    double labelX, labelY;
    const char* name;  // the formula the label stands for (a text of the context "Pictures")
};

// The legend in the order it is drawn: "4-1", "4-2", "4-3", "4-4" on the
// left, "2", "4-5", "3", "3-2", "2 как 3-2" on the right.
std::span<const LegendRow> FormulaLegend();

// The colour of a formula on the graphs, by its legend label; a label that is
// not in the legend is a fault of the caller (std::invalid_argument).
Colour FormulaColour(QStringView label);
// The row of a label, as FormulaColour finds it.
const LegendRow& LegendRowOf(QStringView label);

// The row of the legend whose segment and label stand around the graph point
// (x, y): its line of the legend, 1 unit high, from the segment's left end
// to the next column (0) or 8 units on; none elsewhere.
const LegendRow* LegendRowAt(double x, double y);

// Points marked by hand or taken from the experiment: circles of this radius, in black.
constexpr double MarkRadius = 0.2;

// A speed given as a fraction f of the signal speed: 20·f.
Real GraphXFromSpeed(Real f);
// An angle Q in degrees: 20·(Q/90 − 1).
Real GraphXFromAngle(Real Q);
// A frequency ratio r: r/GraphScale. Before the frame was ever drawn the
// scale is 0 and this fails.
Real GraphYFromRatio(const ExperimentState& s, Real r);

// "Очистить график": GraphScale = typed scale / 2 (the ratio per graph unit,
// the typed one being per 2-unit square), then the picture cleared and the
// frame drawn, its horizontal labels in parts of Vs or, with `angles`
// ("углов Q"), in degrees.
void DrawGraphFrame(ExperimentState& s, DrawingSurface& picture, Real typedScale, bool angles);

// A part of the graph's coordinates, as the picture's user scale shows it.
struct GraphWindow {
    Real left, top, right, bottom;
};

// What a fitted frame shows: values across (speeds in parts of Vs, or angles
// in degrees) and ratios up, each from the least to the greatest.
struct GraphRanges {
    double acrossLow, acrossHigh, ratioLow, ratioHigh;
};

// The frame fitted to `ranges` rather than to all speeds or angles and
// ratios from 0: GraphScale as "Очистить график" sets it, the picture
// cleared and scaled to the window that shows the ranges with a tenth of
// each to spare (above, room for the legend), grey lines at round steps of
// both with their labels, the axes where they cross it, and the legend in its
// top left corner; the graph's coordinates stay those of the whole
// frame, so curves and points are drawn into it as they are. Returns the
// window. A range that is no number fails (CalcError) before anything is drawn.
GraphWindow DrawFittedGraphFrame(ExperimentState& s, DrawingSurface& picture, Real typedScale, bool angles,
                                 GraphRanges ranges);

// What in a fitted window is as large as `units` of the whole frame (a
// point's circle, a label's offset), across and up.
struct FrameUnits {
    Real across = 1, up = 1;
};
FrameUnits UnitsOf(const GraphWindow& window);

// The value across (a speed in parts of Vs, or with `angles` an angle in
// degrees) at the graph's x: the inverse of GraphXFromSpeed, GraphXFromAngle.
Real AcrossAt(Real x, bool angles);

}  // namespace vexlo
