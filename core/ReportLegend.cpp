// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportLegend.h"

#include "NumberText.h"
#include "Texts.h"

namespace vexlo {

void PrintReportLegend(const ExperimentState& s, Report& report)
{
    const QString CrLf = QStringLiteral("\r\n");
    const Real QV1 = s.Qn1[100];
    const Real QV2 = s.Qn2[100];

    report.ClearReport();
    report.PrintToReport(599.9, Tr("Report", "        1- приемник  2- источник  i - номер условного периода") + CrLf);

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
    text += QStringLiteral(" T00=  ") + FormatNumber(s.T00) + Tr("Report", "    - условный период колебаний") + CrLf;
    text += QStringLiteral(" v0=  ") + FormatNumber(s.v0) + Tr("Report", "     - частота передатчика ") + CrLf;
    text += QStringLiteral(" Nv0=  ") + FormatNumber(s.Nv0) +
            Tr("Report", "  - периодов передатчика в условном периоде ") + CrLf;
    report.PrintToReport(599.3, text);
}

}  // namespace vexlo
