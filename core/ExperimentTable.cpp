#include "ExperimentTable.h"

#include "PeriodAnalysis.h"

namespace vexlo {

CsvTable ExperimentTable(const ExperimentState& s, const FormulaChoice& choice)
{
    CsvTable table({QStringLiteral("i"), QStringLiteral("Tn2(i), с"), QStringLiteral("Xn2(i), м"),
                    QStringLiteral("Yn2(i), м"), QStringLiteral("Tk1(i-1), с"), QStringLiteral("Xk1(i-1), м"),
                    QStringLiteral("Yk1(i-1), м"), QStringLiteral("dT(i), с"), QStringLiteral("Nv0/dT(i), Гц"),
                    QStringLiteral("v1n(i), Гц"), QStringLiteral("v1k(i), Гц"), QStringLiteral("An(i), град")});
    for (int i = 1; i < s.PeriodNo && i <= PeriodArray::Last; ++i) {
        // Emission of the start of period i; its reception ends period i - 1.
        const CsvField dT = CsvComputed([&] { return s.Tk1[i] - s.Tk1[i - 1]; });
        table.addRow({double(i), s.Tn2[i].value(), s.Xn2[i].value(), s.Yn2[i].value(), s.Tk1[i - 1].value(),
                      s.Xk1[i - 1].value(), s.Yk1[i - 1].value(), dT,
                      CsvComputed([&] { return s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1]); }),
                      CsvComputed([&] { return TheoreticalFrequency(s, choice, i); }),
                      CsvComputed([&] { return TheoreticalFrequency(s, choice, i + 1); }), s.An[i].value()});
    }
    return table;
}

}  // namespace vexlo
