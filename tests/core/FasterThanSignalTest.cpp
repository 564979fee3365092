// SPDX-License-Identifier: GPL-3.0-or-later
// Emission fronts from a body faster than the signal: the fronts reach the
// receiver in another order than they were sent, or never; checked against
// the arrival times solved independently (ExactArrival.h).

#include "core/ExperimentRun.h"
#include "core/ExperimentStart.h"
#include "core/ExperimentTable.h"
#include "core/HeardPeriods.h"
#include "core/MachCone.h"
#include "core/NumberText.h"
#include "core/PeriodAnalysis.h"
#include "core/SoundSignal.h"
#include "tests/support/DesignRun.h"
#include "tests/support/ExactArrival.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace vexlo {
namespace {

// A window that stops the run once `stop` holds and counts its questions.
struct Host : RunHost {
    ExperimentState* s = nullptr;
    std::function<bool(const ExperimentState&)> stop = [](const ExperimentState&) { return false; };
    int asked = 0;
    bool autoMode() override { return true; }
    bool retardedLineOfSight() override { return true; }
    void showDistance(Real) override {}
    void showPeriod(int) override {}
    void refresh() override { s->StepCount = 0; }
    int ask(const QString&, const QString&) override { return ++asked, AnswerNo; }
    bool yield() override
    {
        if (stop(*s))
            s->StopFlag = 1;
        return true;
    }
};

test::Motion ReceiverOf(const test::Typed& t) { return {t.X1 - t.T00 * t.VX1, t.Y1 - t.T00 * t.VY1, t.VX1, t.VY1}; }
test::Motion SourceOf(const test::Typed& t) { return {t.X2 - t.T00 * t.VX2, t.Y2 - t.T00 * t.VY2, t.VX2, t.VY2}; }

// The sound example with the listener at rest 20 km down the road and the
// source at 1,5·Vs: fronts 1 to 9 are sent before the one the cone touches
// the listener with, and arrive after it, the later sent the earlier heard.
const test::Typed Sonic{20000, 500, 0, 0, 500, 0, 496.5, 0, 331, 5, 0.01, 10000, 50, 20, true};

ExperimentState RunToFronts(const test::Typed& typed, int fronts)
{
    ExperimentState s = test::TypedRun(typed);
    Host host;
    host.s = &s;
    host.stop = [fronts](const ExperimentState& st) { return st.FrontsReceived >= fronts; };
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
    EXPECT_EQ(host.asked, 0);  // no propagation warning
    return s;
}

TEST(FasterThanSignal, EveryFrontAtItsExactArrivalInTheOrderItArrives)
{
    const ExperimentState s = RunToFronts(Sonic, 30);
    ASSERT_GE(s.FrontsReceived, 30);
    EXPECT_EQ(s.PeriodNo, s.FrontsReceived + 1);
    EXPECT_EQ(s.G2, Real(NoFactor));  // no relativistic factor for the source
    EXPECT_EQ(s.G1, Real(1));
    std::vector<int> received;
    for (int k = 1; k <= PeriodArray::Last; ++k)
        if (FrontReceived(s, k)) {
            received.push_back(k);
            const double exact = test::ExactReception(ReceiverOf(Sonic), SourceOf(Sonic), 331, 5, k);
            EXPECT_NEAR(s.Tk1[k - 1].value(), exact, 1e-9 * exact) << k;
        }
    ASSERT_EQ(int(received.size()), s.FrontsReceived);
    // Numbered in the order of their exact arrivals.
    std::vector<int> byArrival = received;
    std::sort(byArrival.begin(), byArrival.end(), [](int a, int b) {
        return test::ExactReception(ReceiverOf(Sonic), SourceOf(Sonic), 331, 5, a) <
               test::ExactReception(ReceiverOf(Sonic), SourceOf(Sonic), 331, 5, b);
    });
    for (std::size_t n = 0; n < byArrival.size(); ++n)
        EXPECT_EQ(s.ArrivalNo[byArrival[n]], Real(double(n + 1))) << byArrival[n];
    EXPECT_NE(byArrival, received);  // not the order of emission
    // The first front arrives just after the cone has passed.
    const double passed = ConePassage(s)->value();
    EXPECT_GE(s.Tk1[byArrival.front() - 1].value(), passed);
    EXPECT_LT(s.Tk1[byArrival.front() - 1].value(), passed + 5);
    // Periods 1 to 8 are heard in reverse, from the start of the next period.
    for (int i = 1; i < 20; ++i) {
        ASSERT_TRUE(PeriodComplete(s, i)) << i;
        EXPECT_EQ(HeardInReverse(s, i), i <= 8) << i;
        EXPECT_EQ(HearingStarts(s, i), std::min(s.Tk1[i - 1], s.Tk1[i]));
    }
}

// The report and the table list the periods as heard, mark those heard in
// reverse, and give the moment the cone passed; a formula that needs the
// source's relativistic factor (4-5) shows «—» instead of failing.
TEST(FasterThanSignal, ReportAndTableInTheOrderTheReceiverHeard)
{
    test::ScopedLocale locale("C");
    ExperimentState s = RunToFronts(Sonic, 30);
    const std::vector<int> heard = PeriodsAsHeard(s);
    ASSERT_GE(heard.size(), 20u);
    for (std::size_t n = 1; n < heard.size(); ++n)
        EXPECT_LE(HearingStarts(s, heard[n - 1]), HearingStarts(s, heard[n]));
    EXPECT_EQ(heard.front(), 8);  // its end, the start of period 9, arrived first

    FormulaChoice ives;
    ives.ives45 = true;
    test::RecordingReport report;
    ASSERT_NO_THROW(AnalysePeriods(s, ives, report));
    const QStringList lines = report.prints.back().text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), qsizetype(heard.size() + 2));
    for (std::size_t n = 0; n < heard.size(); ++n) {
        const QStringList row = lines[qsizetype(n + 1)].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(row[0].toInt(), heard[n]);
        EXPECT_EQ(row[3], QStringLiteral("—")) << heard[n];  // (4-5) has no value here
        EXPECT_NEAR(ParseNumber(row[4]).value(), HearingStarts(s, heard[n]).value(), 1e-12 * 300);
        EXPECT_EQ(lines[qsizetype(n + 1)].endsWith(QStringLiteral("обратный порядок")),
                  HeardInReverse(s, heard[n]));
    }
    EXPECT_EQ(lines[qsizetype(heard.size() + 1)],
              QStringLiteral(" конус прошел приемник при T = %1 с").arg(FormatNumber(*ConePassage(s))));
    EXPECT_TRUE(report.prints.front().text.contains(QStringLiteral("v1n(1) = —")));

    const CsvTable table = ExperimentTable(s, FormulaChoice{});
    EXPECT_EQ(table.header().back(), QStringLiteral("обратный порядок"));
    ASSERT_EQ(table.rows().size(), heard.size());
    for (std::size_t n = 0; n < heard.size(); ++n) {
        EXPECT_EQ(*table.rows()[n].front(), heard[n]);
        EXPECT_EQ(*table.rows()[n].back(), HeardInReverse(s, heard[n]) ? 1 : 0);
        EXPECT_EQ(*table.rows()[n][8], (s.Nv0 / (s.Tk1[heard[n]] - s.Tk1[heard[n] - 1])).value());
    }
}

