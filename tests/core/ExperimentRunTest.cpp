// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ConventionalPeriod.h"
#include "core/ExperimentRun.h"
#include "core/ExperimentStart.h"
#include "core/PeriodAnalysis.h"
#include "tests/support/DesignRun.h"
#include "tests/support/ExactArrival.h"
#include "tests/support/RecordingReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <deque>
#include <functional>

namespace vexlo {
namespace {

// The window side of a run, scripted: answers from a queue (No when empty),
// and a hook at every yield standing for what a user does between steps.
struct FakeHost : RunHost {
    bool automatic = true;
    bool retarded = false;
    std::deque<int> answers;
    std::function<void(ExperimentState&)> atYield;
    ExperimentState* s = nullptr;

    long steps = 0, yields = 0, refreshes = 0;
    std::vector<int> periodsShown;
    std::vector<long> receptionSteps;
    std::vector<QString> asked;
    bool windowsOpen = true;

    bool autoMode() override { return automatic; }
    bool retardedLineOfSight() override { return retarded; }
    void showDistance(Real) override { ++steps; }
    void showPeriod(int p) override
    {
        periodsShown.push_back(p);
        receptionSteps.push_back(steps);
    }
    void refresh() override
    {
        ++refreshes;
        s->StepCount = 0;
    }
    int ask(const QString& title, const QString& text) override
    {
        asked.push_back(title + ": " + text);
        if (answers.empty())
            return 7;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    bool yield() override
    {
        ++yields;
        if (atYield)
            atYield(*s);
        return windowsOpen;
    }
};

// The design-time inputs after "Задать T00, с" and "Начать эксперимент".
struct Run : ::testing::Test {
    ExperimentState s;
    FakeHost host;

    void SetUp() override
    {
        SetConstants(s);
        host.s = &s;
        prepare(86.60254, 50, 6, 0, 50, 0, 10, 0);
    }

    void prepare(double x1, double y1, double vx1, double vy1, double x2, double y2, double vx2, double vy2,
                 double T00 = 5)
    {
        s.Vs = 20, s.Scale = 5, s.dt = 0.001, s.NC0 = 20;
        s.X[1] = x1, s.Y[1] = y1, s.VX[1] = vx1, s.VY[1] = vy1;
        s.X[2] = x2, s.Y[2] = y2, s.VX[2] = vx2, s.VY[2] = vy2;
        s.T00 = T00;
        PlaceSourceAtTimeZero(s);
        RecordFirstPeriod(s);
        CountTransmitterPeriods(s);
        s.X[1] = x1, s.Y[1] = y1, s.X[2] = x2, s.Y[2] = y2;  // read again by the start
        PrepareRun(s);
        ResetRunFlags(s);
        PlanPeriods(s);
    }

    void stopAtPeriod(int period)
    {
        host.atYield = [period](ExperimentState& st) {
            if (st.PeriodNo >= period)
                st.StopFlag = 1;
        };
    }
};

TEST_F(Run, FirstReceptionAtTheFiveThousandthStep)
{
    stopAtPeriod(2);
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
    ASSERT_FALSE(host.receptionSteps.empty());
    EXPECT_EQ(host.receptionSteps[0], 5000);
    EXPECT_NEAR(s.Tk1[0].value(), 5.0, 5000 * 5.0 * DBL_EPSILON);
    EXPECT_NEAR(s.Xk1[0].value(), 86.60254, 1e-9);
    EXPECT_NEAR(s.Yk1[0].value(), 50, 1e-12);
    EXPECT_NEAR(s.Xk2[1].value(), 50, 1e-9);
    EXPECT_EQ(s.PeriodNo, 2);
    EXPECT_EQ(host.periodsShown, std::vector<int>{2});
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(host.refreshes, host.steps / 20);
    // The simultaneous line of sight at time T00: source (50, 0) to receiver (86.6, 50).
    EXPECT_NEAR(s.An[1].value(), 53.79, 0.01);
    EXPECT_EQ(s.Qn1[1], s.An[1] - s.Qn1[100]);
    EXPECT_EQ(s.Qn12[1], s.Qn12[100] + s.An[1]);
    EXPECT_EQ(s.Qn12[100], Real(180));
}

TEST_F(Run, RetardedLineOfSightRunsFromTheEmissionPoint)
{
    host.retarded = true;
    stopAtPeriod(2);
    RunExperimentLoop(s, host);
    // From the source at time 0, (0, 0), to the receiver at (86.6, 50).
    EXPECT_NEAR(s.An[1].value(), 30.0, 1e-4);
}

TEST_F(Run, ManualModeJumpsToEachPeriodBoundaryAndAsks)
{
    host.automatic = false;
    host.answers = {AnswerYes, AnswerYes};  // then No
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
    EXPECT_EQ(host.asked.size(), 3u);
    EXPECT_EQ(host.asked[0], "Vexlo2: ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");
    // No leaves the period number, sets the stop flag and shows the number.
    EXPECT_EQ(s.PeriodNo, 3);
    EXPECT_EQ(s.StopFlag, 1);
    EXPECT_EQ(host.periodsShown, (std::vector<int>{2, 3, 3}));
    EXPECT_DOUBLE_EQ(s.Tcur.value(), 15);
    EXPECT_EQ(s.Tmark, s.Tcur);
    EXPECT_EQ(s.X[1], s.Xn1[3]);
    EXPECT_EQ(s.X[2], s.Xn2[4]);
}

TEST_F(Run, NoToThePropagationWarningEndsWithoutStopping)
{
    prepare(86.60254, 50, 6, 0, 50, 0, 10, 0, 4);  // the period is shorter than the propagation
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Declined);
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0], "Vexlo4: ПРОГРАММА РАБОТАЕТ НЕ КОРРЕКТНО\r\n"
                             "т.к. расчетный период сейчас меньше времени распространения сигнала\r\n"
                             "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");
    EXPECT_EQ(s.StopFlag, 0);
    EXPECT_EQ(s.WarnArmed, 1);
    const long first = host.steps;

