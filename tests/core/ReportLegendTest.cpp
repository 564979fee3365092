// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ReportLegend.h"

#include "tests/support/Locale.h"
#include "tests/support/RecordingReport.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::RecordingReport;
using test::ScopedLocale;

// The state when an experiment starts from the design-time inputs after the
// conventional period was set: both velocities along X.
ExperimentState DesignRun()
{
    ExperimentState s;
    SetConstants(s);
    s.T00 = 5;
    s.Nv0 = 1;
    s.Qn1.fill(0);
    s.Qn2.fill(0);
    s.Qn12.fill(180);
    return s;
}

TEST(ReportLegend, ClearsAndPrintsTheLegendOfTheDesignRun)
{
    ScopedLocale locale("ru_RU");
    const ExperimentState s = DesignRun();
    RecordingReport report;
    report.PrintToReport(300, QStringLiteral("old"));
    PrintReportLegend(s, report);

    EXPECT_EQ(report.clears, std::vector<std::size_t>{1});
    ASSERT_EQ(report.prints.size(), 3u);
    EXPECT_DOUBLE_EQ(report.prints[1].y, 599.9);
    EXPECT_EQ(report.prints[1].text,
              QStringLiteral("        1- приемник  2- источник  i - номер условного периода\r\n"));
    EXPECT_DOUBLE_EQ(report.prints[2].y, 599.3);
    EXPECT_EQ(report.prints[2].text,
              QStringLiteral(" Tn2(i)- время начала передачи сигнала i-го периода\r\n"
                             " Tk1(i)- время конца приема сигнала i-го периода\r\n"
                             " Tn1(i)- время при приеме сигнала i-го периода, когда источник \r\n"
                             "                     начал передачу сигнала следующего периода\r\n"
                             " Xn2(i)- коорд. источника в начале передачи сигнала i-го периода\r\n"
                             " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода\r\n"
                             " Xk2(i)- коорд. источника в тот момент времени, когда сигнал от \r\n"
                             "                           начала i-го периода достиг приемника\r\n"
                             " Xk1(i)- координата приемника в конце приема сигнала i-го периода\r\n"
                             " QV1= 0 - угол между скоростью приемника и осью X\r\n"
                             " Qn1(i) - угол между лучом зрения с источника и скоростью приемника \r\n"
                             " QV2= 0 - угол между скоростью источника и осью X\r\n"
                             " Qn2(i) - угол между лучом зрения с источника и скоростью источника \r\n"
                             " T00=  5    - условный период колебаний\r\n"
                             " v0=  0,2     - частота передатчика \r\n"
                             " Nv0=  1  - периодов передатчика в условном периоде \r\n"));
}

TEST(ReportLegend, AnglesCutToTwoDecimalsAndNv0AsLastWorkedOut)
{
    ScopedLocale locale("ru_RU");
    ExperimentState s = DesignRun();
    s.Qn1[100] = 359.999;
    s.Qn2[100] = 53.1301023541556;
    s.Qn1[1] = 12;  // only element 100 holds the velocity angle during a run
    s.v0 = 3;       // changed since T00 was set: Nv0 stays as it was
    RecordingReport report;
    PrintReportLegend(s, report);

    ASSERT_EQ(report.prints.size(), 2u);
    const QString& text = report.prints[1].text;
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n QV1= 359,99 - угол между скоростью приемника и осью X\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n QV2= 53,13 - угол между скоростью источника и осью X\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n v0=  3     - частота передатчика \r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n Nv0=  1  - периодов передатчика в условном периоде \r\n")));
}

}  // namespace
}  // namespace vexlo
