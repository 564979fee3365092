#pragma once
// Tables of the graphs for a spreadsheet: every sample of a sweep of the
// formulas, of an ion-beam scan, and the centrifuge curves with the points
// marked on them (see CsvTable for the conventions).

#include "Centrifuge.h"
#include "CsvTable.h"
#include "GraphSweep.h"
#include "IonBeam.h"

#include <utility>
#include <vector>

namespace vexlo {

// i, the swept speed in parts of Vs (or the angle), the line of sight the
// formula used, the ratio v1/v0 plotted.
CsvTable SweepTable(SweptQuantity swept, const std::vector<SweepSample>& samples);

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
