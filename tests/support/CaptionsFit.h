// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which controls of a window cannot show their whole caption in the place
// the layout gives them.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>

namespace vexlo::test {

inline QStringList CutCaptions(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // The status bar's line of how far a run has come is a message, not a
        // caption: the bar gives it the room its other controls leave.
        if (w->objectName() == QLatin1String("RunStatus"))
            continue;
        const QFontMetrics metrics(w->font());
        int needed = 0;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap()) {
            // Broken into lines at its width: all of them within its height.
            text = label->text();
            const QRect lines = metrics.boundingRect(QRect(0, 0, w->width(), 1 << 20), Qt::TextWordWrap, text);
            if (lines.height() > w->height())
                needed = w->width() + 1;
        } else if (label) {
            text = label->text();
            for (const QString& line : text.split(QLatin1Char('\n')))
                needed = std::max(needed, metrics.horizontalAdvance(line));
            if (metrics.lineSpacing() * text.count(QLatin1Char('\n')) + metrics.height() > w->height())
                needed = w->width() + 1;
        } else if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
            text = static_cast<const QAbstractButton*>(w)->text();
            needed = 13 + 3 + metrics.horizontalAdvance(text);  // the indicator and its spacing
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = button->text();
            needed = metrics.horizontalAdvance(text) + 4;  // the button's frame
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            // A closed list shows its chosen item in its field, a pixel in
            // from either side.
            text = list->currentText();
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            option.currentText = text;
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            if (metrics.horizontalAdvance(text) + 2 > field.width())
                needed = w->width() + 1;
        }
        if (needed > w->width())
            cut << w->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
    }
    return cut;
}

}  // namespace vexlo::test
