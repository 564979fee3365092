// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SceneRefresh.h"

#include "tests/support/DesignRun.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingSurface.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::DesignRun;
using test::RecordingSurface;

TEST(SceneRefresh, FrameBeforeTheFirstReception)
{
    test::ScopedLocale locale("ru_RU");
    ExperimentState s = DesignRun();
    s.Radius = 10;
    s.RadiusDrawn = 9;
    s.X[1] = 60, s.X[2] = 10;  // one second into the run
    s.StepCount = 20;
    RecordingSurface picture;
    SceneRefresh scene;
    SurfaceLayer grid;
    scene.draw(picture, s, true, true, grid);
    const QStringList& ops = picture.ops;
    EXPECT_EQ(s.StepCount, 0);
    EXPECT_EQ(s.RadiusDrawn, Real(10));
    // The old front painted over twice, the new one in bright red.
    ASSERT_GE(ops.size(), 3);
    EXPECT_EQ(ops[0], "circle 0 0 1.8 rgb(250,250,250)");
    EXPECT_EQ(ops[1], "circle 0 0 1.76 rgb(250,250,250)");
    EXPECT_EQ(ops[2], "circle 0 0 2 rgb(255,0,0)");
    EXPECT_EQ(ops[3], "scale -1 14 40 -4");
    const int paths = ops.indexOf("line 11.3205 10 12 10 rgb(0,0,250)");
    ASSERT_GT(paths, 3);
    EXPECT_EQ(ops[paths + 1], "line 0 0 2 0 rgb(250,0,0)");
    EXPECT_EQ(ops[paths + 2], "line 0 0 11.3205 10 rgb(255,0,255)");
    EXPECT_EQ(ops[paths + 3], "circle 11.3205 10 0.2 rgb(0,0,250)");
    EXPECT_EQ(ops[paths + 4], "circle 0 0 0.2 rgb(250,0,0)");
    EXPECT_EQ(ops[paths + 5], "circle 0 0 0.2 rgb(250,0,0)");
    // No sine and no markers yet; the source's start labels twice, at one place.
    EXPECT_EQ(ops.filter(QStringLiteral("point ")).size(), 0);
    EXPECT_EQ(ops.mid(paths + 6), (QStringList{
                                      "text 11.1205 10.9 \"Xn1(0)= 56,6\"",
                                      "text 11.1205 11.9 \"Tn1(0)= 0\"",
                                      "text -0.2 0.9 \"Xn2(1)= 0\"",
                                      "text -0.2 1.9 \"Tn2(1)= 0\"",
                                      "text -0.2 0.9 \"Xn2(1)= 0\"",
                                      "text -0.2 1.9 \"Tn2(1)= 0\"",
                                  }));
    // The sine's span of one period: 5 s · 10 m/s over 5 m per unit.
    EXPECT_EQ(s.PeriodSpan, Real(10));
}

TEST(SceneRefresh, ReceivedPeriodsAndTheirMarkers)
{
    test::ScopedLocale locale("ru_RU");
    ExperimentState s = DesignRun();
    s.PeriodSpan = 0.2;  // 1/T00, as the set-up leaves it
    s.PeriodNo = 2;
    s.Tk1[0] = 5, s.Xk1[0] = 86.60254, s.Yk1[0] = 50, s.Xk2[1] = 52, s.Yk2[1] = 0;
    s.X[2] = 60;
    RecordingSurface picture;
    SceneRefresh scene;
    SurfaceLayer grid;
    scene.draw(picture, s, false, false, grid);
    const QStringList& ops = picture.ops;
    // Without the sine the markers are 1/T00 = 0.2 units apart: the number 1
    // 0.1 right of the source's start, its circle 0.4.
    const int marker = ops.indexOf("circle 0.4 0 0.6 rgb(0,250,0)");
    ASSERT_GE(marker, 0);
    EXPECT_EQ(ops[marker - 1], "circle 0 0 0.2 rgb(250,0,0)");  // where period 1 was emitted
    EXPECT_EQ(ops[marker + 1], "text 0.1 0.3 \" 1\"");
    EXPECT_EQ(ops[marker + 2], "circle 10.4 0 0.2 rgb(250,0,0)");  // the source at the reception
    EXPECT_EQ(ops[marker + 3], "circle 17.3205 10 0.2 rgb(0,0,250)");
    EXPECT_EQ(ops[marker + 4], "circle 17.3205 10 0.2 rgb(0,0,250)");
    EXPECT_EQ(ops[marker + 5], "line 17.3205 10 0 0 rgb(0,250,0)");
    EXPECT_EQ(ops[marker + 6], "line 10 0 17.3205 10 rgb(255,0,255)");
    // 2.3 units behind the receiver's direction of motion.
    EXPECT_EQ(ops[marker + 7], "circle 15.0205 9.5 0.6 rgb(0,250,0)");
    EXPECT_EQ(ops[marker + 8], "text 14.7205 9.8 \" 0\"");
    EXPECT_EQ(ops.size(), marker + 9);

    // A source not yet back at the reception point hides that dot.
    s.X[2] = 51;
    RecordingSurface behind;
    scene.draw(behind, s, false, false, grid);
    EXPECT_FALSE(behind.ops.contains("circle 10.4 0 0.2 rgb(250,0,0)"));
    EXPECT_TRUE(behind.ops.contains("circle 0.4 0 0.6 rgb(0,250,0)"));
}

