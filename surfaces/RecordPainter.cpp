// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordPainter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

using Kind = RecordItem::Kind;

QColor ToQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Points of a curve closer than this, in pixels of the picture, are joined:
// on the kept image they touch.
constexpr double JoinedPoints = 2.0;

}  // namespace

QFont RecordPainter::scalableFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

RecordPainter::RecordPainter(const PictureRecord& record, double factor, QPointF origin)
    : record_(record), size_(record.size()), background_(record.background()), lineSpacing_(record.lineSpacing()),
      ascent_(record.ascent()), factor_(factor), origin_(origin), font_(scalableFont())
{
}

QRectF RecordPainter::area() const { return QRectF(origin_, QSizeF(size_) * factor_); }

QPointF RecordPainter::place(const UserScale& scale, float x, float y) const
{
    return origin_ + (scale.toPixel(size_, x, y) + QPointF(0.5, 0.5)) * factor_;
}

QPointF RecordPainter::textCorner(const UserScale& scale, float x, float y, int line) const
{
    // As the kept image writes it: from the pixel the cursor rounds to, and a
    // further line at the left edge.
    const QPointF at = scale.toPixel(size_, x, y);
    double px = std::floor(at.x() + 0.5), py = std::floor(at.y() + 0.5);
    if (line > 0) {
        px = 0;
        py += double(line) * lineSpacing_;
    }
    return origin_ + QPointF(px, py) * factor_;
}

double RecordPainter::textWidth(const QString& text) const
{
    return (QFontMetricsF(font_).horizontalAdvance(text) + 2) * factor_ * 1.05;
}

void RecordPainter::paintBackground(QPainter& painter) const
{
    if (background_.alpha() > 0)
        painter.fillRect(area(), background_);
}

