// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentTable.h"

#include "EchoRecord.h"
#include "ExperimentStart.h"
#include "HeardPeriods.h"
#include "PeriodAnalysis.h"
#include "Texts.h"

namespace vexlo {

CsvTable ExperimentTable(const ExperimentState& s, const FormulaChoice& choice)
{
    QStringList header{QStringLiteral("i"), Tr("Tables", "Tn2(i), с"), Tr("Tables", "Xn2(i), м"),
                       Tr("Tables", "Yn2(i), м"), Tr("Tables", "Tk1(i-1), с"), Tr("Tables", "Xk1(i-1), м"),
                       Tr("Tables", "Yk1(i-1), м"), Tr("Tables", "dT(i), с"), Tr("Tables", "Nv0/dT(i), Гц"),
                       Tr("Tables", "v1n(i), Гц"), Tr("Tables", "v1k(i), Гц"), Tr("Tables", "An(i), град")};
    // With a body faster than the signal the periods come in the order they
    // were heard, each marked 1 when heard in reverse.
    const bool asHeard = FasterThanSignalRun(s);
    if (asHeard)
        header << Tr("Tables", "обратный порядок");
    // An echo run adds where and when each start was reflected.
    const bool echo = s.Echo != 0;
    if (echo)
        header << EchoTableHeadings();
    CsvTable table(header);
    std::vector<int> periods;
    if (asHeard)
        periods = PeriodsAsHeard(s);
    else
        for (int i = 1; i <= CompletePeriods(s) && i <= PeriodArray::Last; ++i)
            if (PeriodComplete(s, i))
                periods.push_back(i);
    for (const int i : periods) {
        // Emission of the start of period i; its reception ends period i - 1.
        const CsvField dT = CsvComputed([&] { return s.Tk1[i] - s.Tk1[i - 1]; });
        std::vector<CsvField> row{double(i), s.Tn2[i].value(), s.Xn2[i].value(), s.Yn2[i].value(),
                                  s.Tk1[i - 1].value(), s.Xk1[i - 1].value(), s.Yk1[i - 1].value(), dT,
                                  CsvComputed([&] { return s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1]); }),
                                  CsvComputed([&] { return TheoreticalFrequency(s, choice, i); }),
                                  CsvComputed([&] { return TheoreticalFrequency(s, choice, i + 1); }),
                                  s.An[i].value()};
        if (asHeard)
            row.push_back(HeardInReverse(s, i) ? 1.0 : 0.0);
        if (echo)
            for (const CsvField& f : EchoTableFields(s, i))
                row.push_back(f);
        table.addRow(std::move(row));
    }
    return table;
}

}  // namespace vexlo