    // Continuing asks again at once; Yes disarms the question for this run.
    host.answers = {AnswerYes};
    stopAtPeriod(3);
    RunExperimentLoop(s, host);
    EXPECT_EQ(host.asked.size(), 2u);
    EXPECT_GT(host.steps, first);
    EXPECT_EQ(s.WarnArmed, 0);
    EXPECT_EQ(s.PeriodNo, 3);
}

TEST_F(Run, SourceAtRestSendsEachFrontAtItsEmissionTime)
{
    // 50 m at 20 m/s takes 2500 steps; T00 is 5000 steps. In Auto mode each
    // front waits for its emission time: the last step held is the one before
    // it, as the source's own move holds a moving source's front, so a period
    // starts growing from Vs·dt two steps early. In manual mode the jump puts
    // the clock at each period's start, with nothing to hold.
    struct Case {
        bool automatic;
        std::vector<long> receptionSteps;
        double period;  // Tk1(2) − Tk1(1)
    };
    for (const Case& c : {Case{true, {2500, 7498, 12498}, 5.0}, Case{false, {2500, 5000, 7500}, 5.0}}) {
        SCOPED_TRACE(c.automatic ? "Auto" : "manual");
        host = FakeHost{};
        host.s = &s;
        host.automatic = c.automatic;
        host.answers = {AnswerYes, AnswerYes};
        prepare(50, 40, 0, 0, 10, 10, 0, 0);
        stopAtPeriod(4);
        RunExperimentLoop(s, host);
        ASSERT_GE(host.receptionSteps.size(), 3u);
        EXPECT_EQ(std::vector<long>(host.receptionSteps.begin(), host.receptionSteps.begin() + 3), c.receptionSteps);
        EXPECT_NEAR((s.Tk1[2] - s.Tk1[1]).value(), c.period, 1e-9);
        EXPECT_NEAR((s.Tk1[1] - s.Tk1[0]).value(), 5.0, 2 * 0.001 + 1e-9);
    }
}

TEST_F(Run, ReceiverApproachingASourceAtRestObservesTheClassicalPeriod)
{
    // Receiver at 2 m/s straight at the source: the classical period at the
    // receiver is T00/(1 + 2/20). Both modes observe it within two steps.
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "Auto" : "manual");
        host = FakeHost{};
        host.s = &s;
        host.automatic = automatic;
        host.answers.assign(6, AnswerYes);
        prepare(60, 0, -2, 0, 0, 0, 0, 0);
        stopAtPeriod(8);  // manual mode: No at the start of period 7
        RunExperimentLoop(s, host);
        ASSERT_EQ(host.periodsShown.size(), 7u);
        for (int i = 1; i <= 6; ++i)
            EXPECT_NEAR((s.Tk1[i] - s.Tk1[i - 1]).value(), 5 / 1.1, 2 * 0.001 + 1e-9) << "period " << i;
    }
}

TEST_F(Run, SourceMovingAlongYAloneIsGatedAlongY)
{
    // Source from (0, -50) upwards at 10 m/s, receiver at rest at (0, 40).
    // Period 1 travels 90 m (4.5 s); period 2 waits until the source is at
    // (0, 0) at 5 s, then travels 40 m: 7 s. Without the wait it would be 6.5 s.
    prepare(0, 40, 0, 0, 0, 0, 0, 10);
    stopAtPeriod(3);
    RunExperimentLoop(s, host);
    EXPECT_NEAR(s.Tk1[0].value(), 4.5, 0.0011);
    EXPECT_NEAR(s.Tk1[1].value(), 7.0, 0.0011);

    // Moving along X as well, the gate looks at X, which gets there at the same moment.
    prepare(0, 40, 0, 0, 0, 0, -0.001, 10);
    stopAtPeriod(3);
    RunExperimentLoop(s, host);
    EXPECT_NEAR(s.Tk1[1].value(), 7.0, 0.0021);  // tiny X steps round a step or two early
}

