// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report surface: a page of text that the report window scrolls. It keeps
// every print since it was last cleared (y and text) for reading the report
// back, and the ink of every print in bands of pixel rows: a print is drawn
// into the bands it reaches once, over what is there, as on a kept image, and
// a repaint lays only the bands in view, so scrolling costs what is visible
// however much has been printed over it. A screen reader reads the page as
// its text, line by line (AccessibleSurfaces.h).

#include "ReportPage.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

namespace vexlo {

class ReportView : public QWidget {
    Q_OBJECT
public:
    // At least `minWidth` wide and the page high, growing with what is printed.
    ReportView(QWidget* parent, int minWidth);

    void clear();
    // The text from x = 0 at y; each CR LF starts a new line one line lower.
    // Throws CalcError, recording nothing, when y is too large to place.
    void print(Real y, const QString& text);

    const std::vector<ReportPrint>& prints() const { return prints_; }
    // The report as it reads from top to bottom (see ReportText), and its
    // lines with the rows they stand on.
    QString text() const;
    const std::vector<ReportLine>& textLines() const;
    const QFont& textFont() const { return font_; }

    // Asks the window to scroll the page so that `area` (in the page's
    // pixels) is in view: a screen reader asks it for the text it reads.
    void requestShow(const QRect& area) { emit showRequested(area); }

    int lineSpacing() const { return lineSpacing_; }
    // The page, extended down to the lowest printed line and across to the
    // widest; the widget always has this size, times its zoom.
    QSize contentSize() const { return size(); }

    // The page shown `zoom` times larger (a report window shown larger than
    // its layout), its prints drawn again at that size; the page's rows, the
    // report's text and where a print lands are those of zoom 1.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

signals:
    void contentResized(QSize size);
    void showRequested(QRect area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitContent();
    void ink(int row, const QStringList& lines);
    // The text has changed: read afresh, and told to a screen reader once
    // the prints of the moment are done.
    void textChanged();
    void announceText();

    std::vector<ReportPrint> prints_;
    mutable std::optional<std::vector<ReportLine>> lines_;
    mutable std::optional<QString> text_;
    QString announced_;
    bool announcing_ = false;
    // Band b holds the pixel rows from b * BandHeight; white where no band is.
    std::map<int, QImage> bands_;
    int minWidth_;
    int widestLine_ = 0;
    int lowestBottom_ = 0;
    QFont font_;
    int lineSpacing_ = 0;
    int ascent_ = 0;
    double zoom_ = 1;
};

}  // namespace vexlo
