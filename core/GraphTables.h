// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables of the graphs for a spreadsheet: every sample of a sweep of the
// formulas, of an ion-beam scan, and the centrifuge curves with the points
// marked on them (see CsvTable for the conventions).

#include "Centrifuge.h"
#include "CsvTable.h"
#include "ExperimentState.h"
#include "FormulaChoice.h"
#include "GraphSweep.h"
#include "IonBeam.h"

#include <utility>
#include <vector>

namespace vexlo {

// One curve of "Построить график в функции от" as its table keeps it: what
// it was drawn from, its samples computed again for the table (a sweep is
// deterministic), so that a curve costs the same however many are drawn.
struct SweepCurve {
    SweptQuantity swept;
    QString name;         // the swept quantity, the formula, its options, what was held fixed
    bool emissionAngles;  // formula (3) across angles: the line of sight is the emission angle
    FormulaChoice formula;
    SweepStart start;
    std::optional<SweepPart> part{};  // the part of the swept quantity a series' frame shows
};

// The curve of the sweep about to start from `s`, named from the formula
// controls and from those values (Vs, the speed held fixed, and for formula
// (3) across angles the bodies' Y).
SweepCurve NewSweepCurve(const FormulaChoice& f, SweptQuantity swept, const ExperimentState& s);

// The curves drawn since the last frame, one column each: a row per sample
// index i that any curve holds; the argument, in parts of Vs for the speed
// sweeps and in degrees for the angle sweep, as the first curve of that kind
// computed it; then each curve's ratio v1/v0 (and, with formula (3) across
// angles, its emission angle), empty where that curve skipped the sample.
CsvTable SweepTable(const std::vector<SweepCurve>& curves);

// k, β, the lasers vp and va, the frequencies the ions perceive v0p and v0a
// (Hz), and v0p and v0a over the line's rest frequency v0.
CsvTable IonBeamTable(const std::vector<IonBeamSample>& samples, double v0);

// A point marked on the centrifuge graph: speed, m/s, and dv/v.
using CentrifugePoint = std::pair<double, double>;

// The curves of all three theories for the absorber and for the emitter over
// the last frame's range (the speeds the build draws: CentrifugeSamples up to
// Vmax; above MaxDrawnSpeedFraction of c the shifts are empty fields), and
// beside the first rows the points marked since.
CsvTable CentrifugeTable(const CentrifugeValues& v, const std::vector<CentrifugePoint>& points);

}  // namespace vexlo
