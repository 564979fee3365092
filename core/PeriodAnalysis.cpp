// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodAnalysis.h"

#include "EchoRecord.h"
#include "ExperimentStart.h"
#include "HeardPeriods.h"
#include "MachCone.h"
#include "NumberText.h"
#include "Texts.h"

#include <array>
#include <memory>
#include <optional>

namespace vexlo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString N(int i) { return FormatNumber(i); }
QString F(Real v) { return FormatNumber(v); }
// Six decimals kept, the rest cut off.
QString R6(const ExperimentState& s, Real v) { return FormatNumber(TruncateTo(v, s.Million)); }
// Two decimals kept, the rest cut off.
QString R2(Real v) { return FormatNumber(TruncateTo(v, 100)); }

Real CosDeg(const ExperimentState& s, Real degrees) { return cos(degrees / s.DegPerRad); }

// Slot k of the report: 10 units below slot k - 1, slot 0 at y = 591.
Real SlotY(Real k) { return Real(591) - Real(10) * k; }

// A line such as " Tn2(3) = 10        Xn2(3) = 20        Yn2(3) = 0": a
// time and a place, six decimals each; each label starts with its blanks.
QString TimeAndPlace(const ExperimentState& s, int i, const char* t, Real time, const char* x, Real px, const char* y,
                     Real py)
{
    const QString index = N(i) + QStringLiteral(") = ");
    return QString::fromUtf8(t) + index + R6(s, time) + QString::fromUtf8(x) + index + R6(s, px) +
           QString::fromUtf8(y) + index + R6(s, py) + CrLf;
}

// Lines 1 to 12 of the block of period i: where and when its start was
// emitted and received, and the angles recorded for it.
QString RecordedLines(const ExperimentState& s, int i)
{
    const int prev = i - 1;
    QString text;
    text += Tr("Report", "             обрабатываем сигналы условного периода № ") + N(i) + CrLf;
    text += Tr("Report", " координаты и время источника и приемника для начала и конца") + CrLf;
    text += TimeAndPlace(s, i, " Tn2(", s.Tn2[i], "        Xn2(", s.Xn2[i], "        Yn2(", s.Yn2[i]);
    // There is no array of its own for this time: it is the end of reception.
    text += TimeAndPlace(s, i, " Tk2(", s.Tk1[i], "       Xk2(", s.Xk2[i], "         Yk2(", s.Yk2[i]);
    text += TimeAndPlace(s, prev, " Tk1(", s.Tk1[prev], "        Xk1(", s.Xk1[prev], "        Yk1(", s.Yk1[prev]);
    text += TimeAndPlace(s, i, " Tk1(", s.Tk1[i], "        Xk1(", s.Xk1[i], "        Yk1(", s.Yk1[i]);
    text += CrLf;
    text += Tr("Report", " угол луча зрения в начале приема условного периода = ") + F(s.An[i]) + CrLf;
    text += Tr("Report", " отклонение скорости приемника Qn1(") + N(i) + QStringLiteral(") = ") + F(s.Qn1[i]) + CrLf;
    text += Tr("Report", " отклонение скорости источника  Qn2(") + N(i) + QStringLiteral(") = ") + F(s.Qn2[i]) + CrLf;
    text += CrLf;
    text += Tr("Report", " наблюдаемый условный период на приемнике и реальная частота ") + CrLf;
    return text;
}

// dT(i), the period observed at the receiver, stored; the observed
// frequency Nv0/dT(i).
Real ObservePeriod(ExperimentState& s, int i)
{
    s.dT[i] = s.Tk1[i] - s.Tk1[i - 1];
    return s.Nv0 / s.dT[i];
}

// What has no value in a run with a body faster than the signal.
const QString NoValue = QStringLiteral("—");

// A value, or «—» where none was worked out.
QString F(const std::optional<Real>& v) { return v ? F(*v) : NoValue; }

// Lines 13 and 14: the observed period and frequency.
QString ObservedLines(const ExperimentState& s, int i, const std::optional<Real>& observed)
{
    return QStringLiteral(" dT= Tk1(") + N(i) + QStringLiteral(") - Tk1(") + N(i - 1) + QStringLiteral(") = ") +
           F(s.dT[i]) + CrLf + QStringLiteral(" v(") + N(i) + QStringLiteral(") = Nv0/dT= ") + F(observed) + CrLf;
}

