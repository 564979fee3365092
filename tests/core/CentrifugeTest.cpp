// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Centrifuge.h"
#include "core/GraphTables.h"
#include "tests/support/CentrifugeStart.h"

#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vexlo {
namespace {

using test::RecordingSurface;

constexpr double LightSpeed = 299792500;

struct Point {
    double x, y;
    std::string colour;
};

// The points a recording holds, in the order drawn.
std::vector<Point> Points(const RecordingSurface& surface)
{
    std::vector<Point> out;
    for (const QString& op : surface.ops) {
        const QStringList w = op.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("point"))
            out.push_back({w[1].toDouble(), w[2].toDouble(), w[3].toStdString()});
    }
    return out;
}

TEST(CentrifugeFrame, StartValuesGiveATwentyUnitSquareOf523Pixels)
{
    const CentrifugeValues v = test::CentrifugeStartValues();
    EXPECT_EQ(v.W, Real(20));
    EXPECT_EQ(v.H, Real(20));
    EXPECT_EQ(FramePictureSize(v.W, v.H), QSize(523, 523));

    RecordingSurface surface;
    DrawCentrifugeFrame(surface, v.W, v.H);
    ASSERT_FALSE(surface.ops.empty());
    EXPECT_EQ(surface.ops.front(), "scale -1 10 20 -11");
    EXPECT_EQ(surface.ops.back(), "line 0 0 20 0 rgb(100,100,100)");

    // Each grid line and index label once: columns -1..19 across the frame's
    // height, rows -11..10 across its width.
    std::set<int> columns, rows, columnLabels, rowLabels;
    for (const QString& op : surface.ops) {
        const QStringList w = op.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("line") && w.last() == QLatin1String("rgb(200,200,200)")) {
            if (w[2] == QLatin1String("-10") && w[4] == QLatin1String("10") && w[1] == w[3])
                EXPECT_TRUE(columns.insert(w[1].toInt()).second) << op.toStdString();
            else if (w[1] == QLatin1String("0") && w[3] == QLatin1String("20") && w[2] == w[4])
                EXPECT_TRUE(rows.insert(w[2].toInt()).second) << op.toStdString();
            else
                ADD_FAILURE() << op.toStdString();
        } else if (w[0] == QLatin1String("text")) {
            const int label = op.section(QLatin1Char('"'), 1, 1).trimmed().toInt();
            if (w[1] == QLatin1String("-1")) {
                EXPECT_FLOAT_EQ(w[2].toFloat(), float(label + 0.5)) << op.toStdString();
                rowLabels.insert(label);
            } else {
                EXPECT_EQ(w[2], QLatin1String("-10.5")) << op.toStdString();
                EXPECT_FLOAT_EQ(w[1].toFloat(), float(label - 0.35)) << op.toStdString();
                columnLabels.insert(label);
            }
        }
    }
    std::set<int> expectedColumns, expectedRows;
    for (int i = -1; i <= 19; ++i)
        expectedColumns.insert(i);
    for (int j = -11; j <= 10; ++j)
        expectedRows.insert(j);
    EXPECT_EQ(columns, expectedColumns);
    EXPECT_EQ(columnLabels, expectedColumns);
    EXPECT_EQ(rows, expectedRows);
    EXPECT_EQ(rowLabels, expectedRows);
    // Labels are written as numbers: a blank before a non-negative one.
    EXPECT_TRUE(surface.ops.contains(QStringLiteral("text -1 10.5 \" 10\"")));
    EXPECT_TRUE(surface.ops.contains(QStringLiteral("text -1 -10.5 \"-11\"")));
}

TEST(CentrifugeFrame, NearestSixteenBitIntegerHalvesToEven)
{
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-11, -11}, {19.4999, 19}, {32767.4, 32767},
        {-32768.5, -32768},
    };
    for (const auto& [x, nearest] : cases)
        EXPECT_EQ(Nearest16(x), nearest) << x;
    for (double beyond : {32767.5, -32769.0, 1e10})
        EXPECT_THROW(Nearest16(beyond), CalcError) << beyond;
}