void RecordPainter::paint(QPainter& painter) const
{
    painter.save();
    painter.setClipRect(area(), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    paintBackground(painter);
    for (const RecordItem& item : record_.items())
        paintItem(painter, item, record_.scales());
    painter.restore();
}

void RecordPainter::paintDots(QPainter& painter, const RecordItem& item, const UserScale& scale) const
{
    const std::vector<QPointF>& dots = item.data->dots;
    const QColor colour = ToQColor(item.colour);
    QPen pen(colour, factor_, curveStyle_ ? curveStyle_(item.colour, scale) : Qt::SolidLine, Qt::RoundCap,
             Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double join = JoinedPoints * factor_;
    QPolygonF chain;
    auto draw = [&](const QPointF* from, int count) {
        if (only_) {
            QRectF box;
            for (int i = 0; i < count; ++i)
                box |= QRectF(from[i], QSizeF(0.01, 0.01));
            const double pen = factor_ + 1;
            if (!only_->intersects(box.adjusted(-pen, -pen, pen, pen).toAlignedRect()))
                return;
        }
        if (count == 1)
            painter.fillRect(QRectF(from[0] - QPointF(factor_ / 2, factor_ / 2), QSizeF(factor_, factor_)), colour);
        else
            painter.drawPolyline(from, count);
    };
    auto flush = [&] {
        // In pieces, so that a part of the picture is drawn from the part of
        // a long curve that crosses it.
        constexpr int Piece = 64;
        for (qsizetype start = 0; start < chain.size(); start += Piece) {
            const qsizetype count = std::min<qsizetype>(Piece + 1, chain.size() - start);
            if (count == 1 && start > 0)
                break;
            draw(chain.constData() + start, int(count));
        }
        chain.clear();
    };
    // A curve of many points a pixel (the sine has twenty) is drawn through
    // those a third of a line's width apart: the same curve, far fewer joins.
    const double close = factor_ / 3;
    bool skipped = false;
    QPointF last;
    for (const QPointF& p : dots) {
        const QPointF at = place(scale, float(p.x()), float(p.y()));
        if (!chain.isEmpty()) {
            const QPointF step = at - chain.back();
            if (std::abs(step.x()) > join || std::abs(step.y()) > join) {
                if (skipped)
                    chain.append(last);
                flush();
            } else if (std::abs(step.x()) < close && std::abs(step.y()) < close) {
                skipped = true;
                last = at;
                continue;
            }
        }
        skipped = false;
        chain.append(at);
    }
    if (skipped)
        chain.append(last);
    flush();
}

void RecordPainter::paintItem(QPainter& painter, const RecordItem& item, const std::vector<UserScale>& scales) const
{
    if (item.kind == Kind::Dead)
        return;
    if (only_ && item.kind != Kind::Layer && item.kind != Kind::Dots &&
        !only_->intersects(bounds(item, scales).toAlignedRect()))
        return;
    if (only_ && item.kind != Kind::Layer && item.kind != Kind::Dots &&
        !only_->intersects(bounds(item, scales).toAlignedRect()))
        return;
    const UserScale& scale = scales[item.scale];
    const QColor colour = ToQColor(item.colour);
    switch (item.kind) {
    case Kind::Line:
        painter.setPen(QPen(colour, factor_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawLine(place(scale, item.a, item.b), place(scale, item.c, item.d));
        break;
    case Kind::Circle:
    case Kind::Band: {
        // An outline a pixel wide, or the band of outlines, as the ring
        // between two circles: cheap to build, and filled only where the
        // painter is held.
        const double u = unit(scale);
        auto [centre, radius] = circleOf(item, scale);
        const double inner = (item.kind == Kind::Band ? item.c * u : radius) - factor_ / 2;
        const double outer = (item.kind == Kind::Band ? item.d * u : radius) + factor_ / 2;
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(centre, outer, outer);
        if (inner > 0)
            ring.addEllipse(centre, inner, inner);
        painter.fillPath(ring, colour);
        break;
    }
    case Kind::Dots:
        paintDots(painter, item, scale);
        break;
    case Kind::Text: {
        // The font at the device's size rather than a scaled painter: the
        // glyphs come from the painter's cache, and a file holds plain text.
        const QPointF corner = textCorner(scale, item.a, item.b, item.line);
        QFont font = font_;
        const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
        font.setPointSizeF(font_.pixelSize() * factor_ * 72.0 / (dpi > 0 ? dpi : 96));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(corner + QPointF(0, ascent_ * factor_), item.data->text);
        break;
    }
    case Kind::Layer:
        for (const RecordItem& sub : item.data->layer->items())
            paintItem(painter, sub, item.data->layer->scales());
        break;
    case Kind::Pixels:
        painter.drawImage(area(), item.data->pixels);
        break;
    case Kind::Dead:
        break;
    }
}

std::pair<QPointF, double> RecordPainter::circleOf(const RecordItem& item, const UserScale& scale) const
{
    QPointF centre = place(scale, item.a, item.b);
    double radius = std::fabs(item.c) * unit(scale);
    if (leastMark_ > 0 && IsMark(item) && area().adjusted(-radius, -radius, radius, radius).contains(centre)) {
        radius = std::max(radius, leastMark_);
        // Its outline wholly inside, where the picture is large enough to hold it.
        const QRectF inside = area().adjusted(radius + factor_, radius + factor_, -radius - factor_, -radius - factor_);
        if (inside.isValid())
            centre = QPointF(std::clamp(centre.x(), inside.left(), inside.right()),
                             std::clamp(centre.y(), inside.top(), inside.bottom()));
    }
    return {centre, radius};
}

QRectF RecordPainter::bounds(const RecordItem& item, const std::vector<UserScale>& scales) const
{
    const UserScale& scale = scales[item.scale];
    const double pen = factor_ * 1.5 + 1;
    switch (item.kind) {
    case Kind::Line: {
        const QPointF a = place(scale, item.a, item.b), b = place(scale, item.c, item.d);
        return QRectF(a, b).normalized().adjusted(-pen, -pen, pen, pen);
    }
    case Kind::Circle:
    case Kind::Band: {
        const auto [c, radius] = circleOf(item, scale);
        const double r = (item.kind == Kind::Band ? std::fabs(item.d) * unit(scale) : radius) + pen;
        return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
    case Kind::Dots: {
        QRectF box;
        for (const QPointF& p : item.data->dots) {
            const QPointF at = place(scale, float(p.x()), float(p.y()));
            box |= QRectF(at.x() - pen, at.y() - pen, 2 * pen, 2 * pen);
        }
        return box;
    }
    case Kind::Text: {
        const QPointF corner = textCorner(scale, item.a, item.b, item.line);
        return QRectF(corner.x() - 2 * factor_, corner.y() - 2 * factor_, textWidth(item.data->text) + 4 * factor_,
                      (lineSpacing_ + 4) * factor_);
    }
    case Kind::Layer: {
        QRectF box;
        for (const RecordItem& sub : item.data->layer->items())
            if (sub.kind != Kind::Dead)
                box |= bounds(sub, item.data->layer->scales());
        return box;
    }
    case Kind::Pixels:
        return area();
    case Kind::Dead:
        break;
    }
    return QRectF();
}

}  // namespace vexlo
