// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vexlo {

namespace {

using Kind = RecordItem::Kind;

// A front that grew, or a path that grew: the old and the new of one thing.
bool SameBand(const RecordItem& a, const std::vector<UserScale>& as, const RecordItem& b,
              const std::vector<UserScale>& bs)
{
    return (a.kind == Kind::Band || a.kind == Kind::Circle) && b.kind == Kind::Band && a.colour == b.colour &&
           a.a == b.a && a.b == b.b && as[a.scale] == bs[b.scale];
}

}  // namespace

void RecordImage::markAll() { std::fill(marked_.begin(), marked_.end(), 1); }

void RecordImage::markRect(const QRectF& rect)
{
    const int c0 = std::max(0, int(std::floor(rect.left() / Tile))), c1 = std::min(columns_ - 1, int(rect.right() / Tile));
    const int r0 = std::max(0, int(std::floor(rect.top() / Tile))), r1 = std::min(rows_ - 1, int(rect.bottom() / Tile));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            marked_[std::size_t(r) * std::size_t(columns_) + std::size_t(c)] = 1;
}

void RecordImage::markRing(QPointF centre, double r1, double r2)
{
    r1 = std::max(0.0, r1);
    const QRectF box(centre.x() - r2, centre.y() - r2, 2 * r2, 2 * r2);
    const int c0 = std::max(0, int(std::floor(box.left() / Tile))), c1 = std::min(columns_ - 1, int(box.right() / Tile));
    const int q0 = std::max(0, int(std::floor(box.top() / Tile))), q1 = std::min(rows_ - 1, int(box.bottom() / Tile));
    for (int r = q0; r <= q1; ++r)
        for (int c = c0; c <= c1; ++c) {
            // The nearest and farthest points of the tile from the centre.
            const double x0 = c * Tile, x1 = x0 + Tile, y0 = r * Tile, y1 = y0 + Tile;
            const double nx = std::clamp(centre.x(), x0, x1) - centre.x(), ny = std::clamp(centre.y(), y0, y1) - centre.y();
            const double fx = std::max(std::abs(x0 - centre.x()), std::abs(x1 - centre.x()));
            const double fy = std::max(std::abs(y0 - centre.y()), std::abs(y1 - centre.y()));
            if (std::sqrt(nx * nx + ny * ny) <= r2 && std::sqrt(fx * fx + fy * fy) >= r1)
                marked_[std::size_t(r) * std::size_t(columns_) + std::size_t(c)] = 1;
        }
}

void RecordImage::markSegment(QPointF a, QPointF b, double pen)
{
    const QRectF box = QRectF(a, b).normalized().adjusted(-pen, -pen, pen, pen);
    const int c0 = std::max(0, int(std::floor(box.left() / Tile))), c1 = std::min(columns_ - 1, int(box.right() / Tile));
    const int r0 = std::max(0, int(std::floor(box.top() / Tile))), r1 = std::min(rows_ - 1, int(box.bottom() / Tile));
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double reach = Tile * 0.7072 + pen;  // half a tile's diagonal and the pen
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const QPointF m((c + 0.5) * Tile, (r + 0.5) * Tile);
            const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(m - a, d) / length2, 0.0, 1.0) : 0.0;
            const QPointF off = m - (a + t * d);
            if (QPointF::dotProduct(off, off) <= reach * reach)
                marked_[std::size_t(r) * std::size_t(columns_) + std::size_t(c)] = 1;
        }
}

void RecordImage::markItem(const RecordItem& item, const std::vector<UserScale>& scales, const RecordPainter& painter)
{
    const double pen = painter.factor() * 1.5 + 2;
    switch (item.kind) {
    case Kind::Line:
        markSegment(painter.place(scales[item.scale], item.a, item.b), painter.place(scales[item.scale], item.c, item.d),
                    pen);
        break;
    case Kind::Circle: {
        const auto [centre, r] = painter.circleOf(item, scales[item.scale]);
        markRing(centre, r - pen, r + pen);
        break;
    }
    case Kind::Band: {
        const double u = painter.unit(scales[item.scale]);
        markRing(painter.place(scales[item.scale], item.a, item.b), item.c * u - pen, item.d * u + pen);
        break;
    }
    case Kind::Dots:
        for (const QPointF& p : item.data->dots) {
            const QPointF at = painter.place(scales[item.scale], float(p.x()), float(p.y()));
            markRect(QRectF(at.x() - pen, at.y() - pen, 2 * pen, 2 * pen));
        }
        break;
    case Kind::Text:
        markRect(painter.bounds(item, scales));
        break;
    case Kind::Layer:
        for (const RecordItem& sub : item.data->layer->items())
            if (sub.kind != Kind::Dead)
                markItem(sub, item.data->layer->scales(), painter);
        break;
    case Kind::Pixels:
        markAll();
        break;
    case Kind::Dead:
        break;
    }
}

