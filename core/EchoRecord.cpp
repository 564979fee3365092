// SPDX-License-Identifier: GPL-3.0-or-later
#include "EchoRecord.h"

#include "NumberText.h"
#include "Texts.h"

#include <functional>

namespace vexlo {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Gap = QStringLiteral("   ");

// A value for the report, or "-" where it cannot be computed.
QString Shown(const std::function<Real()>& compute)
{
    try {
        return FormatNumber(compute());
    } catch (const CalcError&) {
        return QStringLiteral("-");
    }
}

// The mean of a formula at the start (path of period i) and end (i + 1) of period i.
Real MeanOverPeriod(const ExperimentState& s, int i, Real (*formula)(Real, const EchoMotion&, const EchoPath&))
{
    const EchoMotion u = EchoMotionOf(s);
    return (formula(s.Vs, u, EchoPathOf(s, i)) + formula(s.Vs, u, EchoPathOf(s, i + 1))) / Real(2);
}

Real Reflector(Real Vs, const EchoMotion& u, const EchoPath& path) { return ReflectorRatio(Vs, u, path.outgoing); }

}  // namespace

EchoMotion EchoMotionOf(const ExperimentState& s)
{
    return {{s.VX[2], s.VY[2]}, {s.VX[3], s.VY[3]}, {s.VX[1], s.VY[1]}};
}

EchoPath EchoPathOf(const ExperimentState& s, int k)
{
    const PlanePoint emitted{s.Xn2[k], s.Yn2[k]}, reflected{s.Xk3[k - 1], s.Yk3[k - 1]},
        received{s.Xk1[k - 1], s.Yk1[k - 1]};
    return {Direction(emitted, reflected), Direction(reflected, received)};
}

Real ReflectorObservedRatio(const ExperimentState& s, int i) { return s.Nv0 / (s.Tk3[i] - s.Tk3[i - 1]) / s.v0; }

Real EchoObservedRatio(const ExperimentState& s, int i) { return s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1]) / s.v0; }

EchoFormulaRatios EchoFormulasOfPeriod(const ExperimentState& s, int i)
{
    return {MeanOverPeriod(s, i, Reflector), MeanOverPeriod(s, i, EchoRatioClassical),
            MeanOverPeriod(s, i, EchoRatioLineOfSight), MeanOverPeriod(s, i, EchoRatioRelativistic)};
}

std::optional<EchoPeriod> LastEchoPeriod(const ExperimentState& s)
{
    const int k = CompletePeriods(s);
    if (s.Echo == 0 || k < 1 || k > PeriodArray::Last)
        return std::nullopt;
    try {
        return EchoPeriod{k, ReflectorObservedRatio(s, k), EchoObservedRatio(s, k),
                          s.Nv0 / (s.Tk1[k] - s.Tk1[k - 1]) - s.v0};
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

QString EchoReportTable(const ExperimentState& s)
{
    QString text = Tr("Report", " эхо: начало периода i достигло отражателя в Tk3(i-1) и вернулось к приемнику в "
                                "Tk1(i-1); частоты, Гц") +
                   CrLf;
    text += Tr("Report", " отражатель: v0·(Vs - V3·n1)/(Vs - V2·n1); классика: он же·(Vs - V1·n2)/(Vs - V3·n2); по "
                         "лучам зрения: v0·(Vs + v·cos θ1)/(Vs - v·cos θ2); СТО: v0·(1 + β)/(1 - β), β = v·cos θ1/Vs") +
            CrLf;
    text += Tr("Report", " n1 - от точки излучения к точке отражения, n2 - от нее к точке приема; v·cos θ1, v·cos θ2 - "
                         "скорость отражателя к источнику и к приемнику вдоль n1 и n2") +
            CrLf;
    text += Tr("Report", "№ периода   Tk3(i-1)   Tk1(i-1)   отражатель   по формуле   эхо   классика   по лучам "
                         "зрения   СТО   биения, Гц") +
            CrLf;
    for (int i = 1; i <= CompletePeriods(s) && i < PeriodArray::Last; ++i) {
        std::optional<EchoFormulaRatios> formulas;
        try {
            formulas = EchoFormulasOfPeriod(s, i);
        } catch (const CalcError&) {
        }
        const auto hz = [&](Real EchoFormulaRatios::*ratio) {
            return formulas ? Shown([&] { return (*formulas).*ratio * s.v0; }) : QStringLiteral("-");
        };
        const QStringList fields{
            FormatNumber(i),
            FormatNumber(s.Tk3[i - 1]),
            FormatNumber(s.Tk1[i - 1]),
            Shown([&] { return ReflectorObservedRatio(s, i) * s.v0; }),
            hz(&EchoFormulaRatios::reflector),
            Shown([&] { return s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1]); }),
            hz(&EchoFormulaRatios::classical),
            hz(&EchoFormulaRatios::lineOfSight),
            hz(&EchoFormulaRatios::relativistic),
            Shown([&] { return s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1]) - s.v0; }),
        };
        text += QStringLiteral("   ") + fields.join(Gap) + CrLf;
    }
    return text;
}

QStringList EchoTableHeadings()
{
    return {Tr("Tables", "Tk3(i-1), с"), Tr("Tables", "Xk3(i-1), м"), Tr("Tables", "Yk3(i-1), м"),
            Tr("Tables", "Nv0/dT3(i), Гц"), Tr("Tables", "биения, Гц")};
}

std::vector<CsvField> EchoTableFields(const ExperimentState& s, int i)
{
    return {s.Tk3[i - 1].value(), s.Xk3[i - 1].value(), s.Yk3[i - 1].value(),
            CsvComputed([&] { return s.Nv0 / (s.Tk3[i] - s.Tk3[i - 1]); }),
            CsvComputed([&] { return s.Nv0 / (s.Tk1[i] - s.Tk1[i - 1]) - s.v0; })};
}

}  // namespace vexlo
