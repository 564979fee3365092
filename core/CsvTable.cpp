// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvTable.h"

#include <charconv>
#include <cmath>

namespace vexlo {

CsvFormat CsvFormat::ForLocale(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    if (point == QLatin1String(","))
        return {QLatin1Char(';'), QLatin1Char(',')};
    return {QLatin1Char(','), QLatin1Char('.')};
}

QString CsvNumber(double v, const CsvFormat& format)
{
    if (v == 0.0)  // -0 reads as 0
        return QStringLiteral("0");
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    QString out;
    for (const char* c = buffer; c != end; ++c)
        out += *c == '.' ? format.decimal : *c == 'e' ? QLatin1Char('E') : QLatin1Char(*c);
    return out;
}

QString CsvText(const QString& text, const CsvFormat& format)
{
    if (!text.contains(format.separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvTable::text(const CsvFormat& format) const
{
    const QString crlf = QStringLiteral("\r\n");
    QStringList fields;
    for (const QString& name : header_)
        fields << CsvText(name, format);
    QString out = fields.join(format.separator) + crlf;
    for (const std::vector<CsvField>& row : rows_) {
        fields.clear();
        for (const CsvField& field : row)
            fields << (field && std::isfinite(*field) ? CsvNumber(*field, format) : QString());
        out += fields.join(format.separator) + crlf;
    }
    return out;
}

}  // namespace vexlo
