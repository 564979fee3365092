// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportView.h"

#include "AccessibleSurfaces.h"
#include "ImageSurface.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace vexlo {

namespace {

// Rows far beyond any widget's reach are kept at its edge.
constexpr double RowLimit = QWIDGETSIZE_MAX;

int ClampedRow(double row) { return int(std::clamp(row, -RowLimit, RowLimit)); }

// Pixel rows a band holds: a line and the line above and below it, where
// glyphs may stand out of it, reach one band or two.
constexpr int BandHeight = 128;
// Bands widen in steps of this many pixels.
constexpr int BandWidthStep = 256;

int BandOf(int row) { return row / BandHeight; }

// A band as wide as its ink needs, in whole steps.
int BandWidth(int inkWidth) { return (inkWidth + BandWidthStep - 1) / BandWidthStep * BandWidthStep; }

}  // namespace

ReportView::ReportView(QWidget* parent, int minWidth)
    : QWidget(parent), minWidth_(std::max(1, minWidth)), font_(ImageSurface::textFont())
{
    InstallSurfaceAccessibility();
    setObjectName(QStringLiteral("picMain"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QFontMetrics metrics(font_);
    lineSpacing_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    fitContent();
}

void ReportView::clear()
{
    prints_.clear();
    inkOfBand_.clear();
    bands_.clear();
    keptBytes_ = 0;
    widestLine_ = 0;
    lowestBottom_ = 0;
    textChanged();
    fitContent();
    update();
}

void ReportView::print(Real y, const QString& text)
{
    const int row = ClampedRow(ReportRow(y.value()));
    const QStringList lines = ReportLines(text);
    const QFontMetrics metrics(font_);
    int lineTop = row;
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            widestLine_ = std::max(widestLine_, metrics.horizontalAdvance(line));
            lowestBottom_ = ClampedRow(std::max(double(lowestBottom_), double(lineTop) + lineSpacing_));
        }
        lineTop = ClampedRow(double(lineTop) + lineSpacing_);
    }
    prints_.push_back({y.value(), text});
    textChanged();
    for (const auto& [band, bandLines] : noteInk(prints_.size() - 1, row, lines))
        drawInto(bands_[band].image, band, bandLines);
    fitContent();
    update(0, ClampedRow((row - lineSpacing_) * zoom_), width(),
           int(std::min(RowLimit, double(lines.size() + 2) * lineSpacing_ * zoom_ + (zoom_ != 1))));
}

std::map<int, std::vector<std::pair<int, const QString*>>> ReportView::noteInk(std::size_t index, int row,
                                                                                const QStringList& lines)
{
    const QFontMetrics metrics(font_);
    std::map<int, std::vector<std::pair<int, const QString*>>> keptLines;
    forEachLineInBands(row, lines, [&](int band, int top, qsizetype n) {
        Ink& ink = inkOfBand_[band];
        if (ink.prints.empty() || ink.prints.back() != index)
            ink.prints.push_back(index);
        const double right = (metrics.horizontalAdvance(lines[n]) + lineSpacing_) * zoom_;
        ink.width = std::max(ink.width, int(std::min(RowLimit, right)) + (zoom_ != 1));
        if (bands_.count(band))
            keptLines[band].emplace_back(top, &lines[n]);
    });
    return keptLines;
}

void ReportView::setZoom(double zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    inkOfBand_.clear();
    bands_.clear();
    keptBytes_ = 0;
    for (std::size_t i = 0; i < prints_.size(); ++i)
        noteInk(i, ClampedRow(ReportRow(prints_[i].y)), ReportLines(prints_[i].text));
    fitContent();
    update();
}

// A line reaches the bands from the line above it to the line below, where
// glyphs may stand out of it, at the page's zoom; a line wholly above the
// page's top is never seen.
template <class Take>
void ReportView::forEachLineInBands(int row, const QStringList& lines, Take take) const
{
    const auto zoomed = [this](double v) { return int(std::clamp(v * zoom_, -RowLimit, RowLimit)); };
    int lineTop = row;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!lines[n].isEmpty() && lineTop + 2 * lineSpacing_ > 0) {
            const int last = BandOf(zoomed(double(lineTop) + 2 * lineSpacing_) - 1);
            for (int band = BandOf(std::max(0, zoomed(lineTop - lineSpacing_))); band <= last; ++band)
                take(band, lineTop, n);
        }
        lineTop = ClampedRow(double(lineTop) + lineSpacing_);
    }
}

