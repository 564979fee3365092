// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DrawingSurface kept in a QImage: what is drawn stays, is shown by the
// picture widget and is what a saved bitmap holds.

#include "core/DrawingSurface.h"
#include "ImageLayer.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vexlo {

class ImageSurface : public DrawingSurface {
public:
    // `background` fills the image at its creation and at every clear().
    explicit ImageSurface(QSize size, QColor background = Qt::white);
    ~ImageSurface() override;

    void setUserScale(Real x1, Real y1, Real x2, Real y2) override;
    void clear() override;
    void drawLine(Real x1, Real y1, Real x2, Real y2, Colour colour) override;
    void drawCircle(Real x, Real y, Real r, Colour colour) override;
    void drawPoint(Real x, Real y, Colour colour) override;
    void setCursor(Real x, Real y) override;
    void drawText(const QString& text) override;
    void drawLayer(SurfaceLayer& layer, const LayerKey& key,
                   const std::function<void(DrawingSurface&)>& paint) override;

    // The kept image, with all drawing so far.
    const QImage& image();
    // The same drawing as operations since the last clear.
    const PictureRecord& record() const { return record_; }
    QSize size() const { return image_.size(); }

    // Pixel place of a user point, and the user point of a pixel.
    QPointF toPixel(float x, float y) const;
    QPointF toUser(QPointF pixel) const;

    // Called after every drawing operation (the picture widget repaints).
    void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

    // The font every surface writes in.
    static QFont textFont();

private:
    // Draws on `canvas` with the font, scale and cursor of `like`: where a
    // layer is painted.
    ImageSurface(QImage canvas, const ImageSurface& like);

    QPainter& painter();
    void endPainting();
    void notify();

    // Pixel changes are written down once a layer has been laid here, so
    // that laying it again only looks where something changed since. The
    // log holds runs of consecutive changed pixels.
    struct Change {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Pixels;
    std::uint64_t changeCount() const { return changesStart_ + logged_; }
    // Called before each drawing operation: keeps the log short, dropping its
    // oldest changes (a layer laid before them is then laid in full), and
    // makes room for the most one operation writes, a run per pixel.
    void limitChanges();
    // The pixels changed in a way the log does not hold.
    void forgetChanges();
    void paintLayer(ImageLayer& layer, SurfaceLayer& handle, const LayerKey& key,
                    const std::function<void(DrawingSurface&)>& paint);
    // Paints the parts after the first `kept` over the layer's pixels.
    void addToLayer(ImageLayer& layer, SurfaceLayer& handle, const LayerKey& key,
                    const std::function<void(DrawingSurface&)>& paint, std::size_t kept);
    // After a painting failed on `scratch`: what it painted stays, as if drawn directly.
    void keepFailedPainting(ImageSurface& scratch, SharedRecord drawing);
    // The cursor at a pixel place, in the current user scale.
    void placeCursor(QPointF pixel);
    void layAll(const ImageLayer& layer);
    void layChangedSince(const ImageLayer& layer, std::uint64_t count);
    // Widens drawn_ to hold the part of `pixels` on the image.
    void include(const QRect& pixels);
    // Past its bound the record gives way to the pixels.
    void boundRecord();

    QImage image_;
    int width_ = 0, height_ = 0;  // of image_, which keeps its size
    QColor background_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    int lineSpacing_ = 0;
    int ascent_ = 0;
    int maxAdvance_ = 0;  // of a character, with room to spare
    // left, top, right, bottom of the user scale
    float left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    QPointF cursor_;  // in pixels
    // The cursor as set, in the user scale it was set in.
    float cursorX_ = 0, cursorY_ = 0;
    std::uint16_t cursorScale_ = 0;
    bool cursorMoved_ = false;  // by setCursor or drawText, since this surface was made
    std::function<void()> changed_;

    std::uint64_t id_;  // tells this surface from every other one
    bool tracking_ = false;
    std::vector<Change> changes_;     // the log, logged_ of them in use
    std::size_t logged_ = 0;
    std::uint64_t changesStart_ = 0;  // the change count at changes_[0]
    QRect drawn_;                      // nothing outside differs from the background

    PictureRecord record_;
};

}  // namespace vexlo
