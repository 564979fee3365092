// SPDX-License-Identifier: GPL-3.0-or-later
// «Серия опытов»: one input varied over N points, each a whole experiment of
// the set-up typed in the main window, the points drawn on the graph frame
// over the chosen formula's curve and tabled in the report.

#include "Form1.h"

#include "SeriesDialog.h"

#include "windows/kit/HandlerStages.h"
#include "windows/kit/Language.h"
#include "windows/kit/TextBox.h"
#include "windows/kit/TextFile.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/program/ProgramWindow.h"
#include "windows/run/RunStatusBar.h"

#include "core/GraphFrame.h"
#include "core/GraphTables.h"
#include "core/SeriesGraph.h"
#include "core/SeriesTable.h"
#include "core/Texts.h"
#include "surfaces/PictureBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

// While a series runs, the window system gets a turn this often rather than
// at every step: a turn costs as much as dozens of steps.
constexpr int TurnEveryMs = 5;
// The clock is read once in so many steps.
constexpr int StepsBetweenClockReadings = 64;

}  // namespace

void Form1::wireSeriesHandlers()
{
    saveSeriesTable_ = new QAction(Picture1);
    ShowText(saveSeriesTable_, "text", "Menus", QT_TRANSLATE_NOOP("Menus", "Сохранить таблицу серии…"));
    saveSeriesTable_->setEnabled(false);
    Picture1->addAction(saveSeriesTable_);
    connect(saveSeriesTable_, &QAction::triggered, this,
            [this] { SaveTableAs(this, dialogs_, Tr("Files", "Серия Vexlo4.csv"), [this] { return seriesTable(); }); });
}

SeriesDialog& Form1::seriesDialog()
{
    if (!seriesDialog_) {
        seriesDialog_ = new SeriesDialog(*this, program_);
        ShowNumbersReadably(*seriesDialog_, program_.readableNumbers());
    }
    return *seriesDialog_;
}

