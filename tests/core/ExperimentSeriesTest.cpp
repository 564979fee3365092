// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ExperimentSeries.h"
#include "core/SeriesGraph.h"
#include "core/SeriesTable.h"

#include "tests/support/DesignRun.h"
#include "tests/support/ExactArrival.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

using test::RecordingSurface;
using test::ScopedLocale;

constexpr int Lorentz2 = 0, Retarded3 = 1, Variant41 = 2, Variant42 = 3, Variant43 = 4, Relativity44 = 5, Ives45 = 6;

// The sound example in metres (Vs 331 m/s, T00 5 s, dt 1E-3 s) with the
// receiver at rest on the X axis 1125 m ahead of the source (0.68·Vs·T00):
// the signal stays within one period over periods 1..4 for source speeds from
// −0.16·Vs (moving away) to 0.32·Vs (coming closer, not yet passing).
struct SoundSetUp {
    ExperimentState s;
    RunInputs in;

    SoundSetUp()
    {
        SetConstants(s);
        s.v0 = 10000;
        in.Vs = 331, in.Scale = 50, in.T00 = 5, in.dt = 0.001, in.NC0 = 20;
        in.X[1] = 1625, in.X[2] = 500;
    }

    SeriesPoint at(double value, SweptQuantity varied = SweptQuantity::SourceSpeed, int lastPeriod = 3)
    {
        SeriesPlan plan;
        plan.varied = varied;
        plan.lastPeriod = lastPeriod;
        return MeasurePoint(s, in, plan, value, false, [] { return true; });
    }
};

// A period observed to within a step at either end: the ratio T00/dT is off
// by at most r·2dt/dT = 2·r²·dt/T00.
double StepError(double ratio) { return 2 * ratio * ratio * 0.001 / 5; }

TEST(SeriesPlan, ValuesRunFromTheFirstToTheLastInEqualSteps)
{
    struct Case {
        double from, to;
        int points;
        std::vector<double> values;
    } cases[] = {
        {-0.5, 0.5, 5, {-0.5, -0.25, 0, 0.25, 0.5}},
        {0, 180, 3, {0, 90, 180}},
        {1, -1, 2, {1, -1}},  // downwards
        {0.3, 0.3, 3, {0.3, 0.3, 0.3}},
    };
    for (const Case& c : cases) {
        SeriesPlan plan;
        plan.from = c.from, plan.to = c.to, plan.points = c.points;
        for (int k = 0; k < c.points; ++k)
            EXPECT_DOUBLE_EQ(SeriesValue(plan, k), c.values[std::size_t(k)]) << c.from << ".." << c.to << " #" << k;
    }
}

TEST(SeriesPlan, BoundsOfPointsAndPeriods)
{
    struct Case {
        int points, lastPeriod;
        double from, to;
        bool inBounds;
    } cases[] = {
        {2, 3, 0, 1, true},       {200, 98, 0, 1, true},     {1, 6, 0, 1, false},     {201, 6, 0, 1, false},
        {11, 2, 0, 1, false},     {11, 99, 0, 1, false},     {11, 6, -1e308, 1e308, false},
    };
    for (const Case& c : cases) {
        SeriesPlan plan;
        plan.points = c.points, plan.lastPeriod = c.lastPeriod, plan.from = c.from, plan.to = c.to;
        EXPECT_EQ(PlanInBounds(plan), c.inBounds) << c.points << " points to period " << c.lastPeriod;
    }
}

