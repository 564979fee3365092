// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageSurface.h"

#include <QFontMetrics>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

namespace vexlo {

namespace {

QRgb ToQRgb(Colour c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Keeps far-away coordinates within what the rasteriser takes; the part of a
// line that shows is unchanged, since the segment is cut, not its ends moved.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

std::uint64_t NextSurfaceId()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

QPoint Rounded(QPointF p) { return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5))); }

// Bits from..to - 1 of a word, 0 <= from < to <= 64.
std::uint64_t Bits(unsigned from, unsigned to)
{
    const std::uint64_t below = to == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << to) - 1;
    return below & ~((std::uint64_t(1) << from) - 1);
}

// Every pixel a layer paints is made opaque (no smoothing anywhere), so that
// laying the layer over is writing its pixels, and marked in `painted`; those
// within `rect` are looked at, and `count` counts the marked ones.
void MarkPainted(QImage& pixels, std::vector<std::uint64_t>& painted, std::size_t& count, const QRect& rect)
{
    const int width = pixels.width();
    QRgb* bits = reinterpret_cast<QRgb*>(pixels.bits());
    for (int row = rect.top(); row <= rect.bottom(); ++row) {
        for (int col = rect.left(); col <= rect.right(); ++col) {
            const std::uint32_t at = std::uint32_t(row) * std::uint32_t(width) + std::uint32_t(col);
            QRgb& pixel = bits[at];
            if (pixel == 0) {
                // Mostly nothing is painted: four pixels at a time.
                for (const QRgb* ahead = &pixel + 1;
                     col + 4 <= rect.right() && (ahead[0] | ahead[1] | ahead[2] | ahead[3]) == 0; ahead += 4)
                    col += 4;
                continue;
            }
            if (qAlpha(pixel) == 0) {
                pixel = 0;
                continue;
            }
            pixel |= 0xFF000000u;
            std::uint64_t& word = painted[at / 64];
            const std::uint64_t bit = std::uint64_t(1) << (at % 64);
            count += (word & bit) == 0;
            word |= bit;
        }
    }
}

// Calls `take` with each stretch of consecutive marked pixels from `at` to
// `stop` - 1 within each word of the marks, a word at a time.
template <class Take>
Q_ALWAYS_INLINE void ForEachMarkedStretch(const std::uint64_t* painted, std::uint32_t at, std::uint32_t stop,
                                          Take take)
{
    while (at < stop) {
        const std::uint32_t word = at / 64;
        const std::uint32_t wordStop = std::min(stop, (word + 1) * 64);
        std::uint64_t hit = painted[word] & Bits(at % 64, wordStop - word * 64);
        while (hit != 0) {
            const unsigned first = unsigned(std::countr_zero(hit));
            const unsigned count = unsigned(std::countr_one(hit >> first));
            take(word * 64 + first, count);
            hit &= count + first == 64 ? 0 : ~std::uint64_t(0) << (first + count);
        }
        at = wordStop;
    }
}

// The runs of marked pixels in the rows of `rect`, between its columns,
// appended row by row.
void AddRuns(std::vector<ImageLayer::Run>& runs, const std::vector<std::uint64_t>& painted, int width,
             const QRect& rect)
{
    for (int row = rect.top(); row <= rect.bottom(); ++row) {
        const std::uint32_t start = std::uint32_t(row) * std::uint32_t(width) + std::uint32_t(rect.left());
        const std::uint32_t stop = std::uint32_t(row) * std::uint32_t(width) + std::uint32_t(rect.right()) + 1;
        ForEachMarkedStretch(painted.data(), start, stop, [&](std::uint32_t pixel, std::uint32_t count) {
            // A run goes on from the last word's.
            if (!runs.empty() && runs.back().offset + runs.back().length == pixel && pixel != start)
                runs.back().length += count;
            else
                runs.push_back({pixel, count});
        });
    }
}

}  // namespace

