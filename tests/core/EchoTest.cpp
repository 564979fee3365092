// SPDX-License-Identifier: GPL-3.0-or-later
// The echo of a moving reflector, checked against arrival times solved here
// by the quadratic, in long double and in the textbook's form, never against
// the program: the formulas as the limits of those times, and every moment
// an echo run records.

#include "core/EchoFormulas.h"
#include "core/EchoRecord.h"
#include "core/ExperimentRun.h"
#include "core/ExperimentSeries.h"
#include "core/ExperimentTable.h"
#include "core/PeriodAnalysis.h"
#include "tests/support/RecordingReport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>

namespace vexlo {
namespace {

using LD = long double;

// A body in uniform motion: its place at time 0 and its velocity.
struct Body {
    LD x, y, vx, vy;
    LD X(LD t) const { return x + vx * t; }
    LD Y(LD t) const { return y + vy * t; }
};

// When a front leaving (ex, ey) at te with speed c reaches `b`, slower than
// c: with D = b(te) − e, |D + v·τ| = c·τ gives (v² − c²)·τ² + 2·(D·v)·τ + D² = 0,
// whose a < 0 makes the larger root the one after the emission.
LD Arrival(LD ex, LD ey, LD te, const Body& b, LD c)
{
    const LD dx = b.X(te) - ex, dy = b.Y(te) - ey;
    const LD a = b.vx * b.vx + b.vy * b.vy - c * c;
    const LD bb = 2 * (dx * b.vx + dy * b.vy);
    const LD e = dx * dx + dy * dy;
    return te + (-bb - std::sqrt(bb * bb - 4 * a * e)) / (2 * a);
}

// The echo of what the source emits at te: reflected at `reflected`, received at `received`.
struct EchoTimes {
    LD reflected, received;
};

struct Scene {
    const char* name;
    LD c;
    Body source, reflector, receiver;