// A point starts as "Задать T00, с" then "Начать эксперимент" leave a run.
TEST(SeriesPoint, StartsTheRunAsTheTwoButtonsDo)
{
    const ExperimentState design = test::DesignRun();
    ExperimentState s;
    SetConstants(s);
    RunInputs in;
    in.Vs = 20, in.Scale = 5, in.dt = 0.001, in.NC0 = 20, in.T00 = 5;
    in.X[1] = 86.60254, in.Y[1] = 50, in.VX[1] = 6, in.X[2] = 50, in.VX[2] = 10;
    StartRun(s, in);

    for (const Real ExperimentState::*v : {&ExperimentState::R0, &ExperimentState::Nv0, &ExperimentState::G,
                                           &ExperimentState::G1, &ExperimentState::G2, &ExperimentState::V12})
        EXPECT_EQ(s.*v, design.*v);
    for (const PeriodArray ExperimentState::*a :
         {&ExperimentState::Tn1, &ExperimentState::Tn2, &ExperimentState::Xn1, &ExperimentState::Yn1,
          &ExperimentState::Xn2, &ExperimentState::Yn2, &ExperimentState::Qn1, &ExperimentState::Qn2,
          &ExperimentState::Qn12})
        for (int i = 0; i <= 100; ++i)
            EXPECT_EQ((s.*a)[i], (design.*a)[i]) << i;
    EXPECT_EQ(s.X, design.X);
    EXPECT_EQ(s.Y, design.Y);
    EXPECT_EQ(s.PeriodNo, 1);
    EXPECT_EQ(s.WarnArmed, 1);
}

TEST(SeriesPoint, VariesOneInput)
{
    ExperimentState s;
    SetConstants(s);
    RunInputs typed;
    typed.UnitFactor = 1000, typed.Vs = 20000;
    typed.X[1] = 3000, typed.Y[1] = 4000, typed.VX[1] = 6000, typed.X[2] = 1000, typed.Y[2] = -1000,
    typed.VX[2] = 8000;

    const RunInputs receiver = VariedInputs(s, typed, SweptQuantity::ReceiverSpeed, -0.25);
    EXPECT_EQ(receiver.VX[1], -5000);
    EXPECT_EQ(receiver.VX[2], 8000);
    const RunInputs source = VariedInputs(s, typed, SweptQuantity::SourceSpeed, 0.5);
    EXPECT_EQ(source.VX[2], 10000);
    EXPECT_EQ(source.VX[1], 6000);

    // On the circle through the typed place (radius sqrt(2000² + 5000²)), around the source.
    for (double angle : {0.0, 45.0, 135.0, 180.0, 300.0}) {
        const RunInputs r = VariedInputs(s, typed, SweptQuantity::Angle, angle);
        const double dx = (r.X[1] - r.X[2]).value(), dy = (r.Y[1] - r.Y[2]).value();
        EXPECT_NEAR(std::hypot(dx, dy), std::hypot(2000, 5000), 1e-9) << angle;
        double direction = std::atan2(dy, dx) * 180 / 3.14159265358979;
        if (direction < -1e-9)
            direction += 360;
        EXPECT_NEAR(direction, angle, 1e-9);
        EXPECT_EQ(r.X[2], 1000);
        EXPECT_EQ(r.VX, typed.VX);
    }
}

// The done-when of a series: the source's speed varied, the receiver at
// rest ahead of it; the experiment follows the classical formula (3) to
// within the step and stands off special relativity (4-4).
TEST(SeriesPoint, SourceApproachingOrLeavingAReceiverAtRestFollowsTheClassicalFormula)
{
    for (double f : {-0.15, -0.1, -0.05, 0.0, 0.05, 0.1, 0.2, 0.3}) {
        SoundSetUp setUp;
        const SeriesPoint p = setUp.at(f);
        ASSERT_EQ(p.outcome, PointOutcome::Measured) << f;
        EXPECT_EQ(p.periods, 2);
        const double classical = 1 / (1 - f), relativity = 1 + f;
        EXPECT_NEAR(p.mean, classical, StepError(classical)) << f;
        if (f != 0) {  // at rest both say 1
            EXPECT_GT(std::abs(p.mean - relativity), 5 * StepError(classical)) << f;
        }
        EXPECT_LE(p.spread, StepError(classical)) << f;
    }
}

TEST(SeriesPoint, ReceiverMovingTowardsOrAwayFromTheSource)
{
    struct Case {
        double source, receiver;  // in parts of Vs
    } cases[] = {{0.1, -0.2}, {0.1, -0.1}, {0.1, 0.1}, {0, -0.2}, {0, 0.1}};
    for (const Case& c : cases) {
        SoundSetUp setUp;
        setUp.in.VX[2] = Real(c.source) * setUp.in.Vs;
        const SeriesPoint p = setUp.at(c.receiver, SweptQuantity::ReceiverSpeed);
        ASSERT_EQ(p.outcome, PointOutcome::Measured) << c.source << " " << c.receiver;
        const double classical = (1 - c.receiver) / (1 - c.source);
        EXPECT_NEAR(p.mean, classical, StepError(classical)) << c.source << " " << c.receiver;
    }
}

