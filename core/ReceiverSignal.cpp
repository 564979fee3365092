// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReceiverSignal.h"

#include "FrontArrival.h"
#include "HeardPeriods.h"
#include "MachCone.h"
#include "NumberText.h"
#include "PeriodAnalysis.h"
#include "PolarAngle.h"
#include "Texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexlo {

namespace {

constexpr Colour ReceiverColour = RgbColor(0, 0, 250);
constexpr Colour TransmitterColour = RgbColor(250, 0, 0);
constexpr Colour FormulaColour = RgbColor(0, 150, 0);
constexpr Colour ConeColour = RgbColor(150, 0, 0);
constexpr Colour Baseline = RgbColor(200, 200, 200);
constexpr Colour GridColour = RgbColor(225, 225, 225);
constexpr Colour ReferenceColour = RgbColor(150, 150, 150);

// Where things are, in the picture's units (0 to 100 across and up).
constexpr double Left = 10, Right = 98;
constexpr double ReceivedAt = 86, TransmittedAt = 67, Amplitude = 4.5;  // each signal's
constexpr double TimeAxisAt = 59;
constexpr double GraphBottom = 8, GraphTop = 47, LegendAt = 53;
// Columns of each oscillation across the picture, about one a pixel, and
// the values sampled in each.
constexpr int Columns = 690, MostPerColumn = 4;
// The graph's frequencies reach at most this many times v0 either way: the
// period the cone passes in is heard far higher still.
constexpr double Clip = 5;

PlanePoint SourceAt(const ExperimentState& s, Real t) { return {s.Xn2[1] + s.VX[2] * t, s.Yn2[1] + s.VY[2] * t}; }
PlanePoint ReceiverAt(const ExperimentState& s, Real t) { return {s.Xn1[0] + s.VX[1] * t, s.Yn1[0] + s.VY[1] * t}; }

void Line(DrawingSurface& p, double x1, double y1, double x2, double y2, Colour c) { p.drawLine(x1, y1, x2, y2, c); }

void Text(DrawingSurface& p, double x, double y, const QString& text)
{
    p.setCursor(x, y);
    p.drawText(text);
}

// A step of 1, 2 or 5 times a power of ten giving at most `most` steps in `range`.
double NiceStep(double range, int most)
{
    const double raw = range / most;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power)
            return m * power;
    return 10 * power;
}

// The multiples of `step` from lo to hi; none where there would be more
// than a picture can tell apart (or the numbers cannot tell them apart).
std::vector<double> Ticks(double lo, double hi, double step)
{
    std::vector<double> out;
    const double first = std::ceil(lo / step - 1e-9), last = std::floor(hi / step + 1e-9);
    if (!(last - first < 200) || !(std::abs(first) < 1e12) || !(std::abs(last) < 1e12))
        return out;
    for (double k = first; k <= last; ++k)
        out.push_back(k * step == 0 ? 0 : k * step);
    return out;
}

}  // namespace

std::vector<HeardRow> HeardRows(const ExperimentState& s, const FormulaChoice& choice)
{
    std::vector<HeardRow> rows;
    for (const int i : PeriodsAsHeard(s)) {
        HeardRow row;
        row.period = i;
        row.from = HearingStarts(s, i).value();
        row.to = HearingEnds(s, i).value();
        row.reversed = HeardInReverse(s, i);
        try {
            row.observed = (s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1])).value();
        } catch (const CalcError&) {
            continue;
        }
        try {
            if (s.Echo == 0)
                row.computed =
                    ((TheoreticalFrequency(s, choice, i) + TheoreticalFrequency(s, choice, i + 1)) / Real(2)).value();
        } catch (const CalcError&) {
        }
        rows.push_back(row);
    }
    return rows;
}

CsvTable SignalTable(const std::vector<HeardRow>& rows, Real v0)
{
    CsvTable table({Tr("Tables", "период"), Tr("Tables", "начало приема, с"), Tr("Tables", "конец приема, с"),
                    Tr("Tables", "Nv0/dT, Гц"), Tr("Tables", "v/v0"), Tr("Tables", "расчетная частота, Гц"),
                    Tr("Tables", "обратный порядок")});
    for (const HeardRow& r : rows)
        table.addRow({double(r.period), r.from, r.to, r.observed, CsvComputed([&] { return Real(r.observed) / v0; }),
                      r.computed, r.reversed ? 1.0 : 0.0});
    return table;
}