void Form1::openSeriesDialog()
{
    SeriesDialog& dialog = seriesDialog();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void Form1::stopSeries()
{
    // Pressed again, the point in progress is given up too: with a small
    // step or a late last period one point can take long.
    if (seriesStopAsked_)
        s.StopFlag = 1;
    seriesStopAsked_ = true;
}

QString Form1::seriesTable() const
{
    return seriesMeasured_ ? SeriesTable(series_.plan, series_.points).text() : QString();
}

void Form1::runSeries(const SeriesPlan& plan)
{
    Real typedScale;
    RunInputs typed;
    const bool read = ReadingStage(dialogs_, MainTitle, [&] {
        typedScale = BoxNumber(Text27);
        readRunBoxes();
        s.T00 = BoxNumber(Text18);
        typed = RunInputsOf(s);
        typed.Echo = reflectorOn();
    });
    if (!read)
        return;

    // Only the formula changed: the same points, with one more curve.
    const FormulaChoice formula = formulaChoice();
    const bool same = series_.complete && series_.plan == plan && series_.typed == typed && series_.v0 == s.v0;
    if (!same)
        series_ = Series{plan, typed, s.v0, formula, {}, {}, false, typedScale, {}};
    series_.formula = formula;
    series_.typedScale = typedScale;
    if (std::find(series_.curves.begin(), series_.curves.end(), formula) == series_.curves.end())
        series_.curves.push_back(formula);
    if (!drawSeries())
        return;
    if (!same) {
        measureSeries();
        return;
    }
    for (SeriesPoint& p : series_.points)
        p.byFamily = FamilyRatios(s, series_.typed, plan.varied, p.value, formula);
    reportSeries(false);
}

// The ranges the series' frame shows: its values across, and up the ratios
// measured, with their spreads; before any point is measured, the ratios the
// chosen formula gives at the series' values, where the points are expected.
GraphRanges Form1::seriesRanges() const
{
    const SeriesPlan& plan = series_.plan;
    GraphRanges r{std::min(plan.from, plan.to), std::max(plan.from, plan.to), HUGE_VAL, -HUGE_VAL};
    const auto take = [&](double ratio) {
        r.ratioLow = std::min(r.ratioLow, ratio);
        r.ratioHigh = std::max(r.ratioHigh, ratio);
    };
    for (const SeriesPoint& p : series_.points)
        if (p.outcome == PointOutcome::Measured) {
            take(p.mean - p.spread);
            take(p.mean + p.spread);
        }
    if (r.ratioLow > r.ratioHigh)
        for (int k = 0; k < plan.points; ++k)
            if (const std::optional<double> ratio =
                    SeriesFormulaRatio(s, series_.typed, plan.varied, SeriesValue(plan, k), series_.formula))
                take(*ratio);
    if (r.ratioLow > r.ratioHigh)  // nothing to show: around 1
        r.ratioLow = r.ratioHigh = 1;
    return r;
}

bool Form1::drawSeries()
{
    const SweptQuantity varied = series_.plan.varied;
    const bool angles = varied == SweptQuantity::Angle;
    ImageSurface& picture = Picture1->surface();
    return ComputingStage(dialogs_, MainTitle, SolutionMessage(), [&] {
        const GraphWindow window = DrawFittedGraphFrame(s, picture, series_.typedScale, angles, seriesRanges());
        series_.units = UnitsOf(window);
        // The curves where the table's ratios are: (2) and (3) at any relative speed.
        const SweepPart across{AcrossAt(window.left, angles).value(), AcrossAt(window.right, angles).value(), true};
        forgetSweepCurves();
        // The curves' own tables have no place in the report beside the
        // series'; in the graph's table they are the curves on the frame.
        NoReport noTable;
        bool refused = false;
        for (const FormulaChoice& f : series_.curves) {
            readSweepBoxes();
            SweepCurve curve = NewSweepCurve(f, varied, s);
            curve.part = across;
            std::vector<SweepSample> drawn;
            refused |= SweepFormula(s, f, varied, picture, noTable, false, &drawn, across) ==
                       SweepOutcome::SpeedAboveSignal;
            if (!drawn.empty()) {
                sweepCurves_.push_back(std::move(curve));
                noteCurve(f, varied);
            }
        }
        showTableActions();
        if (refused)
            showSweepRefused();
        if (varied == SweptQuantity::ReflectorSpeed)
            DrawEchoCurve(s, picture, series_.typed);
        for (const SeriesPoint& p : series_.points)
            DrawSeriesPoint(s, picture, varied, p, series_.units);
    });
}

void Form1::measureSeries()
{
    const SeriesPlan plan = series_.plan;
    ImageSurface& picture = Picture1->surface();
    program_.setRunActive(true);
    seriesRunning_ = true;
    seriesStopAsked_ = false;
    seriesDialog().setRunning(true);
    StatusBar->showSeries(0, plan.points);

    QElapsedTimer sinceTurn;
    sinceTurn.start();
    int steps = 0;
    const auto yield = [&] {
        if (++steps < StepsBetweenClockReadings)
            return true;
        steps = 0;
        if (!sinceTurn.hasExpired(TurnEveryMs))
            return true;
        QCoreApplication::processEvents();
        sinceTurn.restart();
        return program_.anyWindowOpen();
    };
    int done = 0;
    const auto pointDone = [&](const SeriesPoint& p) {
        try {
            DrawSeriesPoint(s, picture, plan.varied, p, series_.units);
        } catch (const CalcError&) {
            // the frame drawn again meanwhile with a scale of 0: no place for it
        }
        StatusBar->showSeries(++done, plan.points);
        // A scripted run's timed actions land here, between two points.
        const bool windowsLeft = YieldToWindows(program_);
        sinceTurn.restart();
        return windowsLeft && !seriesStopAsked_;
    };
    series_.points = MeasureSeries(s, series_.typed, plan, series_.formula, yield, pointDone);

    seriesRunning_ = false;
    seriesDialog().setRunning(false);
    StatusBar->endSeries();
    program_.setRunActive(false);
    series_.complete = int(series_.points.size()) == plan.points;
    seriesMeasured_ = true;
    saveSeriesTable_->setEnabled(true);
    // With no window left the program is ending: nobody to tell.
    if (!program_.anyWindowOpen())
        return;
    drawSeries();  // the frame fitted to what was measured
    reportSeries(true);
}

void Form1::reportSeries(bool measured)
{
    if (Check5->isChecked()) {
        program_.report().ClearReport();
        program_.report().PrintFollowingLanguage(
            599.3, SeriesReportText(series_.plan, series_.points),
            [plan = series_.plan, points = series_.points] { return SeriesReportText(plan, points); });
    }
    if (const QString failures = SeriesFailureMessage(series_.points); measured && !failures.isEmpty())
        dialogs_.message(MainTitle, failures);
}

}  // namespace vexlo
