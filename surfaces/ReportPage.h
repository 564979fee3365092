// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report page as pixels: where the lines of each print land, and the
// report read back as text.
//
// The page is 16383 pixels high and its user scale runs from y = 600 at the
// top to y = 0 at the bottom; the surface goes on below y = 0 at the same
// pixels per unit as far as text is printed.

#include "core/Report.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vexlo {

constexpr int ReportPageHeight = 16383;
constexpr float ReportPageTop = 600;
constexpr float ReportPageBottom = 0;

// The pixel row of the top of a text printed at y, rounded as the picture
// surfaces round their cursor; y is taken in single precision (CalcError when
// it is too large for that).
double ReportRow(double y);

// The lines of a print: a CR LF pair starts a new line.
QStringList ReportLines(const QString& text);

// A line of the report as it reads, and the pixel row of its top.
struct ReportLine {
    double row;
    QString text;
};

// The report as it reads on the surface from top to bottom, one line of text
// per pixel row that holds a line. Where a later print puts a non-empty line
// on the row of an earlier one, the later wins; an empty line does not erase.
// Lines entirely above the top edge are not read.
std::vector<ReportLine> ReportTextLines(const std::vector<ReportPrint>& prints, int lineSpacing);

// Those lines, each ending in '\n'.
QString ReportText(const std::vector<ReportPrint>& prints, int lineSpacing);
QString ReportText(const std::vector<ReportLine>& lines);

}  // namespace vexlo
