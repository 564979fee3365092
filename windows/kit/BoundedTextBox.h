// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line text box whose lines never pass a bound, however the text
// comes in: typed, pasted, dropped or set by a scenario. A longer line, or
// one unbroken word of millions of characters, would make every keystroke
// and paste take seconds or minutes (see FitToLineBound).

#include "core/LineBound.h"

#include <QPlainTextEdit>

namespace vexlo {

class BoundedTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype MaxLine = LongestBoxLine;

    explicit BoundedTextBox(QWidget* parent);

    // The whole text replaced by `text`, as if typed over it: each line
    // keeps its first MaxLine characters.
    void replaceText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // `text` as it may go in at the cursor, over its selection.
    QString fitted(const QString& text) const;
};

}  // namespace vexlo
