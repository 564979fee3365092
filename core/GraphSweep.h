// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Построить график в функции от": the ratio of received to emitted frequency
// by the chosen formula, in 5000 samples of the receiver's speed, the source's
// speed or the line-of-sight angle, each drawn as one point in the formula's
// colour over what the picture shows, and a table of every 100th computed
// sample on the report.

#include "DrawingSurface.h"
#include "ExperimentState.h"
#include "FormulaChoice.h"
#include "Report.h"

#include <optional>
#include <vector>

namespace vexlo {

// What the graph is a function of: "VX1", "VX2" or "углов Q".
enum class SweptQuantity {
    ReceiverSpeed,  // VX(1) from -Vs to just below Vs; VX(2) as typed, the line of sight along X
    SourceSpeed,    // VX(2) likewise; VX(1) as typed
    Angle,          // the line-of-sight angle from 0° to just below 180°; both speeds as typed
    ReflectorSpeed,  // VX(3) of an echo run's reflector: a series only; no formula's graph draws across it
};

enum class SweepOutcome {
    Plotted,           // every sample done; the table printed
    SpeedAboveSignal,  // a typed speed above Vs in magnitude; nothing done
};

constexpr int SweepSamples = 5000;
constexpr int SweepRowInterval = 100;

// One computed sample, for a table: the swept speed in parts of Vs or the
// angle in degrees, the line-of-sight angle the formula used (the emission
// angle with formula (3) across angles), and the ratio plotted.
struct SweepSample {
    int i;
    double argument;
    double sightAngle;
    double ratio;

    bool operator==(const SweepSample&) const = default;
};

// The legend labels of the formulas a sample is drawn by, in order: the
// formula's, then each applicable variant's over it, so that the last one,
// the curve's, shows; and their colours.
std::vector<const char*> SampleLabels(const FormulaChoice& f, SweptQuantity swept);
std::vector<Colour> SampleColours(const FormulaChoice& f, SweptQuantity swept);

// Formula (3) across angles: below this angle the source would have to lie
// infinitely far along the line of sight.
constexpr double SmallestRetardedAngle = 0.1;

// One sample: the ratio the chosen formula gives with the swept speed already
// in VX(1) or VX(2), the line of sight at `alpha` degrees; none when a speed
// or the relative speed is not below Vs. `retarded` is formula (3) across
// angles, whose line of sight is from where the source emitted: there an
// alpha below 0.1° becomes 0.1°, and X(2) is moved to the emission point.
// With `anyRelativeSpeed` the formulas of (2) and (3), which need only each
// body slower than the signal, have a value at any relative speed (the factor
// of the relative speed, which they do not use, then at its floor).
std::optional<Real> SampleRatio(ExperimentState& s, const FormulaChoice& f, bool retarded, Real& alpha,
                                bool anyRelativeSpeed = false);

// The caller has set Vs, X, Y, VX and VY (0) from the boxes, and v0 and
// GraphScale are as they stand. The speeds and angles of the last samples, the
// relativistic factors, the corrections, v1calc and with formula (3) across
// angles the retarded-time root in T00 stay in the shared state; the row
// counter is StepCount, the row interval NC0 and the table TextLine.
//
// The formula controls are read once, into `f`: the sweep runs to its end
// without giving the window system a turn, so they cannot change within it.
//
// With `clearReport` the report is cleared first; the table is printed at
// y = 599.3 whether the report is shown or not. A computing failure (a
// GraphScale or v0 of 0, an invalid root, an overflow) ends the sweep there:
// the points drawn stay, the table is not printed.
//
// `samples`, when given, receives every computed sample in order (not only
// the table's rows), as far as the sweep got.
//
// `part`, when given, is the part of the swept quantity the samples cover
// from end to end (speeds in parts of Vs, angles in degrees), for a frame
// fitted to it; otherwise the whole range as above. A part may also take the
// samples of (2) and (3) at any relative speed, as SampleRatio can.
struct SweepPart {
    double from, to;
    bool anyRelativeSpeed = false;
};
SweepOutcome SweepFormula(ExperimentState& s, const FormulaChoice& f, SweptQuantity swept, DrawingSurface& picture,
                          Report& report, bool clearReport, std::vector<SweepSample>* samples = nullptr,
                          std::optional<SweepPart> part = std::nullopt);

// What a sweep reads of the shared state before its first sample: the signal
// speed, the bodies' places and speeds, v0, the graph's scale and the
// constants. A sweep is a function of these and of its formula alone.
struct SweepStart {
    Real Vs, v0, GraphScale, DegPerRad, Pi, Million;
    BodyPair X, Y, VX, VY;
};

SweepStart SweepStartOf(const ExperimentState& s);

// Every sample of the sweep from `start`, computed again with nothing drawn or
// printed: the samples the sweep gave, as far as it got.
std::vector<SweepSample> SweepSamplesFrom(const SweepStart& start, const FormulaChoice& f, SweptQuantity swept,
                                          std::optional<SweepPart> part = std::nullopt);

}  // namespace vexlo
