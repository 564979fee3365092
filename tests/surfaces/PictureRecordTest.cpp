// SPDX-License-Identifier: GPL-3.0-or-later
// The operations a picture keeps beside its pixels, and how they stay few.

#include "surfaces/ImageSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vexlo {
namespace {

using Kind = RecordItem::Kind;

std::vector<const RecordItem*> Live(const PictureRecord& record)
{
    std::vector<const RecordItem*> items;
    for (const RecordItem& item : record.items())
        if (item.kind != Kind::Dead)
            items.push_back(&item);
    return items;
}

std::vector<Kind> Kinds(const PictureRecord& record)
{
    std::vector<Kind> kinds;
    for (const RecordItem* item : Live(record))
        kinds.push_back(item->kind);
    return kinds;
}

// 200 × 100 pixels, a user unit a pixel.
struct Pixels : ImageSurface {
    Pixels() : ImageSurface(QSize(200, 100)) { setUserScale(0, 0, 200, 100); }
};

TEST(PictureRecord, EveryOperationInUserUnitsUntilTheNextClear)
{
    ImageSurface s(QSize(400, 100));
    s.setUserScale(-1, 14, 40, -4);
    s.drawLine(0, 0, 40, 0, Black);
    s.drawCircle(20, 5, 2, RgbColor(0, 0, 250));
    s.drawPoint(3, 4, RgbColor(0, 250, 0));
    s.setCursor(10, 10);
    s.drawText(QStringLiteral("Xn1(0)= 1\r\nTn1(0)= 0"));
    const auto items = Live(s.record());
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Line, Kind::Circle, Kind::Dots, Kind::Text, Kind::Text}));
    EXPECT_EQ(items[1]->a, 20);
    EXPECT_EQ(items[1]->b, 5);
    EXPECT_EQ(items[1]->c, 2);
    EXPECT_EQ(s.record().scales()[items[1]->scale], (UserScale{-1, 14, 40, -4}));
    EXPECT_EQ(items[3]->data->text, QStringLiteral("Xn1(0)= 1"));
    EXPECT_EQ(items[4]->line, 1);
    EXPECT_EQ(items[4]->a, 10);  // the cursor the lines were written from

    // What lies wholly beside the picture can never show, and is not kept.
    s.drawLine(100, 0, 200, 0, Black);
    s.drawCircle(-50, 5, 2, Black);
    s.drawPoint(0, 50, Black);
    EXPECT_EQ(Live(s.record()).size(), 5u);

    s.clear();
    EXPECT_TRUE(s.record().empty());
    EXPECT_EQ(s.record().bytes(), 0u);
}

TEST(PictureRecord, WhatIsDrawnAgainCoversItsEarlierCopy)
{
    Pixels s;
    s.drawLine(10, 10, 100, 50, RgbColor(250, 0, 0));
    s.drawCircle(50, 50, 20, RgbColor(255, 0, 0));
    s.setCursor(5, 5);
    s.drawText(QStringLiteral("1"));
    s.drawLine(100, 50, 10, 10, RgbColor(0, 0, 250));  // the same line the other way
    s.drawCircle(50, 50, 20.2f, RgbColor(250, 250, 250));  // on the same pixels
    s.setCursor(5, 5);
    s.drawText(QStringLiteral("1"));
    const auto items = Live(s.record());
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Line, Kind::Circle, Kind::Text}));
    EXPECT_EQ(items[0]->colour, RgbColor(0, 0, 250));
    EXPECT_EQ(items[1]->colour, RgbColor(250, 250, 250));

    // A path that grows from its start covers its shorter self, also when
    // another line from the same start is drawn after it at every refresh
    // (the source's path and the line to the receiver at time 0); a line from
    // the same start elsewhere does not.
    Pixels path;
    for (int k = 1; k <= 50; ++k) {
        path.drawLine(10, 10, 10 + 3 * k, 10 + k, RgbColor(250, 0, 0));
        path.drawLine(10, 10, 150, 90, RgbColor(255, 0, 255));
    }
    path.drawLine(10, 10, 10, 90, RgbColor(250, 0, 0));
    ASSERT_EQ(Live(path.record()).size(), 3u);
    EXPECT_EQ(Live(path.record())[0]->c, 160);
}