    EchoTimes at(LD te) const
    {
        const LD tr = Arrival(source.X(te), source.Y(te), te, reflector, c);
        return {tr, Arrival(reflector.X(tr), reflector.Y(tr), tr, receiver, c)};
    }
    // The path of the front emitted at te, as the program takes it.
    EchoPath path(LD te) const
    {
        const EchoTimes t = at(te);
        const auto unit = [](LD x0, LD y0, LD x1, LD y1) {
            const LD d = std::hypot(x1 - x0, y1 - y0);
            return PlanePoint{double((x1 - x0) / d), double((y1 - y0) / d)};
        };
        return {unit(source.X(te), source.Y(te), reflector.X(t.reflected), reflector.Y(t.reflected)),
                unit(reflector.X(t.reflected), reflector.Y(t.reflected), receiver.X(t.received),
                     receiver.Y(t.received))};
    }
    EchoMotion motion() const
    {
        return {{double(source.vx), double(source.vy)},
                {double(reflector.vx), double(reflector.vy)},
                {double(receiver.vx), double(receiver.vy)}};
    }
};

// The radar at rest and the reflector head on at 0,1 of the signal speed; a
// police radar and a car at 100 km/h; blood at 0,5 m/s crossing a probe's
// beam at 60°; a bat at 5 m/s and a moth at 1 m/s toward it; all three
// bodies moving, the receiver apart from the source.
const Scene Scenes[] = {
    {"head on", 20, {0, 0, 0, 0}, {210, 0, -2, 0}, {0, 0, 0, 0}},
    {"radar", 299792458, {0, 0, 0, 0}, {30, 0, -100 / 3.6L, 0}, {0, 0, 0, 0}},
    {"blood", 1540, {0, 0, 0, 0}, {0.0154L, -6e-6L, -0.25L, 0.4330127018922193L}, {0, 0, 0, 0}},
    {"bat", 343, {0, 0, 5, 0}, {3, 0, -1, 0}, {0, 0, 5, 0}},
    {"all moving", 20, {0, 0, 3, 1}, {60, 40, -4, -2}, {10, -20, -1, 5}},
};

// The ratio at the moment te emits, dte/dt, by central differences of the
// exact times t(te), over a step small enough for the limit.
LD Limit(const std::function<LD(LD)>& t, LD te, LD h) { return 2 * h / (t(te + h) - t(te - h)); }

TEST(Echo, FormulasAreTheLimitsOfTheExactArrivals)
{
    for (const Scene& sc : Scenes) {
        SCOPED_TRACE(sc.name);
        const LD T = sc.at(0).received;  // the time the first echo takes
        for (LD te : {0.0L, 0.37L * T}) {
            const LD h = 1e-6L * T;
            const LD reflector = Limit([&](LD t) { return sc.at(t).reflected; }, te, h);
            const LD echo = Limit([&](LD t) { return sc.at(t).received; }, te, h);
            const EchoPath path = sc.path(te);
            const double Vs = double(sc.c);
            EXPECT_NEAR(ReflectorRatio(Vs, sc.motion(), path.outgoing).value(), double(reflector), 1e-11);
            EXPECT_NEAR(EchoRatioClassical(Vs, sc.motion(), path).value(), double(echo), 1e-11);
        }
    }
}

// With source and receiver at rest in the medium the radar's formula is the
// medium's; a moving radar sees it to first order, its error falling at
// least as the square of the speeds (head on, as their cube). For light and a reflector head on the relativistic
// (1 + β)/(1 − β) is what the radar's own frame gives exactly.
TEST(Echo, TheRadarsFormulaAndTheRelativisticOne)
{
    for (const Scene& sc : Scenes) {
        SCOPED_TRACE(sc.name);
        const EchoPath path = sc.path(0);
        const double Vs = double(sc.c);
        const double classical = EchoRatioClassical(Vs, sc.motion(), path).value();
        const double lineOfSight = EchoRatioLineOfSight(Vs, sc.motion(), path).value();
        const bool radarAtRest = sc.source.vx == 0 && sc.source.vy == 0 && sc.receiver.vx == 0 && sc.receiver.vy == 0;
        if (radarAtRest)
            EXPECT_NEAR(lineOfSight, classical, 1e-14 * classical);
        else
            EXPECT_NE(lineOfSight, classical);
    }
    // The bat and the moth at speeds ten times smaller: the radar's error
    // falls a hundredfold at least.
    const auto error = [](LD k) {
        const Scene bat{"bat", 343, {0, 0, 5 * k, 0}, {3, 0, -1 * k, 0}, {0, 0, 5 * k, 0}};
        const EchoPath path = bat.path(0);
        return EchoRatioLineOfSight(343, bat.motion(), path).value() -
               EchoRatioClassical(343, bat.motion(), path).value();
    };
    EXPECT_NE(error(1), 0);
    EXPECT_LT(std::fabs(error(0.1L) / error(1)), 0.01);
    // Radar and car: the relativistic formula, as the exact echo.
    const Scene& radar = Scenes[1];
    EXPECT_NEAR(EchoRatioRelativistic(299792458, radar.motion(), radar.path(0)).value(),
                double(Limit([&](LD t) { return radar.at(t).received; }, 0, radar.at(0).received * 1e-6L)), 1e-12);
    // The textbook's numbers: a car at 100 km/h before a 24,125 GHz radar
    // beats at 2·v·f0/c, 4 470,7 Hz; blood at 0,5 m/s and 60° before a 5 MHz
    // probe in tissue at 1 540 m/s at 2·f0·v·cos θ/c, 1 623,4 Hz.
    EXPECT_NEAR(BeatFrequency(EchoRatioRelativistic(299792458, radar.motion(), radar.path(0)), 24.125e9).value(),
                2 * (100 / 3.6) * 24.125e9 / 299792458, 1e-3);
    EXPECT_NEAR(BeatFrequency(EchoRatioClassical(1540, Scenes[2].motion(), Scenes[2].path(0)), 5e6).value(),
                2 * 5e6 * 0.5 * 0.5 / 1540, 1623.4 * 2e-3);
}

// A window that stops the run once `last` periods are complete and answers
// the manual mode's question from a queue.
struct Host : RunHost {
    ExperimentState* s = nullptr;
    int last = 0;
    bool automatic = true;
    std::deque<int> answers;
    int asked = 0;

