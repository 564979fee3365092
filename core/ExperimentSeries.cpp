// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentSeries.h"

#include "Answer.h"
#include "ConventionalPeriod.h"
#include "ExperimentRun.h"
#include "ExperimentStart.h"

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

// The bodies, Vs and the scale as both handlers read them from the boxes.
void ReadBodies(ExperimentState& s, const RunInputs& in)
{
    s.UnitFactor = in.UnitFactor;
    s.X = in.X;
    s.Y = in.Y;
    s.VX = in.VX;
    s.VY = in.VY;
    s.Vs = in.Vs;
    s.Scale = in.Scale;
}

// The run of a point: automatic, nothing shown, No to the propagation
// warning. Period i ends when the start of period i + 1 arrives (Tk1(i)),
// which moves PeriodNo on to i + 2: period M is complete at PeriodNo M + 2.
class PointHost : public RunHost {
public:
    PointHost(ExperimentState& s, int lastPeriod, bool retarded, const std::function<bool()>& yield)
        : s_(s), lastPeriod_(lastPeriod), retarded_(retarded), yield_(yield)
    {
    }

    bool autoMode() override { return true; }
    bool retardedLineOfSight() override { return retarded_; }
    void showDistance(Real) override {}
    void showPeriod(int periodNo) override
    {
        if (periodNo > lastPeriod_ + 1)
            s_.StopFlag = 1;
    }
    void refresh() override { s_.StepCount = 0; }  // as the display's refresh leaves it
    int ask(const QString&, const QString&) override { return AnswerNo; }
    bool yield() override { return yield_(); }

private:
    ExperimentState& s_;
    int lastPeriod_;
    bool retarded_;
    const std::function<bool()>& yield_;
};

// Mean and sample standard deviation of the observed ratios of periods 2..M.
void Average(const ExperimentState& s, int lastPeriod, SeriesPoint& p)
{
    std::vector<Real> ratios;
    Real sum = 0;
    for (int i = FirstAveragedPeriod; i <= lastPeriod; ++i) {
        ratios.push_back(ObservedRatio(s, i));
        sum += ratios.back();
    }
    const Real n = Real(double(ratios.size()));
    const Real mean = sum / n;
    Real squares = 0;
    for (Real r : ratios)
        squares += (r - mean) * (r - mean);
    const Real spread = sqrt(squares / (n - 1));
    p.mean = mean.value();
    p.spread = spread.value();
    p.periods = int(ratios.size());
    p.outcome = PointOutcome::Measured;
}

}  // namespace

RunInputs RunInputsOf(const ExperimentState& s)
{
    RunInputs in;
    in.UnitFactor = s.UnitFactor;
    in.X = s.X;
    in.Y = s.Y;
    in.VX = s.VX;
    in.VY = s.VY;
    in.Vs = s.Vs;
    in.Scale = s.Scale;
    in.T00 = s.T00;
    in.dt = s.dt;
    in.NC0 = s.NC0;
    return in;
}

void StartRun(ExperimentState& s, const RunInputs& in)
{
    // "Задать T00, с"
    ReadBodies(s, in);
    s.T00 = in.T00;
    PlaceSourceAtTimeZero(s);
    RecordFirstPeriod(s);
    CountTransmitterPeriods(s);
    // "Начать эксперимент", which reads the boxes again
    ReadBodies(s, in);
    s.dt = in.dt;
    s.NC0 = in.NC0;
    PrepareRun(s);
    ResetRunFlags(s);
    PlanPeriods(s);
}

bool PlanInBounds(const SeriesPlan& plan)
{
    return plan.points >= MinSeriesPoints && plan.points <= MaxSeriesPoints && plan.lastPeriod >= MinLastPeriod &&
           plan.lastPeriod <= MaxLastPeriod && std::isfinite(plan.to - plan.from) &&
           std::isfinite(plan.from * double(plan.points) + plan.to * double(plan.points));
}

double SeriesValue(const SeriesPlan& plan, int k)
{
    // Weighted so that the ends are the typed values and a step such as
    // 0,05 gives -0,15 rather than the -0,15000000000000002 of added steps.
    const int last = plan.points - 1;
    if (k == 0)
        return plan.from;
    if (k == last)
        return plan.to;
    return (plan.from * double(last - k) + plan.to * double(k)) / double(last);
}

RunInputs VariedInputs(const ExperimentState& s, const RunInputs& typed, SweptQuantity varied, double value)
{
    RunInputs in = typed;
    switch (varied) {
    case SweptQuantity::ReceiverSpeed: in.VX[1] = Real(value) * typed.Vs; break;
    case SweptQuantity::SourceSpeed: in.VX[2] = Real(value) * typed.Vs; break;
    case SweptQuantity::Angle: {
        const Real dX = typed.X[1] - typed.X[2], dY = typed.Y[1] - typed.Y[2];
        const Real distance = sqrt(dX * dX + dY * dY);
        const Real alpha = Real(value) / s.DegPerRad;
        in.X[1] = typed.X[2] + distance * cos(alpha);
        in.Y[1] = typed.Y[2] + distance * sin(alpha);
        break;
    }
    }
    return in;
}

