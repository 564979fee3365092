// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace of a running experiment. Unpaced, the stepping loop runs as fast as
// its yields allow; paced, each step is due at a fixed number of steps per
// second of real time, and between steps the loop waits for the window system
// without spinning: the processor is idle, clicks are handled as they come.
// Pacing only decides when the next step begins, never what it does.

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <optional>

namespace vexlo {

// Steps a second at which one period of the example (T00 = 5 s, dt = 1E-3 s,
// 5000 steps) takes about one second: the pace for watching a run.
constexpr int WatchablePace = 5000;

class RunPace {
public:
    RunPace();

    // Steps of the model per second of real time; 0 for no limit.
    void setStepsPerSecond(int stepsPerSecond);
    int stepsPerSecond() const { return stepsPerSecond_; }

    // A run begins or goes on after a pause (a question): its next step is
    // due now, and the steps are counted afresh.
    void start();

    // After each step: waits until the next step is due, letting the window
    // system handle its events meanwhile; returns early once `keepWaiting`
    // turns false (the run was stopped, the windows were closed).
    void afterStep(const std::function<bool()>& keepWaiting);

    // The steps per second measured over the last half second of the run;
    // none in the first half second.
    std::optional<double> measuredRate();

private:
    int stepsPerSecond_ = 0;
    QElapsedTimer clock_;
    qint64 paceFromNs_ = 0;   // when the pace last started
    long long dueSteps_ = 0;  // steps since then
    long long measuredSteps_ = 0;
    qint64 measureFromNs_ = 0;
    std::optional<double> rate_;
    QTimer wake_;  // ends a wait for events when the next step is due
};

}  // namespace vexlo
