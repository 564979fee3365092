// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesTable.h"

#include "NumberText.h"
#include "Texts.h"

namespace vexlo {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Gap = QStringLiteral("    ");
// A field the report leaves empty.
const QString NoValue = QStringLiteral("-");

QString Family(int k) { return QString::fromUtf8(FormulaFamilies()[k].label); }

// The observed minus the family's ratio, where both are there.
std::optional<double> Difference(const SeriesPoint& p, int k)
{
    if (p.outcome != PointOutcome::Measured || !p.byFamily[k])
        return std::nullopt;
    return CsvComputed([&] { return Real(p.mean) - Real(*p.byFamily[k]); });
}

// An echo series: the observed minus the echo's formula.
std::optional<double> EchoDifference(const SeriesPoint& p)
{
    if (p.outcome != PointOutcome::Measured || !p.echo)
        return std::nullopt;
    return CsvComputed([&] { return Real(p.mean) - Real(*p.echo); });
}

bool Echo(const SeriesPlan& plan) { return plan.varied == SweptQuantity::ReflectorSpeed; }

QStringList Headings(const SeriesPlan& plan)
{
    QStringList h{QStringLiteral("№"), VariedHeading(plan.varied), QStringLiteral("v/v0"), Tr("Tables", "разброс"),
                  Tr("Tables", "периодов")};
    for (int k = 0; k < FormulaFamilyCount; ++k)
        h << QStringLiteral("(%1)").arg(Family(k)) << Tr("Tables", "опыт-(%1)").arg(Family(k));
    if (Echo(plan))
        h << Tr("Tables", "(эхо)") << Tr("Tables", "опыт-(эхо)");
    return h;
}

// Six decimals kept, the rest cut off.
QString Six(std::optional<double> v) { return v ? FormatNumber(TruncateTo(*v, 1000000)) : NoValue; }

QString Why(PointOutcome outcome)
{
    switch (outcome) {
    case PointOutcome::Propagation: return Tr("Tables", "время сигнала больше T00");
    case PointOutcome::TooFast: return Tr("Tables", "тело не медленнее Vs");
    default: return Tr("Tables", "ошибка решения");
    }
}

}  // namespace

QString VariedHeading(SweptQuantity varied)
{
    switch (varied) {
    case SweptQuantity::ReceiverSpeed: return QStringLiteral("VX1/Vs");
    case SweptQuantity::SourceSpeed: return QStringLiteral("VX2/Vs");
    case SweptQuantity::ReflectorSpeed: return QStringLiteral("VX3/Vs");
    case SweptQuantity::Angle: break;
    }
    return Tr("Tables", "Q, град");
}

CsvTable SeriesTable(const SeriesPlan& plan, const std::vector<SeriesPoint>& points)
{
    CsvTable table(Headings(plan));
    for (std::size_t n = 0; n < points.size(); ++n) {
        const SeriesPoint& p = points[n];
        const bool measured = p.outcome == PointOutcome::Measured;
        std::vector<CsvField> row{double(n + 1), p.value, measured ? CsvField(p.mean) : std::nullopt,
                                  measured ? CsvField(p.spread) : std::nullopt, double(p.periods)};
        for (int k = 0; k < FormulaFamilyCount; ++k) {
            row.push_back(p.byFamily[k]);
            row.push_back(Difference(p, k));
        }
        if (Echo(plan)) {
            row.push_back(p.echo);
            row.push_back(EchoDifference(p));
        }
        table.addRow(std::move(row));
    }
    return table;
}

QString SeriesFailureMessage(const std::vector<SeriesPoint>& points)
{
    const int failed = FailedPoints(points);
    if (failed == 0)
        return {};
    QString text = Tr("Messages", "Не рассчитано точек серии: %1 из %2")
                       .arg(FormatNumber(failed), FormatNumber(int(points.size())));
    if (const int n = PointsEnded(points, PointOutcome::Propagation))
        text += QStringLiteral("\n") + Tr("Messages", "сигнал шел дольше условного периода T00: %1; "
                                                      "с «Фронты от излучения» такого ограничения нет")
                                           .arg(FormatNumber(n));
    if (const int n = PointsEnded(points, PointOutcome::TooFast))
        text += QStringLiteral("\n") +
                Tr("Messages", "источник или приемник не медленнее сигнала: %1").arg(FormatNumber(n));
    if (const int n = PointsEnded(points, PointOutcome::Failed))
        text += QStringLiteral("\n") +
                Tr("Messages", "ошибка решения (скорость выше Vs, деление на ноль, конец записей): %1")
                    .arg(FormatNumber(n));
    return text;
}

QString SeriesReportText(const SeriesPlan& plan, const std::vector<SeriesPoint>& points)
{
    QString text =
        Tr("Report", "Серия опытов: %1 от %2 до %3, точек %4, периоды %5 - %6")
            .arg(VariedHeading(plan.varied), FormatNumber(plan.from), FormatNumber(plan.to), FormatNumber(plan.points),
                 FormatNumber(FirstAveragedPeriod), FormatNumber(plan.lastPeriod)) +
        CrLf;
    text += QStringLiteral("  ") + Headings(plan).join(Gap) + CrLf;
    for (std::size_t n = 0; n < points.size(); ++n) {
        const SeriesPoint& p = points[n];
        QStringList fields{FormatNumber(int(n + 1)), FormatNumber(p.value)};
        if (p.outcome == PointOutcome::Measured)
            fields << Six(p.mean) << Six(p.spread);
        else
            fields << Why(p.outcome) << NoValue;
        fields << FormatNumber(p.periods);
        for (int k = 0; k < FormulaFamilyCount; ++k)
            fields << Six(p.byFamily[k]) << Six(Difference(p, k));
        if (Echo(plan))
            fields << Six(p.echo) << Six(EchoDifference(p));
        text += QStringLiteral("  ") + fields.join(Gap) + CrLf;
    }
    if (const int failed = FailedPoints(points))
        text +=
            Tr("Report", "не рассчитано точек: %1 из %2").arg(FormatNumber(failed), FormatNumber(int(points.size()))) +
            CrLf;
    if (int(points.size()) < plan.points)
        text += Tr("Report", "серия остановлена: рассчитано точек %1 из %2")
                    .arg(FormatNumber(int(points.size())), FormatNumber(plan.points)) +
                CrLf;
    return text;
}

}  // namespace vexlo
