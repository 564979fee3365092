// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureRecord.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_set>

namespace vexlo {

namespace {

using Kind = RecordItem::Kind;

// Ids are taken from the shared count in blocks, so that the many points of
// a curve, each of which changes its item, do not each touch it.
std::uint64_t NextItemId()
{
    constexpr std::uint64_t Block = 4096;
    static std::atomic<std::uint64_t> taken{0};
    thread_local std::uint64_t next = 0, end = 0;
    if (next == end) {
        next = taken.fetch_add(Block) + 1;
        end = next + Block;
    }
    return next++;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v)
{
    // splitmix64 over the running hash and the next value
    std::uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t Bits(float f)
{
    if (f == 0.0f)
        f = 0.0f;  // -0 and +0 draw alike
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

std::uint64_t ScaleHash(const UserScale& s)
{
    return Mix(Mix(Mix(Bits(s.left), Bits(s.top)), Bits(s.right)), Bits(s.bottom));
}

// Both ends of a line, in one order whichever way it was drawn.
void Ordered(const RecordItem& item, float (&v)[4])
{
    v[0] = item.a, v[1] = item.b, v[2] = item.c, v[3] = item.d;
    if (item.kind == Kind::Line && std::make_pair(v[2], v[3]) < std::make_pair(v[0], v[1])) {
        std::swap(v[0], v[2]);
        std::swap(v[1], v[3]);
    }
}

bool SameShape(const RecordItem& x, const std::vector<UserScale>& xs, const RecordItem& y,
               const std::vector<UserScale>& ys)
{
    if (x.kind != y.kind || !(xs[x.scale] == ys[y.scale]))
        return false;
    float u[4], v[4];
    Ordered(x, u);
    Ordered(y, v);
    switch (x.kind) {
    case Kind::Line:
        return std::equal(u, u + 4, v);
    case Kind::Circle:
        return u[0] == v[0] && u[1] == v[1] && u[2] == v[2];
    case Kind::Text:
        return u[0] == v[0] && u[1] == v[1] && x.line == y.line && x.data->text == y.data->text;
    default:
        return false;
    }
}

bool Covers(Kind kind) { return kind == Kind::Line || kind == Kind::Circle || kind == Kind::Text; }

}  // namespace

PictureRecord::PictureRecord(QSize size, QColor background, std::size_t limitBytes)
    : size_(size), background_(background), limit_(limitBytes), serial_(NextItemId())
{
    scales_.push_back(UserScale{0, 0, float(size.width()), float(size.height())});
}

void PictureRecord::setTextMetrics(int lineSpacing, int ascent)
{
    lineSpacing_ = lineSpacing;
    ascent_ = ascent;
}

void PictureRecord::clear()
{
    ++revision_;
    scalesFull_ = false;
    const UserScale scale = scales_[current_];
    scales_.assign(1, scale);
    current_ = 0;
    items_.clear();
    byShape_.clear();
    byStart_.clear();
    byCentre_.clear();
    byLayer_.clear();
    live_ = dead_ = 0;
    bytes_ = pixelBytes_ = 0;
}

std::uint16_t PictureRecord::setScale(const UserScale& scale)
{
    const auto it = std::find(scales_.begin(), scales_.end(), scale);
    if (it != scales_.end()) {
        current_ = std::uint16_t(it - scales_.begin());
    } else {
        // Past the table's room the record is over its limit and gives way
        // to the pixels, which starts the table again.
        if (scales_.size() == 0xFFFF)
            scalesFull_ = true;
        scales_.push_back(scale);
        current_ = std::uint16_t(scales_.size() - 1);
    }
    return current_;
}

std::uint64_t PictureRecord::shapeKey(const RecordItem& item, const std::vector<UserScale>& scales) const
{
    float v[4];
    Ordered(item, v);
    std::uint64_t h = Mix(std::uint64_t(item.kind), ScaleHash(scales[item.scale]));
    h = Mix(Mix(h, Bits(v[0])), Bits(v[1]));
    if (item.kind == Kind::Line)
        h = Mix(Mix(h, Bits(v[2])), Bits(v[3]));
    else if (item.kind == Kind::Circle)
        h = Mix(h, Bits(v[2]));
    else if (item.kind == Kind::Text)
        h = Mix(Mix(h, item.line), qHash(item.data->text));
    return h;
}

std::uint64_t PictureRecord::startKey(std::uint16_t scale, float x, float y, Colour colour) const
{
    return Mix(Mix(Mix(Mix(1, ScaleHash(scales_[scale])), Bits(x)), Bits(y)), colour);
}

std::uint64_t PictureRecord::centreKey(std::uint16_t scale, float x, float y) const
{
    return Mix(Mix(Mix(2, ScaleHash(scales_[scale])), Bits(x)), Bits(y));
}

std::size_t PictureRecord::itemBytes(const RecordItem& item) const
{
    std::size_t bytes = sizeof(RecordItem);
    if (const RecordItem::Data* d = item.data.get()) {
        bytes += sizeof(RecordItem::Data) + std::size_t(d->text.capacity()) * sizeof(QChar) +
                 d->dots.capacity() * sizeof(QPointF) + std::size_t(d->pixels.sizeInBytes());
        if (d->layer)
            bytes += d->layer->bytes();
    }
    return bytes;
}

void PictureRecord::index(std::size_t i)
{
    const RecordItem& item = items_[i];
    if (Covers(item.kind))
        byShape_.emplace(shapeKey(item, scales_), i);
    if (item.kind == Kind::Line)
        byStart_[startKey(item.scale, item.a, item.b, item.colour)] = i;
    if (item.kind == Kind::Circle || item.kind == Kind::Band)
        byCentre_.emplace(centreKey(item.scale, item.a, item.b), i);
    if (item.kind == Kind::Layer && item.data->layerId != 0)
        byLayer_.emplace(item.data->layerId, i);
}

void PictureRecord::reindex()
{
    byShape_.clear();
    byStart_.clear();
    byCentre_.clear();
    byLayer_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i)
        index(i);
}

namespace {
template <class Map>
void Unindex(Map& map, std::uint64_t key, std::size_t i)
{
    auto [from, to] = map.equal_range(key);
    for (auto it = from; it != to; ++it)
        if (it->second == i) {
            map.erase(it);
            return;
        }
}
}  // namespace

RecordItem& PictureRecord::append(Kind kind, Colour colour, float a, float b, float c, float d)
{
    RecordItem item;
    item.kind = kind;
    item.scale = current_;
    item.colour = colour;
    item.a = a, item.b = b, item.c = c, item.d = d;
    item.id = NextItemId();
    items_.push_back(std::move(item));
    ++live_;
    return items_.back();
}

void PictureRecord::remove(std::size_t i)
{
    RecordItem& item = items_[i];
    if (Covers(item.kind))
        Unindex(byShape_, shapeKey(item, scales_), i);
    if (item.kind == Kind::Line)
        if (const auto it = byStart_.find(startKey(item.scale, item.a, item.b, item.colour)); it != byStart_.end() && it->second == i)
            byStart_.erase(it);
    if (item.kind == Kind::Circle || item.kind == Kind::Band)
        Unindex(byCentre_, centreKey(item.scale, item.a, item.b), i);
    if (item.kind == Kind::Layer && item.data->layerId != 0)
        Unindex(byLayer_, item.data->layerId, i);
    bytes_ -= itemBytes(item);
    item.kind = Kind::Dead;
    item.data.reset();
    --live_;
    ++dead_;
}

void PictureRecord::changed(RecordItem& item) { item.id = NextItemId(); }

void PictureRecord::compactIfSparse()
{
    if (dead_ < 64 || dead_ < live_)
        return;
    std::erase_if(items_, [](const RecordItem& item) { return item.kind == Kind::Dead; });
    dead_ = 0;
    reindex();
}

void PictureRecord::line(float x1, float y1, float x2, float y2, Colour colour)
{
    ++revision_;
    RecordItem probe;
    probe.kind = Kind::Line;
    probe.scale = current_;
    probe.a = x1, probe.b = y1, probe.c = x2, probe.d = y2;
    {
        auto [from, to] = byShape_.equal_range(shapeKey(probe, scales_));
        std::vector<std::size_t> same;
        for (auto it = from; it != to; ++it)
            if (SameShape(items_[it->second], scales_, probe, scales_))
                same.push_back(it->second);
        for (std::size_t i : same)
            remove(i);
    }
    // A line from the same start that reaches past an earlier one's end along
    // the same direction (a path that has grown) covers it.
    {
        const UserScale& s = scales_[current_];
        const QPointF p0 = s.toPixel(size_, x1, y1), p1 = s.toPixel(size_, x2, y2);
        const QPointF dir = p1 - p0;
        const double length2 = QPointF::dotProduct(dir, dir);
        std::vector<std::size_t> covered;
        // Only the latest line of the colour from a start is looked at: a
        // growing path is drawn again at every refresh.
        const auto it = byStart_.find(startKey(current_, x1, y1, colour));
        if (it != byStart_.end() && length2 > 0) {
            const RecordItem& old = items_[it->second];
            const QPointF q = s.toPixel(size_, old.c, old.d) - p0;
            const double t = QPointF::dotProduct(q, dir) / length2;
            const QPointF off = q - t * dir;
            if (old.scale == current_ && old.a == x1 && old.b == y1 && t >= 0 && t <= 1 &&
                QPointF::dotProduct(off, off) <= 0.25)
                covered.push_back(it->second);
        }
        for (std::size_t i : covered)
            remove(i);
    }
    RecordItem& item = append(Kind::Line, colour, x1, y1, x2, y2);
    bytes_ += itemBytes(item);
    index(items_.size() - 1);
    compactIfSparse();
}

void PictureRecord::coverCircles(std::size_t from, std::uint16_t scale, float x, float y, float r1, float r2)
{
    std::vector<std::size_t> covered;
    auto [first, last] = byCentre_.equal_range(centreKey(scale, x, y));
    for (auto it = first; it != last; ++it) {
        const RecordItem& c = items_[it->second];
        if (it->second >= from && c.kind == Kind::Circle && c.scale == scale && c.a == x && c.b == y &&
            std::fabs(c.c) >= r1 && std::fabs(c.c) <= r2)
            covered.push_back(it->second);
    }
    for (std::size_t i : covered)
        remove(i);
}

void PictureRecord::circle(float x, float y, float r, Colour colour)
{
    ++revision_;
    const double unit = 1.0 / scales_[current_].pixelsPerUnit(size_);  // a pixel in user units
    const float radius = std::fabs(r);
    // An earlier outline on the same pixels is covered.
    coverCircles(0, current_, x, y, float(radius - 0.5 * unit), float(radius + 0.5 * unit));

    // Outlines of one colour a pixel or two apart, drawn one after another
    // about one centre, paint the ring between them: a band, which keeps its
    // place under what was drawn since it began.
    std::size_t latest = items_.size();
    auto [first, last] = byCentre_.equal_range(centreKey(current_, x, y));
    for (auto it = first; it != last; ++it) {
        const RecordItem& c = items_[it->second];
        if (c.scale == current_ && c.a == x && c.b == y && (latest == items_.size() || it->second > latest))
            latest = it->second;
    }
    if (latest != items_.size() && items_[latest].colour == colour) {
        RecordItem& b = items_[latest];
        const float lo = b.kind == Kind::Band ? b.c : std::fabs(b.c);
        const float hi = b.kind == Kind::Band ? b.d : std::fabs(b.c);
        if (radius >= lo - 2 * unit && radius <= hi + 2 * unit) {
            if (b.kind == Kind::Circle)
                Unindex(byShape_, shapeKey(b, scales_), latest);
            b.kind = Kind::Band;
            b.c = std::min(lo, radius);
            b.d = std::max(hi, radius);
            changed(b);
            return;
        }
    }
    RecordItem& item = append(Kind::Circle, colour, x, y, radius, 0);
    bytes_ += itemBytes(item);
    index(items_.size() - 1);
    compactIfSparse();
}

void PictureRecord::point(float x, float y, Colour colour)
{
    ++revision_;
    // Consecutive points are kept together by colour; a point drawn again at
    // once in another colour (a curve's variants) takes the place of the first.
    constexpr int Behind = 4;
    // Mostly the point is new: one look at the items it may join.
    {
        RecordItem* joins = nullptr;
        bool again = false;
        int seen = 0;
        for (std::size_t i = items_.size(); i-- > 0 && seen < Behind && !again;) {
            RecordItem& item = items_[i];
            if (item.kind == Kind::Dead)
                continue;
            if (item.kind != Kind::Dots)
                break;
            ++seen;
            again = item.scale == current_ && item.data->dots.back() == QPointF(x, y);
            if (!joins && item.scale == current_ && item.colour == colour)
                joins = &item;
        }
        if (!again && joins && joins->data.use_count() == 1) {
            std::vector<QPointF>& dots = joins->data->dots;
            const std::size_t room = dots.capacity();
            dots.emplace_back(x, y);
            bytes_ += (dots.capacity() - room) * sizeof(QPointF);
            changed(*joins);
            return;
        }
    }
    auto trailingDots = [this](auto&& visit) {
        int seen = 0;
        for (std::size_t i = items_.size(); i-- > 0 && seen < Behind;) {
            RecordItem& item = items_[i];
            if (item.kind == Kind::Dead)
                continue;
            if (item.kind != Kind::Dots)
                return;
            ++seen;
            if (visit(i, item))
                return;
        }
    };
    trailingDots([&](std::size_t i, RecordItem& item) {
        const QPointF& lastPoint = item.data->dots.back();
        if (item.scale != current_ || lastPoint != QPointF(x, y))
            return false;
        if (item.data->dots.size() == 1) {
            remove(i);
        } else {
            bytes_ -= itemBytes(item);
            if (item.data.use_count() > 1)
                item.data = std::make_shared<RecordItem::Data>(*item.data);
            item.data->dots.pop_back();
            bytes_ += itemBytes(item);
            changed(item);
        }
        return true;
    });
    bool added = false;
    trailingDots([&](std::size_t, RecordItem& item) {
        if (item.scale != current_ || item.colour != colour)
            return false;
        if (item.data.use_count() > 1) {
            bytes_ -= itemBytes(item);
            item.data = std::make_shared<RecordItem::Data>(*item.data);
            bytes_ += itemBytes(item);
        }
        // Only the room of the dots changes what the item holds.
        std::vector<QPointF>& dots = item.data->dots;
        const std::size_t room = dots.capacity();
        dots.emplace_back(x, y);
        bytes_ += (dots.capacity() - room) * sizeof(QPointF);
        changed(item);
        added = true;
        return true;
    });
    if (added)
        return;
    RecordItem& item = append(Kind::Dots, colour, 0, 0, 0, 0);
    item.data = std::make_shared<RecordItem::Data>();
    item.data->dots.emplace_back(x, y);
    bytes_ += itemBytes(item);
    compactIfSparse();
}

void PictureRecord::text(float x, float y, std::uint16_t scale, int line, const QString& text)
{
    ++revision_;
    RecordItem probe;
    probe.kind = Kind::Text;
    probe.scale = scale;
    probe.line = std::uint16_t(std::clamp(line, 0, 0xFFFF));
    probe.a = x, probe.b = y;
    probe.data = std::make_shared<RecordItem::Data>();
    probe.data->text = text;
    std::vector<std::size_t> same;
    auto [from, to] = byShape_.equal_range(shapeKey(probe, scales_));
    for (auto it = from; it != to; ++it)
        if (SameShape(items_[it->second], scales_, probe, scales_))
            same.push_back(it->second);
    for (std::size_t i : same)
        remove(i);
    probe.id = NextItemId();
    items_.push_back(std::move(probe));
    ++live_;
    bytes_ += itemBytes(items_.back());
    index(items_.size() - 1);
    compactIfSparse();
}

void PictureRecord::leaveOut(std::size_t i, const PictureRecord& drawing)
{
    RecordItem& old = items_[i];
    const SharedRecord rest = withoutRepeats(old.data->layer, drawing);
    if (rest == old.data->layer)
        return;
    if (!rest) {
        remove(i);
        return;
    }
    bytes_ -= itemBytes(old);
    auto data = std::make_shared<RecordItem::Data>(*old.data);
    data->layer = rest;
    old.data = std::move(data);
    bytes_ += itemBytes(old);
    changed(old);
}

SharedRecord PictureRecord::withoutRepeats(const SharedRecord& oldDrawing, const PictureRecord& drawing) const
{
    const PictureRecord& old = *oldDrawing;
    // A drawing in parts that holds every part of the old one repeats it
    // whole: told by the parts alone, without looking into them.
    std::unordered_set<const PictureRecord*> layers;
    for (const RecordItem& item : drawing.items_)
        if (item.kind == Kind::Layer)
            layers.insert(item.data->layer.get());
    if (!layers.empty() && std::all_of(old.items_.begin(), old.items_.end(), [&](const RecordItem& item) {
            return item.kind == Kind::Dead || (item.kind == Kind::Layer && layers.count(item.data->layer.get()));
        }))
        return nullptr;

    // What the new drawing covers, its parts' operations included.
    std::unordered_set<std::uint64_t> shapes;
    std::unordered_set<std::uint64_t> points;
    const std::function<void(const PictureRecord&)> gather = [&](const PictureRecord& ops) {
        for (const RecordItem& item : ops.items_) {
            if (Covers(item.kind))
                shapes.insert(shapeKey(item, ops.scales_));
            else if (item.kind == Kind::Layer)
                gather(*item.data->layer);
            else if (item.kind == Kind::Dots)
                for (const QPointF& p : item.data->dots)
                    points.insert(Mix(Mix(ScaleHash(ops.scales_[item.scale]), Bits(float(p.x()))), Bits(float(p.y()))));
        }
    };
    gather(drawing);
    // An old part goes when the new drawing holds it or repeats all of it.
    const std::function<bool(const RecordItem&, const PictureRecord&)> repeatedIn = [&](const RecordItem& item,
                                                                                      const PictureRecord& ops) {
        if (Covers(item.kind))
            return shapes.count(shapeKey(item, ops.scales_)) != 0;
        if (item.kind == Kind::Layer) {
            const PictureRecord& part = *item.data->layer;
            return layers.count(&part) != 0 || std::all_of(part.items_.begin(), part.items_.end(), [&](const RecordItem& sub) {
                       return sub.kind == Kind::Dead || repeatedIn(sub, part);
                   });
        }
        if (item.kind != Kind::Dots)
            return false;
        const std::uint64_t scale = ScaleHash(ops.scales_[item.scale]);
        return std::all_of(item.data->dots.begin(), item.data->dots.end(), [&](const QPointF& p) {
            return points.count(Mix(Mix(scale, Bits(float(p.x()))), Bits(float(p.y())))) != 0;
        });
    };
    const auto repeated = [&](const RecordItem& item) { return repeatedIn(item, old); };
    std::size_t kept = 0, dropped = 0;
    for (const RecordItem& item : old.items_) {
        if (item.kind == Kind::Dead)
            continue;
        (repeated(item) ? dropped : kept) += 1;
    }
    if (kept == 0)
        return nullptr;
    if (dropped == 0)
        return oldDrawing;
    auto reduced = std::make_shared<PictureRecord>(old.size_, old.background_, old.limit_);
    reduced->lineSpacing_ = old.lineSpacing_;
    reduced->ascent_ = old.ascent_;
    reduced->scales_ = old.scales_;
    reduced->current_ = old.current_;
    for (const RecordItem& item : old.items_)
        if (item.kind != Kind::Dead && !repeated(item)) {
            reduced->items_.push_back(item);
            ++reduced->live_;
            reduced->bytes_ += reduced->itemBytes(item);
        }
    reduced->reindex();
    return reduced;
}

void PictureRecord::layer(const SharedRecord& drawing, std::uint64_t layerId)
{
    ++revision_;
    if (!drawing || drawing->empty())
        return;
    if (layerId != 0) {
        std::vector<std::size_t> same;
        auto [from, to] = byLayer_.equal_range(layerId);
        for (auto it = from; it != to; ++it)
            same.push_back(it->second);
        std::sort(same.begin(), same.end());
        for (std::size_t i : same) {
            RecordItem& old = items_[i];
            if (old.data->layer == drawing) {
                // Laid again as it was: moved to the top, still the same item.
                RecordItem moved = old;
                Unindex(byLayer_, layerId, i);
                old.kind = Kind::Dead;
                old.data.reset();
                ++dead_;
                items_.push_back(std::move(moved));
                index(items_.size() - 1);
                compactIfSparse();
                return;
            }
        }
        // A new drawing of the layer: what it draws again leaves the old ones.
        for (std::size_t i : same)
            leaveOut(i, *drawing);
    }
    // What it draws anew (of a drawing in parts, the part added last) leaves
    // what the earlier drawings of other layers left behind: a layer that
    // took over a thing another one drew before.
    const PictureRecord& added = !drawing->items_.empty() && drawing->items_.back().kind == Kind::Layer
                                     ? *drawing->items_.back().data->layer
                                     : *drawing;
    std::unordered_set<std::uint64_t> later;  // the layers of the items above
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (items_[i].kind != Kind::Layer)
            continue;
        const std::uint64_t id = items_[i].data->layerId;
        if (id != layerId && (id == 0 || !later.insert(id).second))
            leaveOut(i, added);
    }
    // Drawn before as operations of their own and now in the layer; of a
    // drawing in parts, in the part added last (the others were looked at
    // when they came).
    const auto coveredBy = [&](const PictureRecord& ops) {
        for (const RecordItem& sub : ops.items_) {
            if (!Covers(sub.kind))
                continue;
            std::vector<std::size_t> same;
            auto [from, to] = byShape_.equal_range(shapeKey(sub, ops.scales_));
            for (auto it = from; it != to; ++it)
                if (SameShape(items_[it->second], scales_, sub, ops.scales_))
                    same.push_back(it->second);
            for (std::size_t i : same)
                remove(i);
        }
    };
    coveredBy(*drawing);
    if (!drawing->items_.empty() && drawing->items_.back().kind == Kind::Layer)
        coveredBy(*drawing->items_.back().data->layer);
    RecordItem& item = append(Kind::Layer, 0, 0, 0, 0, 0);
    item.data = std::make_shared<RecordItem::Data>();
    item.data->layer = drawing;
    item.data->layerId = layerId;
    bytes_ += itemBytes(item);
    index(items_.size() - 1);
    compactIfSparse();
}

SharedRecord PictureRecord::WithPart(const SharedRecord& parts, const SharedRecord& part)
{
    if (parts && (!part || part->empty()))
        return parts;
    auto drawing = std::make_shared<PictureRecord>(part->size_, Qt::transparent, part->limit_);
    drawing->lineSpacing_ = part->lineSpacing_;
    drawing->ascent_ = part->ascent_;
    if (parts) {
        for (const RecordItem& item : parts->items_)
            if (item.kind != Kind::Dead)
                drawing->items_.push_back(item);
        drawing->live_ = parts->live_;
        drawing->bytes_ = parts->bytes_;
    }
    drawing->layer(part, 0);
    return drawing;
}

void PictureRecord::replaceByPixels(const QImage& pixels)
{
    clear();
    RecordItem& item = append(Kind::Pixels, 0, 0, 0, 0, 0);
    item.data = std::make_shared<RecordItem::Data>();
    item.data->pixels = pixels.copy();
    pixelBytes_ = itemBytes(item);
    bytes_ += pixelBytes_;
}

}  // namespace vexlo