// Periods 2..M of the design-time run: the mean and sample standard
// deviation of their observed ratios, period 1 left out.
TEST(SeriesPoint, AveragesPeriodsTwoToM)
{
    const ExperimentState run = test::DesignRunUntil([](const ExperimentState& s) { return s.PeriodNo > 7; });
    double sum = 0, squares = 0;
    for (int i = 2; i <= 6; ++i)
        sum += ObservedRatio(run, i).value();
    const double mean = sum / 5;
    for (int i = 2; i <= 6; ++i)
        squares += std::pow(ObservedRatio(run, i).value() - mean, 2);

    ExperimentState s;
    SetConstants(s);
    RunInputs in;
    in.Vs = 20, in.Scale = 5, in.dt = 0.001, in.NC0 = 20, in.T00 = 5;
    in.X[1] = 86.60254, in.Y[1] = 50, in.VX[1] = 6, in.X[2] = 50;
    SeriesPlan plan;
    plan.lastPeriod = 6;
    const SeriesPoint p = MeasurePoint(s, in, plan, 0.5, false, [] { return true; });
    ASSERT_EQ(p.outcome, PointOutcome::Measured);
    EXPECT_EQ(p.periods, 5);
    EXPECT_DOUBLE_EQ(p.mean, mean);
    EXPECT_DOUBLE_EQ(p.spread, std::sqrt(squares / 4));
    EXPECT_EQ(s.PeriodNo, 8);  // stopped once period 6 was complete
    EXPECT_GT(p.spread, 0.01);  // the line of sight turns as the source passes
}

TEST(SeriesPoint, FailingPoints)
{
    struct Case {
        const char* what;
        std::function<void(SoundSetUp&)> change;
        double value;
        PointOutcome outcome;
    } cases[] = {
        {"source faster than the signal", {}, 1.5, PointOutcome::Failed},
        {"source at the signal's speed: its first signal too far", {}, 1, PointOutcome::Propagation},
        {"relative speed above the signal", [](SoundSetUp& u) { u.in.VX[1] = -200; }, 0.5, PointOutcome::Failed},
        {"leaving too fast: the signal needs longer than T00", {}, -0.3, PointOutcome::Propagation},
        {"too far for the first signal", {}, 0.35, PointOutcome::Propagation},
        {"no transmitter frequency", [](SoundSetUp& u) { u.s.v0 = 0; }, 0.1, PointOutcome::Failed},
        {"no period", [](SoundSetUp& u) { u.in.T00 = 0; }, 0.1, PointOutcome::Failed},
        {"no signal speed", [](SoundSetUp& u) { u.in.Vs = 0; }, 0.1, PointOutcome::Failed},
    };
    for (const Case& c : cases) {
        SoundSetUp setUp;
        if (c.change)
            c.change(setUp);
        const SeriesPoint p = setUp.at(c.value);
        EXPECT_EQ(p.outcome, c.outcome) << c.what;
        EXPECT_EQ(p.periods, 0) << c.what;
    }
}

TEST(SeriesPoint, StoppedFromOutsideOrWithoutWindowsIsNoPoint)
{
    SoundSetUp setUp;
    SeriesPlan plan;
    int yields = 0;
    SeriesPoint p = MeasurePoint(setUp.s, setUp.in, plan, 0.1, false, [&] {
        if (++yields == 7000)  // within period 2: the main window closed
            setUp.s.StopFlag = 1;
        return true;
    });
    EXPECT_EQ(p.outcome, PointOutcome::Interrupted);
    p = MeasurePoint(setUp.s, setUp.in, plan, 0.1, false, [] { return false; });
    EXPECT_EQ(p.outcome, PointOutcome::Interrupted);
}

