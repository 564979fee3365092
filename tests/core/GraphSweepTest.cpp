// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GraphFrame.h"
#include "core/GraphSweep.h"

#include "tests/support/Locale.h"
#include "tests/support/RecordingReport.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace vexlo {
namespace {

using test::RecordingReport;
using test::RecordingSurface;
using test::ScopedLocale;
using Formula = FormulaChoice::Formula;
using Aberration = FormulaChoice::Aberration;

// The boxes' start values as the sweep reads them, v0 as the start leaves it
// and the frame drawn with its start scale.
ExperimentState StartValues()
{
    ExperimentState s;
    SetConstants(s);
    s.Vs = 20;
    s.X[1] = 86.60254, s.Y[1] = 50, s.VX[1] = 6;
    s.X[2] = 50, s.Y[2] = 0, s.VX[2] = 10;
    s.GraphScale = 0.25;
    return s;
}

FormulaChoice Choose(Formula formula)
{
    FormulaChoice f;
    f.formula = formula;
    return f;
}

struct Sweep {
    ExperimentState s = StartValues();
    RecordingSurface picture;
    RecordingReport report;

    SweepOutcome run(const FormulaChoice& f, SweptQuantity swept, bool clear = false)
    {
        return SweepFormula(s, f, swept, picture, report, clear);
    }
    // The table's rows, without the header and its blank line.
    QStringList rows() const
    {
        EXPECT_EQ(report.prints.size(), 1u);
        if (report.prints.empty())
            return {};
        QStringList lines = report.prints.back().text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeLast(), QString());
        return lines.mid(2);
    }
    QStringList points() const { return picture.ops.filter(QStringLiteral("point ")); }
};

const QString SpeedHeader = QStringLiteral("     №                      VX(i)                   v1/v0  ");
const QString AngleHeader = QStringLiteral("     №                      Q(i)                    v1/v0  ");

TEST(GraphSweep, ReceiverSpeedFromTheFirstSampleBelowTheSignalSpeed)
{
    ScopedLocale locale("ru_RU");
    Sweep sweep;
    EXPECT_EQ(sweep.run(Choose(Formula::Lorentz2), SweptQuantity::ReceiverSpeed), SweepOutcome::Plotted);

    // Up to sample 1250 the receiver runs at -10 m/s or slower, the relative
    // speed at Vs or above: skipped. From 1251 on every sample is drawn.
    const QStringList points = sweep.points();
    ASSERT_EQ(points.size(), 5000 - 1251);
    // Formula (2), the line of sight along X: v1/v0 = (1 − VX1/Vs)/(1 − VX2/Vs).
    EXPECT_EQ(points.front(), "point -9.992 11.9968 rgb(0,220,0)");
    EXPECT_EQ(points.back(), "point 19.992 0.0032 rgb(0,220,0)");

    const QStringList rows = sweep.rows();
    ASSERT_EQ(rows.size(), 38);
    EXPECT_EQ(sweep.report.prints[0].y, 599.3);
    EXPECT_TRUE(sweep.report.prints[0].text.startsWith(SpeedHeader + QStringLiteral("\r\n\r\n")));
    EXPECT_EQ(rows[0], "  i= 1251      V(i)/Vs = -0,4996        v1(i)/v0 = 2,9992");
    EXPECT_EQ(rows[37], "  i= 4951      V(i)/Vs = 0,98039995        v1(i)/v0 = 0,0392");
    EXPECT_TRUE(sweep.report.clears.empty());

    // The last sample's values stay; the row counter and its interval too.
    EXPECT_DOUBLE_EQ(sweep.s.VX[1].value(), 4999.0 * 20 / 2500 - 20);
    EXPECT_EQ(sweep.s.NC0, 100);
    EXPECT_EQ(sweep.s.StepCount, (4999 - 1251) % 100 + 1);
    EXPECT_EQ(sweep.s.TextLine, sweep.report.prints[0].text);
}