std::vector<CurvePoint> FormulaCurve(const ExperimentState& s, const FormulaChoice& choice, bool retarded,
                                     double until, int samples)
{
    std::vector<CurvePoint> curve;
    if (samples < 2 || !(until > 0) || s.Echo != 0)
        return curve;
    // The angles as the run takes them (PolarAngleDeg leaves its angle in the
    // state it is given: here a copy).
    ExperimentState scratch = s;
    try {
        const Real QV1 = PolarAngleDeg(scratch, s.VX[1], s.VY[1]);
        const Real QV2 = PolarAngleDeg(scratch, s.VX[2], s.VY[2]);
        const Real QV12 = PolarAngleDeg(scratch, s.VX[1] - s.VX[2], s.VY[1] - s.VY[2]);
        for (int j = 0; j < samples; ++j) {
            const Real tau = Real(until) * Real(j) / Real(samples - 1);
            const PlanePoint from = SourceAt(s, tau);
            const std::optional<Real> t =
                FrontArrivalTime(from, tau, s.Vs, ReceiverAt(s, 0), 0, {s.VX[1], s.VY[1]});
            if (!t)
                continue;
            try {
                const PlanePoint to = retarded ? ReceiverAt(s, *t) : ReceiverAt(s, tau + s.T00);
                const PlanePoint at = retarded ? from : SourceAt(s, tau + s.T00);
                const Real An = PolarAngleDeg(scratch, to.x - at.x, to.y - at.y);
                curve.push_back({t->value(), FrequencyAtAngles(s, choice, An - QV1, An - QV2, QV12 + An).value()});
            } catch (const CalcError&) {
            }
        }
    } catch (const CalcError&) {
    }
    return curve;
}

void DrawOscillations(DrawingSurface& picture, const ExperimentState& s, const RecordedSignals& periods,
                      const OscillationView& view)
{
    const double T00 = s.T00.value();
    if (!(T00 > 0) || view.spanPeriods < 1)
        return;
    const double span = view.spanPeriods * T00;
    const double t1 = std::max(view.now, span), t0 = t1 - span;
    const auto x = [&](double t) { return Left + (t - t0) / span * (Right - Left); };

    Line(picture, Left, ReceivedAt, Right, ReceivedAt, Baseline);
    Line(picture, Left, TransmittedAt, Right, TransmittedAt, Baseline);
    Text(picture, 0.5, ReceivedAt + 2.5, Tr("Pictures", "приемник"));
    Text(picture, 0.5, TransmittedAt + 2.5, Tr("Pictures", "передатчик"));

    // Column by column, a line through every value sampled within it and
    // the last of the column before: a slow oscillation as its curve, one
    // faster than the columns (where a cone has passed) as the band it fills.
    // `turns` a second at most: enough values a column to find the band.
    const auto trace = [&](double centre, Colour colour, double turns, auto&& value) {
        const int perColumn = std::clamp(int(std::ceil(8 * turns * span / Columns)), 1, MostPerColumn);
        std::optional<double> before;
        for (int c = 0; c < Columns; ++c) {
            std::optional<double> lo, hi, v;
            for (int j = 1; j <= perColumn; ++j) {
                v = value(t0 + span * (c + double(j) / perColumn) / Columns);
                if (v) {
                    lo = std::min(lo.value_or(*v), *v);
                    hi = std::max(hi.value_or(*v), *v);
                }
            }
            if (lo && before) {
                lo = std::min(*lo, *before);
                hi = std::max(*hi, *before);
            }
            if (lo)
                Line(picture, x(t0 + span * (c + 0.5) / Columns), centre + Amplitude * *lo,
                     x(t0 + span * (c + 0.5) / Columns), centre + Amplitude * *hi, colour);
            before = v;  // the value at the column's end
        }
    };
    // The transmitter oscillates from time 0 on: TurnsShown turns a period.
    trace(TransmittedAt, TransmitterColour, TurnsShown / T00, [&](double t) -> std::optional<double> {
        if (t < 0 || t > view.now)
            return std::nullopt;
        return std::sin(2 * std::numbers::pi * TurnsShown * t / T00);
    });
    // The receiver registers every period it has heard whole, two at once
    // after a cone has passed it.
    std::vector<const SignalPeriod*> shown;
    double fastest = 0;
    for (const SignalPeriod& p : periods.received)
        if (std::max(p.start, p.end) >= t0 && std::min(p.start, p.end) <= t1) {
            shown.push_back(&p);
            fastest = std::max(fastest, TurnsShown / std::abs(p.end - p.start));
        }
    trace(ReceivedAt, ReceiverColour, fastest, [&](double t) {
        std::optional<double> sum;
        for (const SignalPeriod* p : shown)
            if (t >= std::min(p->start, p->end) && t <= std::max(p->start, p->end))
                sum = sum.value_or(0) + std::sin(2 * std::numbers::pi * PhaseTurns(*p, TurnsShown, t));
        return sum;
    });
    // Where each front reached the receiver: they crowd where a cone passes.
    for (int k = 1; k <= s.StartsReceived && k <= PeriodArray::Last; ++k) {
        const double t = s.Tk1[k - 1].value();
        if (FrontReceived(s, k) && t >= t0 && t <= t1)
            Line(picture, x(t), ReceivedAt + 2 * Amplitude + 1, x(t), ReceivedAt + 2 * Amplitude + 2.5,
                 ReceiverColour);
    }
    if (const std::optional<Real> cone = ConePassage(s); cone && cone->value() >= t0 && cone->value() <= t1) {
        Line(picture, x(cone->value()), ReceivedAt - 2 * Amplitude - 1, x(cone->value()),
             ReceivedAt + 2 * Amplitude + 2.5, ConeColour);
        Text(picture, x(cone->value()) + 0.5, 99.5, Tr("Pictures", "конус"));
    }

    Line(picture, Left, TimeAxisAt, Right, TimeAxisAt, Black);
    if (view.spanPeriods <= 50)
        for (const double t : Ticks(t0, t1, T00))
            Line(picture, x(t), TimeAxisAt, x(t), TimeAxisAt + 1.2, Black);
    for (const double t : Ticks(t0, t1, NiceStep(span, 6)))
        Text(picture, x(t) - 1, TimeAxisAt - 0.4, FormatNumber(t));
    Text(picture, 0.5, TimeAxisAt - 0.4, Tr("Pictures", "T, с"));
}