TEST(SceneRefresh, SmallFrontPaintedOverOnceAndSourceAtRestAlwaysDrawn)
{
    ExperimentState s = DesignRun();
    s.RadiusDrawn = 0.2;  // 0.04 grid units
    RecordingSurface picture;
    SceneRefresh scene;
    SurfaceLayer grid;
    s.X[2] = 1;
    scene.draw(picture, s, false, false, grid);
    EXPECT_EQ(picture.ops.filter(QStringLiteral("rgb(250,250,250)")).size(), 1);

    // Source behind the emission point along X: no front.
    s.PeriodNo = 2;
    s.X[2] = 40;
    RecordingSurface held;
    scene.draw(held, s, false, false, grid);
    EXPECT_TRUE(held.ops.filter(QStringLiteral("rgb(255,0,0)")).isEmpty());

    // At rest along X the test never holds the front back.
    s.VX[2] = 0, s.SgnVX2 = 1;
    s.Xn2[2] = 40;
    RecordingSurface rest;
    scene.draw(rest, s, false, false, grid);
    EXPECT_EQ(rest.ops.filter(QStringLiteral("rgb(255,0,0)")).size(), 1);
}

// Emission fronts: the fronts' circles of a frame, before the grid.
QStringList FrontOps(const RecordingSurface& picture)
{
    return picture.ops.mid(0, picture.ops.indexOf(QStringLiteral("scale -1 14 40 -4")));
}

Front FrontFrom(int period, double emitted, double x, double y)
{
    Front f;
    f.period = period;
    f.emitted = emitted;
    f.centre = {x, y};
    f.arrives = 1000;
    return f;
}

TEST(SceneRefresh, EveryFrontInFlightFromItsOwnCentre)
{
    ExperimentState s = DesignRun();
    s.EmissionFronts = 1;
    // Vs = 20 m/s, 5 m a unit. At 11 s the fronts of 0, 5 and 10 s have
    // grown to 220, 120 and 20 m: 44, 24 and 4 units. The first, centred at
    // the scene's corner, encloses all of it and crosses none of it.
    s.Fronts.add(FrontFrom(1, 0, 0, 0));
    s.Fronts.add(FrontFrom(2, 5, 50, 0));
    s.Fronts.add(FrontFrom(3, 10, 100, 0));
    s.Tcur = 11;
    SceneRefresh scene;
    SurfaceLayer grid;
    RecordingSurface first;
    scene.draw(first, s, false, false, grid);
    EXPECT_EQ(FrontOps(first), (QStringList{"circle 10 0 24 rgb(255,0,0)", "circle 20 0 4 rgb(255,0,0)"}));
    EXPECT_EQ(s.Fronts.fronts()[1].radiusDrawn, Real(120));

    // 5 ms on they have grown by 0.02 units: drawn where they are.
    s.Tcur = 11.005;
    RecordingSurface same;
    scene.draw(same, s, false, false, grid);
    EXPECT_TRUE(FrontOps(same).isEmpty());

    // 20 ms on, by 0.08: each painted over where it was, then drawn anew.
    s.Tcur = 11.02;
    RecordingSurface grown;
    scene.draw(grown, s, false, false, grid);
    EXPECT_EQ(FrontOps(grown), (QStringList{"circle 10 0 24 rgb(250,250,250)", "circle 20 0 4 rgb(250,250,250)",
                                            "circle 10 0 24.08 rgb(255,0,0)", "circle 20 0 4.08 rgb(255,0,0)"}));
    // The model's single front is not drawn.
    EXPECT_EQ(s.RadiusDrawn, Real(0));
}