// The pixels of a 32-bit image (whose rows have no padding), set one by one.
// On a surface that keeps a log, every pixel that changes is written down, in
// runs of this operation alone; the log has room for them.
struct ImageSurface::Pixels {
    explicit Pixels(ImageSurface& surface)
        : bits(reinterpret_cast<QRgb*>(surface.image_.bits())), width(surface.image_.width()),
          height(surface.image_.height()), logged(&surface.logged_), first(surface.changes_.data()),
          next(surface.tracking_ ? first + surface.logged_ : nullptr)
    {
    }
    ~Pixels()
    {
        if (next) {
            endRun();
            *logged = std::size_t(next - first);
        }
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    Q_ALWAYS_INLINE void plot(int x, int y, QRgb colour)
    {
        if (unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height))
            set(std::uint32_t(y) * std::uint32_t(width) + std::uint32_t(x), colour);
    }
    Q_ALWAYS_INLINE void set(std::uint32_t offset, QRgb colour)
    {
        QRgb& pixel = bits[offset];
        if (pixel == colour)
            return;
        pixel = colour;
        if (!next)
            return;
        // The run being written grows at either end, or a new one begins.
        if (offset == runEnd && runEnd != runStart) {
            ++runEnd;
        } else if (offset + 1 == runStart) {
            --runStart;
        } else {
            endRun();
            runStart = offset;
            runEnd = offset + 1;
        }
    }
    // Pixels offset..offset + length - 1 take the colours from `from` on
    // (with One, all take the one colour there); only those that differ are
    // written.
    template <bool One>
    Q_ALWAYS_INLINE void span(std::uint32_t offset, std::uint32_t length, const QRgb* from)
    {
        QRgb* to = bits + offset;
        QRgb* const stop = to + length;
        while (to != stop) {
            while (to != stop && *to == *from) {
                ++to;
                from += One ? 0 : 1;
            }
            if (to == stop)
                break;
            QRgb* const changed = to;
            while (to != stop && *to != *from) {
                *to++ = *from;
                from += One ? 0 : 1;
            }
            if (next)
                noteRun(std::uint32_t(changed - bits), std::uint32_t(to - bits));
        }
    }
    Q_ALWAYS_INLINE void noteRun(std::uint32_t start, std::uint32_t end)
    {
        if (start == runEnd && runEnd != runStart) {
            runEnd = end;
        } else {
            endRun();
            runStart = start;
            runEnd = end;
        }
    }
    Q_ALWAYS_INLINE void endRun()
    {
        if (runEnd != runStart)
            *next++ = {runStart, runEnd - runStart};
    }

    QRgb* bits;
    int width, height;
    std::size_t* logged;
    Change* first;
    Change* next;                            // where the next run goes, null without a log
    std::uint32_t runStart = 0, runEnd = 0;  // the pixels changed last, not yet in the log
};

ImageLayer::ImageLayer() : id_(NextSurfaceId()) {}

QFont ImageSurface::textFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    // Crisp glyphs: text drawn straight or laid over from a layer gives the same pixels.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

ImageSurface::ImageSurface(QSize size, QColor background)
    : image_(size.expandedTo(QSize(1, 1)),
             background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
      width_(image_.width()), height_(image_.height()), background_(background), font_(textFont()),
      id_(NextSurfaceId()), record_(image_.size(), background)
{
    image_.fill(background_);
    const QFontMetrics metrics(font_);
    lineSpacing_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    maxAdvance_ = 2 * metrics.maxWidth();
    right_ = float(image_.width());
    bottom_ = float(image_.height());
    record_.setTextMetrics(lineSpacing_, ascent_);
}

ImageSurface::ImageSurface(QImage canvas, const ImageSurface& like)
    : image_(std::move(canvas)), width_(image_.width()), height_(image_.height()), background_(Qt::transparent),
      font_(like.font_), lineSpacing_(like.lineSpacing_),
      ascent_(like.ascent_), maxAdvance_(like.maxAdvance_), left_(like.left_), top_(like.top_), right_(like.right_),
      bottom_(like.bottom_), cursor_(like.cursor_), cursorX_(like.cursorX_), cursorY_(like.cursorY_),
      id_(NextSurfaceId()), record_(image_.size(), Qt::transparent)
{
    record_.setTextMetrics(lineSpacing_, ascent_);
    // The cursor is taken in the scale it was set in, which the layer's
    // drawing holds under an index of its own.
    cursorScale_ = record_.setScale(like.record_.scales()[like.cursorScale_]);
    record_.setScale(UserScale{left_, top_, right_, bottom_});
}

ImageSurface::~ImageSurface() { endPainting(); }

QPainter& ImageSurface::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setFont(font_);
        painter_->setBackgroundMode(Qt::TransparentMode);
    }
    return *painter_;
}

void ImageSurface::endPainting() { painter_.reset(); }

