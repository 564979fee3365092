#include "ImageSurface.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

QColor ToQColor(Colour c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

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
      background_(background), font_(textFont())
{
    image_.fill(background_);
    const QFontMetrics metrics(font_);
    lineSpacing_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    right_ = float(image_.width());
    bottom_ = float(image_.height());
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
    cursor_ = QPointF(0, 0);
    notify();
}

void ImageSurface::drawLine(Real x1, Real y1, Real x2, Real y2, Colour colour)
{
    QPointF a = toPixel(ToSingle(x1), ToSingle(y1));
    QPointF b = toPixel(ToSingle(x2), ToSingle(y2));
    const QRectF reach(-2.0 * image_.width(), -2.0 * image_.height(), 5.0 * image_.width(),
                       5.0 * image_.height());
    if (ClipSegment(a, b, reach)) {
        QPainter& p = painter();
        p.setPen(QPen(ToQColor(colour), 0));
        p.drawLine(Rounded(a), Rounded(b));
    }
    notify();
}

void ImageSurface::drawCircle(Real x, Real y, Real r, Colour colour)
{
    const QPointF centre = toPixel(ToSingle(x), ToSingle(y));
    const double radius = std::fabs(double(ToSingle(r))) * image_.width() / std::fabs(double(right_) - left_);
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (bounds.intersects(QRectF(-1, -1, image_.width() + 2, image_.height() + 2)) &&
        radius < 1e6) {
        QPainter& p = painter();
        p.setPen(QPen(ToQColor(colour), 0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(Rounded(centre)), radius, radius);
    }
    notify();
}

void ImageSurface::drawPoint(Real x, Real y, Colour colour)
{
    const QPointF at = toPixel(ToSingle(x), ToSingle(y));
    if (at.x() > -1 && at.y() > -1 && at.x() < image_.width() + 1 && at.y() < image_.height() + 1) {
        const QPoint px = Rounded(at);
        if (image_.rect().contains(px)) {
            // Straight into the pixels: a sweep draws thousands of points.
            QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(px.y()));
            line[px.x()] = ToQColor(colour).rgba();
        }
    }
    notify();
}

void ImageSurface::setCursor(Real x, Real y) { cursor_ = toPixel(ToSingle(x), ToSingle(y)); }

void ImageSurface::drawText(const QString& text)
{
    QPainter& p = painter();
    p.setPen(Qt::black);
    const QPoint start = Rounded(cursor_);
    int y = start.y();
    int x = start.x();
    qsizetype from = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1String("\r\n"), from);
        const QString line = text.mid(from, end < 0 ? -1 : end - from);
        if (!line.isEmpty() && y + lineSpacing_ > 0 && y < image_.height())
            p.drawText(QPoint(x, y + ascent_), line);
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
    if (!reusable) {
        layer.valid_ = false;
        ImageSurface scratch(image_.size(), Qt::transparent);
        scratch.left_ = left_;
        scratch.top_ = top_;
        scratch.right_ = right_;
        scratch.bottom_ = bottom_;
        scratch.cursor_ = cursor_;
        try {
            paint(scratch);
        } catch (...) {
            // What was painted before the failure stays, as if drawn directly.
            endPainting();
            QPainter(&image_).drawImage(0, 0, scratch.image());
            notify();
            throw;
        }
        const QImage& pixels = scratch.image();
        layer.pixels_.clear();
        const int width = pixels.width();
        for (int row = 0; row < pixels.height(); ++row) {
            const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
            for (int col = 0; col < width; ++col)
                if (qAlpha(line[col]) != 0)
                    layer.pixels_.push_back({std::uint32_t(row * width + col), line[col]});
        }
        layer.key_ = key;
        layer.size_ = image_.size();
        std::copy(scale, scale + 4, layer.scale_);
        layer.cursorAfter_ = scratch.cursor_;
        layer.valid_ = true;
    }
    endPainting();
    // Every pixel of the layer is opaque (no smoothing anywhere), so laying it
    // over is writing its pixels.
    QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
    const int stride = int(image_.bytesPerLine() / 4);
    const int width = image_.width();
    for (const SurfaceLayer::Pixel& px : layer.pixels_) {
        const int row = int(px.offset) / width, col = int(px.offset) % width;
        bits[row * stride + col] = px.colour | 0xFF000000u;
    }
    cursor_ = layer.cursorAfter_;
    notify();
}

}  // namespace vexlo
