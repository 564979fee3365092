// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second rendering of a picture: its record painted with anti-aliased
// lines, circles and text at any resolution, onto any paint device (an image
// of a projector's size, an SVG or PDF file). The picture's pixel (i, j)
// becomes the square of side `factor` at origin + factor·(i, j); lines are a
// pixel wide as on the kept image, text is its font at that size, as text.

#include "PictureRecord.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QRegion>

#include <functional>
#include <utility>

namespace vexlo {

class RecordPainter {
public:
    RecordPainter(const PictureRecord& record, double factor, QPointF origin = QPointF());

    double factor() const { return factor_; }
    // Where the picture lies on the device.
    QRectF area() const;

    // The background, then every item, cut off at the picture's edges.
    void paint(QPainter& painter) const;
    void paintBackground(QPainter& painter) const;
    // An item whose scale indexes `scales`.
    void paintItem(QPainter& painter, const RecordItem& item, const std::vector<UserScale>& scales) const;
    // Paints only what may show within `region` (null: everything).
    void setOnly(const QRegion* region) { only_ = region; }

    // On a screen: the marks of measured and typed points (IsMark) at least
    // `radius` device pixels in radius and wholly inside the picture, moved in
    // from its edge where they would be cut.
    void setLeastMarkRadius(double radius) { leastMark_ = radius; }
    // The pen style of the curves of points drawn in `scale`, by their colour
    // (a projector's legend tells curves of like colours apart by it).
    void setCurveStyle(std::function<Qt::PenStyle(Colour, const UserScale&)> style) { curveStyle_ = std::move(style); }

    // A mark of a point: a circle in colour 1, black.
    static bool IsMark(const RecordItem& item) { return item.kind == RecordItem::Kind::Circle && item.colour == 1; }
    // Where a circle is painted on the device and its radius, a mark as
    // setLeastMarkRadius makes it.
    std::pair<QPointF, double> circleOf(const RecordItem& item, const UserScale& scale) const;
    // The device place of a user point of `scale`.
    QPointF place(const UserScale& scale, float x, float y) const;
    // Device pixels per horizontal user unit of `scale`.
    double unit(const UserScale& scale) const { return scale.pixelsPerUnit(size_) * factor_; }
    // The top-left corner of line `line` of a text whose cursor was set at (x, y).
    QPointF textCorner(const UserScale& scale, float x, float y, int line) const;
    // What an item can paint on the device, its pen included; for a layer
    // the bounds of all it holds.
    QRectF bounds(const RecordItem& item, const std::vector<UserScale>& scales) const;
    // The width of a line of text on the device, a little generously.
    double textWidth(const QString& text) const;

    // The font of the pictures at its size, outlines scaled as they are.
    static QFont scalableFont();

private:
    void paintDots(QPainter& painter, const RecordItem& item, const UserScale& scale) const;

    const PictureRecord& record_;
    QSize size_;
    QColor background_;
    int lineSpacing_, ascent_;
    double factor_;
    QPointF origin_;
    QFont font_;
    const QRegion* only_ = nullptr;
    double leastMark_ = 0;
    std::function<Qt::PenStyle(Colour, const UserScale&)> curveStyle_;
};

}  // namespace vexlo