TEST(GraphSweep, AngleSweepDrawsEverySample)
{
    ScopedLocale locale("ru_RU");
    Sweep sweep;
    sweep.run(Choose(Formula::Lorentz2), SweptQuantity::Angle, true);
    EXPECT_EQ(sweep.points().size(), 5000);
    EXPECT_EQ(sweep.points().front(), "point -20 5.6 rgb(0,220,0)");  // (1 − 6/20)/(1 − 10/20) = 1.4
    const QStringList rows = sweep.rows();
    ASSERT_EQ(rows.size(), 50);
    EXPECT_TRUE(sweep.report.prints[0].text.startsWith(AngleHeader));
    for (int r = 0; r < 50; ++r)
        EXPECT_TRUE(rows[r].startsWith(QStringLiteral("  i= %1        Q(i) = ").arg(r * 100))) << r;
    EXPECT_EQ(rows[25], "  i= 2500        Q(i) = 90        v1(i)/v0 = 0,999999");
    EXPECT_EQ(sweep.report.clears, std::vector<std::size_t>{0});
    EXPECT_DOUBLE_EQ(sweep.s.An[1].value(), 4999.0 * 90 / 2500);
}

TEST(GraphSweep, RetardedAngleStartsAtATenthOfADegreeAndShowsTheEmissionAngle)
{
    ScopedLocale locale("ru_RU");
    Sweep sweep;
    sweep.run(Choose(Formula::Retarded3), SweptQuantity::Angle);
    const QStringList points = sweep.points();
    ASSERT_EQ(points.size(), 5000);
    EXPECT_TRUE(points[0].startsWith(QStringLiteral("point %1 ").arg(RecordingSurface::n(20 * (0.1 / 90 - 1)))));
    EXPECT_TRUE(points[0].endsWith(QStringLiteral("rgb(0,0,150)")));
    // The receiver 50 m above the line the source moves on at Vs/2: at a right
    // angle now, the signal left where the source was 60° back.
    const QStringList rows = sweep.rows();
    EXPECT_EQ(rows[25], "  i= 2500        Q(i) = 60        v1(i)/v0 = 1,133333");
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("  i= 0        Q(i) = 0,05")));
    // The travel time of the last sample replaces T00, and the source stays
    // where it emitted: T00 back along X at 10 m/s from its place on the line of sight.
    const ExperimentState& s = sweep.s;
    const double alpha = 4999.0 * 90 / 2500;
    const double onSight = 86.60254 - 50 / std::tan(alpha * 3.14159265359 / 180);
    EXPECT_NEAR(s.X[2].value(), onSight - s.T00.value() * 10, 1e-6);
    EXPECT_NEAR(std::hypot(86.60254 - s.X[2].value(), 50), 20 * s.T00.value(), 1e-6);
    EXPECT_DOUBLE_EQ(s.An[1].value(), alpha);
    EXPECT_DOUBLE_EQ(s.Qn12[1].value(), alpha);
}

TEST(GraphSweep, WavelengthsGiveTheReciprocalRatio)
{
    ScopedLocale locale("C");
    for (SweptQuantity swept : {SweptQuantity::SourceSpeed, SweptQuantity::Angle}) {
        Sweep frequencies, wavelengths;
        FormulaChoice f = Choose(Formula::Lorentz2);
        frequencies.run(f, swept);
        f.wavelengths = true;
        wavelengths.run(f, swept);
        const QStringList a = frequencies.points(), b = wavelengths.points();
        ASSERT_EQ(a.size(), b.size());
        ASSERT_GT(a.size(), 1000);
        for (qsizetype i = 0; i < a.size(); i += 97) {
            const double ya = a[i].section(' ', 2, 2).toDouble(), yb = b[i].section(' ', 2, 2).toDouble();
            // The points are written with six digits each.
            EXPECT_NEAR(ya * 0.25 * yb * 0.25, 1.0, 3e-5) << a[i].toStdString() << " / " << b[i].toStdString();
        }
    }
}

