// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line text box that, while it is not being edited, shows its text
// so that it can be read and cannot be taken for another number. Its text
// (what handlers read, scripts print and copy gives) stays whole.
//
// Readable (the program's default, «Вид → Читаемые числа»): a number shows
// without the noise of its last digits (at 12 significant digits), in a
// smaller font where it does not fit, and at fewer digits, rounded, only
// where even the smallest font is too large; a box that still holds its own
// name, its start text, shows it greyed as not yet computed. Otherwise a
// text that does not fit shows shortened (see FittedText). Whatever differs
// from the text puts the whole text at the head of the tooltip, above what
// the box holds.

#include <QLineEdit>

namespace vexlo {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(const QString& text, QWidget* parent);

    // What the box shows while it is not being edited, and in which font.
    QString shownText() const { return shown_; }
    QFont shownFont() const;
    // It holds its start text, its own name, which no handler has replaced.
    bool notYetComputed() const;

    // What the box holds, its tooltip while its text shows as it is.
    void describe(const QString& description);

    void setReadable(bool readable);
    bool readable() const { return readable_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The room for text inside the frame, as the line edit lays it out.
    QRect textArea() const;
    void fit();
    // The largest font and most digits in which the text fits, readably.
    void fitReadably(int room);
    // What the text looks like as the line edit itself would paint it.
    bool plain() const { return shown_ == text() && shownPixels_ == 0 && !greyed(); }
    bool greyed() const { return readable_ && notYetComputed(); }

    QString shown_;
    int shownPixels_ = 0;  // the shown font's pixel size; 0: the box's own font
    QString description_;
    bool readable_ = true;
};

// Every text box within `widget` readable, or not.
void ShowNumbersReadably(QWidget& widget, bool readable);

}  // namespace vexlo
