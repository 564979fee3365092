#include "GraphTables.h"

namespace vexlo {

CsvTable SweepTable(SweptQuantity swept, const std::vector<SweepSample>& samples)
{
    const QString argument = swept == SweptQuantity::ReceiverSpeed ? QStringLiteral("VX1/Vs")
                             : swept == SweptQuantity::SourceSpeed ? QStringLiteral("VX2/Vs")
                                                                   : QStringLiteral("Q, град");
    CsvTable table({QStringLiteral("i"), argument, QStringLiteral("угол луча зрения, град"), QStringLiteral("v1/v0")});
    for (const SweepSample& s : samples)
        table.addRow({double(s.i), s.argument, s.sightAngle, s.ratio});
    return table;
}

CsvTable IonBeamTable(const std::vector<IonBeamSample>& samples, double v0)
{
    CsvTable table({QStringLiteral("k"), QStringLiteral("V/Vsv"), QStringLiteral("vp, Гц"), QStringLiteral("va, Гц"),
                    QStringLiteral("v0p, Гц"), QStringLiteral("v0a, Гц"), QStringLiteral("v0p/v0"),
                    QStringLiteral("v0a/v0")});
    for (const IonBeamSample& s : samples)
        table.addRow({double(s.k), s.beta, s.vp, s.va, s.v0p, s.v0a, CsvComputed([&] { return Real(s.v0p) / v0; }),
                      CsvComputed([&] { return Real(s.v0a) / v0; })});
    return table;
}

CsvTable CentrifugeTable(const CentrifugeValues& v, const std::vector<CentrifugePoint>& points)
{
    QStringList header{QStringLiteral("i"), QStringLiteral("V, м/с"), QStringLiteral("b = V/c")};
    for (const CentrifugeMotionRow& body : CentrifugeMotions())
        for (const CentrifugeTheoryRow& theory : CentrifugeTheories())
            header << QString::fromUtf8(body.caption) + QLatin1Char(' ') + QString::fromUtf8(theory.column) +
                          QStringLiteral(", dv/v");
    header << QStringLiteral("точка V, м/с") << QStringLiteral("точка dv/v");
    const std::size_t columns = header.size();
    CsvTable table(header);

    const std::size_t rows = std::max<std::size_t>(CentrifugeSamples, points.size());
    for (std::size_t n = 0; n < rows; ++n) {
        std::vector<CsvField> row;
        const int i = int(n) + 1;
        if (i <= CentrifugeSamples) {
            const CsvField V = CsvComputed([&] { return CentrifugeSampleSpeed(i, v); });
            const CsvField b = V ? CsvComputed([&] { return Real(*V) / v.c; }) : std::nullopt;
            row = {double(i), V, b};
            for (const CentrifugeMotionRow& body : CentrifugeMotions())
                for (const CentrifugeTheoryRow& theory : CentrifugeTheories()) {
                    const auto shift = [&] { return FrequencyShift(theory.theory, body.motion, *V, v.c, v.K); };
                    row.push_back(b && CentrifugeDrawnAt(*b) ? CsvComputed(shift) : std::nullopt);
                }
        } else {
            row.assign(columns - 2, std::nullopt);
        }
        if (n < points.size())
            row.insert(row.end(), {points[n].first, points[n].second});
        table.addRow(std::move(row));
    }
    return table;
}

}  // namespace vexlo
