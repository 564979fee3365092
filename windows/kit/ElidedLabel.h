// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line label that, where its text does not fit, shows what fits ending
// in «…» and the whole text as its tooltip, rather than a text cut off in the
// middle of a word, which reads as another text. Its text stays whole.

#include <QLabel>

namespace vexlo {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent);

    // What the label shows of its text at its present width.
    QString shownText() const;

    // Any width will do: what does not fit is elided.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showWholeTextAsTip();
};

}  // namespace vexlo
