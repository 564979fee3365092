// SPDX-License-Identifier: GPL-3.0-or-later
#include "surfaces/ImageSurface.h"
#include "surfaces/PictureFile.h"

#include "tests/support/UnlayeredSurface.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vexlo {
namespace {

QSet<QRgb> ColoursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// A surface in pixel units: user x and y are the pixel column and row.
struct PixelSurface : ImageSurface {
    explicit PixelSurface(int width = 200, int height = 100) : ImageSurface(QSize(width, height))
    {
        setUserScale(0, 0, width, height);
    }
};

TEST(ImageSurface, LinesAndCirclesAreOnePixelWithoutSmoothing)
{
    PixelSurface surface;
    surface.drawLine(3, 4, 150, 77, RgbColor(200, 200, 200));
    surface.drawCircle(100, 50, 30, RgbColor(255, 0, 255));
    EXPECT_EQ(ColoursOf(surface.image()),
              (QSet<QRgb>{qRgb(255, 255, 255), qRgb(200, 200, 200), qRgb(255, 0, 255)}));
    // A horizontal line covers one row only.
    PixelSurface flat;
    flat.drawLine(10, 20, 60, 20, Black);
    EXPECT_EQ(flat.image().pixel(30, 20), qRgb(1, 0, 0));
    EXPECT_EQ(flat.image().pixel(30, 19), qRgb(255, 255, 255));
    EXPECT_EQ(flat.image().pixel(30, 21), qRgb(255, 255, 255));
}

TEST(ImageSurface, UserScaleWithYUpwardAndRoundCircles)
{
    ImageSurface surface(QSize(400, 100));
    surface.setUserScale(-1, 14, 40, -4);  // the scene: y grows upward
    const QPointF origin = surface.toPixel(0, 0);
    EXPECT_NEAR(origin.x(), 400.0 / 41, 1e-6);
    EXPECT_NEAR(origin.y(), 100.0 * 14 / 18, 1e-6);
    const QPointF back = surface.toUser(origin);
    EXPECT_NEAR(back.x(), 0, 1e-6);
    EXPECT_NEAR(back.y(), 0, 1e-6);

    // The radius is in horizontal units: as wide as it is high on the screen.
    surface.drawCircle(20, 5, 2, Black);
    const QImage& image = surface.image();
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_NEAR(right - left, 2 * 2 * 400.0 / 41, 2.0);
    EXPECT_NEAR(bottom - top, right - left, 1.0);
}

TEST(ImageSurface, TextOnTransparentBackgroundWithNewLines)
{
    PixelSurface twoLines;
    twoLines.setCursor(50, 10);
    twoLines.drawText(QStringLiteral("Xn2(1)=\r\nTk1"));

    // The second line starts at the left edge, one line lower.
    const int lineSpacing = QFontMetrics(ImageSurface::textFont()).lineSpacing();
    PixelSurface apart;
    apart.setCursor(50, 10);
    apart.drawText(QStringLiteral("Xn2(1)="));
    apart.setCursor(0, 10 + lineSpacing);
    apart.drawText(QStringLiteral("Tk1"));
    EXPECT_EQ(twoLines.image(), apart.image());

    // Only glyph pixels change: a line under the text shows between them.
    PixelSurface over;
    for (int y = 0; y < 30; ++y)
        over.drawLine(0, y, 199, y, RgbColor(0, 250, 0));
    over.setCursor(5, 5);
    over.drawText(QStringLiteral("Тест"));
    EXPECT_EQ(ColoursOf(over.image()), (QSet<QRgb>{qRgb(0, 250, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)}));
}

TEST(ImageSurface, TextOverAnEdgeShowsItsPartAndTextBesideNone)
{
    const struct {
        float x, y;
        bool shows;
    } cases[] = {
        {-8, 40, true}, {195, 40, true}, {80, -6, true}, {80, 95, true},  // over an edge
        {-400, 40, false}, {230, 40, false}, {80, -30, false}, {80, 101, false},
    };
    for (const auto& c : cases) {
        PixelSurface surface;
        surface.setCursor(c.x, c.y);
        surface.drawText(QStringLiteral("Xn2(1)= 0"));
        EXPECT_EQ(ColoursOf(surface.image()).contains(qRgb(0, 0, 0)), c.shows) << c.x << " " << c.y;
    }
}

TEST(ImageSurface, NumbersGetALeadingBlankWhenNotNegative)
{
    PixelSurface number;
    number.setCursor(10, 10);
    number.drawNumber(7);
    PixelSurface text;
    text.setCursor(10, 10);
    text.drawText(QStringLiteral(" 7"));
    EXPECT_EQ(number.image(), text.image());
}

TEST(ImageSurface, LayerGivesTheSamePictureAsDrawingAgain)
{
    int paints = 0;
    auto paint = [&paints](DrawingSurface& picture) {
        ++paints;
        picture.drawLine(0, 0, 199, 99, RgbColor(0, 250, 0));
        picture.drawCircle(60, 40, 20, RgbColor(250, 0, 0));
        picture.setCursor(20, 60);
        picture.drawText(QStringLiteral("Xk1(3)= 12,5"));
        picture.drawPoint(150, 10, RgbColor(0, 0, 250));
    };
    PixelSurface direct;
    PixelSurface layered;
    SurfaceLayer layer;
    for (int frame = 0; frame < 3; ++frame) {
        // Something changes underneath between frames; the layer goes on top.
        direct.drawCircle(100, 50, 10 + frame * 5, RgbColor(255, 0, 0));
        layered.drawCircle(100, 50, 10 + frame * 5, RgbColor(255, 0, 0));
        paint(direct);
        layered.drawLayer(layer, {1.0}, paint);
        EXPECT_EQ(direct.image(), layered.image()) << frame;
    }
    EXPECT_EQ(paints, 3 + 1);  // the layer painted once

    // A different key paints the layer again.
    layered.drawLayer(layer, {2.0}, paint);
    EXPECT_EQ(paints, 5);
}

// Layers out to the edges: each alone, since what one operation draws may
// hide where another one ends.
void WriteAt(DrawingSurface& picture, float x, float y, const char* text)
{
    picture.setCursor(x, y);
    picture.drawText(QString::fromUtf8(text));
}

const struct {
    const char* name;
    void (*paint)(DrawingSurface&);
} Layers[] = {
    {"a line right to left", [](DrawingSurface& p) { p.drawLine(150, 80, 10, 80, RgbColor(0, 0, 250)); }},
    {"a line bottom to top", [](DrawingSurface& p) { p.drawLine(30, 99, 30, 0, RgbColor(200, 200, 200)); }},
    {"a slant to the top left corner", [](DrawingSurface& p) { p.drawLine(199, 99, 0, 0, RgbColor(0, 250, 0)); }},
    {"lines beyond the edges",
     [](DrawingSurface& p) {
         p.drawLine(-50, 20, 250, 20, Black);
         p.drawLine(120, -10, 120, 120, RgbColor(200, 200, 200));
         p.drawLine(0, 99, 199, 0, RgbColor(0, 250, 0));
     }},
    {"a circle cut by the edge and corner points",
     [](DrawingSurface& p) {
         p.drawCircle(190, 10, 25, RgbColor(250, 0, 0));
         p.drawPoint(0, 0, RgbColor(255, 0, 255));
         p.drawPoint(199, 99, RgbColor(255, 0, 255));
     }},
    {"text over the right edge", [](DrawingSurface& p) { WriteAt(p, 185, 60, "Tk1(0)= 5"); }},
    {"text over the left and top edges",
     [](DrawingSurface& p) {
         WriteAt(p, -8, 40, "Xn2(1)= 0");
         WriteAt(p, 80, -6, "Xk1");
     }},
    {"text over the bottom edge, on two lines", [](DrawingSurface& p) { WriteAt(p, 60, 92, "Tn1(99)= 495\r\nXk2"); }},
};

void OtherLayer(DrawingSurface& picture)
{
    picture.drawCircle(100, 50, 30, RgbColor(255, 0, 255));
    picture.drawLine(0, 50, 199, 50, RgbColor(250, 0, 0));
}

// What is drawn between two layings of the layer, in frame f, and how often
// the layer is painted in five frames.
struct Damage {
    const char* name;
    std::function<void(ImageSurface&, SurfaceLayer& other, int f)> draw;
    int paints = 1;
};

const Damage Damages[] = {
    {"nothing", [](ImageSurface&, SurfaceLayer&, int) {}},
    {"a growing front",
     [](ImageSurface& p, SurfaceLayer&, int f) {
         p.drawCircle(100, 50, 20 + 7 * f, RgbColor(255, 0, 0));
         p.drawCircle(100, 50, 16 + 7 * f, RgbColor(250, 250, 250));
     }},
    {"lines over the layer's own",
     [](ImageSurface& p, SurfaceLayer&, int f) {
         p.drawLine(10, 80, 150 - f, 80, RgbColor(250, 0, 0));
         p.drawLine(30, 0, 30, 99 - f, RgbColor(250, 0, 0));
         p.drawLine(0, 0, 199, 99, RgbColor(0, 0, 250));
         p.drawLine(199, 60 + f, 0, 40, RgbColor(0, 0, 250));  // right to left, rows of neighbours
     }},
    {"text over it",
     [](ImageSurface& p, SurfaceLayer&, int f) {
         p.setCursor(15 + f, 35);
         p.drawText(QStringLiteral("Тест Xn2(1)= 0"));
     }},
    {"another layer", [](ImageSurface& p, SurfaceLayer& other, int) { p.drawLayer(other, {2.0}, OtherLayer); }},
    {"cleared", [](ImageSurface& p, SurfaceLayer&, int) { p.clear(); }},
    {"more changes than the log keeps",
     [](ImageSurface& p, SurfaceLayer&, int f) {
         for (int i = 0; i < 6000; ++i)
             p.drawPoint(float((i * 37) % 200), float((i * 11 + f) % 100), RgbColor(i % 2 * 250, 0, 0));
     }},
    {"a new scale from frame 3",
     [](ImageSurface& p, SurfaceLayer&, int f) {
         const float by = f < 3 ? 0 : float(f);
         p.setUserScale(-5 * by, 0, 200 - 5 * by, 100 + 3 * by);
     },
     3},
};

TEST(ImageSurface, LayerLaidOverWhateverChangedEqualsPaintingItAgain)
{
    for (const auto& content : Layers)
        for (const Damage& damage : Damages) {
            SCOPED_TRACE(std::string(content.name) + ", " + damage.name);
            ImageSurface layered(QSize(200, 100)), elsewhere(QSize(200, 100));
            test::UnlayeredSurface direct(QSize(200, 100)), alone(QSize(200, 100));
            for (ImageSurface* p : {&layered, &elsewhere, static_cast<ImageSurface*>(&direct),
                                    static_cast<ImageSurface*>(&alone)})
                p->setUserScale(0, 0, 200, 100);
            content.paint(alone);
            SurfaceLayer layer, other, otherDirect;
            int paints = 0;
            const auto paint = [&](DrawingSurface& picture) {
                ++paints;
                content.paint(picture);
            };
            for (int f = 0; f < 5; ++f) {
                damage.draw(layered, other, f);
                damage.draw(direct, otherDirect, f);
                layered.drawLayer(layer, {1.0}, paint);
                direct.drawLayer(layer, {1.0}, content.paint);
                ASSERT_TRUE(layered.image() == direct.image()) << "frame " << f;
                if (f == 2) {
                    // Laid on another picture meanwhile, and then back here.
                    elsewhere.drawLayer(layer, {1.0}, paint);
                    EXPECT_TRUE(elsewhere.image() == alone.image());
                }
            }
            EXPECT_EQ(paints, damage.paints);
        }
}

// A layer that grows in parts, each drawn over those before: part k of
// value v a slanted line, a circle and a point, and with an odd v a text.
void PaintPart(DrawingSurface& p, double head, int k, double v)
{
    const float x = float(10 + 25 * k + head);
    p.drawLine(x, 95, x + 40, 5 + float(v), RgbColor(0, 250, 0));
    p.drawCircle(x + 10, 50, 12 + float(v), RgbColor(250, 0, 0));
    p.drawPoint(x + 5, 20, RgbColor(0, 0, 250));
    if (v < 1e30 && int(v) % 2) {
        p.setCursor(x - 4, 40 + 9 * (k % 3));
        p.drawText(QStringLiteral("Xn2(%1)= %2").arg(k).arg(v));
    }
    if (v > 1e30)
        p.drawPoint(x, float(v) * 1e10f, Black);  // beyond single precision: the painting fails here
}

// Drawn on the kept pixels of the parts in common with the last key, the
// layer is the one painted whole; a change of the head or of an earlier part,
// or fewer parts, paints it whole again, and a failure while adding leaves
// what was painted, as drawing it directly would.
TEST(ImageSurface, LayerInPartsAddsOnlyNewPartsAndEqualsPaintingItAgain)
{
    struct Step {
        const char* what;
        double head;
        std::vector<double> parts;
        std::size_t firstPainted;  // the first part painted
    };
    const Step steps[] = {
        {"two parts", 0, {1, 2}, 0},
        {"two more", 0, {1, 2, 3, 4}, 2},
        {"the same", 0, {1, 2, 3, 4}, std::size_t(-1)},
        {"one more, over a front drawn meanwhile", 0, {1, 2, 3, 4, 6}, 4},
        {"a new head", 3, {1, 2, 3, 4, 6}, 0},
        {"an earlier part changed", 3, {1, 5, 3, 4, 6}, 0},
        {"fewer parts", 3, {1, 5, 3}, 0},
        {"a part that fails", 3, {1, 5, 3, 1e35}, 3},
        {"after the failure", 3, {1, 5, 3, 7}, 0},
        {"one more", 3, {1, 5, 3, 7, 9}, 4},
    };
    PixelSurface layered;
    test::UnlayeredSurface direct(QSize(200, 100));
    direct.setUserScale(0, 0, 200, 100);
    SurfaceLayer layer, unkept;
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        LayerKey key{step.head};
        key.insert(key.end(), step.parts.begin(), step.parts.end());
        std::size_t first = std::size_t(-1);
        const auto paint = [&](DrawingSurface& p, std::size_t from) {
            if (&p != &direct)
                first = from;
            for (std::size_t k = from; k < step.parts.size(); ++k)
                PaintPart(p, step.head, int(k), step.parts[k]);
        };
        bool failed = false, directFailed = false;
        for (ImageSurface* p : {static_cast<ImageSurface*>(&layered), static_cast<ImageSurface*>(&direct)}) {
            p->drawCircle(100, 50, 10 + 6 * frame, RgbColor(255, 0, 0));  // a front underneath
            try {
                p->drawLayerInParts(p == &layered ? layer : unkept, key, 1, 1, paint);
            } catch (const CalcError&) {
                (p == &layered ? failed : directFailed) = true;
            }
            p->drawText(QStringLiteral("далее"));  // where the layer left the cursor
        }
        ++frame;
        EXPECT_EQ(failed, step.parts.back() > 1e30);
        EXPECT_EQ(directFailed, failed);
        EXPECT_TRUE(layered.image() == direct.image());
        EXPECT_EQ(first, step.firstPainted);
    }
}

