// SPDX-License-Identifier: GPL-3.0-or-later
// The computational experiment: starting a run, the run control and the
// report at the end of every run.

#include "Form1.h"

#include "ExperimentHost.h"
#include "SeriesDialog.h"

#include "windows/kit/HandlerStages.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/ExperimentRun.h"
#include "core/ExperimentStart.h"
#include "core/Messages.h"
#include "core/PeriodAnalysis.h"
#include "core/ReportLegend.h"

#include <QCloseEvent>

namespace vexlo {

void Form1::wireExperimentHandlers()
{
    run_->setPace(StatusBar->pace());
    connect(StatusBar, &RunStatusBar::paceChosen, this, [this](int stepsPerSecond) { run_->setPace(stepsPerSecond); });
}

void Form1::readRunBoxes()
{
    readUnitsAndBodies();
    s.Vs = BoxNumberRefusing(Text12, [](Real Vs) { return Vs < 0; }) * s.UnitFactor;
    s.Scale = BoxNumber(Text19) * s.UnitFactor;
    s.dt = BoxNumberRefusing(Text9, [](Real dt) { return dt <= 0; });
    s.NC0 = BoxWholeNumber(Text10);
}

// "Начать эксперимент": both bodies back to time 0, the periods planned, and the run.
void Form1::Command1_Click()
{
    if (!ReadingStage(dialogs_, MainTitle, [&] { readRunBoxes(); }))
        return;
    // Emission fronts in Auto mode; manual mode jumps from period to period
    // as the model of one period at a time does. Emission fronts follow a
    // body faster than the signal too, but none is faster than light. An
    // echo run is one of emission fronts in either mode: in manual mode it
    // asks after each period without jumping.
    const bool echo = reflectorOn();
    s.EmissionFronts = (EmissionFronts->isChecked() && Check1->isChecked()) || echo;
    if (s.EmissionFronts != 0 && !PeriodSet(s)) {
        dialogs_.message(MainTitle, NoPeriodMessage());
        return;
    }
    if (s.EmissionFronts != 0 && !BodiesSlowerThanLight(s)) {
        dialogs_.message(MainTitle, FasterThanLightMessage());
        return;
    }
    if (echo && !BodiesSlowerThanSignal(s)) {
        dialogs_.message(MainTitle, EchoBodiesSlowerThanSignalMessage());
        return;
    }
    if (echo && !ReflectorSlowerThanSignal(s)) {
        dialogs_.message(MainTitle, ReflectorSlowerThanSignalMessage());
        return;
    }

    const bool prepared = ComputingStage(dialogs_, MainTitle, SolutionMessage(), [&] {
        // What the records of this run hold from here on.
        s.Echo = echo;
        PrepareRun(s);
        if (Check5->isChecked())
            PrintReportLegend(s, program_.report());
        ResetRunFlags(s);
        Text20->setText(FormatNumber(s.PeriodNo));
        PlanPeriods(s);
    });
    if (prepared) {
        run_->describeRun();
        runExperiment();
    }
}

// "Остановить": the run ends at the end of its current step; a series, after
// its current point.
void Form1::Command2_Click()
{
    if (seriesRunning_)
        stopSeries();
    else
        s.StopFlag = 1;
}

// "Продолжить"
void Form1::Command3_Click()
{
    if (!ReadingStage(dialogs_, MainTitle, [&] {
            s.NC0 = BoxWholeNumber(Text10);
            // Before any run has read its step there is none to go on with.
            if (s.dt <= 0)
                throw InputError("no step to go on with");
        }))
        return;
    s.StopFlag = 0;
    runExperiment();
}

// "Сделать NC0 шагов": with the stop flag set the loop makes one step, then the report.
void Form1::Command4_Click()
{
    if (!ReadingStage(dialogs_, MainTitle, [&] { s.NC0 = BoxWholeNumber(Text10); }))
        return;
    s.StopFlag = 1;
    runExperiment();
}

void Form1::runExperiment()
{
    program_.setRunActive(true);
    run_->setRunning(true);

    const RunEnding ending = RunExperimentLoop(s, *run_);
    run_->loopEnded();
    // No window left open: the user has ended the program ("Выход", or the
    // last window closed by its frame). That is no failure, and a report
    // would only go into a new hidden window that dies with the program.
    if (ending != RunEnding::WindowsClosed) {
        run_->present();  // what the message and the report are about
        // Nothing failed at the last period the records hold: the run ends as a stop.
        if (ending == RunEnding::Failed)
            dialogs_.message(MainTitle, SolutionMessage());
        else if (ending == RunEnding::LastPeriod)
            StatusBar->showLastPeriodReached(s.PeriodNo, s.Tcur, s.dt);
        else if (ending == RunEnding::NoFrontToCome)
            dialogs_.message(MainTitle, NoFrontToComeMessage());
        reportStep();
    }

    run_->setRunning(false);
    program_.setRunActive(false);
}

void Form1::reportStep()
{
    if (!Check5->isChecked())
        return;
    ComputingStage(dialogs_, MainTitle, ReportFailureMessage(),
                   [&] { AnalysePeriods(s, formulaChoice(), program_.report()); });
}

// A run does not go on with its window closed: it stops at the end of its step
// (with no window left at all, the loop's yield ends it); a series with it,
// and its dialog closes.
void Form1::closeEvent(QCloseEvent* event)
{
    if (program_.runActive())
        s.StopFlag = 1;
    if (seriesRunning_)
        stopSeries();
    if (seriesDialog_)
        seriesDialog_->close();
    ProgramWindow::closeEvent(event);
}

}  // namespace vexlo
