// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentSeries.h"

#include "Answer.h"
#include "EchoRecord.h"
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
    s.Echo = in.Echo;
    if (in.Echo != 0)  // an echo run is one of emission fronts
        s.EmissionFronts = 1;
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
    if (s.Echo != 0) {
        Real echo = 0;
        for (int i = FirstAveragedPeriod; i <= lastPeriod; ++i)
            echo += EchoFormulasOfPeriod(s, i).classical;
        p.echo = (echo / n).value();
    }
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
    in.Echo = s.Echo;
    return in;
}

void StartRun(ExperimentState& s, const RunInputs& in, bool emissionFronts)
{
    s.EmissionFronts = emissionFronts ? 1 : 0;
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
    // An echo run follows a reflector slower than the signal only.
    if (in.Echo != 0 && !ReflectorSlowerThanSignal(s))
        throw CalcError("a reflector not slower than the signal");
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
    case SweptQuantity::ReflectorSpeed: in.VX[3] = Real(value) * typed.Vs; break;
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

std::optional<double> SeriesFormulaRatio(const ExperimentState& s, const RunInputs& typed, SweptQuantity varied,
                                         double value, const FormulaChoice& f)
{
    const bool angles = varied == SweptQuantity::Angle;
    ExperimentState scratch = s;
    try {
        const RunInputs at = VariedInputs(s, typed, varied, value);
        scratch.Vs = at.Vs;
        scratch.X = at.X;
        scratch.Y = at.Y;
        scratch.VX = at.VX;
        scratch.VY = {};  // the formulas are those of motion along X
        // Across angles the angle is the line of sight the series sets up:
        // from the source where it emits the start of period 2 to the
        // receiver, which is what formula (3) takes from the emission point.
        // Along X the line of sight is the X axis.
        Real alpha = angles ? Real(value) : Real(0);
        if (const std::optional<Real> r = SampleRatio(scratch, f, false, alpha, true))
            return r->value();
    } catch (const CalcError&) {
    }
    return std::nullopt;
}

std::array<std::optional<double>, FormulaFamilyCount> FamilyRatios(const ExperimentState& s, const RunInputs& typed,
                                                                   SweptQuantity varied, double value,
                                                                   const FormulaChoice& controls)
{
    std::array<std::optional<double>, FormulaFamilyCount> ratios{};
    // The formulas are those of the signal going straight from the source to
    // the receiver: none across the reflector's speed.
    if (varied == SweptQuantity::ReflectorSpeed)
        return ratios;
    for (int k = 0; k < FormulaFamilyCount; ++k)
        ratios[k] = SeriesFormulaRatio(s, typed, varied, value, FamilyChoice(FormulaFamilies()[k], controls));
    return ratios;
}

Real ObservedRatio(const ExperimentState& s, int i) { return s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1]) / s.v0; }

SeriesPoint MeasurePoint(ExperimentState& s, const RunInputs& typed, const SeriesPlan& plan, double value,
                         bool retarded, const std::function<bool()>& yield)
{
    SeriesPoint p;
    p.value = value;
    try {
        const RunInputs in = VariedInputs(s, typed, plan.varied, value);
        if (plan.emissionFronts) {
            ExperimentState speeds;
            speeds.VX = in.VX, speeds.VY = in.VY, speeds.Vs = in.Vs;
            if (!BodiesSlowerThanSignal(speeds)) {
                p.outcome = PointOutcome::TooFast;
                return p;
            }
        }
        StartRun(s, in, plan.emissionFronts);
    } catch (const CalcError&) {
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
    return int(points.size()) - PointsEnded(points, PointOutcome::Measured);
}

int PointsEnded(const std::vector<SeriesPoint>& points, PointOutcome outcome)
{
    return int(std::count_if(points.begin(), points.end(), [&](const SeriesPoint& p) { return p.outcome == outcome; }));
}

}  // namespace vexlo
