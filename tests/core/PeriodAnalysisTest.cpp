// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PeriodAnalysis.h"

#include "core/PolarAngle.h"
#include "tests/support/DesignRun.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vexlo {
namespace {

using test::RecordingReport;
using test::ScopedLocale;

const double DegPerRad = 180 / 3.14159265359;

const QString TableHeader =
    QStringLiteral("№ периода      угол       наблюдаемая частота     расчетная частота \r\n");

// A run as the stepping loop records it, with the line of sight between
// simultaneous positions. The receiver rests at (50, 120) above the track of
// the source, which moves along X at 10 m/s; Vs = 40 m/s, T00 = 5 s. The start
// of period i leaves x = 50·(i − 1) at t = 5·(i − 1) and travels 130, 120 and
// 130 m for i = 1, 2, 3. The scene is shifted down by 2/3 m so that the cut
// to six decimals shows. The run stopped at the reception of period 3.
ExperimentState ThreePeriodRun()
{
    ExperimentState s;
    SetConstants(s);
    s.Vs = 40;
    s.T00 = 5;
    s.v0 = 0.2;
    s.Nv0 = 1;
    s.VX[2] = 10;
    s.V[1] = 0;
    s.V[2] = 10;
    s.V12 = 10;
    s.G = sqrt(Real(1) - s.V12 * s.V12 / (s.Vs * s.Vs));
    s.G1 = 1;
    s.G2 = s.G;

    const Real shift = Real(-2) / Real(3);
    const Real QV1 = PolarAngleDeg(s, 0, 0);
    const Real QV2 = PolarAngleDeg(s, 10, 0);
    const Real QV12 = PolarAngleDeg(s, -10, 0);
    for (int i = 0; i <= 100; ++i) {
        s.Tn1[i] = s.T00 * i;
        s.Tn2[i] = i == 0 ? Real(0) : s.T00 * (i - 1);
        s.Xn1[i] = 50;
        s.Yn1[i] = Real(120) + shift;
        s.Xn2[i] = i == 0 ? Real(0) : s.VX[2] * s.Tn2[i];
        s.Yn2[i] = shift;
        s.Qn1[i] = QV1;
        s.Qn2[i] = QV2;
        s.Qn12[i] = QV12;
    }
    const double received[] = {3.25, 8, 13.25};
    for (int p = 1; p <= 3; ++p) {
        s.Tk1[p - 1] = received[p - 1];
        s.Xk1[p - 1] = 50;
        s.Yk1[p - 1] = Real(120) + shift;
        s.Xk2[p] = s.VX[2] * s.Tk1[p - 1];
        s.Yk2[p] = shift;
        s.An[p] = PolarAngleDeg(s, s.Xn1[p] - s.Xn2[p + 1], s.Yn1[p] - s.Yn2[p + 1]);
        s.Qn1[p] = s.An[p] - s.Qn1[p];
        s.Qn2[p] = s.An[p] - s.Qn2[p];
        s.Qn12[p] = s.Qn12[p] + s.An[p];
    }
    s.PeriodNo = 3;
    test::ReceivedInOrder(s, 3);
    return s;
}

// Formula (2) as the report applies it, in plain doubles.
double Lorentz(const ExperimentState& s, int k)
{
    return s.v0.value() * (1 - std::cos(s.Qn1[k].value() / DegPerRad) * s.V[1].value() / s.Vs.value()) /
           (1 - std::cos(s.Qn2[k].value() / DegPerRad) * s.V[2].value() / s.Vs.value());
}

TEST(PeriodAnalysis, NoCompletedPeriodPrintsOnlyTheTableHeader)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s = ThreePeriodRun();
    s.PeriodNo = 1;
    test::ReceivedInOrder(s, 1);
    RecordingReport report;
    AnalysePeriods(s, FormulaChoice{}, report);
    ASSERT_EQ(report.prints.size(), 1u);
    EXPECT_EQ(report.prints[0].y, 591);
    EXPECT_EQ(report.prints[0].text, TableHeader);
    EXPECT_TRUE(report.clears.empty());
    EXPECT_EQ(s.dT[1], Real(0));
}

