#pragma once
// The report surface: a page of text that the report window scrolls. It keeps
// every print since it was last cleared (y and text) for reading the report
// back, and the ink of the page in bands of pixel rows: a band is drawn from
// the prints that reach it, in their order, as on a kept image, when a
// repaint first shows it, and a print is drawn into the bands already made.
// A repaint lays only the bands in view, so scrolling costs what is visible
// however much has been printed over it; only the bands shown last are kept,
// within KeptPixelBytes, and the others are drawn again when shown.

#include "ReportPage.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>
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
    // The bytes of the pixels kept of the page, and what they are kept
    // within besides the bands a repaint shows.
    std::size_t pixelBytes() const { return keptBytes_; }
    static constexpr std::size_t KeptPixelBytes = std::size_t(1) << 20;
    // The page, extended down to the lowest printed line and across to the
    // widest; the widget always has this size.
    QSize contentSize() const { return size(); }

signals:
    void contentResized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitContent();
    // Calls `take` with each line of the print at `row` and each band it
    // reaches, in order.
    template <class Take>
    void forEachLineInBands(int row, const QStringList& lines, Take take) const;
    // The band's pixels: drawn from its prints when not kept.
    QImage& band(int index);
    void drawInto(QImage& image, int index, const std::vector<std::pair<int, const QString*>>& lines);
    // Drops the bands shown least lately, beyond KeptPixelBytes, of those
    // not shown since `shownFrom`.
    void dropBands(std::uint64_t shownFrom);

    std::vector<ReportPrint> prints_;
    // Band b holds the pixel rows from b * BandHeight; white where no band
    // is. Each band that ink reaches has the prints that reach it, in order,
    // and the width its lines need.
    struct Ink {
        std::vector<std::size_t> prints;
        int width = 0;
    };
    std::map<int, Ink> inkOfBand_;
    struct Kept {
        QImage image;
        std::uint64_t shown = 0;
    };
    std::map<int, Kept> bands_;
    std::size_t keptBytes_ = 0;
    std::uint64_t repaints_ = 0;
    int minWidth_;
    int widestLine_ = 0;
    int lowestBottom_ = 0;
    QFont font_;
    int lineSpacing_ = 0;
    int ascent_ = 0;
};

}  // namespace vexlo