TEST(Series, GoesOnPastFailedPointsAndStopsWhenAsked)
{
    SoundSetUp setUp;
    SeriesPlan plan;
    plan.from = -0.5, plan.to = 0.5, plan.points = 21, plan.lastPeriod = 3;
    std::vector<double> seen;
    const std::vector<SeriesPoint> all = MeasureSeries(setUp.s, setUp.in, plan, {}, [] { return true; },
                                                       [&](const SeriesPoint& p) {
                                                           seen.push_back(p.value);
                                                           return true;
                                                       });
    ASSERT_EQ(all.size(), 21u);
    EXPECT_EQ(seen.size(), 21u);
    // Measured from -0.15 to 0.3; farther out the signal needs longer than a period.
    for (const SeriesPoint& p : all) {
        const bool within = p.value > -0.16 && p.value < 0.32;
        EXPECT_EQ(p.outcome, within ? PointOutcome::Measured : PointOutcome::Propagation) << p.value;
        EXPECT_NEAR(*p.byFamily[Retarded3], 1 / (1 - p.value), 1e-12);
    }
    EXPECT_EQ(FailedPoints(all), 11);

    // "Остановить": after the current point, the points done kept.
    const std::vector<SeriesPoint> stopped =
        MeasureSeries(setUp.s, setUp.in, plan, {}, [] { return true; }, [&](const SeriesPoint&) { return false; });
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].value, -0.5);

    // The main window closed within the fourth point: three points.
    int points = 0;
    const std::vector<SeriesPoint> closed = MeasureSeries(
        setUp.s, setUp.in, plan, {},
        [&] {
            if (points == 3)
                setUp.s.StopFlag = 1;
            return true;
        },
        [&](const SeriesPoint&) { return ++points, true; });
    EXPECT_EQ(closed.size(), 3u);
}

TEST(Series, FamiliesAlongTheLineOfSight)
{
    SoundSetUp setUp;
    FormulaChoice controls;
    controls.wavelengths = true;  // the families are frequency ratios all the same
    const double f = 0.4, G = std::sqrt(1 - f * f);
    const auto r = FamilyRatios(setUp.s, setUp.in, SweptQuantity::SourceSpeed, f, controls);
    const double expected[FormulaFamilyCount] = {1 / (1 - f), 1 / (1 - f), (1 + f) / G, G / (1 + f),
                                                 G / (1 - f), 1 + f,       G / (1 - f)};
    for (int k = 0; k < FormulaFamilyCount; ++k) {
        ASSERT_TRUE(r[k]) << FormulaFamilies()[k].label;
        EXPECT_NEAR(*r[k], expected[k], 1e-12) << FormulaFamilies()[k].label;
    }
    // At the signal's speed no formula has a value.
    for (const std::optional<double>& ratio : FamilyRatios(setUp.s, setUp.in, SweptQuantity::SourceSpeed, 1, controls))
        EXPECT_FALSE(ratio);
}

TEST(Series, FamiliesAcrossAngles)
{
    SoundSetUp setUp;
    setUp.in.VX[2] = 165.5;  // 0.5·Vs
    const auto r = FamilyRatios(setUp.s, setUp.in, SweptQuantity::Angle, 60, {});
    EXPECT_NEAR(*r[Lorentz2], 1 / (1 - 0.5 * 0.5), 1e-9);
    EXPECT_NEAR(*r[Relativity44], 1 + 0.5 * 0.5, 1e-9);
    // (3) takes its line of sight from where the source emits, and that is
    // the series' angle: the receiver is placed at 60° from the source at the
    // emission of period 2's start. Not retarded again from there.
    EXPECT_NEAR(*r[Retarded3], 1 / (1 - 0.5 * std::cos(60 * 3.14159265358979 / 180)), 1e-9);
    EXPECT_NEAR(*r[Ives45], *r[Lorentz2] * std::sqrt(0.75), 1e-9);

    // An angle and the same direction a turn on give the same (3); at 0° the
    // receiver is ahead on the line of motion, where (3) is 1/(1 − 0.5).
    const double sameDirections[][2] = {{0, 360}, {-90, 270}, {-300, 60}, {720, 360}};
    for (const auto& [angle, turnOn] : sameDirections) {
        const auto at = FamilyRatios(setUp.s, setUp.in, SweptQuantity::Angle, angle, {});
        const auto there = FamilyRatios(setUp.s, setUp.in, SweptQuantity::Angle, turnOn, {});
        ASSERT_TRUE(at[Retarded3] && there[Retarded3]) << angle;
        EXPECT_NEAR(*at[Retarded3], *there[Retarded3], 1e-5) << angle;
    }
    EXPECT_NEAR(*FamilyRatios(setUp.s, setUp.in, SweptQuantity::Angle, 0, {})[Retarded3], 2, 1e-5);
}