QRegion RecordImage::markedRegion() const
{
    QRegion region;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_;) {
            if (!marked_[std::size_t(r) * std::size_t(columns_) + std::size_t(c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns_ && marked_[std::size_t(r) * std::size_t(columns_) + std::size_t(c)])
                ++c;
            region += QRect(start * Tile, r * Tile, (c - start) * Tile, Tile);
        }
    return region & QRegion(image_.rect());
}

QRectF RecordImage::FittedArea(QSize picture, QSize image)
{
    // As update() fits it.
    const double factor =
        std::min(double(image.width()) / picture.width(), double(image.height()) / picture.height());
    return QRectF(QPointF((image.width() - picture.width() * factor) / 2, (image.height() - picture.height() * factor) / 2),
                  QSizeF(picture) * factor);
}

QRect RecordImage::update(const PictureRecord& record, QSize size, QColor surround)
{
    if (!startFrame(record, size, surround))
        return QRect();
    RecordPainter painter(record, factor_, origin_);
    painter.setLeastMarkRadius(leastMark_);
    painter.setCurveStyle(curveStyle_);
    std::vector<RecordItem> now;
    now.reserve(record.items().size());
    for (const RecordItem& item : record.items())
        if (item.kind != Kind::Dead)
            now.push_back(item);
    if (!full_)
        markChanges(now, record, painter);
    const QRect changed = paintFrame(now, record, painter);
    shown_ = std::move(now);
    shownScales_ = record.scales();
    shownRevision_ = record.revision();
    full_ = false;
    return changed;
}

bool RecordImage::startFrame(const PictureRecord& record, QSize size, QColor surround)
{
    size = size.expandedTo(QSize(1, 1));
    if (image_.size() != size || record_ != record.serial() || pictureSize_ != record.size() || surround_ != surround) {
        image_ = QImage(size, QImage::Format_RGB32);
        record_ = record.serial();
        pictureSize_ = record.size();
        surround_ = surround;
        factor_ = std::min(double(size.width()) / pictureSize_.width(), double(size.height()) / pictureSize_.height());
        origin_ = QPointF((size.width() - pictureSize_.width() * factor_) / 2,
                          (size.height() - pictureSize_.height() * factor_) / 2);
        columns_ = (size.width() + Tile - 1) / Tile;
        rows_ = (size.height() + Tile - 1) / Tile;
        marked_.assign(std::size_t(columns_) * std::size_t(rows_), 0);
        full_ = true;
        return true;
    }
    return full_ || record.revision() != shownRevision_;
}

void RecordImage::markChanges(const std::vector<RecordItem>& now, const PictureRecord& record,
                              const RecordPainter& painter)
{
    // What is in both, and whether it is still in the same order.
    std::unordered_map<std::uint64_t, std::size_t> before;
    before.reserve(shown_.size());
    for (std::size_t i = 0; i < shown_.size(); ++i)
        before.emplace(shown_[i].id, i);
    std::vector<char> kept(shown_.size(), 0);
    std::size_t lastKept = 0;
    bool inOrder = true;
    std::vector<const RecordItem*> added;
    for (const RecordItem& item : now) {
        const auto it = before.find(item.id);
        if (it == before.end()) {
            added.push_back(&item);
            continue;
        }
        if (it->second < lastKept)
            inOrder = false;
        lastKept = it->second;
        kept[it->second] = 1;
    }
    std::fill(marked_.begin(), marked_.end(), 0);
    if (!inOrder) {
        full_ = true;
        return;
    }
    // A band that grew changes only between its old and new edges.
    std::vector<char> paired(added.size(), 0);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (kept[i])
            continue;
        const RecordItem& old = shown_[i];
        bool done = false;
        for (std::size_t j = 0; j < added.size() && !done; ++j) {
            const RecordItem& band = *added[j];
            if (paired[j] || !SameBand(old, shownScales_, band, record.scales()))
                continue;
            const double u = painter.unit(record.scales()[band.scale]);
            const double pen = factor_ * 1.5 + 2;
            const QPointF c = painter.place(record.scales()[band.scale], band.a, band.b);
            const double oldLo = (old.kind == Kind::Band ? old.c : std::fabs(old.c)) * u;
            const double oldHi = (old.kind == Kind::Band ? old.d : std::fabs(old.c)) * u;
            markRing(c, std::min(oldHi, band.d * u) - pen, std::max(oldHi, band.d * u) + pen);
            markRing(c, std::min(oldLo, band.c * u) - pen, std::max(oldLo, band.c * u) + pen);
            paired[j] = 1;
            done = true;
        }
        if (!done)
            markItem(old, shownScales_, painter);
    }
    for (std::size_t j = 0; j < added.size(); ++j)
        if (!paired[j])
            markItem(*added[j], record.scales(), painter);
    const auto count = std::count(marked_.begin(), marked_.end(), char(1));
    if (count * 10 > std::ptrdiff_t(marked_.size()) * 6)
        full_ = true;
}

QRect RecordImage::paintFrame(const std::vector<RecordItem>& now, const PictureRecord& record, RecordPainter& painter)
{
    QRect changed;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (full_) {
        p.fillRect(image_.rect(), surround_);
        if (record.background().alpha() < 255)
            p.fillRect(painter.area(), Qt::white);
        painter.paint(p);
        changed = image_.rect();
        ++wholeFrames_;
    } else {
        const QRegion region = markedRegion();
        if (!region.isEmpty()) {
            p.setClipRegion(region);
            p.fillRect(region.boundingRect(), surround_);
            p.setClipRect(painter.area(), Qt::IntersectClip);
            if (record.background().alpha() < 255)
                p.fillRect(painter.area(), Qt::white);
            painter.paintBackground(p);
            painter.setOnly(&region);
            for (const RecordItem& item : now)
                painter.paintItem(p, item, record.scales());
            changed = region.boundingRect();
            ++partFrames_;
        }
    }
    return changed;
}

}  // namespace vexlo
