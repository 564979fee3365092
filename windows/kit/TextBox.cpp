// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBox.h"

#include "core/NumberText.h"
#include "core/Texts.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace vexlo {

namespace {
// The line edit's own margins around its text, inside the frame's contents.
constexpr int HorizontalMargin = 2, VerticalMargin = 1;
// Digits enough for any number the program writes, less its arithmetic's noise.
constexpr int ReadableDigits = 12;
// A number too long for its box shows in a font down to this share of the
// box's own, which still reads (8 pixels of 11), and then at fewer digits,
// but never fewer than these.
constexpr double SmallestFontShare = 0.7;
constexpr int FewestDigits = 4;

int PixelSizeOf(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(); }

// The exponent of a number's form as short as it reads: "2,998E+08" as
// "2,998E+8", so that a whole number too long for its box (the speed of
// light in m/s) still shows its leading digits and its size.
QString ShortExponent(QString form)
{
    static const QRegularExpression exponent(QStringLiteral("E([-+\\x{2212}]?)0+(\\d)"));
    return form.replace(exponent, QStringLiteral("E\\1\\2"));
}
}  // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::fit);
    // A box whose start text is its name is known as such once it is named.
    connect(this, &QObject::objectNameChanged, this, &TextBox::fit);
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

bool TextBox::notYetComputed() const { return !objectName().isEmpty() && text() == objectName(); }

QFont TextBox::shownFont() const
{
    QFont f = font();
    if (shownPixels_ > 0)
        f.setPixelSize(shownPixels_);
    return f;
}

void TextBox::setReadable(bool readable)
{
    if (readable == readable_)
        return;
    readable_ = readable;
    shown_.clear();  // shown anew
    fit();
}

void TextBox::fitReadably(int room)
{
    const QFont base = font();
    const auto fitsAt = [&](const QString& t, int pixels) {
        QFont f = base;
        f.setPixelSize(pixels);
        return QFontMetrics(f).horizontalAdvance(t) <= room;
    };
    const int full = PixelSizeOf(base);
    const int smallest = std::min(full, std::max(1, int(std::ceil(full * SmallestFontShare))));
    const QString twelve = ReadableNumber(text(), ReadableDigits);
    for (int pixels = full; pixels >= smallest; --pixels)
        if (fitsAt(twelve, pixels)) {
            shown_ = twelve;
            shownPixels_ = pixels == full ? 0 : pixels;
            return;
        }
    shownPixels_ = smallest == full ? 0 : smallest;
    QString fewer = twelve;
    for (int digits = ReadableDigits - 1; digits >= FewestDigits; --digits) {
        const QString rounded = ReadableNumber(text(), digits);
        if (rounded == fewer)
            continue;
        fewer = rounded;
        for (const QString& form : {fewer, ShortExponent(fewer)})
            if (fitsAt(form, smallest)) {
                shown_ = form;
                return;
            }
    }
    shown_ = FittedText(twelve, [&](const QString& t) { return fitsAt(t, smallest); });
}

void TextBox::fit()
{
    // The cursor's pixel needs room too.
    const int room = textArea().width() - 1;
    const QString before = shown_;
    const int pixelsBefore = shownPixels_;
    if (readable_) {
        fitReadably(room);
    } else {
        const QFontMetrics metrics = fontMetrics();
        shown_ = FittedText(text(), [&](const QString& t) { return metrics.horizontalAdvance(t) <= room; });
        shownPixels_ = 0;
    }
    const auto withDescription = [this](const QString& head) {
        return description_.isEmpty() ? head : head + QLatin1Char('\n') + description_;
    };
    const QString tip = greyed()            ? withDescription(Tr("Tooltips", "Еще не рассчитано"))
                        : shown_ == text() ? description_
                                            : withDescription(text());
    // A screen reader hears that a start text is no result, as the tip says.
    if (!description_.isEmpty()) {
        const QString heard = greyed() ? tip : description_;
        if (accessibleDescription() != heard)
            setAccessibleDescription(heard);
    }
    if (shown_ == before && shownPixels_ == pixelsBefore && tip == toolTip())
        return;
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
    if (hasFocus() || plain()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame as the line edit draws it, and what the box shows in its place.
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setPen(greyed() ? palette().color(QPalette::PlaceholderText)
                    : palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QFont font = shownFont();
    p.setFont(font);
    // Centred in its line as the line edit centres its text.
    const QRect area = textArea();
    const QFontMetrics metrics(font);
    p.drawText(QPoint(area.left(), area.top() + (area.height() - metrics.height() + 1) / 2 + metrics.ascent()),
               shown_);
}

void ShowNumbersReadably(QWidget& widget, bool readable)
{
    for (TextBox* box : widget.findChildren<TextBox*>())
        box->setReadable(readable);
}

}  // namespace vexlo