TEST_F(Run, OneStepWithTheStopFlagSet)
{
    for (int press = 1; press <= 3; ++press) {
        s.StopFlag = 1;  // "Сделать NC0 шагов"
        EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
        EXPECT_EQ(host.steps, press);
        EXPECT_EQ(host.yields, 0);
    }
    EXPECT_DOUBLE_EQ(s.Tcur.value(), 0.003);
}

TEST_F(Run, ReceptionWhileStoppedIsFollowedAgain)
{
    s.StopFlag = 1;
    for (int i = 0; i < 5000; ++i) {
        s.StopFlag = 1;
        RunExperimentLoop(s, host);
    }
    EXPECT_EQ(host.periodsShown, std::vector<int>{1});
    EXPECT_EQ(s.PeriodNo, 1);
    EXPECT_EQ(s.Radius, Real(0));
    EXPECT_NEAR(s.Tk1[0].value(), 5.0, 1e-9);
}

TEST_F(Run, RefreshOnlyWhenTheCountEqualsNC0)
{
    s.NC0 = 0;
    host.atYield = [](ExperimentState& st) {
        if (st.Tcur > 0.5)
            st.StopFlag = 1;
    };
    RunExperimentLoop(s, host);
    EXPECT_EQ(host.refreshes, 0);
    EXPECT_GT(s.StepCount, 500);
}

TEST_F(Run, NoWindowLeftEndsTheRun)
{
    host.windowsOpen = false;
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::WindowsClosed);
    EXPECT_EQ(host.steps, 1);
}

TEST_F(Run, TheLastPeriodTheRecordsHoldEndsTheRunAsAStop)
{
    // The start of period 100 is the last reception: it is recorded and the
    // run ends there, whatever the line of sight and the mode. The line of
    // sight at the same moment would need the source at the start of period
    // 101, so it is left out; the retarded one needs only period 100.
    struct Case {
        const char* name;
        bool retarded, automatic;
    };
    for (const Case& c : {Case{"simultaneous", false, true}, Case{"retarded", true, true},
                          Case{"manual", false, false}}) {
        SCOPED_TRACE(c.name);
        prepare(86.60254, 50, 6, 0, 50, 0, 10, 0);
        host = FakeHost{};
        host.s = &s;
        host.retarded = c.retarded;
        host.automatic = c.automatic;
        host.answers.assign(200, AnswerYes);  // the propagation warning, and each period in manual mode
        const Real startAngle = s.Qn1[100];
        EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::LastPeriod);
        EXPECT_EQ(s.PeriodNo, 100);
        EXPECT_EQ(s.StopFlag, 0);
        EXPECT_EQ(s.Tk1[99], s.Tcur);  // no jump after the last reception
        EXPECT_EQ(s.Xk2[100], s.X[2]);
        EXPECT_EQ(s.Radius, Real(0));
        EXPECT_EQ(host.periodsShown.size(), 100u);
        EXPECT_EQ(host.periodsShown.back(), 100);
        // No question at the last reception.
        const auto manualQuestions = std::count(host.asked.begin(), host.asked.end(), "Vexlo2: ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");
        EXPECT_EQ(manualQuestions, c.automatic ? 0 : 99);
        EXPECT_EQ(s.Qn1[100] == startAngle, !c.retarded);

        // The report of periods 1 to 99 is whole.
        test::RecordingReport report;
        EXPECT_NO_THROW(AnalysePeriods(s, FormulaChoice{}, report));
        EXPECT_EQ(report.prints.size(), 100u);
    }
}