// v1n(i), v1k(i) and their mean v1(i), stored together or not at all: at the
// start of the period the angles of period i, at its end those of i + 1.
void StoreTheoreticalFrequencies(ExperimentState& s, const FormulaChoice& choice, int i)
{
    const Real atStart = TheoreticalFrequency(s, choice, i);
    const Real atEnd = TheoreticalFrequency(s, choice, i + 1);
    const Real mean = (atStart + atEnd) / Real(2);
    s.v1n[i] = atStart;
    s.v1k[i] = atEnd;
    s.v1[i] = mean;
}

// Lines 15 to 20: the theoretical frequencies, or «—» for each where there
// were none to store.
QString TheoreticalLines(const ExperimentState& s, int i, bool computed)
{
    const auto value = [&](Real v) { return computed ? F(v) : NoValue; };
    QString text = CrLf;
    text += Tr("Report", " расчетная реальная частота принимаемого сигнала  ") + CrLf;
    text += Tr("Report", " частота в начале условного периода v1n(") + N(i) + QStringLiteral(") = ") + value(s.v1n[i]) +
            CrLf;
    text += Tr("Report", " частота в конце условного периода   v1k(") + N(i) + QStringLiteral(") = ") +
            value(s.v1k[i]) + CrLf;
    text += QStringLiteral("                        v1(") + N(i) + QStringLiteral(") = (v1n(i) + v1k(i)) / 2  = ") +
            value(s.v1[i]) + CrLf;
    text += CrLf;
    return text;
}

// Does `work`. In a run with a body faster than the signal a value that
// cannot be worked out is left out (false); elsewhere it fails the report.
template <class Work>
bool Worked(const ExperimentState& s, Work&& work)
{
    if (!FasterThanSignalRun(s)) {
        work();
        return true;
    }
    try {
        work();
        return true;
    } catch (const CalcError&) {
        return false;
    }
}

// What the analysis worked out for a period beside the record: its observed
// frequency, and whether the formula's values were stored. The blocks and
// the summary are made from it again in another language.
struct PeriodValues {
    std::optional<Real> observed;
    bool computed = false;
};
using WorkedPeriods = std::array<PeriodValues, PeriodArray::Last + 1>;

// The block of period i from a record whose values for it are stored.
QString PeriodBlock(const ExperimentState& s, const WorkedPeriods& worked, int i)
{
    return RecordedLines(s, i) + ObservedLines(s, i, worked[i].observed) +
           TheoreticalLines(s, i, worked[i].computed);
}

QString SummaryRow(const ExperimentState& s, const WorkedPeriods& worked, int i)
{
    return QStringLiteral("   ") + N(i) + QStringLiteral("         ") + R2(s.An[i]) + QStringLiteral("         ") +
           F(worked[i].observed) + QStringLiteral("        ") + (worked[i].computed ? F(s.v1[i]) : NoValue);
}

// The summary of observed against computed frequency, one row per period.
// With a body faster than the signal, in the order the periods were heard,
// with when each began to be heard and a mark on those heard in reverse;
// then when the cone, if any, passed the receiver. In an echo run the
// echo's table after it.
QString SummaryTable(const ExperimentState& s, const WorkedPeriods& worked)
{
    QString table = Tr("Report", "№ периода      угол       наблюдаемая частота     расчетная частота ");
    if (!FasterThanSignalRun(s)) {
        table += CrLf;
        for (int i = 1; i <= CompletePeriods(s); ++i)
            if (PeriodComplete(s, i))
                table += SummaryRow(s, worked, i) + CrLf;
        if (s.Echo != 0)
            table += CrLf + EchoReportTable(s);
        return table;
    }
    table += Tr("Report", "    начало приема, с") + CrLf;
    for (const int i : PeriodsAsHeard(s))
        table += SummaryRow(s, worked, i) + QStringLiteral("        ") + F(HearingStarts(s, i)) +
                 (HeardInReverse(s, i) ? Tr("Report", "   обратный порядок") : QString()) + CrLf;
    if (ConeHalfAngle(s)) {
        const std::optional<Real> passed = ConePassage(s);
        table += passed ? Tr("Report", " конус прошел приемник при T = %1 с").arg(F(*passed))
                        : Tr("Report", " конус приемник не прошел");
        table += CrLf;
    }
    return table;
}

}  // namespace

