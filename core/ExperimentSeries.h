// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Серия опытов»: a Doppler curve measured by the computational experiment.
// One input goes from a value to a value in N steps — the receiver's speed
// VX(1) or the source's speed VX(2) in parts of Vs, or the line-of-sight
// angle — and at each value the whole experiment of the set-up is made:
// "Задать T00, с", "Начать эксперимент", and a run without pictures until
// period M has been received. The point is the mean of the ratio v/v0 the
// receiver observed in periods 2..M, with its spread; period 1 is left out,
// since it starts with both bodies placed rather than in motion.

#include "ExperimentState.h"
#include "FormulaChoice.h"
#include "FormulaFamilies.h"
#include "GraphSweep.h"

#include <array>
#include <functional>
#include <vector>

namespace vexlo {

// What a run reads from the main window's boxes, in the model's units (the
// unit factor applied): the bodies at time T00, Vs, the scene's scale, the
// period T00 ("Задать T00, с"), the step and the steps between refreshes.
struct RunInputs {
    Real UnitFactor = 1;
    BodyPair X{}, Y{}, VX{}, VY{};
    Real Vs, Scale, T00, dt;
    std::int32_t NC0 = 0;
    std::int16_t Echo = 0;  // an echo run: the reflector, body 3, is on

    bool operator==(const RunInputs&) const = default;
};

// The inputs as the main window's reading left them in the state.
RunInputs RunInputsOf(const ExperimentState& s);

// The set-up of "Задать T00, с" and the start of "Начать эксперимент" for
// these inputs, in the model `emissionFronts` chooses: the first period's
// geometry, Nv0, the cleared records, the factors, the planned periods and
// the run flags. CalcError where either handler would show its computing
// message.
void StartRun(ExperimentState& s, const RunInputs& in, bool emissionFronts = false);

constexpr int MinSeriesPoints = 2;
constexpr int MaxSeriesPoints = 200;
// Periods 2..M are averaged; M + 1 must still be received within the arrays
// (the line of sight of period p reads the source's place of period p + 1).
constexpr int FirstAveragedPeriod = 2;
constexpr int MinLastPeriod = 3;
constexpr int MaxLastPeriod = 98;
constexpr int DefaultLastPeriod = 6;

struct SeriesPlan {
    SweptQuantity varied = SweptQuantity::SourceSpeed;
    double from = -0.5, to = 0.5;  // speeds in parts of Vs, angles in degrees
    int points = 11;               // N
    int lastPeriod = DefaultLastPeriod;  // M
    // Each run with every front from its own emission ("Фронты от излучения"),
    // or one period at a time, as the program's model has it.
    bool emissionFronts = false;

    bool operator==(const SeriesPlan&) const = default;
};

// N and M within their bounds, and a step between the values that is a number.
bool PlanInBounds(const SeriesPlan& plan);

// The value of point k (0 .. N − 1): from + k·(to − from)/(N − 1), the
// ends exactly as typed.
double SeriesValue(const SeriesPlan& plan, int k);

// The inputs with the one value changed: VX(1), VX(2) or the reflector's
// VX(3) = value·Vs, or the receiver on the circle around the source through
// its typed place, at the angle `value` (degrees) from the X axis.
RunInputs VariedInputs(const ExperimentState& s, const RunInputs& typed, SweptQuantity varied, double value);

enum class PointOutcome {
    Measured,
    Failed,       // "Ошибка решения": a speed above Vs, a division by zero, the end of the arrays
    Propagation,  // the propagation warning: a signal needed longer than T00, where the model no longer holds
    TooFast,      // with emission fronts, a body not slower than the signal
    Interrupted,  // stopped from outside before period M, or no window left: no point of the series
};

struct SeriesPoint {
    double value = 0;
    PointOutcome outcome = PointOutcome::Failed;
    int periods = 0;  // averaged: M − 1 when measured, else 0
    double mean = 0, spread = 0;  // of the observed v/v0; the spread is the sample standard deviation
    // The ratio by (2), (3), (4-1) .. (4-5) at this value; none where the
    // formula has no value (a speed not below Vs).
    std::array<std::optional<double>, FormulaFamilyCount> byFamily{};
    // An echo series: the echo's ratio in the frame of the medium, at the
    // paths each averaged period recorded, averaged as the observed is.
    std::optional<double> echo;
};

// The ratio formula `f` gives at `value`, as one sample of the sweep across
// `varied` evaluates it: the varied inputs, speeds along X, the line of sight
// along X or at the angle `value`, which for formula (3) is the line of sight
// from the emission point (the series places the receiver at that angle from
// where the source emits the start of period 2). The classical formulas have
// a value wherever each body is slower than the signal, whatever their
// relative speed. Worked out in a copy of `s`, which only lends its constants
// and v0; none where it cannot be evaluated.
std::optional<double> SeriesFormulaRatio(const ExperimentState& s, const RunInputs& typed, SweptQuantity varied,
                                         double value, const FormulaChoice& f);

// The ratio each family gives at `value`, by SeriesFormulaRatio; none across
// the reflector's speed, as they are formulas of the signal going straight
// from the source to the receiver.
std::array<std::optional<double>, FormulaFamilyCount> FamilyRatios(const ExperimentState& s, const RunInputs& typed,
                                                                   SweptQuantity varied, double value,
                                                                   const FormulaChoice& controls);

// The observed ratio of period i, Nv0/dT(i) over v0, dT(i) = Tk1(i) − Tk1(i − 1).
Real ObservedRatio(const ExperimentState& s, int i);

// The whole experiment at `value`. The run is automatic whatever "Auto"
// says (nobody is there to answer after each period), shows nothing, answers
// the propagation warning No, and gives the window system a turn at
// `yield()`, which returns false when no window is left. `retarded`: the
// line of sight of formula (3), as the run records it.
SeriesPoint MeasurePoint(ExperimentState& s, const RunInputs& typed, const SeriesPlan& plan, double value,
                         bool retarded, const std::function<bool()>& yield);

// The points in order, each with the families' ratios (the controls' "+cos"
// and corrections; never wavelengths, since the observed is a frequency
// ratio). After each point `done(point)` is called; the series goes on while
// it returns true. An interrupted point ends the series and is not kept.
std::vector<SeriesPoint> MeasureSeries(ExperimentState& s, const RunInputs& typed, const SeriesPlan& plan,
                                       const FormulaChoice& controls, const std::function<bool()>& yield,
                                       const std::function<bool(const SeriesPoint&)>& done);

// How many of the points were not measured.
int FailedPoints(const std::vector<SeriesPoint>& points);
// How many of the points ended so.
int PointsEnded(const std::vector<SeriesPoint>& points, PointOutcome outcome);

}  // namespace vexlo
