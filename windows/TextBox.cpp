// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBox.h"

#include "core/NumberText.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vexlo {

namespace {
// The line edit's own margins around its text, inside the frame's contents.
constexpr int HorizontalMargin = 2, VerticalMargin = 1;
}  // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::fit);
    fit();
}

QRect TextBox::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);
}

void TextBox::fit()
{
    const QFontMetrics metrics = fontMetrics();
    // The cursor's pixel needs room too.
    const int room = textArea().width() - 1;
    const QString shown = FittedText(text(), [&](const QString& t) { return metrics.horizontalAdvance(t) <= room; });
    const QString tip = shown == text()          ? description_
                        : description_.isEmpty() ? text()
                                                 : text() + QLatin1Char('\n') + description_;
    if (shown == shown_ && tip == toolTip())
        return;
    shown_ = shown;
    setToolTip(tip);
    update();
}

void TextBox::describe(const QString& description)
{
    description_ = description;
    shown_.clear();  // the tooltip is made anew
    fit();
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fit();
}

void TextBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    if (hasFocus() || shown_ == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame as the line edit draws it, and the shortened text in its place.
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Centred in its line as the line edit centres its text.
    const QRect area = textArea();
    const QFontMetrics metrics = fontMetrics();
    p.drawText(QPoint(area.left(), area.top() + (area.height() - metrics.height() + 1) / 2 + metrics.ascent()),
               shown_);
}

}  // namespace vexlo