TEST(PeriodAnalysis, BlocksOfTwoPeriodsAndTheTable)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s = ThreePeriodRun();
    RecordingReport report;
    AnalysePeriods(s, FormulaChoice{}, report);

    ASSERT_EQ(report.prints.size(), 3u);
    EXPECT_EQ(report.prints[0].y, 591);
    EXPECT_EQ(report.prints[1].y, 581);
    EXPECT_EQ(report.prints[2].y, 571);
    EXPECT_TRUE(report.prints[0].text.startsWith(
        QStringLiteral("             обрабатываем сигналы условного периода № 1\r\n")));

    // Line 4 shows the end of reception Tk1(2), as line 6 does; the
    // coordinates are cut, not rounded, to six decimals; the angles are whole.
    const QString block2 = QStringLiteral(
        "             обрабатываем сигналы условного периода № 2\r\n"
        " координаты и время источника и приемника для начала и конца\r\n"
        " Tn2(2) = 5        Xn2(2) = 50        Yn2(2) = -0,666666\r\n"
        " Tk2(2) = 13,25       Xk2(2) = 80         Yk2(2) = -0,666666\r\n"
        " Tk1(1) = 8        Xk1(1) = 50        Yk1(1) = 119,333333\r\n"
        " Tk1(2) = 13,25        Xk1(2) = 50        Yk1(2) = 119,333333\r\n"
        "\r\n"
        " угол луча зрения в начале приема условного периода = 112,619864948045\r\n"
        " отклонение скорости приемника Qn1(2) = 22,6198649480449\r\n"
        " отклонение скорости источника  Qn2(2) = 112,619864948045\r\n"
        "\r\n"
        " наблюдаемый условный период на приемнике и реальная частота \r\n"
        " dT= Tk1(2) - Tk1(1) = 5,25\r\n"
        " v(2) = Nv0/dT= 0,19047619047619\r\n"
        "\r\n"
        " расчетная реальная частота принимаемого сигнала  \r\n"
        " частота в начале условного периода v1n(2) = 0,182456140350869\r\n"
        " частота в конце условного периода   v1k(2) = 0,172406941426254\r\n"
        "                        v1(2) = (v1n(i) + v1k(i)) / 2  = 0,177431540888562\r\n"
        "\r\n");
    EXPECT_EQ(report.prints[1].text, block2);

    // The angle of period 2 is cut to 112,61, not rounded to 112,62.
    EXPECT_EQ(report.prints[2].text,
              TableHeader + QStringLiteral("   1         90         0,210526315789474        0,191228070175432\r\n"
                                           "   2         112,61         0,19047619047619        0,177431540888562\r\n"));

    EXPECT_EQ(s.dT[1], Real(4.75));
    EXPECT_EQ(s.dT[2], Real(5.25));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(s.v1n[i].value(), Lorentz(s, i)) << i;
        EXPECT_DOUBLE_EQ(s.v1k[i].value(), Lorentz(s, i + 1)) << i;
        EXPECT_DOUBLE_EQ(s.v1[i].value(), (Lorentz(s, i) + Lorentz(s, i + 1)) / 2) << i;
    }
    // Formula (2) agrees with what the receiver observed, up to the rounded
    // pi of the angle conversion.
    EXPECT_NEAR(s.v1n[2].value(), s.v1k[1].value(), 1e-15);
    EXPECT_NEAR(s.v1n[1].value(), 0.2, 1e-11);
}

TEST(PeriodAnalysis, DecimalPointInTheCLocale)
{
    ScopedLocale locale("C");
    ExperimentState s = ThreePeriodRun();
    RecordingReport report;
    AnalysePeriods(s, FormulaChoice{}, report);
    ASSERT_EQ(report.prints.size(), 3u);
    EXPECT_TRUE(report.prints[1].text.contains(QStringLiteral(" Yk1(1) = 119.333333\r\n")));
    EXPECT_TRUE(report.prints[2].text.endsWith(
        QStringLiteral("   2         112.61         0.19047619047619        0.177431540888562\r\n")));
}

// One completed period with different angles at its start and its end.
struct Config {
    double v0 = 0.2, V1 = 6, V2 = 10, V12 = 4, Vs = 20;
    double q1[3] = {0, 30, 50}, q2[3] = {0, 20, 40}, q12[3] = {0, 200, 230};

    double G() const { return std::max(std::sqrt(1 - V12 * V12 / (Vs * Vs)), 0.00001); }
    double G1() const { return std::sqrt(1 - V1 * V1 / (Vs * Vs)); }
    double G2() const { return std::sqrt(1 - V2 * V2 / (Vs * Vs)); }
    double c1(int k) const { return std::cos(q1[k] / DegPerRad); }
    double c2(int k) const { return std::cos(q2[k] / DegPerRad); }
    double c12(int k) const { return std::cos(q12[k] / DegPerRad); }

    double plain(int k) const { return v0 * (1 - c1(k) * V1 / Vs) / (1 - c2(k) * V2 / Vs); }
    double sr44(int k) const { return v0 * (1 - V12 * c12(k) / Vs); }
    double sr42(int k) const { return G() * v0 / (1 - V12 * c12(k) / Vs); }
    double sr43(int k) const { return G() * v0 / (1 + V12 * c12(k) / Vs); }