// Extents that give no picture fail before anything is allocated or drawn;
// what was computed before the failure stays.
TEST(CentrifugeFrame, ImpossibleExtentsFail)
{
    CentrifugeValues v = test::CentrifugeStartValues();
    v.Mdv = 0;
    v.MV = 0;
    EXPECT_THROW(SetFrameExtents(v), CalcError);
    EXPECT_EQ(v.H, Real(20));  // the first, H, fails: neither changes
    EXPECT_EQ(v.W, Real(20));
    v.Mdv = 1e-12;
    EXPECT_THROW(SetFrameExtents(v), CalcError);
    EXPECT_EQ(v.H, Real(2));
    EXPECT_EQ(v.W, Real(20));

    const std::pair<double, double> sizes[] = {
        {-1, 20},      // no width at all
        {20, -3},      // a negative height
        {4912, 20},    // 122383 × 523 pixels: just over 64 million
        {20, 1e6},     // a giant
        {1e300, 20},   // (W + 1) · 24,91 overflows
        {40000, -0.5}, // 12 million pixels, 12 high, but its columns beyond 16 bits
        {-0.9, 70000}, // 2 pixels wide, 3,5 million pixels, but its rows beyond 16 bits
    };
    for (const auto& [W, H] : sizes)
        EXPECT_THROW(FramePictureSize(W, H), CalcError) << W << " " << H;
    // Any side within the area and the grid's 16-bit indices.
    EXPECT_EQ(FramePictureSize(163, -0.5), QSize(4085, 12));
    EXPECT_EQ(FramePictureSize(200, 20), QSize(5007, 523));  // Vmax 3000 m/s at 15 (m/s)/cm
    EXPECT_EQ(FramePictureSize(4911, 20), QSize(122358, 523));
    EXPECT_EQ(FramePictureSize(32000, -0.5), QSize(797145, 12));
    EXPECT_EQ(FramePictureSize(-0.9, 60000), QSize(2, 1494625));
}

TEST(CentrifugeFrame, RowsRunOnlyWhenTheHeightIsNotNegative)
{
    // With H < 0 the rows run from above to below: the sweep draws no grid.
    RecordingSurface surface;
    DrawCentrifugeFrame(surface, 3, -4);
    EXPECT_EQ(surface.ops, (QStringList{"scale -1 -2 3 1", "line 0 0 3 0 rgb(100,100,100)"}));
}

// The three theories agree to the second order in b = V/c; at 300 m/s the
// terms beyond it are far below the rounding of doubles near 1.
TEST(CentrifugeBuild, TheThreeTheoriesEndTogether)
{
    const CentrifugeValues v = test::CentrifugeStartValues();
    const double b = 300 / LightSpeed;
    const double second = 0.5 * b * b / 1e-13;  // just above 5
    const double rounding = 8 * DBL_EPSILON / 1e-13;
    const std::pair<CentrifugeTheory, const char*> theories[] = {
        {CentrifugeTheory::RelativityApprox, "rgb(255,0,0)"},
        {CentrifugeTheory::RelativityExact, "rgb(0,240,0)"},
        {CentrifugeTheory::Classical, "rgb(0,0,255)"},
    };
    for (const auto& [theory, colour] : theories)
        for (const auto& [motion, sign] :
             {std::pair{CentrifugeMotion::Absorber, 1.0}, std::pair{CentrifugeMotion::Emitter, -1.0}}) {
            ExperimentState s;
            RecordingSurface surface;
            BuildCentrifugeCurve(surface, s, v, theory, motion);
            const std::vector<Point> points = Points(surface);
            const std::string what = std::string(TheoryRow(theory).caption) + (sign > 0 ? " absorber" : " emitter");
            ASSERT_EQ(points.size(), 5000u) << what;
            EXPECT_DOUBLE_EQ(points.front().x, 0.004) << what;
            EXPECT_EQ(points.back().x, 20) << what;
            EXPECT_NEAR(points.back().y, sign * second, rounding) << what;
            EXPECT_GT(points.back().y * sign, 5) << what;
            for (const Point& p : points) {
                EXPECT_EQ(p.colour, colour) << what;
                EXPECT_GE(p.y * sign, 0) << what;  // absorber up, emitter down
            }
            EXPECT_DOUBLE_EQ(s.Aux2.value(), b) << what;  // b of the last step
        }
}

