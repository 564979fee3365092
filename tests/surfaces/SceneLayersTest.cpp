// SPDX-License-Identifier: GPL-3.0-or-later
// The scene on the kept image: its layers laid over again give the very
// pixels of drawing everything again, whatever was drawn between.

#include "core/ConventionalPeriod.h"
#include "core/ExperimentRun.h"
#include "core/ExperimentSeries.h"
#include "core/ExperimentStart.h"
#include "core/ExperimentalPoints.h"
#include "core/GraphFrame.h"
#include "core/GraphSweep.h"
#include "core/IonBeam.h"
#include "core/Scene.h"
#include "core/SceneRefresh.h"
#include "surfaces/ImageSurface.h"
#include "tests/support/DesignRun.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingReport.h"
#include "tests/support/RecordingSurface.h"
#include "tests/support/UnlayeredSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace vexlo {
namespace {

using test::DesignRun;
using test::RecordingSurface;

TEST(SceneGrid, KeptGridIsTheGridDrawnAgain)
{
    ImageSurface kept(QSize(787, 342)), direct(QSize(787, 342));
    SurfaceLayer layer, none;
    DrawSceneGrid(kept, layer);
    DrawSceneGrid(kept, layer);  // laid over from the layer
    EXPECT_TRUE(layer.valid());
    test::UnlayeredSurface straight(QSize(787, 342));
    DrawSceneGrid(straight, none);
    EXPECT_EQ(kept.image(), straight.image());
    // The axis is black where it crosses the picture.
    const QPoint axis = kept.toPixel(10, 0).toPoint();
    EXPECT_EQ(kept.image().pixel(axis), qRgb(1, 0, 0));
}

// Runs the loop on two pictures, one drawn with layers, one without, and
// compares them at every refresh. At period 3 `change` alters the state; a
// refresh that fails fails on both, and the pictures are compared after it.
struct TwoPictures : RunHost {
    ExperimentState& s;
    ImageSurface layered{QSize(783, 338)};
    test::UnlayeredSurface direct{QSize(783, 338)};
    SceneRefresh layeredScene, directScene;
    SurfaceLayer layeredGrid, directGrid;
    bool sine = true, texts = true;
    int stopAt = 4, refreshes = 0, mismatches = 0, failures = 0;
    std::function<void(ExperimentState&)> change;

