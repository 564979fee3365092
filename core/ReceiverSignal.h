// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The receiver's signal as the window «Сигнал приемника» shows it. Above,
// the oscillation the receiver registers against model time over the
// transmitter's, both from the phase the sound is made from (SoundSignal:
// RecordedPeriods, PhaseTurns), at a tone scaled down to TurnsShown
// oscillations a conventional period, every ratio kept. Below, the
// frequency observed in every complete period against time, a step from the
// reception of its start to that of its end, with the chosen formula's
// frequency along the run over it.
//
// The picture's user scale runs from 0 to 100 across and from 0 at the
// bottom to 100 at the top, whatever its size in pixels.

#include "DrawingSurface.h"
#include "CsvTable.h"
#include "ExperimentState.h"
#include "FormulaChoice.h"
#include "SoundSignal.h"

#include <QString>

#include <optional>
#include <vector>

namespace vexlo {

// Oscillations drawn in one conventional period.
constexpr double TurnsShown = 5;

// A complete period as the receiver heard it: from the reception of one of
// its ends to that of the other, the frequency Nv0/dT observed (negative
// when heard in reverse) and the mean of the chosen formula's values at its
// two ends, as the report gives them (none where they cannot be worked out,
// nor in an echo run, whose signal does not go straight from the source).
struct HeardRow {
    int period = 0;
    double from = 0, to = 0;
    double observed = 0;
    std::optional<double> computed;
    bool reversed = false;
};

// The complete periods in the order the receiver began to hear them; a
// period whose observed frequency cannot be worked out (two ends received at
// once) is left out.
std::vector<HeardRow> HeardRows(const ExperimentState& s, const FormulaChoice& choice);

// Those rows for a spreadsheet: the period, when it began and ended to be
// heard, its observed frequency in Hz and over v0, the formula's, and 1 for
// a period heard in reverse.
CsvTable SignalTable(const std::vector<HeardRow>& rows, Real v0);

// The chosen formula's frequency along the run: for `samples` emission times
// from 0 to `until`, when the front sent then reaches the receiver and the
// formula's value there (the line of sight from the emission point with
// `retarded`, else between the simultaneous places a period later, as the
// run records them). Fronts that never reach the receiver, and values that
// cannot be worked out, are left out; an echo run has none.
struct CurvePoint {
    double t, v;
};
std::vector<CurvePoint> FormulaCurve(const ExperimentState& s, const FormulaChoice& choice, bool retarded,
                                     double until, int samples);

// What the oscillations show: the last `spanPeriods` conventional periods up
// to model time `now` (from time 0 until that much time has gone by).
struct OscillationView {
    double now = 0;
    int spanPeriods = 4;
};

// The top of the picture: the received oscillation above the transmitter's,
// a mark where each front reached the receiver and the moment the cone, if
// any, passed it; the time axis below them.
void DrawOscillations(DrawingSurface& picture, const ExperimentState& s, const RecordedSignals& periods,
                      const OscillationView& view);

// What the frequency graph shows; `formulaName` names the curve (empty:
// no curve, nor its line in the legend).
struct FrequencyView {
    double until = 0;    // the graph's time axis runs from 0 to here
    bool ratio = false;  // v/v0 rather than Hz
    QString formulaName;
};

// The bottom of the picture: the observed frequencies as a step line, the
// formula's curve over them, the transmitter's frequency, the axes and a
// legend. Everything it draws comes from its arguments and v0, T00 and the
// cone's passage of `s`.
void DrawFrequencyGraph(DrawingSurface& picture, const ExperimentState& s, const std::vector<HeardRow>& rows,
                        const std::vector<CurvePoint>& curve, const FrequencyView& view);

}  // namespace vexlo
