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
    bands_.clear();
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
    ink(row, lines);
    fitContent();
    update(0, ClampedRow((row - lineSpacing_) * zoom_), width(),
           int(std::min(RowLimit, double(lines.size() + 2) * lineSpacing_ * zoom_ + (zoom_ != 1))));
}

void ReportView::setZoom(double zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    bands_.clear();
    for (const ReportPrint& p : prints_)
        ink(ClampedRow(ReportRow(p.y)), ReportLines(p.text));
    fitContent();
    update();
}

// Draws the lines into every band they reach, widening a band where a line
// runs past it; a line wholly above the page's top is never seen. The bands
// hold the page at its zoom.
void ReportView::ink(int row, const QStringList& lines)
{
    const QFontMetrics metrics(font_);
    std::map<int, std::vector<std::pair<int, const QString*>>> linesOfBand;
    std::map<int, int> widthOfBand;
    const auto zoomed = [this](double v) { return int(std::clamp(v * zoom_, -RowLimit, RowLimit)); };
    int lineTop = row;
    for (const QString& line : lines) {
        if (!line.isEmpty() && lineTop + 2 * lineSpacing_ > 0) {
            const int right = zoomed(metrics.horizontalAdvance(line) + lineSpacing_) + (zoom_ != 1);
            const int last = BandOf(zoomed(double(lineTop) + 2 * lineSpacing_) - 1);
            for (int band = BandOf(std::max(0, zoomed(lineTop - lineSpacing_))); band <= last; ++band) {
                linesOfBand[band].emplace_back(lineTop, &line);
                widthOfBand[band] = std::max(widthOfBand[band], right);
            }
        }
        lineTop = ClampedRow(double(lineTop) + lineSpacing_);
    }
    for (const auto& [band, bandLines] : linesOfBand) {
        QImage& image = bands_[band];
        const int needed = (widthOfBand[band] + BandWidthStep - 1) / BandWidthStep * BandWidthStep;
        if (image.width() < needed) {
            QImage wider(needed, BandHeight, QImage::Format_Grayscale8);
            wider.fill(Qt::white);
            if (!image.isNull())
                QPainter(&wider).drawImage(0, 0, image);
            image = std::move(wider);
        }
        QPainter p(&image);
        p.setFont(font_);
        p.setPen(Qt::black);
        p.setBackgroundMode(Qt::TransparentMode);
        p.translate(0, -band * BandHeight);
        if (zoom_ != 1)
            p.scale(zoom_, zoom_);
        for (const auto& [top, line] : bandLines)
            p.drawText(QPoint(0, top + ascent_), *line);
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
    const auto end = bands_.upper_bound(BandOf(std::max(0, area.bottom())));
    for (auto it = bands_.lower_bound(BandOf(std::max(0, area.top()))); it != end; ++it) {
        const QRect band(0, it->first * BandHeight, it->second.width(), BandHeight);
        const QRect shown = band & area;
        if (!shown.isEmpty())
            p.drawImage(shown.topLeft(), it->second, shown.translated(0, -band.top()));
    }
}

}  // namespace vexlo