    explicit TwoPictures(ExperimentState& state) : s(state) {}
    bool autoMode() override { return true; }
    bool retardedLineOfSight() override { return false; }
    void showDistance(Real) override {}
    void showPeriod(int) override {}
    void refresh() override
    {
        ExperimentState copy = s;
        bool failed = false, directFailed = false;
        try {
            layeredScene.draw(layered, s, sine, texts, layeredGrid);
        } catch (const CalcError&) {
            failed = true;
        }
        try {
            directScene.draw(direct, copy, sine, texts, directGrid);
        } catch (const CalcError&) {
            directFailed = true;
        }
        ++refreshes;
        if (layered.image() != direct.image() || failed != directFailed)
            ++mismatches;
        if (failed) {
            ++failures;
            throw CalcError("refresh failed");
        }
    }
    int ask(const QString&, const QString&) override { return AnswerYes; }
    bool yield() override
    {
        if (change && s.PeriodNo >= 3)
            std::exchange(change, nullptr)(s);
        if (s.PeriodNo >= stopAt)
            s.StopFlag = 1;
        return true;
    }
};

TEST(SceneRefresh, LayeredFramesEqualFramesDrawnAgain)
{
    test::ScopedLocale locale("ru_RU");
    ExperimentState s = DesignRun();
    s.NC0 = 250;
    TwoPictures pictures(s);
    RunExperimentLoop(s, pictures);
    EXPECT_GT(pictures.refreshes, 50);
    EXPECT_EQ(pictures.mismatches, 0);

    // The same with the sine and the texts switched off half way.
    pictures.sine = false;
    pictures.texts = false;
    pictures.stopAt = 6;
    s.StopFlag = 0;
    RunExperimentLoop(s, pictures);
    EXPECT_EQ(pictures.mismatches, 0);
}

// The same where fronts from emission arrive out of the order they were
// sent, the received periods' layer growing with gaps that fill later, the
// cone's edges painted over and every front drawn anew at each refresh: the
// sound example with the source at 1,5·Vs and the listener at rest 20 km
// down the road, 500 m off it, the fronts arriving 9, 10, 8, ... 1, 12, 13.
// And an echo run, its outgoing and reflected fronts and the paths by the
// reflector: the default example's bodies at rest, the reflector at 150 m
// coming at 2 m/s.
TEST(SceneRefresh, LayeredFramesOfTheConeAndTheEchoEqualFramesDrawnAgain)
{
    test::ScopedLocale locale("ru_RU");
    struct Case {
        const char* name;
        std::function<ExperimentState()> start;
        int stopAt;
    };
    const Case cases[] = {
        {"cone",
         [] {
             return test::TypedRun({20000, 500, 0, 0, 500, 0, 496.5, 0, 331, 5, 0.01, 10000, 600, 50, true});
         },
         14},
        {"echo",
         [] {
             ExperimentState s;
             SetConstants(s);
             RunInputs in;
             in.Vs = 20, in.Scale = 5, in.T00 = 5, in.dt = 0.001, in.NC0 = 100, in.Echo = 1;
             in.X[2] = 0, in.X[3] = 150, in.VX[3] = -2;
             StartRun(s, in);
             return s;
         },
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExperimentState s = c.start();
        TwoPictures pictures(s);
        pictures.stopAt = c.stopAt;
        RunExperimentLoop(s, pictures);
        EXPECT_GE(s.PeriodNo, c.stopAt);
        EXPECT_GT(pictures.refreshes, 50);
        EXPECT_EQ(pictures.mismatches, 0);
    }
}

// The texts a record holds, its layers' included: each text and where it
// stands, in user units of its scale.
QStringList RecordedTexts(const PictureRecord& record)
{
    QStringList texts;
    for (const RecordItem& item : record.items()) {
        if (item.kind == RecordItem::Kind::Layer)
            texts += RecordedTexts(*item.data->layer);
        if (item.kind != RecordItem::Kind::Text)
            continue;
        const UserScale& u = record.scales()[item.scale];
        texts << QStringLiteral("%1 at %2 %3 line %4 of %5 %6 %7 %8")
                     .arg(item.data->text)
                     .arg(item.a)
                     .arg(item.b)
                     .arg(item.line)
                     .arg(u.left)
                     .arg(u.top)
                     .arg(u.right)
                     .arg(u.bottom);
    }
    return texts;
}

// The operations kept beside the layered picture hold every label once, as
// those of the picture drawn without layers do, however the layers grew.
TEST(SceneRefresh, TheLayersRecordEachLabelOnce)
{
    test::ScopedLocale locale("ru_RU");
    ExperimentState s = DesignRun();
    s.NC0 = 250;
    TwoPictures pictures(s);
    pictures.stopAt = 9;
    RunExperimentLoop(s, pictures);
    ASSERT_EQ(pictures.mismatches, 0);
    QStringList layered = RecordedTexts(pictures.layered.record()), direct = RecordedTexts(pictures.direct.record());
    EXPECT_GT(direct.size(), 60);
    layered.sort();
    direct.sort();
    EXPECT_EQ(layered, direct);
}

// A graph as the graph buttons draw it, on both pictures from the same state:
// the frame, two sweeps, "Li+" across all speeds and the experiment's points.
// The state is left as it was, as a run continued afterwards would find it
// had the user typed its inputs again.
void DrawGraph(TwoPictures& pictures)
{
    for (DrawingSurface* picture : {static_cast<DrawingSurface*>(&pictures.layered),
                                    static_cast<DrawingSurface*>(&pictures.direct)}) {
        ExperimentState g = pictures.s;
        g.Vs = 20, g.VX[1] = 6, g.VX[2] = 10;
        test::RecordingReport report;
        DrawGraphFrame(g, *picture, 0.5, false);
        FormulaChoice f;
        SweepFormula(g, f, SweptQuantity::ReceiverSpeed, *picture, report, false);
        f.formula = FormulaChoice::Formula::Relativity44;
        f.variant41 = true;
        SweepFormula(g, f, SweptQuantity::SourceSpeed, *picture, report, false);
        g.L0 = 546.467e12;
        IonBeamFrequencies(g, *picture, 0, {});
        PlotExperimentalPoints(g, *picture, report, false);
    }
}

// Whether the picture still shows the graph: the legend's colour of (4-4).
bool ShowsTheLegend(ImageSurface& picture)
{
    const QImage& image = picture.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 200))
                return true;
    return false;
}

// The scene's kept layers are laid over a graph only where they drew: the
// picture is the one drawn without layers, whichever came first.
TEST(SceneRefresh, GraphAndExperimentOverEachOther)
{
    test::ScopedLocale locale("ru_RU");
    {
        ExperimentState s = DesignRun();
        s.NC0 = 250;
        TwoPictures pictures(s);
        DrawGraph(pictures);
        ASSERT_EQ(pictures.layered.image(), pictures.direct.image());
        pictures.stopAt = 3;
        RunExperimentLoop(s, pictures);
        EXPECT_GT(pictures.refreshes, 20);
        EXPECT_EQ(pictures.mismatches, 0);
        EXPECT_TRUE(ShowsTheLegend(pictures.layered));
    }
    {
        ExperimentState s = DesignRun();
        s.NC0 = 250;
        TwoPictures pictures(s);
        pictures.stopAt = 3;
        RunExperimentLoop(s, pictures);  // the layers of period 3 are kept
        DrawGraph(pictures);
        ASSERT_EQ(pictures.layered.image(), pictures.direct.image());
        ASSERT_TRUE(ShowsTheLegend(pictures.layered));
        const int before = pictures.refreshes;
        s.StopFlag = 0;
        pictures.stopAt = 4;
        RunExperimentLoop(s, pictures);  // continued over the graph
        EXPECT_GT(pictures.refreshes, before + 10);
        EXPECT_EQ(pictures.mismatches, 0);
        EXPECT_TRUE(ShowsTheLegend(pictures.layered));
    }
}