TEST(GraphSweep, FailuresAndSkippedSamples)
{
    ScopedLocale locale("C");
    // Before any frame: the first computed sample fails, nothing drawn or printed.
    {
        Sweep sweep;
        sweep.s.GraphScale = 0;
        EXPECT_THROW(sweep.run(Choose(Formula::Lorentz2), SweptQuantity::ReceiverSpeed, true), CalcError);
        EXPECT_TRUE(sweep.points().isEmpty());
        EXPECT_TRUE(sweep.report.prints.empty());
        EXPECT_EQ(sweep.report.clears.size(), 1u);
        EXPECT_DOUBLE_EQ(sweep.s.VX[1].value(), 1251.0 * 20 / 2500 - 20);
    }
    {
        Sweep sweep;
        sweep.s.v0 = 0;
        EXPECT_THROW(sweep.run(Choose(Formula::Relativity44), SweptQuantity::Angle), CalcError);
        EXPECT_TRUE(sweep.points().isEmpty());
    }
    // A typed speed above Vs stops before anything; equal to Vs passes and
    // every sample is skipped.
    struct Case {
        double Vs, vx1, vx2;
        SweptQuantity swept;
        SweepOutcome outcome;
    };
    const Case cases[] = {
        {20, 20.5, 10, SweptQuantity::ReceiverSpeed, SweepOutcome::SpeedAboveSignal},
        {20, 6, -21, SweptQuantity::Angle, SweepOutcome::SpeedAboveSignal},
        {20, 6, 20, SweptQuantity::ReceiverSpeed, SweepOutcome::Plotted},
        {20, 6, -20, SweptQuantity::Angle, SweepOutcome::Plotted},
        {0, 0, 0, SweptQuantity::SourceSpeed, SweepOutcome::Plotted},
    };
    for (const Case& c : cases) {
        Sweep sweep;
        sweep.s.Vs = c.Vs, sweep.s.VX[1] = c.vx1, sweep.s.VX[2] = c.vx2;
        EXPECT_EQ(sweep.run(Choose(Formula::Lorentz2), c.swept, true), c.outcome) << c.vx1 << " " << c.vx2;
        EXPECT_TRUE(sweep.points().isEmpty());
        if (c.outcome == SweepOutcome::SpeedAboveSignal) {
            EXPECT_TRUE(sweep.report.clears.empty() && sweep.report.prints.empty());
        } else {
            EXPECT_TRUE(sweep.rows().isEmpty()) << c.vx1 << " " << c.vx2;
        }
    }
}

TEST(GraphSweep, FactorsKeptAboveTheirFloor)
{
    // At the last sample the relative speed falls short of Vs by 1e-11 m/s.
    Sweep sweep;
    sweep.s.VX[2] = -0.00799999999;
    sweep.run(Choose(Formula::Relativity44), SweptQuantity::ReceiverSpeed);
    EXPECT_EQ(sweep.s.G, Real(0.00001));
    EXPECT_GT(sweep.s.G1, Real(0.00001));
}