TEST(PictureRecord, AFrontPaintedOverAtEveryRefreshIsOneBand)
{
    // As the scene paints over the last front and draws the next one, a
    // pixel and a half further out.
    Pixels s;
    s.drawCircle(100, 50, 30, RgbColor(255, 0, 0));  // an older front, received
    float drawn = 0;
    for (int refresh = 0; refresh < 40; ++refresh) {
        s.drawCircle(100, 50, drawn, RgbColor(250, 250, 250));
        if (drawn - 0.75f > 0)
            s.drawCircle(100, 50, drawn - 0.75f, RgbColor(250, 250, 250));
        drawn = 1.5f * float(refresh + 1);
        s.drawCircle(100, 50, drawn, RgbColor(255, 0, 0));
    }
    const auto items = Live(s.record());
    // The older front is painted over as the new one passes it; of the new
    // one only the last outline is left, over the band of its paint-overs.
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Band, Kind::Circle}));
    EXPECT_EQ(items[0]->c, 0);
    EXPECT_EQ(items[0]->d, 1.5f * 39);
    EXPECT_EQ(items[1]->c, 60);

    // Outlines far apart stay outlines.
    Pixels rings;
    for (int r = 5; r <= 45; r += 10)
        rings.drawCircle(100, 50, float(r), RgbColor(250, 250, 250));
    EXPECT_EQ(Live(rings.record()).size(), 5u);
}

TEST(PictureRecord, PointsOfACurveStayTogetherAndTheLastColourDrawnShows)
{
    Pixels s;
    for (int i = 0; i < 100; ++i) {
        s.drawPoint(i, 50, RgbColor(0, 0, 150));
        s.drawPoint(i, 50, RgbColor(0, 0, 255));  // a variant drawn over it
    }
    for (int i = 0; i < 100; ++i) {
        s.drawPoint(i, 20, RgbColor(0, 0, 255));
        s.drawPoint(i, 80, RgbColor(0, 255, 0));  // two curves side by side
    }
    const auto items = Live(s.record());
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Dots, Kind::Dots}));
    EXPECT_EQ(items[0]->colour, RgbColor(0, 0, 255));
    EXPECT_EQ(items[0]->data->dots.size(), 200u);
    EXPECT_EQ(items[1]->colour, RgbColor(0, 255, 0));
    EXPECT_EQ(items[1]->data->dots.size(), 100u);
}

TEST(PictureRecord, ALayerLaidAgainIsOneItemAndItsNewDrawingTakesTheOldOnesPlace)
{
    Pixels s;
    SurfaceLayer layer;
    auto draw = [&](int periods) {
        s.drawLayer(layer, {double(periods)}, [&](DrawingSurface& d) {
            for (int k = 0; k < periods; ++k)
                d.drawCircle(10 + 20 * k, 50, 5, RgbColor(0, 250, 0));
        });
    };
    draw(2);
    const std::uint64_t first = Live(s.record())[0]->id;
    s.drawLine(0, 0, 199, 99, Black);
    draw(2);  // as it was: moved over the line, the same item
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Line, Kind::Layer}));
    EXPECT_EQ(Live(s.record())[1]->id, first);

    // The drawing of three periods repeats that of two: only it is left.
    draw(3);
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Line, Kind::Layer}));
    EXPECT_EQ(Live(s.record())[1]->data->layer->liveItems(), 3u);

    // A drawing that repeats part of the last one leaves the rest of it.
    s.drawLayer(layer, {-1.0}, [&](DrawingSurface& d) { d.drawCircle(10, 50, 5, RgbColor(0, 250, 0)); });
    const auto items = Live(s.record());
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Line, Kind::Layer, Kind::Layer}));
    EXPECT_EQ(items[1]->data->layer->liveItems(), 2u);
    EXPECT_EQ(items[2]->data->layer->liveItems(), 1u);
}

// A layer that grows in parts is one item whose drawing holds each part
// once, however many parts came one by one: each new drawing takes the last
// one's place, sharing its parts.
TEST(PictureRecord, ALayerInPartsKeepsEachPartOnce)
{
    Pixels s, flat;
    SurfaceLayer layer, whole;
    const auto part = [](DrawingSurface& d, std::size_t k) {
        d.drawCircle(float(k % 190), 50, 3, RgbColor(0, 250, 0));
        d.setCursor(float(k % 190), float(k % 90));
        d.drawText(QString::number(k));
    };
    constexpr std::size_t Parts = 300;
    LayerKey key{0.5};
    for (std::size_t n = 1; n <= Parts; ++n) {
        key.push_back(double(n));
        s.drawLine(0, 0, 199, double(n % 99), Black);  // drawn between, under the layer
        s.drawLayerInParts(layer, key, 1, 1, [&](DrawingSurface& d, std::size_t from) {
            for (std::size_t k = from; k < n; ++k)
                part(d, k);
        });
    }
    flat.drawLayer(whole, key, [&](DrawingSurface& d) {
        for (std::size_t k = 0; k < Parts; ++k)
            part(d, k);
    });
    const auto items = Live(s.record());
    const std::vector<Kind> kinds = Kinds(s.record());
    ASSERT_EQ(kinds.back(), Kind::Layer);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::Layer), 1);
    EXPECT_EQ(items.back()->data->layer->liveItems(), Parts);
    EXPECT_LT(s.record().bytes(), 2 * flat.record().bytes());
}