void ImageSurface::boundRecord()
{
    if (record_.overLimit())
        record_.replaceByPixels(image());
}

void ImageSurface::notify()
{
    if (changed_)
        changed_();
}

void ImageSurface::include(const QRect& pixels)
{
    const int left = std::max(pixels.left(), 0), top = std::max(pixels.top(), 0);
    const int right = std::min(pixels.right(), width_ - 1);
    const int bottom = std::min(pixels.bottom(), height_ - 1);
    if (left > right || top > bottom)
        return;
    if (drawn_.isEmpty())
        drawn_.setCoords(left, top, right, bottom);
    else
        drawn_.setCoords(std::min(drawn_.left(), left), std::min(drawn_.top(), top), std::max(drawn_.right(), right),
                         std::max(drawn_.bottom(), bottom));
}

void ImageSurface::limitChanges()
{
    if (!tracking_)
        return;
    // A layer laid at every refresh needs only the changes of one refresh.
    const std::size_t pixels = std::size_t(image_.width()) * std::size_t(image_.height());
    const std::size_t limit = std::max<std::size_t>(4096, pixels / 8);
    if (logged_ > limit) {
        const std::size_t dropped = logged_ - limit / 2;
        std::copy(changes_.begin() + std::ptrdiff_t(dropped), changes_.begin() + std::ptrdiff_t(logged_),
                  changes_.begin());
        logged_ -= dropped;
        changesStart_ += dropped;
    }
    if (changes_.size() < logged_ + pixels)
        changes_.resize(logged_ + pixels);
}

void ImageSurface::forgetChanges()
{
    // Skipping a count leaves every layer laid so far behind the log's start.
    changesStart_ = changeCount() + 1;
    logged_ = 0;
}

const QImage& ImageSurface::image()
{
    endPainting();
    return image_;
}

QPointF ImageSurface::toPixel(float x, float y) const
{
    return QPointF((double(x) - left_) * width_ / (double(right_) - left_),
                   (double(y) - top_) * height_ / (double(bottom_) - top_));
}

QPointF ImageSurface::toUser(QPointF pixel) const
{
    return QPointF(left_ + pixel.x() * (double(right_) - left_) / image_.width(),
                   top_ + pixel.y() * (double(bottom_) - top_) / image_.height());
}

void ImageSurface::setUserScale(Real x1, Real y1, Real x2, Real y2)
{
    const float l = ToSingle(x1), t = ToSingle(y1), r = ToSingle(x2), b = ToSingle(y2);
    if (l == r || t == b)
        throw CalcError("empty user scale");
    left_ = l;
    top_ = t;
    right_ = r;
    bottom_ = b;
    record_.setScale(UserScale{l, t, r, b});
    boundRecord();
}

void ImageSurface::clear()
{
    endPainting();
    image_.fill(background_);
    forgetChanges();
    drawn_ = QRect();
    cursor_ = QPointF(0, 0);
    record_.clear();
    cursorScale_ = record_.scaleIndex();
    cursorX_ = float(toUser(cursor_).x());
    cursorY_ = float(toUser(cursor_).y());
    notify();
}

// Lines, circles and points are set pixel by pixel: one pixel wide, no
// smoothing, and far cheaper than a painter for the many small shapes of an
// animation frame.
void ImageSurface::drawLine(Real x1, Real y1, Real x2, Real y2, Colour colour)
{
    QPointF a = toPixel(ToSingle(x1), ToSingle(y1));
    QPointF b = toPixel(ToSingle(x2), ToSingle(y2));
    const QRectF inside(-0.5, -0.5, image_.width(), image_.height());
    limitChanges();
    if (ClipSegment(a, b, inside)) {
        record_.line(ToSingle(x1), ToSingle(y1), ToSingle(x2), ToSingle(y2), colour);
        boundRecord();
        Pixels pixels(*this);
        const QRgb c = ToQRgb(colour);
        // Bresenham from end to end, both ends included; along a row or a
        // column that is every pixel between the ends.
        const QPoint from = Rounded(a), to = Rounded(b);
        const QRect box = QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                                QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))) &
                          image_.rect();
        include(box);
        if (from.y() == to.y() && !box.isEmpty()) {
            pixels.span<true>(std::uint32_t(box.top()) * std::uint32_t(pixels.width) + std::uint32_t(box.left()),
                              std::uint32_t(box.width()), &c);
            notify();
            return;
        }
        if (from.x() == to.x()) {
            for (int y = box.top(); y <= box.bottom(); ++y)
                pixels.set(std::uint32_t(y) * std::uint32_t(pixels.width) + std::uint32_t(box.left()), c);
            notify();
            return;
        }
        int x = from.x(), y = from.y();
        const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
        const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
        int err = dx + dy;
        while (true) {
            pixels.plot(x, y, c);
            if (x == to.x() && y == to.y())
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    notify();
}

