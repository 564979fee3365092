// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GraphFrame.h"
#include "core/GraphPoints.h"

#include "tests/support/Locale.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <map>

namespace vexlo {
namespace {

using test::RecordingSurface;
using test::ScopedLocale;

ExperimentState WithScale(double graphScale)
{
    ExperimentState s;
    SetConstants(s);
    s.GraphScale = graphScale;
    return s;
}

// How often each text is drawn at the left edge (ratio labels) and under the
// horizontal axis (speed or angle labels).
struct Labels {
    std::map<QString, int> left, bottom;
};

Labels LabelsOf(const QStringList& ops)
{
    Labels out;
    for (const QString& op : ops) {
        const QString text = op.section(QLatin1Char('"'), 1, 1);
        if (op.startsWith(QLatin1String("text -21 ")))
            ++out.left[text];
        else if (op.startsWith(QLatin1String("text ")) && op.section(QLatin1Char(' '), 2, 2) == QLatin1String("-0.3"))
            ++out.bottom[text];
    }
    return out;
}

// Each of `texts` drawn `times` times, nothing else.
std::map<QString, int> Each(const QStringList& texts, int times)
{
    std::map<QString, int> out;
    for (const QString& t : texts)
        out[t] = times;
    return out;
}

TEST(GraphFrame, GridLabelsAxesAndLegend)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s = WithScale(0);
    RecordingSurface picture;
    DrawGraphFrame(s, picture, 0.5, false);
    const QStringList& ops = picture.ops;

    EXPECT_EQ(s.GraphScale, Real(0.25));
    ASSERT_GE(ops.size(), 2);
    EXPECT_EQ(ops[0], "clear");
    EXPECT_EQ(ops[1], "scale -21 17 20 -1");
    // 21 passes over x, 10 over y, each with both grid lines and both labels.
    EXPECT_EQ(ops.filter(QStringLiteral("rgb(200,200,200)")).size(), 2 * 21 * 10);
    EXPECT_EQ(ops[2], "line -20 0 20 0 rgb(200,200,200)");
    EXPECT_EQ(ops[3], "line -20 0 -20 18 rgb(200,200,200)");
    EXPECT_EQ(ops[4], "text -21 0.5 \" 0\"");
    EXPECT_EQ(ops[5], "text -20.3 -0.3 \"-1\"");
    EXPECT_EQ(ops.filter(QStringLiteral("text -21 16.5 \" 4\"")).size(), 21);

    // The ratio labels 0 .. 4.5 once for every vertical grid line, the speeds
    // -1 .. 1 once for every horizontal one.
    QStringList ratios, speeds;
    for (int k = 0; k <= 9; ++k)
        ratios << QLatin1Char(' ') + QString::number(k * 0.5).replace('.', ',');
    for (int k = -10; k <= 10; ++k)
        speeds << (k < 0 ? QString() : QStringLiteral(" ")) + QString::number(k / 10.0).replace('.', ',');
    const Labels labels = LabelsOf(ops);
    EXPECT_EQ(labels.left, Each(ratios, 21));
    EXPECT_EQ(labels.bottom, Each(speeds, 10));

