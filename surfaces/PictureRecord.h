// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What was drawn on a picture since it was last cleared, as drawing
// operations in its user coordinates: the second rendering of the same
// drawing, at any resolution (a projector, a printed page, SVG, PDF).
//
// The record is kept compact as it grows. An operation drawn again covers
// its earlier copy, which goes; a line from the same start that runs on past
// an earlier one's end covers it; concentric outlines of one colour a pixel
// or two apart (a front painted over at every refresh) become one band; a
// layer laid again is moved to the top rather than kept twice, and what a
// layer drawn anew repeats of its last drawing leaves that one. Past
// LimitBytes the operations so far give way to the picture's pixels, over
// which recording goes on: the picture stays whole, only what came before
// loses its sharpness.

#include "core/Colour.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vexlo {

class PictureRecord;
using SharedRecord = std::shared_ptr<const PictureRecord>;

// Left, top, right and bottom of a user scale.
struct UserScale {
    float left = 0, top = 0, right = 1, bottom = 1;
    bool operator==(const UserScale&) const = default;
    // The continuous pixel place of a user point on a picture of `size`,
    // pixel (i, j) being centred on (i, j): exactly as the kept image places it.
    QPointF toPixel(QSize size, float x, float y) const
    {
        return QPointF((double(x) - left) * size.width() / (double(right) - left),
                       (double(y) - top) * size.height() / (double(bottom) - top));
    }
    // Pixels per horizontal user unit.
    double pixelsPerUnit(QSize size) const { return size.width() / std::abs(double(right) - left); }
};

struct RecordItem {
    enum class Kind : std::uint8_t {
        Dead,    // removed; skipped by every reader
        Line,    // a, b to c, d
        Circle,  // centre a, b, radius c (horizontal units)
        Band,    // concentric outlines at centre a, b from radius c to d
        Dots,    // single pixels, in data->dots
        Text,    // one line of a text: data->text, the cursor at a, b, `line` lines below it
        Layer,   // data->layer laid over the picture
        Pixels,  // data->pixels over the whole picture
    };
    struct Data {
        QString text;
        std::vector<QPointF> dots;
        SharedRecord layer;
        std::uint64_t layerId = 0;  // the layer it is a drawing of
        QImage pixels;
    };

    Kind kind = Kind::Dead;
    std::uint16_t line = 0;
    std::uint16_t scale = 0;  // index into the record's scales
    Colour colour = 0;
    float a = 0, b = 0, c = 0, d = 0;
    // The same item as seen before: an item that changes gets a new id, an
    // item only moved to the top keeps its own.
    std::uint64_t id = 0;
    std::shared_ptr<Data> data;
};

class PictureRecord {
public:
    // Beyond this the operations give way to the pixels.
    static constexpr std::size_t LimitBytes = 4u << 20;

    PictureRecord(QSize size, QColor background, std::size_t limitBytes = LimitBytes);

    QSize size() const { return size_; }
    QColor background() const { return background_; }
    // Pixel line spacing and ascent of the picture's text, as the kept image writes it.
    int lineSpacing() const { return lineSpacing_; }
    int ascent() const { return ascent_; }
    void setTextMetrics(int lineSpacing, int ascent);

    void clear();
    // The scale the next operations are in; returns its index.
    std::uint16_t setScale(const UserScale& scale);
    std::uint16_t scaleIndex() const { return current_; }

    void line(float x1, float y1, float x2, float y2, Colour colour);
    void circle(float x, float y, float r, Colour colour);
    void point(float x, float y, Colour colour);
    // Line `line` of a text whose cursor was set at (x, y) in scale `scale`.
    void text(float x, float y, std::uint16_t scale, int line, const QString& text);
    // A layer's drawing laid over the picture; `layerId` tells the drawings of
    // one layer from those of another (0: of none).
    void layer(const SharedRecord& drawing, std::uint64_t layerId);
    // Everything so far gives way to these pixels of the whole picture.
    void replaceByPixels(const QImage& pixels);
    // The drawing of a layer drawn in parts: the parts of `parts` (a drawing
    // this made, or none), then `part` laid over them. What the parts share
    // with the drawing before them is shared, not copied, and a record that
    // lays the new drawing drops the old one at the cost of its parts alone.
    static SharedRecord WithPart(const SharedRecord& parts, const SharedRecord& part);

    // In drawing order; skip the Dead ones.
    const std::vector<RecordItem>& items() const { return items_; }
    const std::vector<UserScale>& scales() const { return scales_; }
    bool empty() const { return live_ == 0; }
    // Counts every change of what the record holds.
    std::uint64_t revision() const { return revision_; }
    // Tells this record from every other one.
    std::uint64_t serial() const { return serial_; }
    // What the record holds, in bytes, its layers' drawings included.
    std::size_t bytes() const { return bytes_; }
    // Past the limit, the record should give way to the pixels. What is drawn
    // over pixels that replaced the operations counts, not those pixels: a
    // picture larger than the limit would give way again at every operation.
    bool overLimit() const { return bytes_ - pixelBytes_ > limit_ || scalesFull_; }
    std::size_t limitBytes() const { return limit_; }

    // The items of every kind, Dead ones aside, layers' drawings counted
    // item by item (for tests and the memory figures).
    std::size_t liveItems() const { return live_; }

private:
    RecordItem& append(RecordItem::Kind kind, Colour colour, float a, float b, float c, float d);
    void remove(std::size_t index);
    void changed(RecordItem& item);
    void compactIfSparse();
    void index(std::size_t i);
    void reindex();
    std::size_t itemBytes(const RecordItem& item) const;
    // What an item of a drawing covers exactly, whatever its colour.
    std::uint64_t shapeKey(const RecordItem& item, const std::vector<UserScale>& scales) const;
    std::uint64_t startKey(std::uint16_t scale, float x, float y, Colour colour) const;
    std::uint64_t centreKey(std::uint16_t scale, float x, float y) const;
    // Removes circles of this centre above item `from` whose radius lies in [r1, r2].
    void coverCircles(std::size_t from, std::uint16_t scale, float x, float y, float r1, float r2);
    // The part of `old` that `drawing` does not draw again: `old` itself when
    // it repeats nothing, null when it repeats everything.
    SharedRecord withoutRepeats(const SharedRecord& old, const PictureRecord& drawing) const;
    // Leaves out of the drawing of layer item `i` what `drawing` draws again.
    void leaveOut(std::size_t i, const PictureRecord& drawing);

    QSize size_;
    QColor background_;
    std::size_t limit_;
    bool scalesFull_ = false;
    int lineSpacing_ = 13, ascent_ = 10;
    std::vector<UserScale> scales_;
    std::uint16_t current_ = 0;
    std::vector<RecordItem> items_;
    std::size_t live_ = 0, dead_ = 0;
    std::size_t bytes_ = 0;
    std::size_t pixelBytes_ = 0;  // of the pixels the operations gave way to
    std::uint64_t revision_ = 0;
    std::uint64_t serial_;

    // Live items by what they cover (lines, circles, texts), lines by their
    // start, circles and bands by their centre, layers by their layer.
    std::unordered_multimap<std::uint64_t, std::size_t> byShape_;
    std::unordered_map<std::uint64_t, std::size_t> byStart_;  // the latest line of a colour from each
    std::unordered_multimap<std::uint64_t, std::size_t> byCentre_;
    std::unordered_multimap<std::uint64_t, std::size_t> byLayer_;
};

}  // namespace vexlo
