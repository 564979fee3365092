// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an echo run recorded, period by period: when the start of each period
// reached the reflector (Tk3) and when its echo reached the receiver (Tk1),
// the frequencies the reflector and the receiver observed, the echo's
// formulas beside them and the beat; for the report, the tables and scripts.

#include "CsvTable.h"
#include "EchoFormulas.h"
#include "ExperimentState.h"

#include <QString>

#include <optional>
#include <vector>

namespace vexlo {

// The velocities of source, reflector and receiver in the run.
EchoMotion EchoMotionOf(const ExperimentState& s);

// The path of the start of period k: from where it was emitted (Xn2(k)) to
// where it was reflected (Xk3(k − 1)), and on to where its echo was received
// (Xk1(k − 1)). CalcError where two of the points coincide.
EchoPath EchoPathOf(const ExperimentState& s, int k);

// The ratios observed in period i: the reflector's own, between the
// arrivals of the starts of periods i and i + 1 there, Nv0/dT3(i)/v0 with
// dT3(i) = Tk3(i) − Tk3(i − 1); and the echo's, Nv0/dT(i)/v0.
Real ReflectorObservedRatio(const ExperimentState& s, int i);
Real EchoObservedRatio(const ExperimentState& s, int i);

// The formulas' ratios for period i, each the mean of its value at the start
// of the period (the path of period i) and at its end (that of i + 1).
struct EchoFormulaRatios {
    Real reflector, classical, lineOfSight, relativistic;
};
EchoFormulaRatios EchoFormulasOfPeriod(const ExperimentState& s, int i);

// The last complete period of an echo run: its number, the reflector's and
// the echo's observed ratios and the beat Nv0/dT − v0 in Hz. None without an
// echo run or before its first period is complete.
struct EchoPeriod {
    int period;
    Real reflector, echo, beat;
};
std::optional<EchoPeriod> LastEchoPeriod(const ExperimentState& s);

// The report's table of an echo run, printed after the summary table: a row
// per complete period with both moments, the frequencies observed at the
// reflector and at the receiver, the echo's formulas and the beat, in Hz. A
// value that cannot be computed is "-".
QString EchoReportTable(const ExperimentState& s);

// The columns an echo run adds to the experiment's table, and their fields
// for period i: the reflection's moment and place, the reflector's observed
// frequency, and the beat.
QStringList EchoTableHeadings();
std::vector<CsvField> EchoTableFields(const ExperimentState& s, int i);

}  // namespace vexlo