// What the receiver registers, for the sound: every complete period, those
// heard in reverse running backwards from the start of the next period.
TEST(FasterThanSignal, TheSignalRunsBackwardsThroughPeriodsHeardInReverse)
{
    const ExperimentState s = RunToFronts(Sonic, 30);
    const RecordedSignals periods = RecordedPeriods(s);
    int backwards = 0;
    for (const SignalPeriod& p : periods.received) {
        const int i = p.index + 1;
        EXPECT_EQ(p.start, s.Tk1[i - 1].value());
        EXPECT_EQ(p.end, s.Tk1[i].value());
        backwards += p.end < p.start;
        // The phase makes Nv0·… turns across the period, whichever way it runs.
        EXPECT_DOUBLE_EQ(PhaseTurns(p, 3, p.start), 3.0 * p.index);
        EXPECT_DOUBLE_EQ(PhaseTurns(p, 3, p.end), 3.0 * (p.index + 1));
    }
    EXPECT_EQ(backwards, 8);
    // Just after period 1, the last heard in reverse, both signals play; a
    // reverse period's time later only the one still going on.
    const SignalPeriod& first = periods.received.front();
    const PeriodsHeard soon = PeriodsHeardAt(periods, first.start + 0.1);
    ASSERT_TRUE(soon.backwards && soon.forwards);
    EXPECT_EQ(soon.backwards->index, 0);
    EXPECT_FALSE(PeriodsHeardAt(periods, first.start + (first.start - first.end) + 0.1).backwards);
}

// A receiver faster than the signal that drives through a source at rest
// meets every front sent before it passes, in order, and then outruns the
// rest: the run ends there, and going on ends at once.
TEST(FasterThanSignal, AReceiverFasterThanTheSignalUntilItOutrunsTheFronts)
{
    const double w = 1.5 * 331, x0 = 20000;
    const test::Typed typed{x0 - 5 * w, 0, -w, 0, 0, 0, 0, 0, 331, 5, 0.01, 10000, 50, 20, true};
    ExperimentState s = test::TypedRun(typed);
    Host host;
    host.s = &s;
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::NoFrontToCome);
    // It passes the source at x0/w = 40,3 s: fronts 1 to 9 are sent before.
    EXPECT_EQ(s.FrontsReceived, 9);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(s.ArrivalNo[k], Real(k));
        const double tk = (k - 1) * 5.0;
        EXPECT_NEAR(s.Tk1[k - 1].value(), (x0 + 331 * tk) / (331 + w), 1e-9) << k;
    }
    // Ended with the reception of front 9: every later one is left behind.
    EXPECT_LT(s.Tcur.value() - s.Tk1[8].value(), 0.01 + 1e-9);
    const std::int32_t steps = s.StepCount;
    const Real at = s.Tcur;
    s.StopFlag = 0;
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::NoFrontToCome);
    EXPECT_EQ(s.StepCount, steps);
    EXPECT_EQ(s.Tcur, at);
}

// Without emission fronts the program's own model stays as it was: a source
// faster than the signal fails the start at its relativistic factor.
TEST(FasterThanSignal, TheModelOfOnePeriodAtATimeRefusesIt)
{
    test::Typed typed = Sonic;
    typed.emissionFronts = false;
    EXPECT_THROW(test::TypedRun(typed), CalcError);
    EXPECT_TRUE(BodiesSlowerThanLight(test::TypedRun(Sonic)));
    ExperimentState light = test::TypedRun(Sonic);
    light.VY[2] = 3e8;
    EXPECT_FALSE(BodiesSlowerThanLight(light));
}

}  // namespace
}  // namespace vexlo