void DrawFrequencyGraph(DrawingSurface& picture, const ExperimentState& s, const std::vector<HeardRow>& rows,
                        const std::vector<CurvePoint>& curve, const FrequencyView& view)
{
    const double v0 = s.v0.value();
    const double unit = view.ratio ? v0 : 1;
    const double until = view.until > 0 ? view.until : 1;
    const auto x = [&](double t) { return Left + t / until * (Right - Left); };

    // The frequencies shown: every observed one (before the first, the
    // curve's) and v0; but none further than Clip·v0 either way.
    double lo = v0, hi = v0;
    const auto take = [&](double v) {
        if (std::abs(v) <= Clip * std::abs(v0)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    for (const HeardRow& r : rows)
        take(r.observed);
    if (rows.empty())
        for (const CurvePoint& p : curve)
            if (p.t <= until)
                take(p.v);
    const double margin = hi > lo ? 0.06 * (hi - lo) : 0.01 * std::abs(v0) + 1e-300;
    lo -= margin, hi += margin;
    const auto y = [&](double v) {
        return GraphBottom + (std::clamp(v, lo, hi) - lo) / (hi - lo) * (GraphTop - GraphBottom);
    };

    for (const double v : Ticks(lo / unit, hi / unit, NiceStep((hi - lo) / unit, 5))) {
        Line(picture, Left, y(v * unit), Right, y(v * unit), GridColour);
        Text(picture, 0.3, y(v * unit) + 1.1, FormatNumber(v));
    }
    for (const double t : Ticks(0, until, NiceStep(until, 8))) {
        Line(picture, x(t), GraphBottom, x(t), GraphTop, GridColour);
        Text(picture, x(t) - 1, GraphBottom - 0.6, FormatNumber(t));
    }
    Line(picture, Left, GraphBottom, Right, GraphBottom, Black);
    Line(picture, Left, GraphTop, Right, GraphTop, Black);
    Line(picture, Left, GraphBottom, Left, GraphTop, Black);
    Line(picture, Right, GraphBottom, Right, GraphTop, Black);
    Text(picture, 0.3, GraphTop + 3, view.ratio ? QStringLiteral("v/v0") : Tr("Pictures", "Гц"));
    Text(picture, Right - 4, GraphBottom - 3.2, Tr("Pictures", "T, с"));
    Line(picture, Left, y(v0), Right, y(v0), ReferenceColour);

    // Each period a step from the reception of its start to that of its end,
    // joined to the next period where the start of that was received.
    std::vector<HeardRow> byPeriod = rows;
    std::sort(byPeriod.begin(), byPeriod.end(), [](const HeardRow& a, const HeardRow& b) { return a.period < b.period; });
    for (std::size_t n = 0; n < byPeriod.size(); ++n) {
        const HeardRow& r = byPeriod[n];
        Line(picture, x(r.from), y(r.observed), x(r.to), y(r.observed), ReceiverColour);
        if (n + 1 < byPeriod.size() && byPeriod[n + 1].period == r.period + 1) {
            const double joint = r.reversed ? r.from : r.to;  // the start of the next period received
            Line(picture, x(joint), y(r.observed), x(joint), y(byPeriod[n + 1].observed), ReceiverColour);
        }
    }
    for (std::size_t n = 1; n < curve.size(); ++n) {
        const CurvePoint &a = curve[n - 1], &b = curve[n];
        // Across the cone's passage the formula runs off to infinity: no line there.
        if (a.t <= until && b.t <= until && std::abs(a.v) <= Clip * std::abs(v0) &&
            std::abs(b.v) <= Clip * std::abs(v0))
            Line(picture, x(a.t), y(a.v), x(b.t), y(b.v), FormulaColour);
    }
    if (const std::optional<Real> cone = ConePassage(s); cone && cone->value() <= until)
        Line(picture, x(cone->value()), GraphBottom, x(cone->value()), GraphTop, ConeColour);

    // The legend between the two parts of the picture.
    double at = Left;
    for (const auto& [colour, name] : {std::pair{ReceiverColour, Tr("Pictures", "наблюдаемая частота периода")},
                                       std::pair{FormulaColour, view.formulaName},
                                       std::pair{ReferenceColour, Tr("Pictures", "частота передатчика v0")}}) {
        if (name.isEmpty())
            continue;  // no formula
        Line(picture, at, LegendAt, at + 3, LegendAt, colour);
        Text(picture, at + 3.6, LegendAt + 1.2, name);
        at += 30;
    }
}

}  // namespace vexlo
