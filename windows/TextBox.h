// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line text box that, while it is not being edited and its text does
// not fit, shows the text shortened so that what shows cannot be taken for
// another number (see FittedText), with the whole text at the head of its
// tooltip, above what the box holds. Its text (what handlers read, scripts
// print and copy gives) stays whole.

#include <QLineEdit>

namespace vexlo {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(const QString& text, QWidget* parent);

    // What the box shows while it is not being edited.
    QString shownText() const { return shown_; }

    // What the box holds, its tooltip while its text fits.
    void describe(const QString& description);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The room for text inside the frame, as the line edit lays it out.
    QRect textArea() const;
    void fit();

    QString shown_;
    QString description_;
};

}  // namespace vexlo