void ImageSurface::drawCircle(Real x, Real y, Real r, Colour colour)
{
    const QPointF centre = toPixel(ToSingle(x), ToSingle(y));
    const double radius = std::fabs(double(ToSingle(r))) * image_.width() / std::fabs(double(right_) - left_);
    const bool reaches = centre.x() + radius > -1 && centre.x() - radius < image_.width() + 1 &&
                         centre.y() + radius > -1 && centre.y() - radius < image_.height() + 1;
    // A circle wider than the picture many times over crosses it as a line would;
    // such radii only arise from degenerate scales and are left undrawn.
    limitChanges();
    if (reaches && radius < 1e6) {
        record_.circle(ToSingle(x), ToSingle(y), ToSingle(r), colour);
        boundRecord();
        Pixels pixels(*this);
        const QRgb c = ToQRgb(colour);
        const QPoint m = Rounded(centre);
        const int R = int(std::floor(radius + 0.5));
        include(QRect(m.x() - R, m.y() - R, 2 * R + 1, 2 * R + 1));
        // The midpoint circle, eight octants at a time.
        int px = R, py = 0, err = 1 - R;
        while (px >= py) {
            pixels.plot(m.x() + px, m.y() + py, c);
            pixels.plot(m.x() - px, m.y() + py, c);
            pixels.plot(m.x() + px, m.y() - py, c);
            pixels.plot(m.x() - px, m.y() - py, c);
            pixels.plot(m.x() + py, m.y() + px, c);
            pixels.plot(m.x() - py, m.y() + px, c);
            pixels.plot(m.x() + py, m.y() - px, c);
            pixels.plot(m.x() - py, m.y() - px, c);
            ++py;
            if (err < 0) {
                err += 2 * py + 1;
            } else {
                --px;
                err += 2 * (py - px) + 1;
            }
        }
    }
    notify();
}

void ImageSurface::drawPoint(Real x, Real y, Colour colour)
{
    const float fx = ToSingle(x), fy = ToSingle(y);
    const QPointF at = toPixel(fx, fy);
    limitChanges();
    if (at.x() > -1 && at.y() > -1 && at.x() < width_ + 1 && at.y() < height_ + 1) {
        record_.point(fx, fy, colour);
        boundRecord();
        Pixels pixels(*this);
        const QPoint px = Rounded(at);
        pixels.plot(px.x(), px.y(), ToQRgb(colour));
        include(QRect(px, QSize(1, 1)));
    }
    notify();
}

void ImageSurface::setCursor(Real x, Real y)
{
    cursorX_ = ToSingle(x);
    cursorY_ = ToSingle(y);
    cursorMoved_ = true;
    cursorScale_ = record_.scaleIndex();
    cursor_ = toPixel(cursorX_, cursorY_);
}

void ImageSurface::drawText(const QString& text)
{
    const QPoint start = Rounded(cursor_);
    int y = start.y();
    int x = start.x();
    qsizetype from = 0;
    int lineNo = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1String("\r\n"), from);
        const QString line = text.mid(from, end < 0 ? -1 : end - from);
        // A line wholly beside the picture is not shaped at all.
        const bool beside = x >= image_.width() + lineSpacing_ ||
                            double(x) + double(maxAdvance_) * double(line.size()) + lineSpacing_ <= 0;
        if (!line.isEmpty() && y + lineSpacing_ > 0 && y < image_.height() && !beside) {
            QPainter& p = painter();
            p.setPen(Qt::black);
            p.drawText(QPoint(x, y + ascent_), line);
            record_.text(cursorX_, cursorY_, cursorScale_, lineNo, line);
            boundRecord();
            forgetChanges();
            // Glyphs reach right from x; the margins take any overhang.
            include(QRect(x - lineSpacing_, y - lineSpacing_, image_.width() + lineSpacing_ - x, 3 * lineSpacing_));
        }
        if (end < 0)
            break;
        from = end + 2;
        y += lineSpacing_;
        x = 0;  // a new line starts at the left edge
        ++lineNo;
    }
    cursor_ = QPointF(0, y + lineSpacing_);
    cursorMoved_ = true;
    // Where the next text goes, unless the cursor is set again.
    const QPointF next = toUser(cursor_);
    cursorX_ = float(next.x());
    cursorY_ = float(next.y());
    cursorScale_ = record_.scaleIndex();
    notify();
}

