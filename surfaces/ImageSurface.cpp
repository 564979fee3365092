#include "ImageSurface.h"

#include <QFontMetrics>

#include <algorithm>
#include <atomic>
#include <cmath>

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

// The pixels of a 32-bit image (whose rows have no padding), set one by one;
// with a log, the offset of every pixel that changes is written down.
struct Pixels {
    Pixels(QImage& image, std::vector<std::uint32_t>* log)
        : bits(reinterpret_cast<QRgb*>(image.bits())), width(image.width()), height(image.height()), changes(log)
    {
    }
    Q_ALWAYS_INLINE void plot(int x, int y, QRgb colour) const
    {
        if (unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height))
            set(std::size_t(y) * std::size_t(width) + std::size_t(x), colour);
    }
    Q_ALWAYS_INLINE void set(std::size_t offset, QRgb colour) const
    {
        QRgb& pixel = bits[offset];
        if (pixel == colour)
            return;
        pixel = colour;
        if (changes)
            changes->push_back(std::uint32_t(offset));
    }
    QRgb* bits;
    int width, height;
    std::vector<std::uint32_t>* changes;
};

std::uint64_t NextSurfaceId()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

QPoint Rounded(QPointF p) { return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5))); }

}  // namespace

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
      background_(background), font_(textFont()), id_(NextSurfaceId())
{
    image_.fill(background_);
    const QFontMetrics metrics(font_);
    lineSpacing_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    maxAdvance_ = 2 * metrics.maxWidth();
    right_ = float(image_.width());
    bottom_ = float(image_.height());
}

ImageSurface::ImageSurface(QImage canvas, const ImageSurface& like)
    : image_(std::move(canvas)), background_(Qt::transparent), font_(like.font_), lineSpacing_(like.lineSpacing_),
      ascent_(like.ascent_), maxAdvance_(like.maxAdvance_), left_(like.left_), top_(like.top_), right_(like.right_),
      bottom_(like.bottom_), cursor_(like.cursor_), id_(NextSurfaceId())
{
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

void ImageSurface::notify()
{
    if (changed_)
        changed_();
}

void ImageSurface::limitChanges()
{
    if (changes_.size() > std::size_t(image_.width()) * std::size_t(image_.height()))
        forgetChanges();
}

void ImageSurface::forgetChanges()
{
    // Skipping a count leaves every layer laid so far behind the log's start.
    changesStart_ = changeCount() + 1;
    changes_.clear();
}

const QImage& ImageSurface::image()
{
    endPainting();
    return image_;
}

bool ImageSurface::save(const QString& path)
{
    const char* format = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP";
    return image().save(path, format);
}

QPointF ImageSurface::toPixel(float x, float y) const
{
    return QPointF((double(x) - left_) * image_.width() / (double(right_) - left_),
                   (double(y) - top_) * image_.height() / (double(bottom_) - top_));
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
}

void ImageSurface::clear()
{
    endPainting();
    image_.fill(background_);
    forgetChanges();
    drawn_ = QRect();
    cursor_ = QPointF(0, 0);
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
        const Pixels pixels(image_, tracking_ ? &changes_ : nullptr);
        const QRgb c = ToQRgb(colour);
        // Bresenham from end to end, both ends included.
        const QPoint from = Rounded(a), to = Rounded(b);
        include(QRect(from, to).normalized());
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
        const Pixels pixels(image_, tracking_ ? &changes_ : nullptr);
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
    const QPointF at = toPixel(ToSingle(x), ToSingle(y));
    limitChanges();
    if (at.x() > -1 && at.y() > -1 && at.x() < image_.width() + 1 && at.y() < image_.height() + 1) {
        const Pixels pixels(image_, tracking_ ? &changes_ : nullptr);
        const QPoint px = Rounded(at);
        pixels.plot(px.x(), px.y(), ToQRgb(colour));
        include(QRect(px, QSize(1, 1)));
    }
    notify();
}

void ImageSurface::setCursor(Real x, Real y) { cursor_ = toPixel(ToSingle(x), ToSingle(y)); }

void ImageSurface::drawText(const QString& text)
{
    const QPoint start = Rounded(cursor_);
    int y = start.y();
    int x = start.x();
    qsizetype from = 0;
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
            forgetChanges();
            // Glyphs reach right from x; the margins take any overhang.
            include(QRect(x - lineSpacing_, y - lineSpacing_, image_.width() + lineSpacing_ - x, 3 * lineSpacing_));
        }
        if (end < 0)
            break;
        from = end + 2;
        y += lineSpacing_;
        x = 0;  // a new line starts at the left edge
    }
    cursor_ = QPointF(0, y + lineSpacing_);
    notify();
}

