// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report surface: a page of text that the report window scrolls. It keeps
// every print since it was last cleared (y and text) for reading the report
// back, and the ink of the page in bands of pixel rows: a band is drawn from
// the prints that reach it, in their order, as on a kept image, when a
// repaint first shows it, and a print is drawn into the bands already made.
// A repaint lays only the bands in view, so scrolling costs what is visible
// however much has been printed over it; only the bands shown last are kept,
// within KeptPixelBytes, and the others are drawn again when shown. A screen
// reader reads the page as its text, line by line (AccessibleSurfaces.h).

#include "ReportPage.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>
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
    // The bytes of the pixels kept of the page, and what they are kept
    // within besides the bands a repaint shows.
    std::size_t pixelBytes() const { return keptBytes_; }
    static constexpr std::size_t KeptPixelBytes = std::size_t(1) << 20;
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
    // Notes in the bands it reaches that print `index` (at `row`, of
    // `lines`) inks them; the lines of it that fall into bands already kept.
    std::map<int, std::vector<std::pair<int, const QString*>>> noteInk(std::size_t index, int row,
                                                                        const QStringList& lines);
    // Calls `take` with each line of the print at `row` and each band it
    // reaches at the page's zoom, in order.
    template <class Take>
    void forEachLineInBands(int row, const QStringList& lines, Take take) const;
    // The band's pixels: drawn from its prints when not kept.
    QImage& band(int index);
    void drawInto(QImage& image, int index, const std::vector<std::pair<int, const QString*>>& lines);
    // Drops the bands shown least lately, beyond KeptPixelBytes, of those
    // not shown since `shownFrom`.
    void dropBands(std::uint64_t shownFrom);
    // The text has changed: read afresh, and told to a screen reader once
    // the prints of the moment are done.
    void textChanged();
    void announceText();

    std::vector<ReportPrint> prints_;
    mutable std::optional<std::vector<ReportLine>> lines_;
    mutable std::optional<QString> text_;
    QString announced_;
    bool announcing_ = false;
    // Band b holds the pixel rows from b * BandHeight of the page at its
    // zoom; white where no band is. Each band that ink reaches has the
    // prints that reach it, in order, and the width its lines need.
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
    double zoom_ = 1;
};

}  // namespace vexlo