void ImageSurface::drawLayer(SurfaceLayer& handle, const LayerKey& key,
                             const std::function<void(DrawingSurface&)>& paint)
{
    ImageLayer& layer = handle.pixels<ImageLayer>();
    const double scale[4] = {left_, top_, right_, bottom_};
    const bool sameImage = layer.valid_ && layer.size_ == image_.size() && std::equal(scale, scale + 4, layer.scale_);
    // Keys equal to the bit paint the same; compared as bytes, at once.
    const bool reusable =
        sameImage && layer.key_.size() == key.size() &&
        (key.empty() || std::memcmp(layer.key_.data(), key.data(), key.size() * sizeof(double)) == 0);
    const std::size_t kept = sameImage && !reusable ? handle.partsInCommon(layer.key_, key) : 0;
    if (kept > 0)
        addToLayer(layer, handle, key, paint, kept);
    else if (!reusable)
        paintLayer(layer, handle, key, paint);
    record_.layer(layer.drawing_, layer.id_);
    boundRecord();
    endPainting();
    tracking_ = true;
    limitChanges();
    // Where the layer was laid last and nothing changed since, its pixels
    // are still there.
    const std::uint64_t since = layer.laidAt_;
    if (layer.laidOn_ == id_ && since >= changesStart_ && changeCount() - since <= layer.pixelCount_)
        layChangedSince(layer, since);
    else
        layAll(layer);
    layer.laidOn_ = id_;
    layer.laidAt_ = changeCount();
    include(layer.bounds_);
    placeCursor(layer.cursorAfter_);
    notify();
}

void ImageSurface::paintLayer(ImageLayer& layer, SurfaceLayer& handle, const LayerKey& key,
                              const std::function<void(DrawingSurface&)>& paint)
{
    layer.valid_ = false;
    layer.laidOn_ = 0;
    // The layer's last image is painted on again once what it held is wiped.
    QImage canvas = std::move(layer.pixels_);
    if (canvas.size() == image_.size() && canvas.format() == QImage::Format_ARGB32_Premultiplied) {
        const QRect& old = layer.bounds_;
        for (int row = old.top(); row <= old.bottom(); ++row) {
            QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(row));
            std::fill(line + old.left(), line + old.right() + 1, QRgb(0));
        }
    } else {
        canvas = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
    }
    layer.bounds_ = QRect();

    ImageSurface scratch(std::move(canvas), *this);
    layer.drawing_.reset();
    try {
        paint(scratch);
    } catch (...) {
        keepFailedPainting(scratch, std::make_shared<const PictureRecord>(std::move(scratch.record_)));
        throw;
    }
    scratch.endPainting();
    layer.pixels_ = std::move(scratch.image_);
    layer.bounds_ = scratch.drawn_;
    layer.pixelCount_ = 0;
    layer.painted_.assign((std::size_t(layer.pixels_.width()) * std::size_t(layer.pixels_.height()) + 63) / 64, 0);
    MarkPainted(layer.pixels_, layer.painted_, layer.pixelCount_, layer.bounds_);
    layer.runs_.clear();
    AddRuns(layer.runs_, layer.painted_, layer.pixels_.width(), layer.bounds_);
    layer.key_ = key;
    layer.size_ = image_.size();
    const double scale[4] = {left_, top_, right_, bottom_};
    std::copy(scale, scale + 4, layer.scale_);
    layer.cursorAfter_ = scratch.cursor_;
    layer.movesCursor_ = scratch.cursorMoved_;
    layer.drawing_ = std::make_shared<const PictureRecord>(std::move(scratch.record_));
    // A layer in parts keeps its drawing as parts, to which the next ones are added.
    if (handle.drawnInParts())
        layer.drawing_ = PictureRecord::WithPart(nullptr, layer.drawing_);
    layer.valid_ = true;
}