// With emission fronts a series measures wherever both bodies are slower
// than the signal. The sound example (Vs 331 m/s, T00 5 s, dt 1E-3 s, the
// receiver at 60 m/s, the source at 100 m/s) with the receiver 30 km ahead
// on the X axis: over periods 2..6 the one varied speed runs from −0.9 to
// 0.9 of Vs, the signals take up to 170 periods, and no point passes the
// other body. Along one line the classical ratio (c − vr)/(c − vs) is exact
// for every period.
TEST(SeriesWithEmissionFronts, EveryPointAtUpToNineTenthsOfTheSignalSpeed)
{
    for (SweptQuantity varied : {SweptQuantity::ReceiverSpeed, SweptQuantity::SourceSpeed}) {
        ExperimentState s;
        SetConstants(s);
        s.v0 = 10000;
        RunInputs in;
        in.Vs = 331, in.Scale = 50, in.T00 = 5, in.dt = 0.001, in.NC0 = 20;
        in.X[1] = 30000, in.VX[1] = 60, in.X[2] = 500, in.VX[2] = 100;
        SeriesPlan plan;
        plan.varied = varied, plan.from = -0.9, plan.to = 0.9, plan.points = 19, plan.emissionFronts = true;
        const std::vector<SeriesPoint> points =
            MeasureSeries(s, in, plan, {}, [] { return true; }, [](const SeriesPoint&) { return true; });
        ASSERT_EQ(points.size(), 19u);
        EXPECT_EQ(FailedPoints(points), 0);
        for (const SeriesPoint& p : points) {
            const double vr = varied == SweptQuantity::ReceiverSpeed ? p.value * 331 : 60;
            const double vs = varied == SweptQuantity::SourceSpeed ? p.value * 331 : 100;
            EXPECT_NEAR(p.mean, (331 - vr) / (331 - vs), 1e-6) << p.value;
            EXPECT_NEAR(p.mean, *p.byFamily[Retarded3], 1e-6) << p.value;
            EXPECT_LT(p.spread, 1e-9) << p.value;
        }
    }
}

// The series' dialog range on the example of the main window, and why its
// points fail one period at a time.
TEST(SeriesWithEmissionFronts, TheDefaultRangeOnTheDefaultExample)
{
    RunInputs in;
    in.Vs = 20, in.Scale = 5, in.dt = 0.001, in.NC0 = 20, in.T00 = 5;
    in.X[1] = 86.60254, in.Y[1] = 50, in.VX[1] = 6, in.X[2] = 50, in.VX[2] = 10;
    for (SweptQuantity varied : {SweptQuantity::ReceiverSpeed, SweptQuantity::SourceSpeed, SweptQuantity::Angle}) {
        for (bool emission : {false, true}) {
            ExperimentState s;
            SetConstants(s);
            SeriesPlan plan;
            plan.varied = varied, plan.emissionFronts = emission;
            if (varied == SweptQuantity::Angle)
                plan.from = 0, plan.to = 180;
            const std::vector<SeriesPoint> points =
                MeasureSeries(s, in, plan, {}, [] { return true; }, [](const SeriesPoint&) { return true; });
            ASSERT_EQ(points.size(), 11u);
            if (emission) {
                EXPECT_EQ(FailedPoints(points), 0) << int(varied);
            } else {
                EXPECT_GT(PointsEnded(points, PointOutcome::Propagation), 0) << int(varied);
                EXPECT_TRUE(SeriesFailureMessage(points).contains(QStringLiteral("«Фронты от излучения»")));
            }
        }
    }
}

