// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables for spreadsheets: the numbers of an experiment, a sweep or a
// centrifuge build as comma-separated values in the conventions a
// spreadsheet of the user's locale reads. A locale whose decimal separator
// is the comma gets ';' between fields and the decimal comma; any other ','
// and the point. One header row; numbers in full precision (the shortest
// text that reads back as the same double); lines end in CR LF.

#include "Real.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexlo {

struct CsvFormat {
    QChar separator;
    QChar decimal;

    static CsvFormat ForLocale(const QLocale& locale);
};

// A field: a number, or empty where the value has no meaning (a period whose
// observed frequency would divide by zero).
using CsvField = std::optional<double>;

// The value `compute()` gives, or an empty field when it fails (CalcError).
template <class F>
CsvField CsvComputed(F&& compute)
{
    try {
        return compute().value();
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

class CsvTable {
public:
    explicit CsvTable(QStringList header) : header_(std::move(header)) {}

    void addRow(std::vector<CsvField> row) { rows_.push_back(std::move(row)); }

    const QStringList& header() const { return header_; }
    const std::vector<std::vector<CsvField>>& rows() const { return rows_; }

    // The whole table as text; `format` from the user's locale by default.
    QString text(const CsvFormat& format) const;
    QString text() const { return text(CsvFormat::ForLocale(QLocale())); }

private:
    QStringList header_;
    std::vector<std::vector<CsvField>> rows_;
};

// A number as the table writes it: the shortest round-trip digits, with the
// format's decimal separator ("-1,5E-05" or "-1.5E-05"; whole numbers plainly).
QString CsvNumber(double v, const CsvFormat& format);

// A text field, quoted when it holds the separator, a quote or a line break.
QString CsvText(const QString& text, const CsvFormat& format);

}  // namespace vexlo