void ImageSurface::addToLayer(ImageLayer& layer, SurfaceLayer& handle, const LayerKey& key,
                              const std::function<void(DrawingSurface&)>& paint, std::size_t kept)
{
    layer.valid_ = false;
    layer.laidOn_ = 0;
    ImageSurface scratch(std::move(layer.pixels_), *this);
    handle.setPartsKept(kept);
    try {
        paint(scratch);
    } catch (...) {
        handle.setPartsKept(0);
        include(layer.bounds_);
        if (!scratch.cursorMoved_ && layer.movesCursor_)
            scratch.cursor_ = layer.cursorAfter_;
        keepFailedPainting(scratch, PictureRecord::WithPart(
                                        layer.drawing_, std::make_shared<const PictureRecord>(std::move(scratch.record_))));
        layer.drawing_.reset();
        throw;
    }
    handle.setPartsKept(0);
    scratch.endPainting();
    layer.pixels_ = std::move(scratch.image_);
    // What the parts added painted is marked; the runs of its rows are found again.
    const QRect added = scratch.drawn_;
    if (!added.isEmpty()) {
        MarkPainted(layer.pixels_, layer.painted_, layer.pixelCount_, added);
        layer.bounds_ = layer.bounds_.isEmpty() ? added : layer.bounds_ | added;
        const int width = layer.pixels_.width();
        const auto startOfRow = [&](int row) {
            return std::lower_bound(layer.runs_.begin(), layer.runs_.end(), std::uint32_t(row) * std::uint32_t(width),
                                    [](const ImageLayer::Run& run, std::uint32_t at) { return run.offset < at; });
        };
        std::vector<ImageLayer::Run> runs;
        AddRuns(runs, layer.painted_, width,
                QRect(QPoint(layer.bounds_.left(), added.top()), QPoint(layer.bounds_.right(), added.bottom())));
        const auto from = layer.runs_.erase(startOfRow(added.top()), startOfRow(added.bottom() + 1));
        layer.runs_.insert(from, runs.begin(), runs.end());
    }
    layer.key_ = key;
    // The cursor is where the last painting that moved it left it.
    if (scratch.cursorMoved_ || !layer.movesCursor_)
        layer.cursorAfter_ = scratch.cursor_;
    layer.movesCursor_ = layer.movesCursor_ || scratch.cursorMoved_;
    layer.drawing_ =
        PictureRecord::WithPart(layer.drawing_, std::make_shared<const PictureRecord>(std::move(scratch.record_)));
    layer.valid_ = true;
}

void ImageSurface::keepFailedPainting(ImageSurface& scratch, SharedRecord drawing)
{
    record_.layer(drawing, 0);
    boundRecord();
    endPainting();
    QPainter(&image_).drawImage(0, 0, scratch.image());
    forgetChanges();
    include(scratch.drawn_);
    placeCursor(scratch.cursor_);
    notify();
}

void ImageSurface::placeCursor(QPointF pixel)
{
    cursor_ = pixel;
    cursorX_ = float(toUser(cursor_).x());
    cursorY_ = float(toUser(cursor_).y());
    cursorScale_ = record_.scaleIndex();
}

void ImageSurface::layAll(const ImageLayer& layer)
{
    Pixels pixels(*this);
    // 32-bit rows have no padding: an offset counts pixels from the first.
    const QRgb* own = reinterpret_cast<const QRgb*>(layer.pixels_.constBits());
    for (const ImageLayer::Run& run : layer.runs_)
        pixels.span<false>(run.offset, run.length, own + run.offset);
}

void ImageSurface::layChangedSince(const ImageLayer& layer, std::uint64_t count)
{
    Pixels pixels(*this);
    const QRgb* own = reinterpret_cast<const QRgb*>(layer.pixels_.constBits());
    const std::uint64_t* painted = layer.painted_.data();
    const std::size_t end = logged_;  // what this laying changes is not looked at again
    for (std::size_t i = std::size_t(count - changesStart_); i < end; ++i) {
        const Change change = changes_[i];
        if (change.length == 1) {
            // The bits are at hand where the image is not.
            if ((painted[change.offset / 64] >> (change.offset % 64)) & 1)
                pixels.set(change.offset, own[change.offset]);
            continue;
        }
        // A longer run is looked at a word of the layer's bits at a time, each
        // stretch of consecutive painted pixels at once.
        ForEachMarkedStretch(painted, change.offset, change.offset + change.length,
                             [&](std::uint32_t pixel, std::uint32_t count) {
                                 pixels.span<false>(pixel, count, own + pixel);
                             });
    }
}

}  // namespace vexlo
