#pragma once
// The report surface: a page of text that the report window scrolls. It keeps
// every print since it was last cleared (y and text) for reading the report
// back, and the ink of every print in bands of pixel rows: a print is drawn
// into the bands it reaches once, over what is there, as on a kept image, and
// a repaint lays only the bands in view, so scrolling costs what is visible
// however much has been printed over it.

#include "ReportPage.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <map>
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
    // The report as it reads from top to bottom (see ReportText).
    QString text() const;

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitContent();
    void ink(int row, const QStringList& lines);

    std::vector<ReportPrint> prints_;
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