    ExperimentState state() const
    {
        ExperimentState s;
        SetConstants(s);
        s.v0 = v0;
        s.V[1] = V1;
        s.V[2] = V2;
        s.V12 = V12;
        s.Vs = Vs;
        s.G = G();
        s.G1 = G1();
        s.G2 = G2();
        s.Nv0 = 1;
        for (int k = 1; k <= 2; ++k) {
            s.Qn1[k] = q1[k];
            s.Qn2[k] = q2[k];
            s.Qn12[k] = q12[k];
        }
        s.Tk1[0] = 5;
        s.Tk1[1] = 10;
        s.PeriodNo = 2;
        test::ReceivedInOrder(s, 2);
        return s;
    }
};

Config WithRelativeSpeed(double V12, double Vs = 20)
{
    Config c;
    c.V12 = V12;
    c.Vs = Vs;
    c.V1 = 0;
    c.V2 = 0;
    return c;
}

TEST(PeriodAnalysis, TheoreticalFrequencyByFormulaChoice)
{
    using F = FormulaChoice::Formula;
    struct Case {
        const char* name;
        FormulaChoice choice;
        Config config;
        std::function<double(const Config&, int)> expected;
    };
    const Config base;
    const Config nearVs = WithRelativeSpeed(20 * (1 - 0.000005));
    const Config outsideGuard = WithRelativeSpeed(20 * (1 - 0.00002));
    const Config negativeVs = WithRelativeSpeed(20, -20);
    const Case cases[] = {
        {"(2)", {.formula = F::Lorentz2}, base, [](const Config& c, int k) { return c.plain(k); }},
        {"(3)", {.formula = F::Retarded3}, base, [](const Config& c, int k) { return c.plain(k); }},
        {"(2)+(4-5)", {.formula = F::Lorentz2, .ives45 = true}, base,
         [](const Config& c, int k) { return c.plain(k) * c.G2() / c.G1(); }},
        {"(3)+(4-5) takes no factor", {.formula = F::Retarded3, .ives45 = true}, base,
         [](const Config& c, int k) { return c.plain(k); }},
        {"(2) ignores the variants of (4-4)", {.formula = F::Lorentz2, .variant41 = true, .variant42 = true}, base,
         [](const Config& c, int k) { return c.plain(k); }},
        {"(4-4)", {.formula = F::Relativity44}, base, [](const Config& c, int k) { return c.sr44(k); }},
        {"(4-4) ignores (4-5)", {.formula = F::Relativity44, .ives45 = true}, base,
         [](const Config& c, int k) { return c.sr44(k); }},
        {"(4-4)+(4-1)", {.formula = F::Relativity44, .variant41 = true}, base,
         [](const Config& c, int k) { return c.sr44(k) / c.G(); }},
        {"(4-2)", {.formula = F::Relativity44, .variant42 = true}, base,
         [](const Config& c, int k) { return c.sr42(k); }},
        {"(4-3)", {.formula = F::Relativity44, .variant43 = true}, base,
         [](const Config& c, int k) { return c.sr43(k); }},
        {"(4-2) just outside its guard", {.formula = F::Relativity44, .variant42 = true}, outsideGuard,
         [](const Config& c, int k) { return c.sr42(k); }},
        {"(4-2) guarded: V12 at Vs keeps (4-4)", {.formula = F::Relativity44, .variant42 = true}, nearVs,
         [](const Config& c, int k) { return c.sr44(k); }},
        {"(4-2) guarded with (4-1): (4-4)/G",
         {.formula = F::Relativity44, .variant41 = true, .variant42 = true}, nearVs,
         [](const Config& c, int k) { return c.sr44(k) / c.G(); }},
        {"(4-3) guarded: V12/Vs at -1 keeps (4-4)", {.formula = F::Relativity44, .variant43 = true}, negativeVs,
         [](const Config& c, int k) { return c.sr44(k); }},
    };
    for (const Case& c : cases) {
        ExperimentState s = c.config.state();
        RecordingReport report;
        AnalysePeriods(s, c.choice, report);
        const double start = c.expected(c.config, 1);
        const double end = c.expected(c.config, 2);
        EXPECT_NE(start, end) << c.name;
        EXPECT_DOUBLE_EQ(s.v1n[1].value(), start) << c.name;
        EXPECT_DOUBLE_EQ(s.v1k[1].value(), end) << c.name;
        EXPECT_DOUBLE_EQ(s.v1[1].value(), (start + end) / 2) << c.name;
        EXPECT_EQ(report.prints.size(), 2u) << c.name;
    }
}