TEST(ImageSurface, FarCoordinatesAreClippedAndTooLargeOnesOverflow)
{
    PixelSurface surface;
    surface.drawLine(-1e12, 50, 1e12, 50, Black);  // shows as the visible part
    EXPECT_EQ(surface.image().pixel(100, 50), qRgb(1, 0, 0));
    EXPECT_THROW(surface.drawLine(0, 0, 1e39, 0, Black), CalcError);
    EXPECT_THROW(surface.drawCircle(0, 0, 1e39, Black), CalcError);
}

TEST(ImageSurface, SavedBitmapHoldsTheKeptImage)
{
    QTemporaryDir dir;
    PixelSurface surface;
    surface.drawLine(0, 0, 199, 99, RgbColor(0, 250, 0));
    surface.setCursor(10, 10);
    surface.drawText(QStringLiteral("Vexlo"));
    const QString path = dir.filePath(QStringLiteral("Vexlo1.bmp"));
    ASSERT_TRUE(WritePictureFile(surface, path, LinkRule::Refuse));
    QImage loaded(path, "BMP");
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.convertToFormat(QImage::Format_RGB32), surface.image());
    EXPECT_FALSE(WritePictureFile(surface, dir.filePath(QStringLiteral("missing/Vexlo1.bmp")), LinkRule::Refuse));
}

TEST(ImageSurface, ClearFillsTheBackgroundAndKeepsTheScale)
{
    ImageSurface surface(QSize(100, 100));
    surface.setUserScale(-1, 14, 40, -4);
    surface.drawLine(0, 0, 40, 0, Black);
    surface.clear();
    EXPECT_EQ(ColoursOf(surface.image()), QSet<QRgb>{qRgb(255, 255, 255)});
    EXPECT_NEAR(surface.toPixel(40, -4).x(), 100, 1e-9);
}

}  // namespace
}  // namespace vexlo
