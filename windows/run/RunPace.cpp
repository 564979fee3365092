// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunPace.h"

#include <QCoreApplication>

namespace vexlo {

namespace {
constexpr qint64 NsPerSecond = 1'000'000'000;
// A step due sooner than this is taken at once: waits shorter than a timer
// can measure would only wake the processor more often.
constexpr qint64 ShortestWaitNs = 2'000'000;
// Fallen this far behind (a long refresh, a busy machine), the run goes on at
// its pace from where it is rather than rush to catch up.
constexpr qint64 LongestLagNs = 100'000'000;
constexpr qint64 MeasuringSpanNs = NsPerSecond / 2;
}  // namespace

RunPace::RunPace()
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    clock_.start();
}

void RunPace::setStepsPerSecond(int stepsPerSecond)
{
    stepsPerSecond_ = stepsPerSecond > 0 ? stepsPerSecond : 0;
    paceFromNs_ = clock_.nsecsElapsed();
    dueSteps_ = 0;
}

void RunPace::start()
{
    paceFromNs_ = clock_.nsecsElapsed();
    dueSteps_ = 0;
    measureFromNs_ = paceFromNs_;
    measuredSteps_ = 0;
    rate_.reset();
}

void RunPace::afterStep(const std::function<bool()>& keepWaiting)
{
    ++measuredSteps_;
    if (stepsPerSecond_ == 0)
        return;
    ++dueSteps_;
    const qint64 dueNs = paceFromNs_ + dueSteps_ * NsPerSecond / stepsPerSecond_;
    qint64 aheadNs = dueNs - clock_.nsecsElapsed();
    if (aheadNs < -LongestLagNs) {
        paceFromNs_ = clock_.nsecsElapsed();
        dueSteps_ = 0;
        return;
    }
    if (aheadNs < ShortestWaitNs)
        return;
    // Each wait for events ends with an event (a click, a repaint) or with the
    // timer at the due time, whichever comes first.
    while (aheadNs > 0 && keepWaiting()) {
        wake_.start(int((aheadNs + 999'999) / 1'000'000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        aheadNs = dueNs - clock_.nsecsElapsed();
    }
    wake_.stop();
}

std::optional<double> RunPace::measuredRate()
{
    const qint64 now = clock_.nsecsElapsed();
    if (const qint64 span = now - measureFromNs_; span >= MeasuringSpanNs) {
        rate_ = double(measuredSteps_) * double(NsPerSecond) / double(span);
        measureFromNs_ = now;
        measuredSteps_ = 0;
    }
    return rate_;
}

}  // namespace vexlo