// A front held at the source has not been emitted: a receiver passing close
// by the source cannot register it before its emission. Each complete period
// of a run past the pass lies near the exact value (to the step's
// resolution where the pass is a step away) and after the end of its own
// emission.
TEST(HeldFront, IsNotReceivedBeforeItsEmission)
{
    struct Case {
        const char* name;
        test::Typed typed;
        int stopAt;  // PeriodNo at which the run is stopped
        int precise;  // periods other than this one and the next within 0.1 %
    };
    const Case cases[] = {
        // The listener drives through a source at rest; it passes it at 11 s,
        // as the start of period 12 leaves.
        {"listener through a source at rest", {300, 0, -30, 0, 0, 0, 0, 0, 331, 1, 1e-4, 10000}, 15, 11},
        // The siren drives past a listener on the road, reaching it at 20 s,
        // as the start of period 11 leaves.
        {"siren through a listener on the road", {540, 0, 0, 0, 0, 0, 30, 0, 331, 2, 1e-4, 10000}, 21, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Typed& in = c.typed;
        const ExperimentState s = test::RunUntil(
            test::TypedRun(in), [&](const ExperimentState& st) { return st.PeriodNo >= c.stopAt; });
        ASSERT_EQ(CompletePeriods(s), c.stopAt - 2);
        const test::Motion receiver{in.X1 - in.T00 * in.VX1, in.Y1, in.VX1, 0};
        const test::Motion source{in.X2 - in.T00 * in.VX2, in.Y2, in.VX2, 0};
        for (int i = 1; i <= CompletePeriods(s); ++i) {
            const double exact = test::ExactRatio(receiver, source, in.Vs, in.T00, i);
            const double observed = (s.T00 / (s.Tk1[i] - s.Tk1[i - 1])).value();
            EXPECT_GT(observed, exact / 2) << "period " << i;
            EXPECT_LT(observed, exact * 2) << "period " << i;
            if (i != c.precise && i != c.precise + 1) {
                EXPECT_NEAR(observed, exact, exact * 1e-3) << "period " << i;
            }
            // Received after its emission, to the rounding that adding dt gathers.
            EXPECT_GE(s.Tk1[i].value(), (s.Tn2[i + 1] - s.dt / 2).value()) << "period " << i;
        }
    }
}

// A second run reports nothing of a first, longer one.
TEST(Report, ASecondShorterRunShowsNothingOfTheFirst)
{
    ExperimentState s = test::DesignRunThroughPeriod(6);
    test::RecordingReport first;
    AnalysePeriods(s, FormulaChoice{}, first);
    ASSERT_NE(s.v1[5], Real(0));

    PrepareRun(s);
    ResetRunFlags(s);
    PlanPeriods(s);
    s = test::RunUntil(s, [](const ExperimentState& st) { return st.PeriodNo >= 3; });
    EXPECT_EQ(CompletePeriods(s), 1);
    for (int i = 2; i <= 6; ++i) {
        EXPECT_EQ(s.dT[i], Real(0)) << i;
        EXPECT_EQ(s.v1[i], Real(0)) << i;
    }
    test::RecordingReport second;
    AnalysePeriods(s, FormulaChoice{}, second);
    ASSERT_EQ(second.prints.size(), 2u);  // period 1 and the table
    EXPECT_EQ(second.prints[1].text.count(QStringLiteral("\r\n")), 2);  // the header and period 1
}

TEST_F(Run, ZeroSignalSpeedFailsInTheFirstStep)
{
    s.Vs = 0;
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Failed);
    EXPECT_EQ(host.steps, 1);
}

TEST(RunStart, SpeedsFactorsAndAngles)
{
    ExperimentState s;
    SetConstants(s);
    s.Vs = 20, s.T00 = 5;
    s.VX[1] = 6, s.VX[2] = 10;
    PrepareRun(s);
    EXPECT_EQ(s.V12, Real(4));
    EXPECT_DOUBLE_EQ(s.G.value(), std::sqrt(1 - 16.0 / 400));
    EXPECT_DOUBLE_EQ(s.G1.value(), std::sqrt(1 - 36.0 / 400));
    EXPECT_EQ(s.Qn1[0], Real(0));
    EXPECT_EQ(s.Qn2[57], Real(0));
    EXPECT_EQ(s.Qn12[100], Real(180));
    EXPECT_EQ(s.SgnVX1, 1);

    // Both at rest: every angle is that of (0, 0).
    s.VX[1] = 0, s.VX[2] = 0;
    PrepareRun(s);
    EXPECT_EQ(s.Qn1[3], Real(90));
    EXPECT_EQ(s.Qn12[3], Real(90));

    // A relative speed of exactly Vs: the factor is floored; above Vs it fails.
    s.VX[1] = 10, s.VX[2] = -10;
    PrepareRun(s);
    EXPECT_EQ(s.G, Real(0.00001));
    s.VX[1] = 10.5;
    s.G = 7;
    EXPECT_THROW(PrepareRun(s), CalcError);
    EXPECT_EQ(s.G, Real(7));
}

TEST(RunStart, WithoutAPeriodEverythingIsPlannedAtTimeZero)
{
    ExperimentState s;
    SetConstants(s);
    s.Vs = 20;
    s.X[1] = 86.60254, s.Y[1] = 50, s.VX[1] = 6, s.X[2] = 50, s.VX[2] = 10;
    PrepareRun(s);
    ResetRunFlags(s);
    PlanPeriods(s);
    EXPECT_EQ(s.Tn1[50], Real(0));
    EXPECT_EQ(s.Xn2[50], Real(50));
    EXPECT_EQ(s.Xn1[50], Real(86.60254));
    EXPECT_EQ(s.PeriodNo, 1);
    EXPECT_EQ(s.WarnArmed, 1);
}

}  // namespace
}  // namespace vexlo