// At rotor speeds b² is near 1E-12: the exact and the classical shifts keep
// all their digits, down to the slowest speeds. Their series in b:
// 1/√(1 − b²) − 1 = b²/2·(1 + 3b²/4 + ...), √(1 − b²) − 1 = −b²/2·(1 + b²/4 + ...),
// √(1 + b²) − 1 = b²/2·(1 − b²/4 + ...); at these speeds the terms left out
// are below 1E-28 of the shift. Far from the rotor speeds the same functions
// give their plain values.
TEST(CentrifugeShift, ExactAndClassicalHoldTheirDigits)
{
    const CentrifugeValues v = test::CentrifugeStartValues();
    const auto series = [](CentrifugeTheory theory, CentrifugeMotion motion, double b) {
        const double b2 = b * b;
        if (theory == CentrifugeTheory::RelativityExact)
            return motion == CentrifugeMotion::Absorber ? b2 / 2 * (1 + 3 * b2 / 4) : -b2 / 2 * (1 + b2 / 4);
        return motion == CentrifugeMotion::Absorber ? b2 / 2 * (1 - b2 / 4) : -b2 / 2 * (1 + b2 / 4);
    };
    for (CentrifugeTheory theory : {CentrifugeTheory::RelativityExact, CentrifugeTheory::Classical})
        for (CentrifugeMotion motion : {CentrifugeMotion::Absorber, CentrifugeMotion::Emitter})
            for (double V : {15.0, 300.0, 0.06, 1e-3}) {
                const double expected = series(theory, motion, V / LightSpeed);
                const double shift = FrequencyShift(theory, motion, V, v.c, v.K).value();
                EXPECT_NEAR(shift / expected, 1, 1e-9)
                    << TheoryRow(theory).caption << (motion == CentrifugeMotion::Absorber ? " absorber " : " emitter ")
                    << V;
            }

    const std::tuple<CentrifugeTheory, CentrifugeMotion, double> plain[] = {
        {CentrifugeTheory::RelativityExact, CentrifugeMotion::Absorber, 0.25},  // 1/0,8 − 1
        {CentrifugeTheory::RelativityExact, CentrifugeMotion::Emitter, -0.2},   // 0,8 − 1
        {CentrifugeTheory::Classical, CentrifugeMotion::Absorber, std::sqrt(1.36) - 1},
        {CentrifugeTheory::Classical, CentrifugeMotion::Emitter, -0.2},
    };
    for (const auto& [theory, motion, expected] : plain)
        EXPECT_NEAR(FrequencyShift(theory, motion, 0.6 * LightSpeed, v.c, v.K).value(), expected, 4 * DBL_EPSILON)
            << TheoryRow(theory).caption;
}

TEST(CentrifugeBuild, SpeedsAboveThePointNineNineFiveOfLightDrawNothing)
{
    CentrifugeValues v = test::CentrifugeStartValues();
    v.Vmax = 2 * LightSpeed;  // b = i / 2500
    v.MV = 1e7;
    ExperimentState s;
    for (CentrifugeTheory theory :
         {CentrifugeTheory::RelativityApprox, CentrifugeTheory::RelativityExact, CentrifugeTheory::Classical}) {
        RecordingSurface surface;
        BuildCentrifugeCurve(surface, s, v, theory, CentrifugeMotion::Emitter);
        const std::vector<Point> points = Points(surface);
        ASSERT_EQ(points.size(), 2487u) << TheoryRow(theory).caption;
        EXPECT_NEAR(points.back().x, 2487 * 2 * LightSpeed / 5000 / 1e7, 1e-4);  // V / MV
        EXPECT_EQ(s.Aux2, Real(2));  // the skipped steps leave their b too
    }
}