TEST(SceneRefresh, AFrontWithinAPixelOfABandPaintedOverIsDrawnAgain)
{
    ExperimentState s = DesignRun();
    s.EmissionFronts = 1;
    // Two fronts bunched 0.02 units apart ahead of their source; the older
    // has grown by 0.08 units, the younger not at all.
    Front older = FrontFrom(1, 0, 50, 0), younger = FrontFrom(2, 0.01, 50.1, 0), far = FrontFrom(3, 4, 130, 0);
    s.Tcur = 5.02;
    older.radiusDrawn = 100;
    younger.radiusDrawn = younger.radius(s.Tcur, s.Vs);
    far.radiusDrawn = far.radius(s.Tcur, s.Vs);
    for (const Front& f : {older, younger, far})
        s.Fronts.add(f);
    SceneRefresh scene;
    SurfaceLayer grid;
    RecordingSurface picture;
    scene.draw(picture, s, false, false, grid);
    EXPECT_EQ(FrontOps(picture), (QStringList{"circle 10 0 20 rgb(250,250,250)", "circle 10 0 20.08 rgb(255,0,0)",
                                              "circle 10.02 0 20.04 rgb(255,0,0)"}));
}

// A source at twice the signal speed: the edges of its cone from the apex,
// tangent to the first front, in dark red, the half-angle written ahead of
// the apex; a frame later those are painted over first, and every front is
// drawn anew, since the edges touched them all.
TEST(SceneRefresh, TheConeOfASourceFasterThanTheSignal)
{
    ExperimentState s = DesignRun();
    s.EmissionFronts = 1;
    s.VX[2] = 40;
    s.Tcur = 2;
    s.X[2] = 80;
    s.Fronts.add(FrontFrom(1, 0, 0, 0));
    s.Fronts.add(FrontFrom(2, 1.5, 60, 0));
    SceneRefresh scene;
    SurfaceLayer grid;
    RecordingSurface first;
    scene.draw(first, s, false, false, grid);
    // Apex (16, 0) units, the first front 8 units about the origin: μ = 30°,
    // the tangents 69,28 m long reach (20, ±34,64) m.
    const QStringList edges = first.ops.filter(QStringLiteral("rgb(150,0,0)"));
    EXPECT_EQ(edges, (QStringList{"line 4 -6.9282 16 0 rgb(150,0,0)", "line 16 0 4 6.9282 rgb(150,0,0)"}));
    const QStringList label = first.ops.filter(QStringLiteral("arcsin"));
    ASSERT_EQ(label.size(), 1);
    EXPECT_TRUE(label[0].endsWith(QStringLiteral("\"arcsin(Vs/V) = 30°\"")));
    EXPECT_GT(label[0].section(QLatin1Char(' '), 1, 1).toDouble(), 16);  // ahead of the apex

    s.Tcur = 2.001;
    s.X[2] = 80.04;
    RecordingSurface next;
    scene.draw(next, s, false, false, grid);
    EXPECT_EQ(next.ops.mid(0, 2), (QStringList{"line 4 -6.9282 16 0 rgb(250,250,250)",
                                               "line 16 0 4 6.9282 rgb(250,250,250)"}));
    EXPECT_EQ(FrontOps(next).filter(QStringLiteral("rgb(255,0,0)")).size(), 2);  // grown by 0.004 units only
    EXPECT_EQ(next.ops.filter(QStringLiteral("rgb(150,0,0)")).size(), 2);
}