// Across angles the receiver at rest, 3 km from the source at 30 m/s, which
// moves 90 m a period: the mean ratio lies where the exact receptions put
// it, and near (3) at the series' angle. The line of sight drifts from that
// angle over the periods averaged, so the mean sits about 1.4 spreads of
// its two periods from it; the retarded-again angle of the sweep, 1.4° off
// at 90°, would put (3) tens of spreads away.
TEST(SeriesWithEmissionFronts, AcrossAnglesTheRetardedFormulaAtTheSeriesAngle)
{
    ExperimentState s;
    SetConstants(s);
    RunInputs in;
    in.Vs = 331, in.Scale = 50, in.dt = 0.001, in.NC0 = 20, in.T00 = 3;
    in.X[1] = 3000, in.X[2] = 0, in.VX[2] = 30;
    SeriesPlan plan;
    plan.varied = SweptQuantity::Angle, plan.from = 0, plan.to = 180, plan.points = 7, plan.lastPeriod = 3;
    plan.emissionFronts = true;
    const std::vector<SeriesPoint> points =
        MeasureSeries(s, in, plan, {}, [] { return true; }, [](const SeriesPoint&) { return true; });
    ASSERT_EQ(FailedPoints(points), 0);
    for (const SeriesPoint& p : points) {
        const double a = p.value * 3.14159265358979 / 180;
        // The receiver placed at the angle from the source at T00.
        const test::Motion receiver{3000 * std::cos(a), 3000 * std::sin(a), 0, 0}, source{-90, 0, 30, 0};
        const double exact = (test::ExactRatio(receiver, source, 331, 3, 2) + test::ExactRatio(receiver, source, 331, 3, 3)) / 2;
        EXPECT_NEAR(p.mean, exact, 1e-9) << p.value;
        const double retarded = 1 / (1 - 30.0 / 331 * std::cos(a));
        EXPECT_NEAR(*p.byFamily[Retarded3], retarded, 1e-12) << p.value;
        EXPECT_LE(std::abs(p.mean - retarded), 2 * p.spread + 1e-12) << p.value;
    }
}

TEST(SeriesTable, TheEndMessageSaysWhyPointsFailed)
{
    const ScopedLocale ru("ru_RU");
    std::vector<SeriesPoint> points(6);
    const PointOutcome outcomes[] = {PointOutcome::Measured, PointOutcome::Propagation, PointOutcome::Propagation,
                                     PointOutcome::TooFast,  PointOutcome::Failed,      PointOutcome::Measured};
    for (std::size_t k = 0; k < points.size(); ++k)
        points[k].outcome = outcomes[k];
    EXPECT_EQ(SeriesFailureMessage(points).toStdString(),
              "Не рассчитано точек серии: 4 из 6\n"
              "сигнал шел дольше условного периода T00: 2; с «Фронты от излучения» такого ограничения нет\n"
              "источник или приемник не медленнее сигнала: 1\n"
              "ошибка решения (скорость выше Vs, деление на ноль, конец записей): 1");
    points[1].outcome = points[2].outcome = points[3].outcome = PointOutcome::Measured;
    EXPECT_EQ(SeriesFailureMessage(points).toStdString(),
              "Не рассчитано точек серии: 1 из 6\nошибка решения (скорость выше Vs, деление на ноль, конец записей): 1");
    points[4].outcome = PointOutcome::Measured;
    EXPECT_TRUE(SeriesFailureMessage(points).isEmpty());
}

std::vector<SeriesPoint> TwoPoints()
{
    SeriesPoint measured;
    measured.value = -0.25;
    measured.outcome = PointOutcome::Measured;
    measured.periods = 2;
    measured.mean = 0.7999360102;
    measured.spread = 0.0000905097;
    measured.byFamily = {0.8, 0.8, 0.7745966692414834, 0.7745966692414834, 0.7745966692414834, 0.75, std::nullopt};
    SeriesPoint failed;
    failed.value = -0.3;
    failed.outcome = PointOutcome::Propagation;
    failed.byFamily = measured.byFamily;
    return {measured, failed};
}