// The table holds the curves of every theory for both bodies at the speeds
// the build draws them, empty where it draws nothing; its columns are named
// by the theories' and the bodies' rows.
TEST(CentrifugeTable, SamplesAsTheBuildDoes)
{
    CentrifugeValues v = test::CentrifugeStartValues();
    v.Vmax = 2 * LightSpeed;  // b = i / 2500: drawn up to i = 2487
    v.MV = 1e7;
    const CsvTable table = CentrifugeTable(v, {{150, 1e-13}});
    const QStringList header{"i",
                             "V, м/с",
                             "b = V/c",
                             "поглотитель СТО K*b^2, dv/v",
                             "поглотитель СТО точно, dv/v",
                             "поглотитель Классика, dv/v",
                             "излучатель СТО K*b^2, dv/v",
                             "излучатель СТО точно, dv/v",
                             "излучатель Классика, dv/v",
                             "точка V, м/с",
                             "точка dv/v"};
    EXPECT_EQ(table.header(), header);
    ASSERT_EQ(table.rows().size(), std::size_t(CentrifugeSamples));
    int column = 3;
    for (const CentrifugeMotionRow& body : CentrifugeMotions())
        for (const CentrifugeTheoryRow& theory : CentrifugeTheories()) {
            ExperimentState s;
            RecordingSurface surface;
            BuildCentrifugeCurve(surface, s, v, theory.theory, body.motion);
            const std::vector<Point> points = Points(surface);
            std::size_t drawn = 0;
            for (const std::vector<CsvField>& row : table.rows()) {
                if (!row[column])
                    continue;
                ASSERT_LT(drawn, points.size()) << column;
                const double x = *row[1] / v.MV.value();  // the recording writes 6 digits
                EXPECT_NEAR(x, points[drawn].x, 1e-5 * x) << column;
                ++drawn;
            }
            EXPECT_EQ(drawn, points.size()) << column;
            EXPECT_EQ(drawn, 2487u) << column;
            ++column;
        }
    EXPECT_EQ(table.rows()[0].size(), 11u);
    EXPECT_EQ(table.rows()[1].size(), 9u);
}

TEST(CentrifugeBuild, FailuresReachTheCaller)
{
    CentrifugeValues v = test::CentrifugeStartValues();
    ExperimentState s;
    RecordingSurface surface;
    v.MV = 0;  // left by a frame that failed at W
    EXPECT_THROW(BuildCentrifugeCurve(surface, s, v, CentrifugeTheory::Classical, CentrifugeMotion::Absorber),
                 CalcError);
    EXPECT_TRUE(surface.ops.isEmpty());
    v = test::CentrifugeStartValues();
    v.Mdv = 1e-300;  // dv/v per grid unit so small the point overflows
    EXPECT_THROW(BuildCentrifugeCurve(surface, s, v, CentrifugeTheory::RelativityExact, CentrifugeMotion::Absorber),
                 CalcError);
}

TEST(CentrifugePoint, ASmallBlackCircleWhereItFalls)
{
    CentrifugeValues v = test::CentrifugeStartValues();
    const std::tuple<double, double, const char*> cases[] = {
        {150, 1e-13, "circle 10 1 0.08 rgb(1,0,0)"},
        {-600, -5e-12, "circle -40 -50 0.08 rgb(1,0,0)"},  // outside the frame: clipped by the picture
    };
    for (const auto& [V, dv, op] : cases) {
        RecordingSurface surface;
        v.V = V;
        v.dv = dv;
        MarkCentrifugePoint(surface, v);
        EXPECT_EQ(surface.ops, QStringList{QString::fromLatin1(op)});
    }
    v.MV = 0;
    RecordingSurface surface;
    EXPECT_THROW(MarkCentrifugePoint(surface, v), CalcError);
}

}  // namespace
}  // namespace vexlo
