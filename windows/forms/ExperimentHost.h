// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's side of a running experiment: the controls the stepping
// loop reads, the boxes and the picture it shows, its questions and its yield.

#include "windows/run/DeferredTexts.h"
#include "windows/run/RunPace.h"
#include "windows/run/RunSound.h"

#include "core/ExperimentRun.h"
#include "core/SceneRefresh.h"

#include <QElapsedTimer>

namespace vexlo {

class Form1;
class Program;

class ExperimentHost : public RunHost {
public:
    ExperimentHost(Form1& form, Program& program, SurfaceLayer& gridLayer);

    // While running, the boxes and the picture are shown at the pace of the
    // screen rather than at every step.
    void setRunning(bool running);
    // Shows on the screen what is held back.
    void present();
    // The pace in steps a second from now on, a run in progress included; 0 for no limit.
    void setPace(int stepsPerSecond);
    // The loop has ended: what is heard fades out before the report and its messages.
    void loopEnded() { sound_.setRunning(false); }
    // The main picture's description for a screen reader: the run's line as
    // it stands (RunLine). A run tells it as it starts and at each period it
    // completes, no more often.
    void describeRun();

    bool autoMode() override;
    bool retardedLineOfSight() override;
    void showDistance(Real R) override;
    void showPeriod(int periodNo) override;
    void refresh() override;
    int ask(const QString& title, const QString& text) override;
    bool yield() override;

private:
    Form1& form_;
    Program& program_;
    SurfaceLayer& gridLayer_;
    SceneRefresh scene_;
    DeferredTexts texts_;
    int slotR_, slotX1_, slotX2_, slotY1_, slotY2_, slotT_, slotPeriod_;
    QElapsedTimer sincePresent_;
    RunPace pace_;
    RunSound sound_;
    bool running_ = false;
    int describedPeriod_ = -1;
};

}  // namespace vexlo