    bool autoMode() override { return automatic; }
    bool retardedLineOfSight() override { return false; }
    void showDistance(Real) override {}
    void showPeriod(int) override {}
    void refresh() override { s->StepCount = 0; }
    int ask(const QString&, const QString&) override
    {
        ++asked;
        const int a = answers.empty() ? AnswerNo : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return a;
    }
    bool yield() override
    {
        if (CompletePeriods(*s) >= last)
            s->StopFlag = 1;
        return true;
    }
};

// The scene as typed: every body at time T00.
RunInputs Typed(const Scene& sc, double T00, double dt, bool echo = true)
{
    RunInputs in;
    in.Vs = double(sc.c);
    in.Scale = 1;
    in.T00 = T00;
    in.dt = dt;
    in.NC0 = 20;
    in.Echo = echo;
    const auto put = [&](int i, const Body& b) {
        in.X[i] = double(b.X(T00)), in.Y[i] = double(b.Y(T00)), in.VX[i] = double(b.vx), in.VY[i] = double(b.vy);
    };
    put(1, sc.receiver);
    put(2, sc.source);
    put(3, sc.reflector);
    return in;
}

ExperimentState EchoRun(const Scene& sc, double T00, double dt, int periods, bool automatic = true)
{
    ExperimentState s;
    SetConstants(s);
    s.v0 = 1000;
    StartRun(s, Typed(sc, T00, dt));
    Host host;
    host.s = &s;
    host.last = periods;
    host.automatic = automatic;
    host.answers.assign(std::size_t(periods + 1), AnswerYes);
    EXPECT_EQ(RunExperimentLoop(s, host), RunEnding::Stopped);
    EXPECT_EQ(host.asked, automatic ? 0 : CompletePeriods(s) + 1);
    return s;
}

// Every moment the run records is the exact one, whatever the step and the mode.
TEST(Echo, TheRunRecordsBothMomentsOfEveryPeriod)
{
    struct Case {
        const Scene& scene;
        double T00, dt;
        bool automatic;
    };
    const Case cases[] = {
        {Scenes[0], 5, 0.001, true},  {Scenes[0], 5, 0.037, true},  {Scenes[0], 5, 0.01, false},
        {Scenes[3], 1e-3, 1e-5, true}, {Scenes[4], 5, 0.003, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene.name) + " dt " + std::to_string(c.dt));
        const ExperimentState s = EchoRun(c.scene, c.T00, c.dt, 8, c.automatic);
        ASSERT_GE(CompletePeriods(s), 8);
        for (int k = 1; k <= 9; ++k) {
            const EchoTimes t = c.scene.at(LD(k - 1) * c.T00);
            const double scale = double(t.received);
            EXPECT_NEAR(s.Tk3[k - 1].value(), double(t.reflected), 1e-13 * scale) << k;
            EXPECT_NEAR(s.Tk1[k - 1].value(), double(t.received), 1e-13 * scale) << k;
            EXPECT_NEAR(s.Xk3[k - 1].value(), double(c.scene.reflector.X(t.reflected)), 1e-12 * c.scene.c * scale);
            EXPECT_NEAR(s.Yk3[k - 1].value(), double(c.scene.reflector.Y(t.reflected)), 1e-12 * c.scene.c * scale);
        }
        for (int i = 1; i <= 8; ++i) {
            const LD T = c.T00;
            const EchoTimes a = c.scene.at((i - 1) * T), b = c.scene.at(i * T);
            EXPECT_NEAR(EchoObservedRatio(s, i).value(), double(T / (b.received - a.received)), 1e-9) << i;
            EXPECT_NEAR(ReflectorObservedRatio(s, i).value(), double(T / (b.reflected - a.reflected)), 1e-9) << i;
        }
    }
}

// The radar at rest and the reflector head on at 0,1·Vs: every period's echo
// comes back at (1 + 0,1)/(1 − 0,1), and the reflector receives 1,1.
TEST(Echo, AReflectorHeadOnAtATenthOfTheSignalSpeed)
{
    const ExperimentState s = EchoRun(Scenes[0], 5, 0.001, 12);
    for (int i = 1; i <= CompletePeriods(s); ++i) {
        EXPECT_NEAR(EchoObservedRatio(s, i).value(), 1.1 / 0.9, 1e-9) << i;
        EXPECT_NEAR(ReflectorObservedRatio(s, i).value(), 1.1, 1e-9) << i;
        const EchoFormulaRatios f = EchoFormulasOfPeriod(s, i);
        for (Real r : {f.classical, f.lineOfSight})
            EXPECT_NEAR(r.value(), 1.1 / 0.9, 1e-12) << i;
        EXPECT_NEAR(f.reflector.value(), 1.1, 1e-12) << i;
    }
    const std::optional<EchoPeriod> last = LastEchoPeriod(s);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->period, CompletePeriods(s));
    EXPECT_NEAR(last->beat.value(), 1000 * (1.1 / 0.9 - 1), 1e-9);
}

