// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment with every front grown from its own emission, checked
// against the reception times solved independently (ExactArrival.h).

#include "core/ExperimentRun.h"
#include "core/ExperimentStart.h"
#include "core/PeriodAnalysis.h"
#include "tests/support/DesignRun.h"
#include "tests/support/ExactArrival.h"
#include "tests/support/RecordingReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace vexlo {
namespace {

// A window that counts what the run shows and asks, answers from a queue
// (No when empty) and may stop the run at a yield.
struct Host : RunHost {
    ExperimentState* s = nullptr;
    bool automatic = true;
    std::deque<int> answers;
    std::vector<QString> asked;
    std::vector<int> periodsShown;
    std::size_t mostInFlight = 0;
    std::function<bool(const ExperimentState&)> stop = [](const ExperimentState&) { return false; };

    bool autoMode() override { return automatic; }
    bool retardedLineOfSight() override { return false; }
    void showDistance(Real) override {}
    void showPeriod(int p) override { periodsShown.push_back(p); }
    void refresh() override { s->StepCount = 0; }
    int ask(const QString& title, const QString& text) override
    {
        asked.push_back(title + ": " + text);
        if (answers.empty())
            return AnswerNo;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    bool yield() override
    {
        mostInFlight = std::max(mostInFlight, s->Fronts.fronts().size());
        if (stop(*s))
            s->StopFlag = 1;
        return true;
    }
};

ExperimentState EmissionRun(const test::Typed& typed)
{
    ExperimentState s = test::TypedRun(typed);
    s.EmissionFronts = 1;
    return s;
}

test::Motion ReceiverOf(const test::Typed& t) { return {t.X1 - t.T00 * t.VX1, t.Y1 - t.T00 * t.VY1, t.VX1, t.VY1}; }
test::Motion SourceOf(const test::Typed& t) { return {t.X2 - t.T00 * t.VX2, t.Y2 - t.T00 * t.VY2, t.VX2, t.VY2}; }

// The example with the receiver 500 m further on: the first signal takes
// about eight periods, the source overtakes the receiver at about 139 s and
// leaves it behind. Every period's ratio is exact, whatever the step.
TEST(EmissionFronts, EveryPeriodAsTheExactReceptionsGiveIt)
{
    for (double dt : {0.001, 0.037}) {
        SCOPED_TRACE(dt);
        const test::Typed typed{586.60254, 50, 6, 0, 50, 0, 10, 0, 20, 5, dt};
        ExperimentState s = EmissionRun(typed);
        Host host;
        host.s = &s;
        host.stop = [](const ExperimentState& st) { return CompletePeriods(st) >= 50; };
        EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
        EXPECT_TRUE(host.asked.empty());  // no propagation warning
        EXPECT_GE(host.mostInFlight, 5u);
        ASSERT_GE(CompletePeriods(s), 50);
        const double first = test::ExactReception(ReceiverOf(typed), SourceOf(typed), 20, 5, 1);
        EXPECT_GT(first, 7 * 5.0);
        for (int i = 1; i <= 50; ++i) {
            const double exact = test::ExactRatio(ReceiverOf(typed), SourceOf(typed), 20, 5, i);
            EXPECT_NEAR((s.T00 / (s.Tk1[i] - s.Tk1[i - 1])).value(), exact, 1e-9) << "period " << i;
            // The receiver and the source where they are at the reception.
            const double t = s.Tk1[i - 1].value();
            EXPECT_NEAR(s.Xk1[i - 1].value(), ReceiverOf(typed).x + 6 * t, 1e-9) << i;
            EXPECT_NEAR(s.Xk2[i].value(), SourceOf(typed).x + 10 * t, 1e-9) << i;
        }
        // The model time is that of the steps, the receptions their own:
        // the last one in the step before the stop's.
        EXPECT_LT(s.Tk1[50].value(), s.Tcur.value() - dt + 1e-9);
        EXPECT_GT(s.Tk1[50].value(), s.Tcur.value() - 2 * dt - 1e-9);
    }
}

// A source at rest sends each front at its emission time; a receiver driving
// through it registers f·(Vs + V)/Vs before and f·(Vs − V)/Vs after the pass.
TEST(EmissionFronts, AListenerDrivingThroughASourceAtRest)
{
    const test::Typed typed{300, 0, -30, 0, 0, 0, 0, 0, 331, 1, 1e-4, 10000};
    ExperimentState s = EmissionRun(typed);
    Host host;
    host.s = &s;
    host.stop = [](const ExperimentState& st) { return CompletePeriods(st) >= 14; };
    RunExperimentLoop(s, host);
    for (int i = 1; i <= 14; ++i) {
        const double expected = i <= 10 ? 361.0 / 331 : i >= 12 ? 301.0 / 331 : 0;
        if (expected != 0) {
            EXPECT_NEAR((s.T00 / (s.Tk1[i] - s.Tk1[i - 1])).value(), expected, 1e-12) << i;
        }
        EXPECT_NEAR((s.T00 / (s.Tk1[i] - s.Tk1[i - 1])).value(),
                    test::ExactRatio(ReceiverOf(typed), SourceOf(typed), 331, 1, i), 1e-12)
            << i;
    }
}

// Stopping, single steps and manual mode: a front that has arrived is
// received once, and the run waits for the next one.
TEST(EmissionFronts, AFrontIsReceivedOnceWhateverStopsTheRun)
{
    const test::Typed typed{86.60254, 50, 6, 0, 50, 0, 10, 0, 20, 5, 0.001};
    const auto exact = [&](int k) { return test::ExactReception(ReceiverOf(typed), SourceOf(typed), 20, 5, k); };

    // One step at a time across the first reception.
    {
        ExperimentState s = EmissionRun(typed);
        Host host;
        host.s = &s;
        while (s.PeriodNo == 1) {
            s.StopFlag = 1;
            ASSERT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
        }
        EXPECT_EQ(s.PeriodNo, 2);
        EXPECT_EQ(host.periodsShown, std::vector<int>{2});
        EXPECT_NEAR(s.Tk1[0].value(), exact(1), 1e-12);
    }
    // Manual mode asks at each reception and does not jump; No stops the run
    // with the period received.
    {
        ExperimentState s = EmissionRun(typed);
        Host host;
        host.s = &s;
        host.automatic = false;
        host.answers = {AnswerYes, AnswerYes};
        EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
        EXPECT_EQ(host.asked.size(), 3u);
        EXPECT_EQ(s.PeriodNo, 4);
        EXPECT_EQ(CompletePeriods(s), 2);
        EXPECT_NEAR(s.Tk1[2].value(), exact(3), 1e-12);
        EXPECT_LT(s.Tcur.value() - s.Tk1[2].value(), 0.001 + 1e-9);
        // Going on receives the next front, not this one again.
        host.automatic = true;
        host.stop = [](const ExperimentState& st) { return st.PeriodNo >= 5; };
        s.StopFlag = 0;
        RunExperimentLoop(s, host);
        EXPECT_EQ(host.periodsShown, (std::vector<int>{2, 3, 4, 5}));
        EXPECT_NEAR(s.Tk1[3].value(), exact(4), 1e-12);
    }
}

// All 100 periods: the run ends as a stop at the last one the records hold,
// with the report of periods 1 to 99 whole.
TEST(EmissionFronts, TheRecordsHoldOneHundredPeriods)
{
    const test::Typed typed{586.60254, 50, 6, 0, 50, 0, 10, 0, 20, 5, 0.01};
    ExperimentState s = EmissionRun(typed);
    Host host;
    host.s = &s;
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::LastPeriod);
    EXPECT_EQ(s.PeriodNo, 100);
    EXPECT_EQ(CompletePeriods(s), 99);
    EXPECT_TRUE(s.Fronts.empty());
    EXPECT_NEAR(s.Tk1[99].value(), test::ExactReception(ReceiverOf(typed), SourceOf(typed), 20, 5, 100), 1e-9);
    test::RecordingReport report;
    EXPECT_NO_THROW(AnalysePeriods(s, FormulaChoice{}, report));
    EXPECT_EQ(report.prints.size(), 100u);
    // Going on after it waits for nothing, and is no receiver outrunning its fronts.
    host.stop = [](const ExperimentState&) { return true; };
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
}

TEST(EmissionFronts, BodiesMustBeSlowerThanTheSignal)
{
    struct Case {
        double VX1, VY1, VX2, VY2;
        bool slower;
    };
    for (const Case& c : {Case{19.9, 0, -19.9, 0, true}, Case{0, 0, 12, 16, false}, Case{-20, 0, 0, 0, false},
                          Case{12, 15.9, 0, 0, true}}) {
        ExperimentState s;
        s.Vs = 20;
        s.VX = {0, c.VX1, c.VX2};
        s.VY = {0, c.VY1, c.VY2};
        EXPECT_EQ(BodiesSlowerThanSignal(s), c.slower) << c.VX1 << " " << c.VY1 << " " << c.VX2 << " " << c.VY2;
    }
}

}  // namespace
}  // namespace vexlo