    // The axes over the grid, then each legend row: its segment and its label.
    const int axes = ops.indexOf("line 0 17 0 0 rgb(1,0,0)");
    ASSERT_GT(axes, 400);
    EXPECT_EQ(ops[axes + 1], "line -20 0 20 0 rgb(1,0,0)");
    EXPECT_EQ(ops.mid(axes + 2), (QStringList{
                                     "line -4 16.4 -2 16.4 rgb(255,0,0)", "text -1.5 16.8 \"4-1\"",
                                     "line -4 15.4 -2 15.4 rgb(200,0,0)", "text -1.5 15.8 \"4-2\"",
                                     "line -4 14.4 -2 14.4 rgb(1,0,0)", "text -1.5 14.8 \"4-3\"",
                                     "line -4 13.4 -2 13.4 rgb(255,0,200)", "text -1.5 13.8 \"4-4\"",
                                     "line 0 16.4 2 16.4 rgb(0,220,0)", "text 2.5 16.8 \"2\"",
                                     "line 0 15.4 2 15.4 rgb(0,255,0)", "text 2.5 15.8 \"4-5\"",
                                     "line 0 14.4 2 14.4 rgb(0,0,150)", "text 2.5 14.8 \"3\"",
                                     "line 0 13.4 2 13.4 rgb(0,0,255)", "text 2.5 13.8 \"3-2\"",
                                     "line 0 12.4 2 12.4 rgb(0,180,0)", "text 2.5 12.8 \"2 как 3-2\"",
                                 }));
    for (const LegendRow& row : FormulaLegend())
        EXPECT_EQ(FormulaColour(QString::fromUtf8(row.label)), row.colour) << row.label;
    EXPECT_THROW(FormulaColour(u"4-6"), std::invalid_argument);
}

// Pointing at a legend row, on its segment or its label, finds that row;
// between the rows and away from the legend, none.
TEST(GraphFrame, TheLegendRowUnderAPoint)
{
    const struct {
        double x, y;
        const char* label;  // null: none
    } cases[] = {
        {-3, 16.4, "4-1"},    {-1.2, 16.6, "4-1"},  {-0.1, 15.2, "4-2"}, {-4, 14.0, "4-3"},
        {-2, 13.4, "4-4"},    {0, 16.4, "2"},       {3, 15.5, "4-5"},    {2.6, 14.7, "3"},
        {1, 13.2, "3-2"},     {7.5, 12.6, "2 как 3-2"},
        {-4.1, 16.4, nullptr}, {8.1, 12.4, nullptr}, {1, 11.8, nullptr}, {-3, 12.4, nullptr},
        {10, 10, nullptr},    {-3, 16.95, nullptr},
    };
    for (const auto& c : cases) {
        const LegendRow* row = LegendRowAt(c.x, c.y);
        EXPECT_EQ(std::string(row ? row->label : ""), std::string(c.label ? c.label : "")) << c.x << " " << c.y;
    }
    // Each row names its formula.
    for (const LegendRow& row : FormulaLegend())
        EXPECT_NE(QString::fromUtf8(row.name).indexOf(QString::fromUtf8(row.label).section(QLatin1Char(' '), 0, 0)), -1)
            << row.label;
}

TEST(GraphFrame, AngleLabelsInDegrees)
{
    ScopedLocale locale("C");
    ExperimentState s = WithScale(0);
    RecordingSurface picture;
    DrawGraphFrame(s, picture, 2, true);
    EXPECT_EQ(s.GraphScale, Real(1));
    QStringList degrees, ratios;
    for (int k = 0; k <= 20; ++k)
        degrees << QStringLiteral(" %1").arg(k * 9);
    for (int k = 0; k <= 9; ++k)
        ratios << QStringLiteral(" %1").arg(2 * k);
    const Labels labels = LabelsOf(picture.ops);
    EXPECT_EQ(labels.left, Each(ratios, 21));
    EXPECT_EQ(labels.bottom, Each(degrees, 10));
}

TEST(GraphFrame, Coordinates)
{
    struct Case {
        Real got;
        double want;
    };
    const ExperimentState s = WithScale(0.25);
    const Case cases[] = {
        {GraphXFromSpeed(-1), -20}, {GraphXFromSpeed(0.5), 10},   {GraphXFromSpeed(1), 20},
        {GraphXFromAngle(0), -20},  {GraphXFromAngle(90), 0},     {GraphXFromAngle(180), 20},
        {GraphYFromRatio(s, 0), 0}, {GraphYFromRatio(s, 1), 4},   {GraphYFromRatio(s, 4.25), 17},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.got.value(), c.want);
    EXPECT_THROW(GraphYFromRatio(WithScale(0), 1), CalcError);  // the frame never drawn
}

TEST(GraphPoints, TypedPoint)
{
    struct Case {
        double X, Y;
        bool angles;
        const char* circle;
    };
    const Case cases[] = {
        {0.5, 1, false, "circle 10 4 0.2 rgb(1,0,0)"},
        {-1, 0.5, false, "circle -20 2 0.2 rgb(1,0,0)"},
        {135, 1, true, "circle 10 4 0.2 rgb(1,0,0)"},
        {0, 2, true, "circle -20 8 0.2 rgb(1,0,0)"},
    };
    for (const Case& c : cases) {
        ExperimentState s = WithScale(0.25);
        s.Aux1 = c.X, s.Aux2 = c.Y;
        RecordingSurface picture;
        MarkTypedPoint(s, picture, c.angles);
        EXPECT_EQ(picture.ops, QStringList{c.circle}) << c.X;
    }
    ExperimentState never = WithScale(0);
    RecordingSurface picture;
    EXPECT_THROW(MarkTypedPoint(never, picture, false), CalcError);
    EXPECT_TRUE(picture.ops.isEmpty());
}

TEST(GraphPoints, PressedPoint)
{
    struct Case {
        double graphScale;
        float x, y;
        bool angles;
        const char *X, *Y;  // null: not written
        bool found;
    };
    const Case cases[] = {
        {0.25, 10, 4, false, "0,5", "1", true},
        {0.25, 10, 4, true, "135", "1", true},
        {0.25, 3.3f, 2, false, "0,165", "0,5", true},  // x/20 in single precision, 7 digits
        {0, 10, 4, false, "0,5", "0", true},          // before any frame the ratio is 0
        {1e308, 10, 4, true, "0,5", nullptr, false},  // y·GraphScale overflows: the angle is not reached
    };
    for (const Case& c : cases) {
        ScopedLocale locale("ru_RU");
        const ExperimentState s = WithScale(c.graphScale);
        RecordingSurface picture;
        const PressedPoint p = MarkPressedPoint(s, picture, c.x, c.y, c.angles);
        EXPECT_EQ(picture.ops, QStringList{QStringLiteral("circle %1 %2 0.2 rgb(1,0,0)")
                                               .arg(RecordingSurface::n(c.x), RecordingSurface::n(c.y))});
        ASSERT_TRUE(p.X);
        EXPECT_EQ(p.X->toStdString(), c.X);
        EXPECT_EQ(p.Y.has_value(), c.Y != nullptr);
        if (c.Y && p.Y) {
            EXPECT_EQ(p.Y->toStdString(), c.Y);
        }
        EXPECT_EQ(p.found, c.found);
    }
}

// A series from −0,08 to 0,08 of Vs, its ratios 0,92 .. 1,09: the frame shows
// just that with a tenth to spare, so that its five points spread over the
// picture, with grid lines at round steps; the graph's coordinates are
// those of the whole frame.
TEST(GraphFrame, FittedToASeriesOfSmallSpeeds)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s = WithScale(0);
    RecordingSurface picture;
    const GraphWindow w = DrawFittedGraphFrame(s, picture, 0.5, false, {-0.08, 0.08, 0.92, 1.09});
    EXPECT_EQ(s.GraphScale, Real(0.25));
    const double across = 0.16, up = 0.17;
    EXPECT_NEAR(w.left.value(), 20 * (-0.08 - across / 10), 1e-12);
    EXPECT_NEAR(w.right.value(), 20 * (0.08 + across / 10), 1e-12);
    EXPECT_NEAR(w.bottom.value(), (0.92 - up / 10) / 0.25, 1e-12);
    EXPECT_NEAR(w.top.value(), (1.09 + up * 0.45) / 0.25, 1e-12);
    ASSERT_GE(picture.ops.size(), 2);
    EXPECT_EQ(picture.ops[0], "clear");
    EXPECT_EQ(picture.ops[1], QStringLiteral("scale %1 %2 %3 %4")
                                  .arg(RecordingSurface::n(w.left), RecordingSurface::n(w.top),
                                       RecordingSurface::n(w.right), RecordingSurface::n(w.bottom)));
    // The five values of the series: from the picture's tenth to its nine tenths.
    for (double v : {-0.08, -0.04, 0.0, 0.04, 0.08}) {
        const double at = (GraphXFromSpeed(v) - w.left).value() / (w.right - w.left).value();
        EXPECT_GE(at, 1.0 / 12 - 1e-9) << v;
        EXPECT_LE(at, 11.0 / 12 + 1e-9) << v;
    }
    // Grid lines across at every 0,02 of Vs and up at every 0,05 of the ratio,
    // each with its label; the speed axis at 0, no ratio axis (0 is far below).
    QStringList labels;
    for (const QString& op : picture.ops)
        if (op.startsWith(QLatin1String("text ")))
            labels << op.section(QLatin1Char('"'), 1, 1);
    for (const char* label : {"-0,08", "-0,06", "-0,04", "-0,02", " 0", " 0,02", " 0,04", " 0,06", " 0,08", " 0,95",
                              " 1", " 1,05", " 1,1", " 1,15"})
        EXPECT_EQ(labels.count(QString::fromUtf8(label)), 1) << label;
    EXPECT_EQ(labels.size(), 14 + int(FormulaLegend().size()));
    // The speed axis and the legend's black (4-3).
    EXPECT_EQ(picture.ops.filter(QStringLiteral("rgb(1,0,0)")).size(), 2);
    // Points on it as large as on the whole frame.
    const FrameUnits units = UnitsOf(w);
    EXPECT_NEAR(units.across.value(), (w.right - w.left).value() / 41, 1e-12);
    EXPECT_NEAR(units.up.value(), (w.top - w.bottom).value() / 18, 1e-12);
    EXPECT_THROW(DrawFittedGraphFrame(s, picture, 0.5, false, {0, 1, 1, HUGE_VAL}), CalcError);
}

}  // namespace
}  // namespace vexlo
