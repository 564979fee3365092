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

QString ReportText(const std::vector<ReportPrint>& prints, int lineSpacing)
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
    QString text;
    for (const auto& [row, line] : rows)
        text += line + QLatin1Char('\n');
    return text;
}

}  // namespace vexlo
