// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Scene.h"

#include "core/ConventionalPeriod.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::RecordingSurface;

TEST(SceneGrid, LinesLabelsAndAxes)
{
    test::ScopedLocale locale("ru_RU");
    RecordingSurface picture;
    SurfaceLayer layer;
    DrawSceneGrid(picture, layer);
    const QStringList& ops = picture.ops;
    ASSERT_EQ(ops.size(), 1 + 41 * 2 + 18 * 2 + 2);
    EXPECT_EQ(ops[0], "scale -1 14 40 -4");
    EXPECT_EQ(ops[1], "line 0 -3 0 14 rgb(200,200,200)");
    EXPECT_EQ(ops[2], "text -0.3 -3.3 \" 0\"");
    EXPECT_EQ(ops[81], "line 40 -3 40 14 rgb(200,200,200)");
    EXPECT_EQ(ops[82], "text 39.7 -3.3 \" 40\"");
    // Horizontal lines start left of the visible edge; y labels at x = -1.
    EXPECT_EQ(ops[83], "line -3 -3 40 -3 rgb(200,200,200)");
    EXPECT_EQ(ops[84], "text -1 -2.5 \"-3\"");
    EXPECT_EQ(ops[117], "line -3 14 40 14 rgb(200,200,200)");
    EXPECT_EQ(ops[118], "text -1 14.5 \" 14\"");
    EXPECT_EQ(ops[119], "line 0 0 40 0 rgb(1,0,0)");
    EXPECT_EQ(ops[120], "line 0 -3 0 14 rgb(1,0,0)");
}

TEST(InitialGeometry, BodiesAtTimesZeroAndT00WithTheirTexts)
{
    test::ScopedLocale locale("ru_RU");
    ExperimentState s;
    SetConstants(s);
    s.X[1] = 86.60254, s.Y[1] = 50, s.VX[1] = 6, s.X[2] = 50, s.VX[2] = 10, s.Vs = 20, s.T00 = 5, s.Scale = 5;
    PlaceSourceAtTimeZero(s);
    RecordFirstPeriod(s);

    RecordingSurface picture;
    DrawInitialGeometry(picture, s, true);
    const QStringList expected = {
        "line 0 0 11.3205 10 rgb(255,0,255)",
        "line 10 0 17.3205 10 rgb(255,0,255)",
        "circle 0 0 0.2 rgb(250,0,0)",
        "circle 10 0 0.2 rgb(250,0,0)",
        "circle 17.3205 10 0.2 rgb(0,0,250)",
        "text 11.1205 10.9 \"Xn1(0)= 56,6\"",
        "circle 11.3205 10 0.2 rgb(0,0,250)",
        "text 11.1205 11.9 \"Tn1(0)= 0\"",
        "text -0.2 0.9 \"Xn2(1)= 0\"",
        "text -0.2 1.9 \"Tn2(1)= 0\"",
        "text 9.8 0.9 \"Xn2(2)= 50\"",
        "text 9.8 1.9 \"Tn2(2)= 5\"",
        "text 17.1205 10.9 \"Xn1(1)= 86,6\"",
        "text 17.1205 11.9 \"Tn1(1)= 5\"",
    };
    EXPECT_EQ(picture.ops, expected);

    RecordingSurface plain;
    DrawInitialGeometry(plain, s, false);
    EXPECT_EQ(plain.ops, expected.mid(0, 5));

    s.Scale = 0;
    RecordingSurface failing;
    EXPECT_THROW(DrawInitialGeometry(failing, s, true), CalcError);
}

}  // namespace
}  // namespace vexlo