// An echo run: the reflected fronts in their own colour beside the outgoing
// ones, and a front gone from flight (reflected, or its echo received)
// painted over where the last frame drew it, so that the picture holds only
// the fronts in flight; the reflector's path and dot in its colour.
TEST(SceneRefresh, AnEchoRunDrawsBothWaysAndOnlyTheFrontsInFlight)
{
    ExperimentState s = DesignRun();
    s.EmissionFronts = 1;
    s.Echo = 1;
    s.Xn3 = 150, s.Yn3 = 0, s.VX[3] = -2, s.X[3] = 128;
    // At 11 s the front sent at 5 s from 50 m has grown to 120 m (24 units);
    // the echo of period 1, reflected at 9 s from 150 m, to 40 m (8 units).
    s.Fronts.add(FrontFrom(2, 5, 50, 0));
    s.Echoes.add(FrontFrom(1, 9, 150, 0));
    s.Tcur = 11;
    SceneRefresh scene;
    SurfaceLayer grid;
    RecordingSurface first;
    scene.draw(first, s, false, false, grid);
    EXPECT_EQ(FrontOps(first), (QStringList{"circle 10 0 24 rgb(255,0,0)", "circle 30 0 8 rgb(255,140,0)"}));
    EXPECT_TRUE(first.ops.contains(QStringLiteral("line 30 0 25.6 0 rgb(210,105,0)")));
    EXPECT_TRUE(first.ops.contains(QStringLiteral("circle 30 0 0.2 rgb(210,105,0)")));

    // The outgoing front reflected and the echo received since: both painted
    // over, the new echo drawn.
    s.Fronts.remove(2);
    s.Echoes.remove(1);
    s.Echoes.add(FrontFrom(2, 10.9, 130, 0));
    s.Tcur = 11.02;
    RecordingSurface next;
    scene.draw(next, s, false, false, grid);
    EXPECT_EQ(FrontOps(next), (QStringList{"circle 10 0 24 rgb(250,250,250)", "circle 30 0 8 rgb(250,250,250)",
                                           "circle 26 0 0.48 rgb(255,140,0)"}));

    // Without an echo run nothing is painted over for fronts gone.
    s.Echo = 0;
    s.Echoes.clear();
    s.Tcur = 11.5;
    RecordingSurface plain;
    scene.draw(plain, s, false, false, grid);
    EXPECT_TRUE(FrontOps(plain).isEmpty());
}

// A period received in an echo run: its signal's path from the emission to
// the reflection and on to the reception, the reflection marked, instead of
// the straight line from the source.
TEST(SceneRefresh, AnEchoPeriodShowsItsPathByTheReflector)
{
    for (const bool echo : {false, true}) {
        SCOPED_TRACE(echo);
        ExperimentState s = DesignRun();
        s.EmissionFronts = 1;
        s.Echo = echo;
        s.PeriodNo = 2;
        s.StartsReceived = 1, s.FrontsReceived = 1, s.ArrivalNo[1] = 1;  // the first front to arrive
        s.Xk1[0] = 60, s.Yk1[0] = 50;   // the start of period 1 received there,
        s.Xk3[0] = 140, s.Yk3[0] = 0;   // reflected there, emitted at the origin
        RecordingSurface picture;
        SceneRefresh scene;
        SurfaceLayer grid;
        scene.draw(picture, s, false, false, grid);
        const QStringList& ops = picture.ops;
        EXPECT_EQ(ops.contains(QStringLiteral("line 12 10 28 0 rgb(0,250,0)")), echo);
        EXPECT_EQ(ops.contains(QStringLiteral("line 28 0 0 0 rgb(0,250,0)")), echo);
        EXPECT_EQ(ops.contains(QStringLiteral("circle 28 0 0.2 rgb(210,105,0)")), echo);
        EXPECT_EQ(ops.contains(QStringLiteral("line 12 10 0 0 rgb(0,250,0)")), !echo);
    }
}

TEST(SceneRefresh, ZeroScaleFails)
{
    ExperimentState s = DesignRun();
    s.Scale = 0;
    RecordingSurface picture;
    SceneRefresh scene;
    SurfaceLayer grid;
    EXPECT_THROW(scene.draw(picture, s, true, true, grid), CalcError);
}

}  // namespace
}  // namespace vexlo