TEST(SeriesTable, FullPrecisionWithEmptyFieldsWhereNothingWasMeasured)
{
    SeriesPlan plan;
    const QStringList lines = SeriesTable(plan, TwoPoints()).text(CsvFormat{QLatin1Char(','), QLatin1Char('.')})
                                  .split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0].toStdString(), std::string("№,VX2/Vs,v/v0,разброс,периодов,(2),опыт-(2),(3),опыт-(3),(4-1),опыт-(4-1),"
                                       "(4-2),опыт-(4-2),(4-3),опыт-(4-3),(4-4),опыт-(4-4),(4-5),опыт-(4-5)"));
    EXPECT_EQ(lines[1].toStdString(), std::string("1,-0.25,0.7999360102,9.05097E-05,2,0.8,-6.398979999999721E-05,0.8,"
                                       "-6.398979999999721E-05,0.7745966692414834,0.025339340958516643,"
                                       "0.7745966692414834,0.025339340958516643,0.7745966692414834,"
                                       "0.025339340958516643,0.75,0.04993601020000005,,"));
    EXPECT_EQ(lines[2].toStdString(), std::string("2,-0.3,,,0,0.8,,0.8,,0.7745966692414834,,0.7745966692414834,,"
                                       "0.7745966692414834,,0.75,,,"));
    EXPECT_EQ(lines.size(), 4);
}

TEST(SeriesTable, ReportSaysWhyAndHowMany)
{
    const ScopedLocale ru("ru_RU");
    SeriesPlan plan;
    plan.points = 3, plan.lastPeriod = 3;
    const QStringList lines = SeriesReportText(plan, TwoPoints()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0].toStdString(), std::string("Серия опытов: VX2/Vs от -0,5 до 0,5, точек 3, периоды 2 - 3"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("  №    VX2/Vs    v/v0    разброс    периодов    (2)    опыт-(2)")))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2].toStdString(), std::string("  1    -0,25    0,799936    9E-05    2    0,8    -6,3E-05    0,8    -6,3E-05    "
                                       "0,774596    0,025339    0,774596    0,025339    0,774596    0,025339    0,75    "
                                       "0,049936    -    -"));
    EXPECT_EQ(lines[3].toStdString(), std::string("  2    -0,3    время сигнала больше T00    -    0    0,8    -    0,8    -    "
                                       "0,774596    -    0,774596    -    0,774596    -    0,75    -    -    -"));
    EXPECT_EQ(lines[4].toStdString(), std::string("не рассчитано точек: 1 из 2"));
    EXPECT_EQ(lines[5].toStdString(), std::string("серия остановлена: рассчитано точек 2 из 3"));
}

TEST(SeriesGraph, ThePointWithItsSpreadAboveAndBelow)
{
    ExperimentState s;
    SetConstants(s);
    s.GraphScale = 0.25;
    SeriesPoint p;
    p.value = 0.5, p.outcome = PointOutcome::Measured, p.mean = 2, p.spread = 0.25;
    RecordingSurface picture;
    DrawSeriesPoint(s, picture, SweptQuantity::ReceiverSpeed, p);
    EXPECT_EQ(picture.ops, QStringList({"line 10 7 10 9 rgb(1,0,0)", "line 9.8 7 10.2 7 rgb(1,0,0)",
                                        "line 9.8 9 10.2 9 rgb(1,0,0)", "circle 10 8 0.2 rgb(1,0,0)"}));

    picture.ops.clear();
    p.value = 135;  // degrees
    DrawSeriesPoint(s, picture, SweptQuantity::Angle, p);
    EXPECT_EQ(picture.ops.last(), QStringLiteral("circle 10 8 0.2 rgb(1,0,0)"));

    // A spread within the circle (0.16 of its 0.2 units): the circle alone.
    picture.ops.clear();
    p.spread = 0.04;
    DrawSeriesPoint(s, picture, SweptQuantity::Angle, p);
    EXPECT_EQ(picture.ops, QStringList({"circle 10 8 0.2 rgb(1,0,0)"}));

    picture.ops.clear();
    p.outcome = PointOutcome::Failed;
    DrawSeriesPoint(s, picture, SweptQuantity::Angle, p);
    EXPECT_TRUE(picture.ops.isEmpty());

    s.GraphScale = 0;  // the frame never drawn
    p.outcome = PointOutcome::Measured;
    EXPECT_THROW(DrawSeriesPoint(s, picture, SweptQuantity::Angle, p), CalcError);
}

}  // namespace
}  // namespace vexlo