std::array<std::optional<double>, FormulaFamilyCount> FamilyRatios(const ExperimentState& s, const RunInputs& typed,
                                                                   SweptQuantity varied, double value,
                                                                   const FormulaChoice& controls)
{
    std::array<std::optional<double>, FormulaFamilyCount> ratios{};
    const bool angles = varied == SweptQuantity::Angle;
    // Formula (3) takes angles from 0,1° on and places the source from the
    // receiver's height above it: an angle below that is the same direction
    // within the turn, and one still below it the receiver at 0,1°.
    const double retardedAngle = angles && value < SmallestRetardedAngle
                                     ? std::max(std::fmod(std::fmod(value, 360) + 360, 360), SmallestRetardedAngle)
                                     : value;
    RunInputs at, retardedAt;
    try {
        at = VariedInputs(s, typed, varied, value);
        retardedAt = retardedAngle == value ? at : VariedInputs(s, typed, varied, retardedAngle);
    } catch (const CalcError&) {
        return ratios;
    }
    ExperimentState scratch = s;
    for (int k = 0; k < FormulaFamilyCount; ++k) {
        const FormulaChoice f = FamilyChoice(FormulaFamilies()[k], controls);
        const bool retarded = angles && f.formula == FormulaChoice::Formula::Retarded3;
        const RunInputs& where = retarded ? retardedAt : at;
        scratch.Vs = where.Vs;
        scratch.X = where.X;
        scratch.Y = where.Y;
        scratch.VX = where.VX;
        scratch.VY = {};  // the formulas are those of motion along X
        Real alpha = angles ? Real(retarded ? retardedAngle : value) : Real(0);
        try {
            if (const std::optional<Real> r = SampleRatio(scratch, f, retarded, alpha))
                ratios[k] = r->value();
        } catch (const CalcError&) {
        }
    }
    return ratios;
}

Real ObservedRatio(const ExperimentState& s, int i) { return s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1]) / s.v0; }

SeriesPoint MeasurePoint(ExperimentState& s, const RunInputs& typed, const SeriesPlan& plan, double value,
                         bool retarded, const std::function<bool()>& yield)
{
    SeriesPoint p;
    p.value = value;
    try {
        StartRun(s, VariedInputs(s, typed, plan.varied, value));
    } catch (const CalcError&) {
        p.outcome = PointOutcome::Failed;
        return p;
    }
    // The mean ratio is that of periods heard in the order of emission: a
    // body at or above the signal speed makes a point the series cannot measure.
    if (FasterThanSignalRun(s)) {
        p.outcome = PointOutcome::Failed;
        return p;
    }
    PointHost host(s, plan.lastPeriod, retarded, yield);
    switch (RunExperimentLoop(s, host)) {
    case RunEnding::LastPeriod:  // the records' end, past period M when M leaves room for it
    case RunEnding::Stopped:
        if (s.PeriodNo > plan.lastPeriod + 1)
            break;
        [[fallthrough]];  // stopped from outside before its last period
    case RunEnding::WindowsClosed: p.outcome = PointOutcome::Interrupted; return p;
    case RunEnding::Declined: p.outcome = PointOutcome::Propagation; return p;
    case RunEnding::Failed:
    case RunEnding::NoFrontToCome: p.outcome = PointOutcome::Failed; return p;
    }
    try {
        Average(s, plan.lastPeriod, p);
    } catch (const CalcError&) {
        p.outcome = PointOutcome::Failed;
    }
    return p;
}

std::vector<SeriesPoint> MeasureSeries(ExperimentState& s, const RunInputs& typed, const SeriesPlan& plan,
                                       const FormulaChoice& controls, const std::function<bool()>& yield,
                                       const std::function<bool(const SeriesPoint&)>& done)
{
    const bool retarded = controls.formula == FormulaChoice::Formula::Retarded3;
    std::vector<SeriesPoint> points;
    for (int k = 0; k < plan.points; ++k) {
        const double value = SeriesValue(plan, k);
        SeriesPoint p = MeasurePoint(s, typed, plan, value, retarded, yield);
        if (p.outcome == PointOutcome::Interrupted)
            break;
        p.byFamily = FamilyRatios(s, typed, plan.varied, value, controls);
        points.push_back(p);
        if (!done(points.back()))
            break;
    }
    return points;
}

int FailedPoints(const std::vector<SeriesPoint>& points)
{
    return int(std::count_if(points.begin(), points.end(),
                             [](const SeriesPoint& p) { return p.outcome != PointOutcome::Measured; }));
}

}  // namespace vexlo