// What a layer draws anew leaves what an earlier drawing of another layer
// left behind (a dot it took over), and nothing of that layer's own drawing.
TEST(PictureRecord, WhatALayerTakesOverLeavesAnotherLayersRemains)
{
    Pixels s;
    SurfaceLayer dots, periods;
    const auto dot = [](DrawingSurface& d, int k) { d.drawCircle(20 + 30 * k, 50, 4, RgbColor(250, 0, 0)); };
    // The dot of the current period, 1 then 2: that of 1 stays behind.
    s.drawLayer(dots, {1.0}, [&](DrawingSurface& d) { dot(d, 1); });
    s.drawLayer(dots, {2.0}, [&](DrawingSurface& d) { dot(d, 2); });
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Layer, Kind::Layer}));
    // Period 1 received: its dot again, with a line, and the current dot too.
    s.drawLayerInParts(periods, {0.0, 1.0}, 1, 1, [&](DrawingSurface& d, std::size_t) {
        dot(d, 1);
        dot(d, 2);
        d.drawLine(0, 99, 199, 0, RgbColor(0, 250, 0));
    });
    const auto items = Live(s.record());
    ASSERT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Layer, Kind::Layer}));
    EXPECT_EQ(items[0]->data->layer->liveItems(), 1u);  // the current dot's layer as it was
    EXPECT_EQ(items[0]->data->layer->items().back().c, 4);
    EXPECT_EQ(items[0]->data->layer->items().back().a, 80);
    EXPECT_EQ(items[1]->data->layer->liveItems(), 1u);  // the periods' one part
}

TEST(PictureRecord, PastItsBoundTheRecordGivesWayToThePixels)
{
    ImageSurface s(QSize(100, 100));
    s.setUserScale(0, 0, 100, 100);
    const std::size_t limit = s.record().limitBytes();
    // Texts that differ, each kept: the record grows until its bound.
    s.drawCircle(50, 50, 10, Black);
    int written = 0;
    for (; written < 200'000 && s.record().items().front().kind != Kind::Pixels; ++written) {
        s.setCursor(written % 50, written % 90);
        s.drawText(QString::number(written));
    }
    ASSERT_EQ(Kinds(s.record()).front(), Kind::Pixels);
    EXPECT_GT(written, 1000);
    EXPECT_LE(s.record().bytes(), limit);
    // The pixels are those of the kept image at that moment, and drawing
    // goes on over them.
    EXPECT_EQ(Live(s.record()).front()->data->pixels, s.image());
    s.drawCircle(50, 50, 10, Black);
    EXPECT_EQ(Kinds(s.record()), (std::vector<Kind>{Kind::Pixels, Kind::Circle}));
}

// A picture whose pixels alone pass the bound (the centrifuge window's at
// its largest): the operations give way to them once, and what is drawn over
// them is recorded, rather than the pixels copied again at every operation.
TEST(PictureRecord, PixelsLargerThanTheBoundGiveWayOnce)
{
    ImageSurface s(QSize(1100, 1000));
    ASSERT_GT(std::size_t(s.image().sizeInBytes()), s.record().limitBytes());
    s.setUserScale(0, 0, 100, 100);
    s.drawCircle(50, 50, 10, Black);
    for (int written = 0; written < 200'000 && s.record().items().front().kind != Kind::Pixels; ++written) {
        s.setCursor(written % 50, written % 90);
        s.drawText(QString::number(written));
    }
    ASSERT_EQ(Kinds(s.record()).front(), Kind::Pixels);
    for (int i = 0; i < 100; ++i) {
        s.setCursor(i % 50, i % 90);
        s.drawText(QStringLiteral("над пикселями %1").arg(i));
    }
    EXPECT_EQ(Kinds(s.record()).size(), 101u);
    EXPECT_EQ(Kinds(s.record()).front(), Kind::Pixels);
}

}  // namespace
}  // namespace vexlo