// The reflector off: its boxes play no part, and the run, its report and its
// table are those of emission fronts alone.
TEST(Echo, WithTheReflectorOffNothingOfItRemains)
{
    const RunInputs on = Typed(Scenes[4], 5, 0.01);
    RunInputs off = on;
    off.Echo = 0;
    RunInputs none = off;
    none.X[3] = none.Y[3] = none.VX[3] = none.VY[3] = 0;
    const auto run = [](const RunInputs& in) {
        ExperimentState s;
        SetConstants(s);
        s.EmissionFronts = 1;
        StartRun(s, in);
        Host host;
        host.s = &s;
        host.last = 6;
        RunExperimentLoop(s, host);
        return s;
    };
    const ExperimentState withBoxes = run(off), without = run(none), echo = run(on);
    EXPECT_EQ(LastEchoPeriod(withBoxes), std::nullopt);
    for (int k = 0; k <= 7; ++k)
        EXPECT_EQ(withBoxes.Tk1[k], without.Tk1[k]) << k;
    const auto report = [](ExperimentState s) {
        test::RecordingReport r;
        AnalysePeriods(s, FormulaChoice{}, r);
        return r.prints.back().text;
    };
    EXPECT_EQ(report(withBoxes), report(without));
    EXPECT_FALSE(report(without).contains(QStringLiteral("Tk3")));
    EXPECT_EQ(ExperimentTable(withBoxes, FormulaChoice{}).header().size(), 12);
    // The echo's report lists a row a complete period after the summary, its
    // table five columns more: the moment and place of each reflection, the
    // reflector's frequency and the beat.
    const QStringList lines = report(echo).split(QStringLiteral("\r\n"));
    const qsizetype heading = lines.indexOf(QRegularExpression(QStringLiteral("^№ периода   Tk3.*")));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(lines.size() - 1 - (heading + 1), CompletePeriods(echo));  // the text ends in a line break
    const CsvTable table = ExperimentTable(echo, FormulaChoice{});
    ASSERT_EQ(table.header().size(), 17);
    EXPECT_EQ(*table.rows()[2][12], echo.Tk3[2].value());
    EXPECT_NEAR(*table.rows()[2][15], (ReflectorObservedRatio(echo, 3) * echo.v0).value(), 1e-9);
}

}  // namespace
}  // namespace vexlo
