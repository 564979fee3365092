// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentHost.h"

#include "Form1.h"
#include "Form9.h"
#include "LargePicture.h"

#include "windows/kit/Language.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "surfaces/PictureBox.h"

namespace vexlo {

namespace {
// About the refresh interval of a screen.
constexpr int PresentEveryMs = 16;
}  // namespace

ExperimentHost::ExperimentHost(Form1& form, Program& program, SurfaceLayer& gridLayer)
    : form_(form), program_(program), gridLayer_(gridLayer), sound_(program.sound(), *form.StatusBar, program.state())
{
    slotR_ = texts_.add(form.Text11);
    slotX1_ = texts_.add(form.Text13);
    slotX2_ = texts_.add(form.Text14);
    slotY1_ = texts_.add(form.Text15);
    slotY2_ = texts_.add(form.Text16);
    slotT_ = texts_.add(form.Text17);
    slotPeriod_ = texts_.add(form.Text20);
    sincePresent_.start();
}

void ExperimentHost::setRunning(bool running)
{
    texts_.setDeferring(running);
    form_.Picture1->setDeferredUpdates(running);
    sincePresent_.restart();
    running_ = running;
    if (running)
        pace_.start();
    sound_.setRunning(running);
    if (LargePicture* large = program_.window<LargePicture>())
        large->followRun(running);
    if (Form9* signal = program_.window<Form9>())
        signal->followRun(running);
}

void ExperimentHost::setPace(int stepsPerSecond)
{
    pace_.setStepsPerSecond(stepsPerSecond);
    sound_.setPaced(pace_.stepsPerSecond() > 0);
}

void ExperimentHost::present()
{
    texts_.present();
    form_.Picture1->present();
    if (running_) {
        const ExperimentState& s = program_.state();
        form_.StatusBar->showRun(s.PeriodNo, s.Tcur, s.dt, pace_.measuredRate());
    }
    // After the status bar, whose run «Крупно» shows.
    if (LargePicture* large = program_.window<LargePicture>())
        large->tick();
    if (Form9* signal = program_.window<Form9>())
        signal->follow();
    sincePresent_.restart();
}

bool ExperimentHost::autoMode() { return form_.Check1->isChecked(); }

bool ExperimentHost::retardedLineOfSight() { return form_.Option2->isChecked(); }

void ExperimentHost::showDistance(Real R) { texts_.show(slotR_, R); }

void ExperimentHost::showPeriod(int periodNo)
{
    texts_.showWhole(slotPeriod_, periodNo);
    sound_.periodReceived();
    // A period received again after a stop completes no new one.
    if (periodNo != describedPeriod_)
        describeRun();
}

void ExperimentHost::describeRun()
{
    describedPeriod_ = program_.state().PeriodNo;
    PictureBox* picture = form_.Picture1;
    FollowLanguage(picture, "state", [picture, line = RunLineOf(program_.state(), form_.formulaChoice())] {
        picture->setStateText(RunLineText(line));
    });
}

void ExperimentHost::refresh()
{
    ExperimentState& s = program_.state();
    texts_.show(slotX1_, s.X[1]);
    texts_.show(slotY1_, s.Y[1]);
    texts_.show(slotX2_, s.X[2]);
    texts_.show(slotY2_, s.Y[2]);
    texts_.show(slotT_, s.Tcur);
    scene_.draw(form_.Picture1->surface(), s, form_.Check4->isChecked(), form_.Check9->isChecked(), gridLayer_);
}

int ExperimentHost::ask(const QString& title, const QString& text)
{
    present();  // the question is about what the user sees
    sound_.setWaiting(true);  // until the run takes its next step: a No ends it silent
    const int answer = program_.dialogs().ask(title, text);
    pace_.start();  // the run goes on at its pace from the answer
    return answer;
}

bool ExperimentHost::yield()
{
    sound_.setWaiting(false);
    if (sincePresent_.hasExpired(PresentEveryMs))
        present();
    if (!YieldToWindows(program_))
        return false;
    // "Остановить" and "Выход" end the wait at once; the next step sees them.
    pace_.afterStep([this] { return program_.state().StopFlag == 0 && program_.anyWindowOpen(); });
    return program_.anyWindowOpen();
}

}  // namespace vexlo
