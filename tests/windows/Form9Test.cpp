// SPDX-License-Identifier: GPL-3.0-or-later
// «Сигнал приемника»: the siren of the ready experiments seen in it, its
// counter against the report, its table read back, nothing drawn while it
// is hidden, and its span refused when it is none.

#include "windows/forms/Form9.h"
#include "windows/program/EventYield.h"
#include "windows/program/Setups.h"
#include "windows/run/RunStatusBar.h"

#include "core/CsvTable.h"
#include "core/HeardPeriods.h"
#include "core/NumberText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QRegularExpression>

#include <map>

namespace vexlo {
namespace {

using test::Str;

struct SignalWindow : test::MainWindowFixture<test::Russian> {
    void SetUp() override { program.start(); }
    void TearDown() override { SetYieldHook({}); }

    // The ready siren with emission fronts, unpaced, set up, and its window open.
    Form9& siren()
    {
        EXPECT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("1-siren"))));
        f.StatusBar->choosePace(0);
        if (!f.EmissionFronts->isChecked())
            f.EmissionFronts->click();
        f.Command13->click();
        f.StatusBar->SignalButton->click();
        return *program.window<Form9>();
    }

    // The report's v(i) = Nv0/dT of every period printed.
    std::map<int, double> reportedFrequencies()
    {
        static const QRegularExpression line(QStringLiteral(R"(v\((\d+)\) = Nv0/dT= (\S+))"));
        std::map<int, double> out;
        for (const ReportPrint& p : program.report().prints())
            for (auto it = line.globalMatch(p.text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                out[m.captured(1).toInt()] = ParseNumber(m.captured(2)).value();
            }
        return out;
    }
};

// As the siren passes, the counter shows each period's observed frequency as
// the report then gives it, and the window's table holds the same numbers.
TEST_F(SignalWindow, TheSirensCounterIsTheReportsFrequencyOfEachPeriod)
{
    Form9& signal = siren();
    std::map<int, QString> counted;
    int last = 0;
    SetYieldHook([&] {
        if (const int k = LastCompletePeriod(s); k != last) {
            last = k;
            program.flushDisplay();  // what a user sees now
            counted[k] = signal.Counter->text();
        }
        if (s.PeriodNo >= 21)
            s.StopFlag = 1;
    });
    f.Command1->click();
    const std::map<int, double> reported = reportedFrequencies();
    ASSERT_EQ(reported.size(), 19u);
    ASSERT_EQ(counted.size(), 19u);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const auto& [period, hz] : reported)
        EXPECT_EQ(Str(counted[period]), Str(locale.toString(hz, 'g', 7) + QStringLiteral(" Гц"))) << period;
    // The pitch drops as the siren passes.
    EXPECT_GT(reported.at(1), 10990);
    EXPECT_LT(reported.at(19), 9180);

    // The table, read back as a spreadsheet of this locale reads it.
    const QStringList lines = program.table(QStringLiteral("signal")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20);
    for (int n = 1; n < lines.size(); ++n) {
        const QStringList fields = lines[n].split(QLatin1Char(';'));
        const int period = fields[0].toInt();
        const double hz = QLocale(QStringLiteral("ru_RU")).toDouble(fields[3]);
        EXPECT_EQ(period, n);
        EXPECT_NEAR(hz, reported.at(period), 1e-12 * hz) << period;
        EXPECT_EQ(fields[6], QStringLiteral("0"));
    }
}

// Hidden, the window draws nothing however long a run goes on; shown, it
// ends the run with what the run reached.
TEST_F(SignalWindow, HiddenItDrawsNothing)
{
    Form9& signal = siren();
    signal.hide();
    const int before = signal.framesDrawn();
    runToPeriod(6);
    EXPECT_EQ(signal.framesDrawn(), before);
    signal.show();
    EXPECT_GT(signal.framesDrawn(), before);
    EXPECT_TRUE(signal.CounterPeriod->text().endsWith(QString::number(LastCompletePeriod(s))));
}

// The bat of the ready experiments: the window follows the echo the bat
// hears, the counter and the table at the report's frequencies; the main
// window's formulas, of the signal straight from the source, are named
// nowhere, so the counter shows no formula and the table's column of it is
// empty.
TEST_F(SignalWindow, AnEchoIsShownAsObserved)
{
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("9-bat-and-moth"))));
    f.StatusBar->choosePace(0);
    f.Command13->click();
    f.StatusBar->SignalButton->click();
    Form9& signal = *program.window<Form9>();
    runToPeriod(7);
    ASSERT_EQ(s.Echo, 1);
    program.flushDisplay();
    const std::map<int, double> reported = reportedFrequencies();
    const int last = LastCompletePeriod(s);
    ASSERT_GE(last, 4);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(Str(signal.Counter->text()), Str(locale.toString(reported.at(last), 'g', 7) + QStringLiteral(" Гц")));
    EXPECT_GT(reported.at(last), 41400);  // the echo, above the bat's 40 kHz
    EXPECT_TRUE(signal.CounterFormula->text().isEmpty());
    const QStringList lines = program.table(QStringLiteral("signal")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), last + 1);
    for (int n = 1; n < lines.size(); ++n) {
        const QStringList fields = lines[n].split(QLatin1Char(';'));
        EXPECT_NEAR(QLocale(QStringLiteral("ru_RU")).toDouble(fields[3]), reported.at(n), 1e-9 * reported.at(n)) << n;
        EXPECT_TRUE(fields[5].isEmpty()) << n;
    }
}

// A span that is no whole number of periods from 1 to 100 is refused with
// the message every box of the program gives.
TEST_F(SignalWindow, ASpanOfNoPeriodsIsRefused)
{
    Form9& signal = siren();
    for (const char* typed : {"0", "101", "-3", "x", ""}) {
        dialogs.clearEntries();
        signal.Text1->setText(QString::fromLatin1(typed));
        signal.Text1_Change();
        EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo4: Введите правильно данные"}) << typed;
    }
    dialogs.clearEntries();
    signal.Text1->setText(QStringLiteral("12"));
    signal.Text1_Change();
    EXPECT_TRUE(messages().empty());
}

// Closed while its box holds a text just typed, the window goes quietly:
// the box losing the focus as it goes is no reading of it.
TEST_F(SignalWindow, ClosedWithItsBoxEditedItGoesQuietly)
{
    for (const char* typed : {"x", "7"}) {
        Form9& signal = program.open<Form9>();
        signal.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&signal));
        signal.Text1->setFocus();
        QTest::keyClicks(signal.Text1, QString::fromLatin1(typed));
        ASSERT_TRUE(signal.Text1->hasFocus());
        dialogs.clearEntries();
        signal.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(messages().empty()) << typed;
        EXPECT_EQ(program.window<Form9>(), nullptr);
    }
}

}  // namespace
}  // namespace vexlo