// The report uses the plain two-dimensional forms: no aberration, no "+cos",
// no wavelengths.
Real TheoreticalFrequency(const ExperimentState& s, const FormulaChoice& choice, int k)
{
    return FrequencyAtAngles(s, choice, s.Qn1[k], s.Qn2[k], s.Qn12[k]);
}

Real FrequencyAtAngles(const ExperimentState& s, const FormulaChoice& choice, Real Qn1, Real Qn2, Real Qn12)
{
    using Formula = FormulaChoice::Formula;
    // A factor of a body faster than the signal has no value to compute with.
    const auto factor = [&](Real g) {
        if (g == NoFactor && FasterThanSignalRun(s))
            throw CalcError("no relativistic factor");
        return g;
    };
    if (choice.formula != Formula::Relativity44) {
        // (2) and (3) share the expression; they differ in the line of sight
        // the stepping loop recorded.
        Real v = s.v0 * (Real(1) - CosDeg(s, Qn1) * s.V[1] / s.Vs) / (Real(1) - CosDeg(s, Qn2) * s.V[2] / s.Vs);
        if (choice.formula == Formula::Lorentz2 && choice.ives45)
            v = v * factor(s.G2) / factor(s.G1);  // (4-5)
        return v;
    }
    const Real sight = s.V12 * CosDeg(s, Qn12) / s.Vs;
    Real v = s.v0 * (Real(1) - sight);  // (4-4)
    if (choice.variant41)
        v = v / factor(s.G);
    // The guards leave out the cosine: they keep away from V12 = ±Vs.
    if (choice.variant42 && abs(Real(1) - s.V12 / s.Vs) > Real(0.00001))
        v = factor(s.G) * s.v0 / (Real(1) - sight);
    if (choice.variant43 && abs(s.V12 / s.Vs + Real(1)) > Real(0.00001))
        v = factor(s.G) * s.v0 / (sight + Real(1));
    return v;
}

std::optional<ReceivedPeriod> LastReceivedPeriod(const ExperimentState& s, const FormulaChoice& choice)
{
    const int k = LastCompletePeriod(s);
    if (k < 1 || k + 1 > 100)
        return std::nullopt;
    try {
        const Real observed = s.Nv0 / (s.Tk1[k] - s.Tk1[k - 1]);
        const Real computed = (TheoreticalFrequency(s, choice, k) + TheoreticalFrequency(s, choice, k + 1)) / Real(2);
        return ReceivedPeriod{k, observed, computed};
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

void AnalysePeriods(ExperimentState& s, const FormulaChoice& choice, Report& report)
{
    // A copy of the record, for the blocks to be made again in another
    // language: it holds what every block printed so far was made from.
    const auto kept = std::make_shared<ExperimentState>(s);
    const auto worked = std::make_shared<WorkedPeriods>();
    const int complete = CompletePeriods(s);
    for (int i = 1; i <= complete; ++i) {
        if (!PeriodComplete(s, i))
            continue;  // one of its ends still on its way
        QString text = RecordedLines(s, i);
        PeriodValues& values = (*worked)[i];
        Worked(s, [&] { values.observed = ObservePeriod(s, i); });
        text += ObservedLines(s, i, values.observed);
        values.computed = Worked(s, [&] { StoreTheoreticalFrequencies(s, choice, i); });
        text += TheoreticalLines(s, i, values.computed);
        *kept = s;
        report.PrintFollowingLanguage(SlotY(i - 1), text,
                                      [kept, worked, i] { return PeriodBlock(*kept, *worked, i); });
    }
    const auto keptWorked = std::make_shared<WorkedPeriods>(*worked);
    report.PrintFollowingLanguage(SlotY(Real(complete)), SummaryTable(s, *worked),
                                  [kept, keptWorked] { return SummaryTable(*kept, *keptWorked); });
}

}  // namespace vexlo
