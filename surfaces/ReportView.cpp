#include "ReportView.h"

#include "ImageSurface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace vexlo {

namespace {

// Rows far beyond any widget's reach are kept at its edge.
constexpr double RowLimit = QWIDGETSIZE_MAX;

int ClampedRow(double row) { return int(std::clamp(row, -RowLimit, RowLimit)); }

}  // namespace

ReportView::ReportView(QWidget* parent, int minWidth)
    : QWidget(parent), minWidth_(std::max(1, minWidth)), font_(ImageSurface::textFont())
{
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
    placed_.clear();
    widestLine_ = 0;
    lowestBottom_ = 0;
    fitContent();
    update();
}

void ReportView::print(Real y, const QString& text)
{
    const int row = ClampedRow(ReportRow(y.value()));
    Placed placed{row, ReportLines(text)};
    const QFontMetrics metrics(font_);
    int lineTop = row;
    for (const QString& line : placed.lines) {
        if (!line.isEmpty()) {
            widestLine_ = std::max(widestLine_, metrics.horizontalAdvance(line));
            lowestBottom_ = ClampedRow(std::max(double(lowestBottom_), double(lineTop) + lineSpacing_));
        }
        lineTop = ClampedRow(double(lineTop) + lineSpacing_);
    }
    prints_.push_back({y.value(), text});
    placed_.push_back(std::move(placed));
    fitContent();
    update(0, row, width(), int(std::min(RowLimit, double(placed_.back().lines.size()) * lineSpacing_)));
}

QString ReportView::text() const { return ReportText(prints_, lineSpacing_); }

void ReportView::fitContent()
{
    const QSize content(std::max(minWidth_, widestLine_), std::max(ReportPageHeight, lowestBottom_));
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
    p.setFont(font_);
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::TransparentMode);
    for (const Placed& placed : placed_) {
        // Only the lines that reach into the area are drawn, and one more on
        // each side for glyphs that stand out of their line.
        const double first = (double(area.top()) - placed.row) / lineSpacing_ - 1;
        const double last = (double(area.bottom()) - placed.row) / lineSpacing_ + 1;
        const qsizetype from = qsizetype(std::clamp(std::floor(first), 0.0, double(placed.lines.size())));
        const qsizetype to = qsizetype(std::clamp(std::floor(last) + 1, 0.0, double(placed.lines.size())));
        for (qsizetype i = from; i < to; ++i) {
            const QString& line = placed.lines[i];
            if (!line.isEmpty())
                p.drawText(QPoint(0, placed.row + int(i) * lineSpacing_ + ascent_), line);
        }
    }
}

}  // namespace vexlo
