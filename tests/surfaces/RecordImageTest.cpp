// SPDX-License-Identifier: GPL-3.0-or-later
// The picture drawn from its operations at another size, frame after frame
// only where it changed, against the same picture drawn whole.

#include "surfaces/ImageSurface.h"
#include "surfaces/RecordImage.h"

#include "core/SceneRefresh.h"
#include "tests/support/DesignRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace vexlo {
namespace {

// The largest difference of a channel between two images, and how many
// pixels differ by more than a trace of anti-aliasing.
std::pair<int, int> Difference(const QImage& a, const QImage& b)
{
    int largest = 0, many = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            largest = std::max(largest, d);
            many += d > 24;
        }
    return {largest, many};
}

TEST(RecordImage, FramesDrawnWhereTheyChangedEqualTheWholePicture)
{
    // The example's run, its picture refreshed as the stepping loop does,
    // and a projector's image brought up to date every tenth refresh, when
    // the front has grown by more than the width of a line.
    ExperimentState s = test::DesignRunUntil([](const ExperimentState& st) { return st.PeriodNo >= 3; });
    ImageSurface picture(QSize(783, 338));
    SceneRefresh scene;
    SurfaceLayer grid;
    RecordImage large;
    const QSize size(1600, 900);
    int frames = 0;
    for (int refresh = 0; refresh < 700; ++refresh) {
        // NC0 steps of the bodies and the front, a period's reception now and then.
        for (int body = 1; body <= 2; ++body)
            s.X[body] = s.X[body] + Real(s.NC0) * s.VX[body] * s.dt;
        s.Radius = s.Radius + Real(s.NC0) * s.Vs * s.dt;
        if (refresh == 300) {
            s.PeriodNo = s.PeriodNo + 1;
            s.Radius = 0, s.RadiusDrawn = 0;
        }
        scene.draw(picture, s, true, true, grid);
        if (refresh % 10 == 0) {
            large.update(picture.record(), size, Qt::lightGray);
            ++frames;
        }
    }
    EXPECT_GT(large.partFrames(), frames / 2);  // most frames were drawn in part

    RecordImage whole;
    whole.update(picture.record(), size, Qt::lightGray);
    large.update(picture.record(), size, Qt::lightGray);
    const auto [largest, many] = Difference(large.image(), whole.image());
    EXPECT_LE(many, 50) << "largest difference " << largest;

    // Kept proportions: the picture fills the width, centred between bands.
    EXPECT_DOUBLE_EQ(whole.factor(), 1600.0 / 783);
    EXPECT_NEAR(whole.pictureArea().top(), (900 - 338 * 1600.0 / 783) / 2, 1e-9);
    EXPECT_EQ(whole.image().pixel(800, 2), QColor(Qt::lightGray).rgb());
}

TEST(RecordImage, NothingChangedNothingDrawnAndWhatChangedShows)
{
    ImageSurface picture(QSize(200, 100));
    picture.setUserScale(0, 0, 200, 100);
    picture.drawLine(0, 50, 199, 50, Black);
    RecordImage image;
    EXPECT_FALSE(image.update(picture.record(), QSize(400, 200), Qt::gray).isEmpty());
    EXPECT_TRUE(image.update(picture.record(), QSize(400, 200), Qt::gray).isEmpty());
    // A point drawn changes only the part of the image around it.
    picture.drawPoint(20, 20, Black);
    const QRect changed = image.update(picture.record(), QSize(400, 200), Qt::gray);
    EXPECT_TRUE(changed.contains(QPoint(41, 41)));
    EXPECT_LT(changed.width() * changed.height(), 400 * 200 / 4);
    EXPECT_LT(qGray(image.image().pixel(41, 41)), 128);
    // So does a text, a circle far from it, and the circle painted over.
    auto dark = [&](QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(image.image().pixel(x, y)) < 160;
        return n;
    };
    picture.setCursor(120, 70);
    picture.drawText(QStringLiteral("Tk1(3)= 17,5"));
    picture.drawCircle(40, 80, 10, RgbColor(0, 0, 250));
    image.update(picture.record(), QSize(400, 200), Qt::gray);
    EXPECT_GT(dark(QRect(240, 140, 120, 30)), 20);
    EXPECT_GT(dark(QRect(55, 135, 50, 50)), 20);
    picture.drawCircle(40, 80, 10, RgbColor(250, 250, 250));
    image.update(picture.record(), QSize(400, 200), Qt::gray);
    EXPECT_EQ(dark(QRect(55, 135, 50, 50)), 0);
    EXPECT_GT(dark(QRect(240, 140, 120, 30)), 20);
}

}  // namespace
}  // namespace vexlo
