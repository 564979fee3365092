// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ExperimentRun.h"
#include "core/ExperimentalPoints.h"

#include "tests/support/DesignRun.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingReport.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

using test::RecordingReport;
using test::RecordingSurface;
using test::ScopedLocale;

// The design-time run, stopped once periods 1 to `period` are complete.
ExperimentState RunUntil(int period)
{
    ExperimentState s = test::DesignRunThroughPeriod(period);
    s.GraphScale = 0.25;
    return s;
}

// The direction from the source to the receiver, in degrees 0..360.
double Direction(double dx, double dy)
{
    const double a = std::atan2(dy, dx) * 180 / 3.14159265358979;
    return a < 0 ? a + 360 : a;
}

struct Circle {
    double x, y;
};
Circle CircleAt(const QString& op)
{
    return {op.section(' ', 1, 1).toDouble(), op.section(' ', 2, 2).toDouble()};
}

TEST(ExperimentalPoints, CompletePeriodsAtTheirMeanAngle)
{
    ScopedLocale locale("C");
    // Stopped with the start of period 4 received and that of period 5 on
    // its way: periods 1 to 3 are complete, period 4 has no end yet.
    ExperimentState s = RunUntil(3);
    ASSERT_EQ(s.PeriodNo, 5);
    ASSERT_EQ(CompletePeriods(s), 3);
    RecordingSurface picture;
    RecordingReport report;
    PlotExperimentalPoints(s, picture, report, true);

    ASSERT_EQ(picture.ops.size(), 3);
    ASSERT_EQ(report.prints.size(), 1u);
    EXPECT_EQ(report.prints[0].y, 599.3);
    EXPECT_TRUE(report.clears.empty());
    QStringList rows = report.prints[0].text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(rows.takeLast(), QString());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(s.PeriodNo, 21);

    for (int N = 1; N <= 3; ++N) {
        const double a1 = Direction((s.Xn1[N] - s.Xn2[N + 1]).value(), (s.Yn1[N] - s.Yn2[N + 1]).value());
        const double a2 = Direction((s.Xn1[N + 1] - s.Xn2[N + 2]).value(), (s.Yn1[N + 1] - s.Yn2[N + 2]).value());
        const double dT = (s.Tk1[N] - s.Tk1[N - 1]).value();
        const double ratio = s.Nv0.value() / dT / s.v0.value();
        const Circle c = CircleAt(picture.ops[N - 1]);
        EXPECT_NEAR(c.x, 20 * ((a1 + a2) / 2 / 90 - 1), 1e-4) << N;
        EXPECT_NEAR(c.y, ratio / 0.25, 1e-4) << N;
        EXPECT_TRUE(picture.ops[N - 1].endsWith(QStringLiteral(" 0.2 rgb(1,0,0)")));
        EXPECT_EQ(s.dT[N].value(), dT) << N;

        const QString& row = rows[N - 1];
        EXPECT_TRUE(row.startsWith(QStringLiteral("N= %1    An = ").arg(N))) << row.toStdString();
        const QStringList parts = row.split(QStringLiteral("    "));
        ASSERT_EQ(parts.size(), 5);
        EXPECT_NEAR(parts[1].section(' ', 2).toDouble(), s.An[N].value(), 0.01);
        EXPECT_NEAR(parts[2].section(' ', 2).toDouble(), (a1 + a2) / 2, 0.01);
        EXPECT_NEAR(parts[3].section(' ', 2).toDouble(), dT, 0.01);
        EXPECT_NEAR(parts[4].section(' ', 2).toDouble(), ratio, 0.01);
    }
    // Period 4, whose end is still on its way, is neither drawn nor tabled.
    EXPECT_EQ(s.dT[4], Real(0));
    EXPECT_EQ(s.TextLine, report.prints[0].text);
}

TEST(ExperimentalPoints, NothingReceivedYet)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s;
    SetConstants(s);
    s.GraphScale = 0.25;
    s.Nv0 = 0.05;
    RecordingSurface picture;
    RecordingReport report;
    PlotExperimentalPoints(s, picture, report, true);
    EXPECT_TRUE(picture.ops.isEmpty());
    ASSERT_EQ(report.prints.size(), 1u);
    EXPECT_EQ(report.prints[0].text, QString());
    EXPECT_EQ(s.PeriodNo, 21);
}

TEST(ExperimentalPoints, FailingPointEndsThePlot)
{
    struct Case {
        const char* what;
        void (*spoil)(ExperimentState&);
        int drawn;
    };
    const Case cases[] = {
        {"two equal reception times", [](ExperimentState& s) { s.Tk1[2] = s.Tk1[1]; }, 1},
        {"v0 of 0", [](ExperimentState& s) { s.v0 = 0; }, 0},
        {"no frame", [](ExperimentState& s) { s.GraphScale = 0; }, 0},
    };
    for (const Case& c : cases) {
        ExperimentState s = RunUntil(3);
        c.spoil(s);
        RecordingSurface picture;
        RecordingReport report;
        EXPECT_THROW(PlotExperimentalPoints(s, picture, report, true), CalcError) << c.what;
        EXPECT_EQ(picture.ops.size(), c.drawn) << c.what;
        EXPECT_EQ(s.PeriodNo, c.drawn + 1) << c.what;
        EXPECT_TRUE(report.prints.empty()) << c.what;
    }
}

}  // namespace
}  // namespace vexlo