void ImageSurface::drawLayer(SurfaceLayer& layer, const LayerKey& key,
                             const std::function<void(DrawingSurface&)>& paint)
{
    const double scale[4] = {left_, top_, right_, bottom_};
    const bool reusable = layer.valid_ && layer.key_ == key && layer.size_ == image_.size() &&
                          std::equal(scale, scale + 4, layer.scale_);
    if (!reusable)
        paintLayer(layer, key, paint);
    endPainting();
    limitChanges();
    tracking_ = true;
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
    cursor_ = layer.cursorAfter_;
    notify();
}

void ImageSurface::paintLayer(SurfaceLayer& layer, const LayerKey& key,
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
    try {
        paint(scratch);
    } catch (...) {
        // What was painted before the failure stays, as if drawn directly.
        endPainting();
        QPainter(&image_).drawImage(0, 0, scratch.image());
        forgetChanges();
        include(scratch.drawn_);
        notify();
        throw;
    }
    scratch.endPainting();
    layer.pixels_ = std::move(scratch.image_);
    layer.bounds_ = scratch.drawn_;

    // Every pixel of the layer is opaque (no smoothing anywhere), so laying
    // it over is writing its pixels; they are kept as runs along the rows.
    layer.runs_.clear();
    layer.pixelCount_ = 0;
    const QRect& b = layer.bounds_;
    const int width = layer.pixels_.width();
    QRgb* bits = reinterpret_cast<QRgb*>(layer.pixels_.bits());
    for (int row = b.top(); row <= b.bottom(); ++row) {
        QRgb* line = bits + std::size_t(row) * std::size_t(width);
        bool inRun = false;
        for (int col = b.left(); col <= b.right(); ++col) {
            QRgb& pixel = line[col];
            if (qAlpha(pixel) == 0) {
                pixel = 0;
                inRun = false;
                continue;
            }
            pixel |= 0xFF000000u;
            ++layer.pixelCount_;
            if (inRun)
                ++layer.runs_.back().length;
            else
                layer.runs_.push_back({std::uint32_t(row * width + col), 1});
            inRun = true;
        }
    }
    layer.key_ = key;
    layer.size_ = image_.size();
    const double scale[4] = {left_, top_, right_, bottom_};
    std::copy(scale, scale + 4, layer.scale_);
    layer.cursorAfter_ = scratch.cursor_;
    layer.valid_ = true;
}

void ImageSurface::layAll(const SurfaceLayer& layer)
{
    // 32-bit rows have no padding: an offset counts pixels from the first.
    const Pixels pixels(image_, &changes_);
    const QRgb* own = reinterpret_cast<const QRgb*>(layer.pixels_.constBits());
    for (const SurfaceLayer::Run& run : layer.runs_)
        for (std::uint32_t at = run.offset; at < run.offset + run.length; ++at)
            pixels.set(at, own[at]);
}

void ImageSurface::layChangedSince(const SurfaceLayer& layer, std::uint64_t count)
{
    const Pixels pixels(image_, &changes_);
    const QRgb* own = reinterpret_cast<const QRgb*>(layer.pixels_.constBits());
    const std::size_t end = changes_.size();  // what this laying changes is not looked at again
    for (std::size_t i = std::size_t(count - changesStart_); i < end; ++i) {
        const std::uint32_t at = changes_[i];
        if (own[at] != 0)
            pixels.set(at, own[at]);
    }
}

}  // namespace vexlo