TEST(PeriodAnalysis, EqualReceptionTimesStopBeforeThatBlock)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s = ThreePeriodRun();
    s.Tk1[2] = s.Tk1[1];
    s.v1n[2] = 7;
    s.v1k[2] = 7;
    s.v1[2] = 7;
    RecordingReport report;
    EXPECT_THROW(AnalysePeriods(s, FormulaChoice{}, report), CalcError);

    ASSERT_EQ(report.prints.size(), 1u);  // period 1 only; no table
    EXPECT_EQ(report.prints[0].y, 591);
    EXPECT_DOUBLE_EQ(s.v1[1].value(), (Lorentz(s, 1) + Lorentz(s, 2)) / 2);
    EXPECT_EQ(s.dT[2], Real(0));
    EXPECT_EQ(s.v1n[2], Real(7));
    EXPECT_EQ(s.v1k[2], Real(7));
    EXPECT_EQ(s.v1[2], Real(7));
}

TEST(PeriodAnalysis, RunStoppedBetweenArrivalsReportsOnlyTheCompletePeriods)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s = ThreePeriodRun();
    // Stopped while the start of period 3 was still on its way: period 2 has
    // no end yet, and the values an earlier, longer run left for it do not show.
    s.Tk1[2] = 0;
    s.Xk1[2] = 0;
    s.Yk1[2] = 0;
    s.Xk2[3] = 0;
    s.Yk2[3] = 0;
    s.An[3] = 0;
    s.Qn1[3] = 90;
    s.Qn2[3] = 0;
    s.Qn12[3] = 180;
    test::ReceivedInOrder(s, 2);
    s.dT[2] = 4.75;
    s.v1[2] = 0.3;
    RecordingReport report;
    AnalysePeriods(s, FormulaChoice{}, report);

    ASSERT_EQ(report.prints.size(), 2u);  // the block of period 1 and the table
    EXPECT_TRUE(report.prints[0].text.contains(QStringLiteral(" dT= Tk1(1) - Tk1(0) = 4,75\r\n")));
    EXPECT_EQ(report.prints[1].y, 581);
    const QStringList rows = report.prints[1].text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 2);  // the header and period 1
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("   1         ")));
    EXPECT_FALSE(report.prints[1].text.contains(QStringLiteral("-0,125")));
    EXPECT_EQ(s.dT[2], Real(4.75));  // not worked out again: not read either
}

// What the projector's bar shows during a run: the last complete period with
// the same figures as its row of the report.
TEST(PeriodAnalysis, LastReceivedPeriodAsTheReportGivesIt)
{
    ExperimentState s = ThreePeriodRun();
    // During the run at period p the starts of 1 .. p − 1 have been received.
    const auto atPeriod = [&](int p) -> ExperimentState& {
        s.PeriodNo = p;
        test::ReceivedInOrder(s, p - 1);
        return s;
    };
    for (int p : {0, 1, 2})
        EXPECT_FALSE(LastReceivedPeriod(atPeriod(p), FormulaChoice{})) << p;
    for (int p : {3, 4}) {
        atPeriod(p);
        ExperimentState analysed = s;
        RecordingReport report;
        AnalysePeriods(analysed, FormulaChoice{}, report);
        const std::optional<ReceivedPeriod> last = LastReceivedPeriod(s, FormulaChoice{});
        ASSERT_TRUE(last) << p;
        EXPECT_EQ(last->period, p - 2);
        EXPECT_EQ(last->observed, analysed.Nv0 / analysed.dT[p - 2]);
        EXPECT_EQ(last->computed, analysed.v1[p - 2]);
    }
    EXPECT_DOUBLE_EQ(LastReceivedPeriod(atPeriod(3), FormulaChoice{})->observed.value(), 1 / 4.75);
    // Two equal reception times give no frequency.
    s.Tk1[1] = s.Tk1[0];
    EXPECT_FALSE(LastReceivedPeriod(s, FormulaChoice{}));
}

TEST(PeriodAnalysis, LastPeriodReachesBeyondTheArrays)
{
    using F = FormulaChoice::Formula;
    for (F formula : {F::Lorentz2, F::Relativity44}) {
        const Config config;
        ExperimentState s = config.state();
        for (int i = 0; i <= 100; ++i) {
            s.Tk1[i] = 5 * (i + 1);
            s.Qn1[i] = config.q1[1];
            s.Qn2[i] = config.q2[1];
            s.Qn12[i] = config.q12[1];
        }
        s.PeriodNo = 101;
        test::ReceivedInOrder(s, 101);
        RecordingReport report;
        EXPECT_THROW(AnalysePeriods(s, {.formula = formula}, report), CalcError);
        ASSERT_EQ(report.prints.size(), 99u);  // periods 1 to 99; neither period 100 nor the table
        EXPECT_EQ(report.prints.back().y, 591 - 10 * 98);
        EXPECT_EQ(s.dT[100], Real(5));
        EXPECT_EQ(s.v1[100], Real(0));
        EXPECT_NE(s.v1[99], Real(0));
    }
}

}  // namespace
}  // namespace vexlo