QImage& ReportView::band(int index)
{
    auto kept = bands_.find(index);
    if (kept == bands_.end()) {
        kept = bands_.emplace(index, Kept{}).first;
        for (std::size_t n : inkOfBand_[index].prints) {
            const ReportPrint& p = prints_[n];
            const QStringList lines = ReportLines(p.text);
            std::vector<std::pair<int, const QString*>> bandLines;
            forEachLineInBands(ClampedRow(ReportRow(p.y)), lines, [&](int band, int top, qsizetype line) {
                if (band == index)
                    bandLines.emplace_back(top, &lines[line]);
            });
            drawInto(kept->second.image, index, bandLines);
        }
    }
    kept->second.shown = repaints_;
    return kept->second.image;
}

// Draws the lines over what the band holds, widening it to what its ink needs.
void ReportView::drawInto(QImage& image, int index, const std::vector<std::pair<int, const QString*>>& lines)
{
    const int needed = BandWidth(inkOfBand_[index].width);
    if (image.width() < needed) {
        QImage wider(needed, BandHeight, QImage::Format_Grayscale8);
        wider.fill(Qt::white);
        if (!image.isNull())
            QPainter(&wider).drawImage(0, 0, image);
        keptBytes_ += std::size_t(wider.sizeInBytes()) - std::size_t(image.sizeInBytes());
        image = std::move(wider);
    }
    QPainter p(&image);
    p.setFont(font_);
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::TransparentMode);
    p.translate(0, -index * BandHeight);
    if (zoom_ != 1)
        p.scale(zoom_, zoom_);
    for (const auto& [top, line] : lines)
        p.drawText(QPoint(0, top + ascent_), *line);
}

void ReportView::dropBands(std::uint64_t shownFrom)
{
    while (keptBytes_ > KeptPixelBytes) {
        auto oldest = bands_.end();
        for (auto it = bands_.begin(); it != bands_.end(); ++it)
            if (it->second.shown < shownFrom && (oldest == bands_.end() || it->second.shown < oldest->second.shown))
                oldest = it;
        if (oldest == bands_.end())
            return;
        keptBytes_ -= std::size_t(oldest->second.image.sizeInBytes());
        bands_.erase(oldest);
    }
}

QString ReportView::text() const
{
    if (!text_)
        text_ = ReportText(textLines());
    return *text_;
}

const std::vector<ReportLine>& ReportView::textLines() const
{
    if (!lines_)
        lines_ = ReportTextLines(prints_, lineSpacing_);
    return *lines_;
}

void ReportView::textChanged()
{
    lines_.reset();
    text_.reset();
    if (announcing_ || !QAccessible::isActive())
        return;
    announcing_ = true;
    QMetaObject::invokeMethod(this, &ReportView::announceText, Qt::QueuedConnection);
}

// A table is many prints: it is told as one change of the text.
void ReportView::announceText()
{
    announcing_ = false;
    const QString now = text();
    if (now == announced_)
        return;
    QAccessibleTextUpdateEvent event(this, 0, announced_, now);
    QAccessible::updateAccessibility(&event);
    announced_ = now;
}

void ReportView::fitContent()
{
    const QSize content = (QSizeF(std::max(minWidth_, widestLine_), std::max(ReportPageHeight, lowestBottom_)) * zoom_)
                              .toSize()
                              .boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    if (content == size())
        return;
    resize(content);
    emit contentResized(size());
}

void ReportView::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QPainter p(this);
    p.fillRect(area, Qt::white);
    const std::uint64_t repaint = ++repaints_;
    const auto end = inkOfBand_.upper_bound(BandOf(std::max(0, area.bottom())));
    for (auto it = inkOfBand_.lower_bound(BandOf(std::max(0, area.top()))); it != end; ++it) {
        const QRect place(0, it->first * BandHeight, BandWidth(it->second.width), BandHeight);
        if (const QRect shown = place & area; !shown.isEmpty()) {
            const QImage& image = band(it->first);
            p.drawImage(shown.topLeft(), image, shown.translated(0, -place.top()));
        }
    }
    dropBands(repaint);
}

}  // namespace vexlo
