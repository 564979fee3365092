// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CsvTable.h"
#include "core/ExperimentRun.h"
#include "core/ExperimentTable.h"
#include "core/PeriodAnalysis.h"

#include "tests/support/DesignRun.h"
#include "tests/support/Locale.h"
#include "tests/support/RecordingReport.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfloat>

namespace vexlo {
namespace {

// The fields of a CSV text, split as a spreadsheet splits them (no quoted
// field holds a separator here but the header's).
std::vector<QStringList> Split(const QString& text, QChar separator)
{
    std::vector<QStringList> rows;
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty());  // every line ends in CR LF
    lines.removeLast();
    for (const QString& line : lines)
        rows.push_back(line.split(separator));
    return rows;
}

TEST(CsvTable, SeparatorsFollowTheLocalesDecimalSeparator)
{
    const std::tuple<const char*, char, char> cases[] = {
        {"ru_RU", ';', ','}, {"de_DE", ';', ','}, {"C", ',', '.'}, {"en_US", ',', '.'}};
    for (const auto& [name, separator, decimal] : cases) {
        const CsvFormat f = CsvFormat::ForLocale(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(f.separator, QLatin1Char(separator)) << name;
        EXPECT_EQ(f.decimal, QLatin1Char(decimal)) << name;
    }
}

TEST(CsvTable, NumbersReadBackExactlyInTheirLocale)
{
    for (const char* name : {"ru_RU", "C"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const CsvFormat f = CsvFormat::ForLocale(locale);
        for (double v : {0.1, 1.0 / 3, -1.5e-5, 1e300, -4.9e-324, 5.0, 56.602540000000005, 299792500.0}) {
            const QString text = CsvNumber(v, f);
            bool ok = false;
            EXPECT_EQ(locale.toDouble(text, &ok), v) << name << " " << text.toStdString();
            EXPECT_TRUE(ok);
            EXPECT_FALSE(text.contains(f.separator));
        }
    }
    EXPECT_EQ(CsvNumber(-0.0, {QLatin1Char(';'), QLatin1Char(',')}), QStringLiteral("0"));
    EXPECT_EQ(CsvNumber(-1.5e-5, {QLatin1Char(';'), QLatin1Char(',')}), QStringLiteral("-1,5E-05"));
}

TEST(CsvTable, TextsWithSeparatorsOrQuotesAreQuoted)
{
    const CsvFormat comma{QLatin1Char(','), QLatin1Char('.')};
    const CsvFormat semicolon{QLatin1Char(';'), QLatin1Char(',')};
    EXPECT_EQ(CsvText(QStringLiteral("Tn2(i), с"), comma), QStringLiteral("\"Tn2(i), с\""));
    EXPECT_EQ(CsvText(QStringLiteral("Tn2(i), с"), semicolon), QStringLiteral("Tn2(i), с"));
    EXPECT_EQ(CsvText(QStringLiteral("a \"b\""), semicolon), QStringLiteral("\"a \"\"b\"\"\""));

    CsvTable table({QStringLiteral("x"), QStringLiteral("y")});
    table.addRow({1.5, std::nullopt});
    EXPECT_EQ(table.text(semicolon), QStringLiteral("x;y\r\n1,5;\r\n"));
}

TEST(ExperimentTable, ThePerPeriodTableHoldsWhatTheReportComputes)
{
    const ExperimentState run = test::DesignRunThroughPeriod(10);
    ASSERT_EQ(CompletePeriods(run), 10);
    ExperimentState reported = run;
    test::RecordingReport report;
    AnalysePeriods(reported, FormulaChoice{}, report);

    for (const char* name : {"ru_RU", "C"}) {
        const test::ScopedLocale scoped(name);
        const QLocale locale;
        const CsvFormat f = CsvFormat::ForLocale(locale);
        const std::vector<QStringList> rows = Split(ExperimentTable(run, FormulaChoice{}).text(), f.separator);
        ASSERT_EQ(rows.size(), 11u) << name;  // the header and periods 1 to 10
        const auto number = [&](const QString& text) {
            bool ok = false;
            const double v = locale.toDouble(text, &ok);
            EXPECT_TRUE(ok) << text.toStdString();
            return v;
        };
        for (int i = 1; i <= 10; ++i) {
            const QStringList& row = rows[std::size_t(i)];
            ASSERT_EQ(row.size(), 12) << i;
            EXPECT_EQ(number(row[0]), i);
            EXPECT_EQ(number(row[1]), run.Tn2[i].value());
            EXPECT_EQ(number(row[2]), run.Xn2[i].value());
            EXPECT_EQ(number(row[4]), run.Tk1[i - 1].value());
            EXPECT_EQ(number(row[5]), run.Xk1[i - 1].value());
            EXPECT_EQ(number(row[7]), reported.dT[i].value());
            EXPECT_EQ(number(row[8]), (reported.Nv0 / reported.dT[i]).value());
            EXPECT_EQ(number(row[9]), reported.v1n[i].value());
            EXPECT_EQ(number(row[10]), reported.v1k[i].value());
            EXPECT_EQ(number(row[11]), run.An[i].value());
        }
    }
    EXPECT_EQ(ExperimentTable(run, FormulaChoice{}).header().size(), 12);
    // Making the table changed nothing: the arrays the report fills are untouched.
    EXPECT_EQ(run.dT[3], Real(0));
}

TEST(ExperimentTable, AValueWithNoMeaningIsAnEmptyField)
{
    ExperimentState s = test::DesignRunThroughPeriod(2);
    s.Tk1[1] = s.Tk1[0];  // two equal reception times: no observed frequency
    const CsvFormat c{QLatin1Char(','), QLatin1Char('.')};
    const std::vector<QStringList> rows = Split(ExperimentTable(s, FormulaChoice{}).text(c), c.separator);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][7], QStringLiteral("0"));
    EXPECT_EQ(rows[1][8], QString());
    EXPECT_FALSE(rows[1][9].isEmpty());
}

}  // namespace
}  // namespace vexlo
