// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleSurfaces.h"

#include "PictureBox.h"
#include "ReportView.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>
#include <optional>

namespace vexlo {

namespace {

// Where an offset of the text falls: the line, and the character within it
// (its length for the line's '\n').
struct TextPlace {
    std::size_t line;
    int column;
};

class AccessibleReport : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleReport(ReportView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // The page has no selection of its own: «Копировать» copies it whole.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // The reading point of the screen reader, which the page does not draw.
    int cursorPosition() const override { return std::clamp(cursor_, 0, characterCount()); }
    void setCursorPosition(int position) override { cursor_ = std::clamp(position, 0, characterCount()); }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = view()->text();
        const int start = std::clamp(startOffset, 0, int(all.size()));
        const int end = std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(view()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect inPage = rectInPage(offset);
        return inPage.isNull() ? QRect() : QRect(view()->mapToGlobal(inPage.topLeft()), inPage.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint at = view()->mapFromGlobal(point);
        const std::vector<ReportLine>& lines = view()->textLines();
        const int spacing = view()->lineSpacing();
        // A later line may stand over an earlier one: the lowest line whose
        // row holds the point.
        int start = 0, found = -1;
        const ReportLine* hit = nullptr;
        for (const ReportLine& line : lines) {
            if (line.row <= at.y() && at.y() < line.row + spacing) {
                found = start;
                hit = &line;
            }
            start += int(line.text.size()) + 1;
        }
        if (!hit)
            return -1;
        const QFontMetrics metrics(view()->textFont());
        int column = 0;
        for (int left = 0; column < hit->text.size(); ++column) {
            const int advance = metrics.horizontalAdvance(hit->text.at(column));
            if (at.x() < left + advance)
                break;
            left += advance;
        }
        return found + column;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QRect area;
        for (int offset = startIndex; offset < std::max(startIndex + 1, endIndex); ++offset)
            area |= rectInPage(offset);
        if (!area.isNull())
            view()->requestShow(area);
    }

    // One font, one colour: no runs of attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ReportView* view() const { return static_cast<ReportView*>(widget()); }

    std::optional<TextPlace> place(int offset) const
    {
        if (offset < 0)
            return std::nullopt;
        const std::vector<ReportLine>& lines = view()->textLines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int length = int(lines[i].text.size());
            if (offset <= length)
                return TextPlace{i, offset};
            offset -= length + 1;
        }
        return std::nullopt;
    }

    // The character's box on the page, in its pixels; a line's end is as
    // wide as an average character.
    QRect rectInPage(int offset) const
    {
        const std::optional<TextPlace> at = place(offset);
        if (!at)
            return {};
        const ReportLine& line = view()->textLines()[at->line];
        const QFontMetrics metrics(view()->textFont());
        const int left = metrics.horizontalAdvance(line.text.left(at->column));
        const int width = at->column < line.text.size() ? metrics.horizontalAdvance(line.text.at(at->column))
                                                         : metrics.averageCharWidth();
        return QRect(left, int(line.row), std::max(1, width), view()->lineSpacing());
    }

    int cursor_ = 0;
};

QAccessibleInterface* SurfaceInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(ReportView::staticMetaObject.className()))
        return new AccessibleReport(static_cast<ReportView*>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<PictureBox*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void InstallSurfaceAccessibility()
{
    static const bool installed = (QAccessible::installFactory(SurfaceInterface), true);
    (void)installed;
}

}  // namespace vexlo