// The design-time run with the bodies elsewhere: receiver at (x1, y1) moving
// at vx1, source at x2 moving at vx2.
ExperimentState RunFrom(double x1, double y1, double vx1, double x2, double vx2)
{
    ExperimentState s;
    SetConstants(s);
    s.Vs = 20, s.Scale = 5, s.dt = 0.001, s.NC0 = 20, s.T00 = 5;
    s.X[1] = x1, s.Y[1] = y1, s.VX[1] = vx1, s.X[2] = x2, s.VX[2] = vx2;
    PlaceSourceAtTimeZero(s);
    RecordFirstPeriod(s);
    CountTransmitterPeriods(s);
    s.X[1] = x1, s.Y[1] = y1, s.X[2] = x2, s.Y[2] = 0;
    PrepareRun(s);
    ResetRunFlags(s);
    PlanPeriods(s);
    return s;
}

TEST(SceneRefresh, LayeredFramesEqualFramesDrawnAgainAtTheEdgesAndAfterChanges)
{
    test::ScopedLocale locale("ru_RU");
    const struct {
        const char* name;
        ExperimentState start;
        std::function<void(ExperimentState&)> atPeriod3;
        bool fails;
    } runs[] = {
        {"moving left from the right edge", RunFrom(190, 60, -6, 200, -10), nullptr, false},
        {"texts over the top edge", RunFrom(40, 64, 3, 10, 4), nullptr, false},
        {"a new scale", DesignRun(), [](ExperimentState& s) { s.Scale = 3; }, false},
        {"a failing path", DesignRun(), [](ExperimentState& s) { s.X[1] = 1e40; }, true},
        {"a failing mark of period 1", DesignRun(), [](ExperimentState& s) { s.Xk1[0] = 1e300; }, true},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        ExperimentState s = run.start;
        s.NC0 = 250;
        TwoPictures pictures(s);
        pictures.stopAt = 5;
        pictures.change = run.atPeriod3;
        RunExperimentLoop(s, pictures);
        EXPECT_GT(pictures.refreshes, 20);
        EXPECT_EQ(pictures.failures, run.fails ? 1 : 0);
        EXPECT_EQ(pictures.mismatches, 0);
    }
}

// Late in a run the sine reaches far beyond the picture: every point that
// lands on the picture is still drawn, in order, whichever way the source
// moves; where a point fails, the points before it are drawn and it fails.
TEST(SceneRefresh, SineShowsEveryPointThatLandsOnThePicture)
{
    const struct {
        const char* name;
        double sourceSpeed, sourceStart;
        int failingPoint;  // 0: none
    } cases[] = {
        {"rising", 10, 0, 0},
        {"falling", -10, 250, 0},
        {"far end too large", 1e40, 0, 69},  // 69 · 1e40 / 2000 exceeds single precision
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExperimentState s = DesignRun();
        s.PeriodNo = c.failingPoint ? 2 : 30;
        s.VX[2] = c.sourceSpeed;
        s.SgnVX2 = c.sourceSpeed < 0 ? -1 : 1;
        s.Xn2[1] = c.sourceStart;
        RecordingSurface picture;
        SceneRefresh scene;
        SurfaceLayer grid;
        if (c.failingPoint) {
            EXPECT_THROW(scene.draw(picture, s, true, false, grid), CalcError);
        } else {
            scene.draw(picture, s, true, false, grid);
        }
        const QStringList drawn = picture.ops.filter(QStringLiteral("point "));

        // Every point in turn, as the picture of the main window shows it.
        ImageSurface shown(QSize(783, 338));
        shown.setUserScale(-1, 14, 40, -4);
        const Real S = s.Scale, span = Real(c.sourceSpeed) * s.T00 / S, x0 = s.Xn2[1] / S;
        QStringList expected;
        int onPicture = 0;
        for (int k = 1; k <= (s.PeriodNo - 1) * 2000; ++k) {
            const Real x = Real(k) * span / 2000 + x0, y = sin(Real(k) * span * S / 5 / 2000 / 1.592);
            if (k == c.failingPoint)
                break;
            const QPoint at = shown.toPixel(ToSingle(x), ToSingle(y)).toPoint();
            if (c.failingPoint || QRect(QPoint(0, 0), shown.size()).contains(at)) {
                expected << QStringLiteral("point %1 %2 rgb(0,250,0)").arg(RecordingSurface::n(x), RecordingSurface::n(y));
                ++onPicture;
            }
        }
        EXPECT_GT(onPicture, 60);
        // Drawn in order, among any others drawn beside the picture; before a
        // failing point, every one and no other.
        qsizetype from = 0;
        for (const QString& point : expected) {
            from = drawn.indexOf(point, from);
            ASSERT_GE(from, 0) << point.toStdString();
        }
        if (c.failingPoint) {
            EXPECT_EQ(drawn.size(), c.failingPoint - 1);
        }
    }
}

}  // namespace
}  // namespace vexlo
