// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPage.h"

#include "core/DrawingSurface.h"

#include <cmath>
#include <map>

namespace vexlo {

double ReportRow(double y)
{
    const float single = ToSingle(Real(y));
    const double pixel =
        (double(single) - ReportPageTop) * ReportPageHeight / (double(ReportPageBottom) - ReportPageTop);
    return std::floor(pixel + 0.5);
}

QStringList ReportLines(const QString& text) { return text.split(QLatin1String("\r\n")); }

std::vector<ReportLine> ReportTextLines(const std::vector<ReportPrint>& prints, int lineSpacing)
{
    std::map<double, QString> rows;
    for (const ReportPrint& print : prints) {
        double row = ReportRow(print.y);
        for (const QString& line : ReportLines(print.text)) {
            if (row + lineSpacing > 0) {
                auto [at, added] = rows.try_emplace(row, line);
                if (!added && !line.isEmpty())
                    at->second = line;
            }
            row += lineSpacing;
        }
    }
    std::vector<ReportLine> lines;
    lines.reserve(rows.size());
    for (auto& [row, line] : rows)
        lines.push_back({row, std::move(line)});
    return lines;
}

QString ReportText(const std::vector<ReportLine>& lines)
{
    QString text;
    for (const ReportLine& line : lines)
        text += line.text + QLatin1Char('\n');
    return text;
}

QString ReportText(const std::vector<ReportPrint>& prints, int lineSpacing)
{
    return ReportText(ReportTextLines(prints, lineSpacing));
}

}  // namespace vexlo
