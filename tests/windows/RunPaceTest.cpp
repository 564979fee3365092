// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form1.h"
#include "windows/kit/ElidedLabel.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/run/RunPace.h"
#include "windows/run/RunStatusBar.h"

#include "core/StateQuantities.h"
#include "surfaces/PictureBox.h"
#include "tests/support/Locale.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::ScopedLocale;

std::string Str(const QString& s) { return s.toStdString(); }

// A click that reaches the program while the loop waits for its next step
// is handled in that wait; unpaced, nothing waits and the loop's own yield
// handles it. Once the run no longer wants to wait, the wait ends.
TEST(RunPace, AWaitHandlesTheWindowsEventsUntilTheRunStopsWaiting)
{
    const struct {
        int stepsPerSecond;
        bool handledInTheWait;
    } cases[] = {{0, false}, {10, true}};
    for (const auto& c : cases) {
        RunPace pace;
        pace.setStepsPerSecond(c.stepsPerSecond);
        pace.start();
        bool clicked = false;
        QTimer::singleShot(0, [&] { clicked = true; });
        pace.afterStep([&] { return !clicked; });
        EXPECT_EQ(clicked, c.handledInTheWait) << c.stepsPerSecond;
        QCoreApplication::processEvents();
        EXPECT_TRUE(clicked);
    }
}

TEST(RunStatus, PeriodTimeToTheStepAndStepsPerSecond)
{
    const struct {
        const char* locale;
        int period;
        double Tcur, dt;
        std::optional<double> rate;
        const char* text;
    } cases[] = {
        {"ru_RU", 3, 12.98999999999, 0.001, 5001.4, "Период: 3    T = 12,990 с    5001 шагов/с"},
        {"ru_RU", 1, 0.0012345, 1e-5, std::nullopt, "Период: 1    T = 0,00123 с"},
        {"ru_RU", 100, 499.9996, 0.001, 171234.6, "Период: 100    T = 500,000 с    171235 шагов/с"},
        {"ru_RU", 2, 7.5, 0.5, 2.0, "Период: 2    T = 7,5 с    2 шагов/с"},
        {"C", 3, 12.98999999999, 0.002, std::nullopt, "Период: 3    T = 12.990 с"},
    };
    for (const auto& c : cases) {
        ScopedLocale locale(c.locale);
        EXPECT_EQ(Str(RunStatusText(c.period, c.Tcur, c.dt, c.rate)), c.text) << c.text;
    }
}

// The bar is shared with the sound and the pace: a run's line or a note too
// long for its room ends in «…», whole in its tooltip, never cut mid-word.
TEST(RunStatus, ALineTooLongForTheBarEndsInAnEllipsisWithTheWholeLineAsItsTip)
{
    ElidedLabel label(nullptr);
    label.setText(QStringLiteral("Период: 100    T = 500,000 с    171235 шагов/с"));
    label.resize(label.fontMetrics().horizontalAdvance(label.text()) + 10, 20);
    EXPECT_EQ(label.shownText(), label.text());
    label.grab();
    EXPECT_TRUE(label.toolTip().isEmpty());

    label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("Период: 100    T = 500")), 20);
    label.grab();
    const QString shown = label.shownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << Str(shown);
    EXPECT_TRUE(label.text().startsWith(shown.chopped(1))) << Str(shown);
    EXPECT_EQ(Str(label.toolTip()), Str(label.text()));
    EXPECT_EQ(Str(label.text()), "Период: 100    T = 500,000 с    171235 шагов/с");

    // A shorter text after it fits again, and the tip goes.
    label.setText(QStringLiteral("Период: 1"));
    label.grab();
    EXPECT_EQ(label.shownText(), label.text());
    EXPECT_TRUE(label.toolTip().isEmpty());
}

// Every quantity of the record, as `print state` shows it.
QStringList WholeState(const ExperimentState& s)
{
    QStringList out;
    for (const QString& name : StateQuantityNames()) {
        try {
            out << name + QLatin1Char('=') + QuantityValueText(s, ParseQuantityRef(name));
            continue;
        } catch (const QuantityError&) {
        }
        for (int i = 0;; ++i) {
            try {
                const QuantityRef ref = ParseQuantityRef(QStringLiteral("%1(%2)").arg(name).arg(i));
                out << ref.text() + QLatin1Char('=') + QuantityValueText(s, ref);
            } catch (const QuantityError&) {
                break;
            }
        }
    }
    return out;
}

struct RunOutcome {
    QStringList state;
    std::vector<ReportPrint> report;
    QImage picture;
    QString status;
};

// The example with its report, stopped at the yield of step `steps`, at `pace`.
RunOutcome RunTo(long steps, int pace)
{
    ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    Program program(dialogs);
    Form1& f = program.form1();
    program.start();
    f.StatusBar->choosePace(pace);
    EXPECT_EQ(f.StatusBar->pace(), pace);
    f.Check5->click();
    f.Command13->click();
    long n = 0;
    SetYieldHook([&] {
        if (++n == steps)
            f.Command2->click();
    });
    f.Command1->click();
    SetYieldHook({});
    EXPECT_TRUE(dialogs.entries().empty());
    const std::vector<ReportPrint> prints = program.report().prints();
    return {WholeState(program.state()), prints, f.Picture1->surface().image(), f.StatusBar->RunStatus->text()};
}

// Past the first reception (step 5000) and a refresh (every 20 steps).
TEST(PacedRun, ReachesTheSameStateReportAndPictureAtTheSameStep)
{
    const RunOutcome unpaced = RunTo(5620, 0);
    const RunOutcome paced = RunTo(5620, 25000);

    EXPECT_TRUE(unpaced.state.contains(QStringLiteral("PeriodNo=2")));
    EXPECT_EQ(unpaced.state, paced.state);
    ASSERT_EQ(unpaced.report.size(), 3u);  // the legend in two prints and the table: period 1 has no end yet
    ASSERT_EQ(paced.report.size(), unpaced.report.size());
    for (std::size_t i = 0; i < unpaced.report.size(); ++i) {
        EXPECT_EQ(paced.report[i].y, unpaced.report[i].y);
        EXPECT_EQ(Str(paced.report[i].text), Str(unpaced.report[i].text));
    }
    EXPECT_EQ(paced.picture, unpaced.picture);
    // The status bar shows where both runs stopped.
    EXPECT_TRUE(paced.status.startsWith(QStringLiteral("Период: 2    T = 5,621 с"))) << Str(paced.status);
    EXPECT_TRUE(unpaced.status.startsWith(QStringLiteral("Период: 2    T = 5,621 с"))) << Str(unpaced.status);
}

// "Выход" pressed while the loop waits for its next step ends the run, and
// the program with it, at the next yield.
TEST(PacedRun, ExitDuringAWaitEndsTheRunAndTheWindows)
{
    ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    Program program(dialogs);
    Form1& f = program.form1();
    program.start();
    f.StatusBar->choosePace(1000);
    f.Command13->click();
    long steps = 0;
    SetYieldHook([&] {
        if (++steps == 10)
            QTimer::singleShot(0, f.Command16, &QPushButton::click);  // as a click arrives
    });
    f.Command1->click();
    SetYieldHook({});
    EXPECT_LE(steps, 12);
    EXPECT_FALSE(program.anyWindowOpen());
}

}  // namespace
}  // namespace vexlo
