// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportLegend.h"

#include "NumberText.h"
#include "Texts.h"

namespace vexlo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString FirstLine() { return Tr("Report", "        1- приемник  2- источник  i - номер условного периода") + CrLf; }

// What each name of the report stands for, with the run's angles of the
// velocities, its period and its transmitter.
QString Names(Real QV1, Real QV2, Real T00, Real v0, Real Nv0)
{
    QString text;
    text += Tr("Report", " Tn2(i)- время начала передачи сигнала i-го периода") + CrLf;
    text += Tr("Report", " Tk1(i)- время конца приема сигнала i-го периода") + CrLf;
    text += Tr("Report", " Tn1(i)- время при приеме сигнала i-го периода, когда источник ") + CrLf;
    text += Tr("Report", "                     начал передачу сигнала следующего периода") + CrLf;
    text += Tr("Report", " Xn2(i)- коорд. источника в начале передачи сигнала i-го периода") + CrLf;
    text += Tr("Report", " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода") + CrLf;
    text += Tr("Report", " Xk2(i)- коорд. источника в тот момент времени, когда сигнал от ") + CrLf;
    text += Tr("Report", "                           начала i-го периода достиг приемника") + CrLf;
    text += Tr("Report", " Xk1(i)- координата приемника в конце приема сигнала i-го периода") + CrLf;
    text += QStringLiteral(" QV1= ") + FormatNumber(TruncateTo(QV1, 100)) +
            Tr("Report", " - угол между скоростью приемника и осью X") + CrLf;
    text += Tr("Report", " Qn1(i) - угол между лучом зрения с источника и скоростью приемника ") + CrLf;
    text += QStringLiteral(" QV2= ") + FormatNumber(TruncateTo(QV2, 100)) +
            Tr("Report", " - угол между скоростью источника и осью X") + CrLf;
    text += Tr("Report", " Qn2(i) - угол между лучом зрения с источника и скоростью источника ") + CrLf;
    text += QStringLiteral(" T00=  ") + FormatNumber(T00) + Tr("Report", "    - условный период колебаний") + CrLf;
    text += QStringLiteral(" v0=  ") + FormatNumber(v0) + Tr("Report", "     - частота передатчика ") + CrLf;
    text += QStringLiteral(" Nv0=  ") + FormatNumber(Nv0) +
            Tr("Report", "  - периодов передатчика в условном периоде ") + CrLf;
    return text;
}

}  // namespace

void PrintReportLegend(const ExperimentState& s, Report& report)
{
    const Real QV1 = s.Qn1[100], QV2 = s.Qn2[100], T00 = s.T00, v0 = s.v0, Nv0 = s.Nv0;
    report.ClearReport();
    report.PrintFollowingLanguage(599.9, FirstLine(), FirstLine);
    const auto names = [=] { return Names(QV1, QV2, T00, v0, Nv0); };
    report.PrintFollowingLanguage(599.3, names(), names);
}

}  // namespace vexlo