TEST(GraphSweep, VariantColoursInTheirOrder)
{
    struct Case {
        void (*adjust)(FormulaChoice&);
        SweptQuantity swept;
        std::vector<const char*> labels;
    };
    const Case cases[] = {
        {[](FormulaChoice& f) { f.formula = Formula::Relativity44; }, SweptQuantity::ReceiverSpeed, {"4-4"}},
        {[](FormulaChoice& f) { f.formula = Formula::Relativity44, f.variant42 = true; }, SweptQuantity::Angle,
         {"4-4", "4-2"}},
        {[](FormulaChoice& f) { f.formula = Formula::Relativity44, f.variant41 = f.variant43 = true; },
         SweptQuantity::Angle, {"4-4", "4-1", "4-3"}},
        {[](FormulaChoice& f) { f.formula = Formula::Retarded3; }, SweptQuantity::Angle, {"3"}},
        {[](FormulaChoice& f) { f.formula = Formula::Retarded3, f.aberration = Aberration::Exact; },
         SweptQuantity::SourceSpeed, {"3", "3-2"}},
        {[](FormulaChoice& f) { f.ives45 = true; }, SweptQuantity::ReceiverSpeed, {"2", "4-5"}},
        {[](FormulaChoice& f) { f.aberration = Aberration::Approximate; }, SweptQuantity::ReceiverSpeed, {"2"}},
        {[](FormulaChoice& f) { f.ives45 = true, f.aberration = Aberration::Approximate; }, SweptQuantity::Angle,
         {"2", "4-5", "2 как 3-2"}},
    };
    for (const Case& c : cases) {
        FormulaChoice f;
        c.adjust(f);
        std::vector<Colour> want;
        for (const char* label : c.labels)
            want.push_back(FormulaColour(QString::fromUtf8(label)));
        EXPECT_EQ(SampleColours(f, c.swept), want) << c.labels.back();
    }

    // Each sample drawn in every colour at one place, the last one showing.
    Sweep sweep;
    FormulaChoice f = Choose(Formula::Lorentz2);
    f.ives45 = true;
    f.aberration = Aberration::Exact;
    sweep.run(f, SweptQuantity::Angle);
    const QStringList points = sweep.points();
    ASSERT_EQ(points.size(), 3 * 5000);
    EXPECT_EQ(points[0].section(' ', 0, 2), points[2].section(' ', 0, 2));
    EXPECT_TRUE(points[2].endsWith(QStringLiteral("rgb(0,180,0)")));
}

// A curve's samples are computed again for its table rather than kept: from
// what the sweep read before its first sample they must come out as the
// drawn sweep gave them, to the last bit and up to the same failure,
// whatever the working values the state held before.
TEST(GraphSweep, SamplesComputedAgainFromTheStartAreThoseDrawn)
{
    struct Case {
        void (*adjust)(FormulaChoice&);
        SweptQuantity swept;
        double graphScale;
        bool endsEarly;  // an overflow of a point's y ends the sweep partway
    };
    const Case cases[] = {
        {[](FormulaChoice&) {}, SweptQuantity::ReceiverSpeed, 0.25, false},
        {[](FormulaChoice& f) { f.ives45 = true, f.aberration = Aberration::Exact, f.correctSourceFirst = true; },
         SweptQuantity::SourceSpeed, 0.25, false},
        {[](FormulaChoice& f) { f.formula = Formula::Retarded3, f.aberration = Aberration::Approximate; },
         SweptQuantity::Angle, 0.5, false},
        {[](FormulaChoice& f) {
             f.formula = Formula::Relativity44, f.variant42 = true, f.projectOnSight = true, f.wavelengths = true;
         },
         SweptQuantity::Angle, 0.25, false},
        {[](FormulaChoice&) {}, SweptQuantity::SourceSpeed, 1.5 / FLT_MAX, true},
    };
    for (const Case& c : cases) {
        FormulaChoice f;
        c.adjust(f);
        Sweep sweep;
        ExperimentState& s = sweep.s;
        s.v0 = 0.37, s.GraphScale = c.graphScale, s.Y[2] = -7, s.VY[1] = 0.5, s.VY[2] = 0.3;
        // Working values a sweep writes before it reads them.
        s.Q = 1.2, s.T00 = 9, s.V12 = 3, s.G = s.G1 = s.G2 = 0.7, s.v1calc = 5, s.An[1] = s.Qn1[1] = 33;
        const SweepStart start = SweepStartOf(s);
        std::vector<SweepSample> drawn;
        try {
            SweepFormula(s, f, c.swept, sweep.picture, sweep.report, false, &drawn);
        } catch (const CalcError&) {
        }
        const std::size_t n = drawn.size();
        EXPECT_TRUE(c.endsEarly ? n > 100 && n < 4900 : n > 3000) << n;
        EXPECT_EQ(SweepSamplesFrom(start, f, c.swept), drawn) << int(c.swept) << ' ' << c.graphScale;
    }
}

}  // namespace
}  // namespace vexlo
