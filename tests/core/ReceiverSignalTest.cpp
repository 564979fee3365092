// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver's signal as its window shows it: the oscillations drawn from
// the sound's own phase, the observed frequencies as steps, the formula's
// curve against the Doppler ratio solved independently, and the table.

#include "core/ReceiverSignal.h"

#include "core/HeardPeriods.h"
#include "core/PeriodAnalysis.h"
#include "tests/support/DesignRun.h"
#include "tests/support/ExactArrival.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <numbers>

namespace vexlo {
namespace {

struct DrawnLine {
    double x1, y1, x2, y2;
    QString colour;
};

std::vector<DrawnLine> Lines(const test::RecordingSurface& picture, const char* colour)
{
    static const QRegularExpression form(QStringLiteral(R"(^line (\S+) (\S+) (\S+) (\S+) (rgb\(.*\))$)"));
    std::vector<DrawnLine> out;
    for (const QString& op : picture.ops) {
        const QRegularExpressionMatch m = form.match(op);
        if (m.hasMatch() && m.captured(5) == QLatin1String(colour))
            out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}

// One record, two views: every column of each oscillation reaches the value
// the sound takes at its end, A·sin(2π·phase) about the oscillation's line,
// the received one at the phase of the period it lies in.
TEST(ReceiverSignal, TheOscillationsTakeTheSoundsPhase)
{
    const ExperimentState s = test::DesignRunThroughPeriod(6);
    const RecordedSignals periods = RecordedPeriods(s);
    ASSERT_EQ(periods.received.size(), 6u);
    test::RecordingSurface picture;
    const OscillationView view{s.Tcur.value(), 3};
    DrawOscillations(picture, s, periods, view);
    const double span = 3 * 5.0, t0 = view.now - span;
    struct Trace {
        const char* colour;
        double centre;
        std::function<std::optional<double>(double)> phase;
    };
    const Trace traces[] = {
        {"rgb(250,0,0)", 67, [&](double t) { return std::optional<double>(TurnsShown * t / 5); }},
        {"rgb(0,0,250)", 86,
         [&](double t) -> std::optional<double> {
             for (const SignalPeriod& p : periods.received)
                 if (t >= p.start && t <= p.end)
                     return PhaseTurns(p, TurnsShown, t);
             return std::nullopt;
         }},
    };
    for (const Trace& trace : traces) {
        int checked = 0;
        for (const DrawnLine& l : Lines(picture, trace.colour)) {
            if (l.x1 != l.x2 || std::min(l.y1, l.y2) >= 95.9)
                continue;  // the marks of the receptions
            // The column whose middle the line stands at, and its end.
            const double column = (l.x1 - 10) / 88 * 690 - 0.5;
            const double end = t0 + span * (std::round(column) + 1) / 690;
            if (const std::optional<double> phase = trace.phase(end)) {
                const double y = trace.centre + 4.5 * std::sin(2 * std::numbers::pi * *phase);
                EXPECT_GE(y, std::min(l.y1, l.y2) - 2e-3) << trace.colour << " at " << end;
                EXPECT_LE(y, std::max(l.y1, l.y2) + 2e-3) << trace.colour << " at " << end;
                ++checked;
            }
        }
        EXPECT_GT(checked, 600) << trace.colour;
    }
    // A mark at each reception in view, above the received oscillation.
    int marks = 0;
    for (int k = 1; k <= s.StartsReceived; ++k)
        marks += s.Tk1[k - 1].value() >= t0;
    int drawn = 0;
    for (const DrawnLine& l : Lines(picture, "rgb(0,0,250)"))
        drawn += l.x1 == l.x2 && l.y1 >= 96 - 1e-3;
    EXPECT_EQ(drawn, marks);
}

// Each period a step at its observed frequency from one reception to the
// other, higher for a higher frequency, on the graph's time axis.
TEST(ReceiverSignal, EachPeriodAStepAtItsObservedFrequency)
{
    const ExperimentState s = test::DesignRunThroughPeriod(8);
    const std::vector<HeardRow> rows = HeardRows(s, FormulaChoice{});
    ASSERT_EQ(rows.size(), 8u);
    test::RecordingSurface picture;
    DrawFrequencyGraph(picture, s, rows, {}, {50, false, QStringLiteral("Лоренц (2)")});
    std::vector<DrawnLine> steps;
    for (const DrawnLine& l : Lines(picture, "rgb(0,0,250)"))
        if (l.y1 == l.y2 && l.x1 != l.x2)
            steps.push_back(l);
    ASSERT_EQ(steps.size(), rows.size() + 1);  // and the legend's sample
    for (std::size_t n = 0; n < rows.size(); ++n) {
        EXPECT_NEAR(steps[n].x1, 10 + rows[n].from / 50 * 88, 1e-3);
        EXPECT_NEAR(steps[n].x2, 10 + rows[n].to / 50 * 88, 1e-3);
        for (std::size_t m = 0; m < rows.size(); ++m)
            if (rows[n].observed < rows[m].observed) {
                EXPECT_LT(steps[n].y1, steps[m].y1) << n << " " << m;
            }
    }
}

// The curve of formula (3) for a listener at rest: each front's arrival and
// f0/(1 − u·n/Vs), n from where it was sent to the listener; that of
// formula (2) between the simultaneous places a period later.
TEST(ReceiverSignal, TheFormulaCurveIsTheDopplerRatioAlongTheRun)
{
    const test::Typed typed{300, 50, 0, 0, 50, 0, 165.5, 0, 331, 2, 1e-3, 10000};
    const ExperimentState s = test::TypedRun(typed);
    const test::Motion listener{300, 50, 0, 0}, siren{50 - 2 * 165.5, 0, 165.5, 0};
    for (const bool retarded : {true, false}) {
        FormulaChoice choice;
        choice.formula = retarded ? FormulaChoice::Formula::Retarded3 : FormulaChoice::Formula::Lorentz2;
        const std::vector<CurvePoint> curve = FormulaCurve(s, choice, retarded, 10, 41);
        ASSERT_EQ(curve.size(), 41u);
        for (int j = 0; j < 41; ++j) {
            const double tau = 10.0 * j / 40;
            const double arrives = test::ExactReception(listener, siren, 331, tau, 2);
            EXPECT_NEAR(curve[std::size_t(j)].t, arrives, 1e-9 * arrives) << tau;
            const double at = retarded ? tau : tau + 2;
            const double dx = 300 - (siren.x + 165.5 * at), dy = 50;
            const double expected = 10000 / (1 - 165.5 * dx / std::hypot(dx, dy) / 331);
            EXPECT_NEAR(curve[std::size_t(j)].v, expected, 1e-7 * expected) << tau << " " << retarded;
        }
    }
}

// Through the fronts the run received, the curve takes the values the report
// gives at the start of each period, from the angles the run recorded.
TEST(ReceiverSignal, TheCurvePassesThroughTheReportsValuesAtEachReception)
{
    test::Typed typed{540, 50, 0, 0, 0, 0, 30, 0, 331, 2, 1e-4, 10000};
    typed.emissionFronts = true;
    const ExperimentState s =
        test::RunUntil(test::TypedRun(typed), [](const ExperimentState& st) { return st.FrontsReceived >= 21; });
    for (const FormulaChoice::Formula formula : {FormulaChoice::Formula::Lorentz2, FormulaChoice::Formula::Relativity44}) {
        FormulaChoice choice;
        choice.formula = formula;
        // RunUntil takes the line of sight between simultaneous places.
        const std::vector<CurvePoint> curve = FormulaCurve(s, choice, false, 20 * 2, 21);
        ASSERT_EQ(curve.size(), 21u);
        for (int k = 1; k <= 21; ++k) {
            EXPECT_NEAR(curve[std::size_t(k - 1)].t, s.Tk1[k - 1].value(), 1e-9) << k;
            const double reported = TheoreticalFrequency(s, choice, k).value();
            EXPECT_NEAR(curve[std::size_t(k - 1)].v, reported, 1e-9 * reported) << k << " " << int(formula);
        }
    }
}

// The table: the rows as heard, each with its observed frequency (the
// report's Nv0/dT), over v0, the mean of the formula at its two ends, and
// no mark of a reverse order where none is.
TEST(ReceiverSignal, TheTableIsThatOfThePeriodsAsHeard)
{
    test::ScopedLocale locale("C");
    const ExperimentState s = test::DesignRunThroughPeriod(5);
    const std::vector<HeardRow> rows = HeardRows(s, FormulaChoice{});
    const CsvTable table = SignalTable(rows, s.v0);
    ASSERT_EQ(table.rows().size(), 5u);
    EXPECT_EQ(table.header().size(), 7);
    for (int i = 1; i <= 5; ++i) {
        const std::vector<CsvField>& row = table.rows()[std::size_t(i - 1)];
        const double observed = (s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1])).value();
        EXPECT_EQ(*row[0], i);
        EXPECT_EQ(*row[1], s.Tk1[i - 1].value());
        EXPECT_EQ(*row[2], s.Tk1[i].value());
        EXPECT_EQ(*row[3], observed);
        EXPECT_EQ(*row[4], (Real(observed) / s.v0).value());
        EXPECT_EQ(*row[5], ((TheoreticalFrequency(s, {}, i) + TheoreticalFrequency(s, {}, i + 1)) / Real(2)).value());
        EXPECT_EQ(*row[6], 0);
    }
}

}  // namespace
}  // namespace vexlo
