// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stepping loop of the experiment: a constant-step simulation in model
// time. Source and receiver move in straight lines; the source emits the start
// of period i from where it is at time (i−1)·T00; that spherical front grows
// at Vs until it passes the receiver, which is recorded as the end of
// reception of the previous period. In the model of the program only one
// period is followed at a time, its front grown from the previous reception
// step by step; with emission fronts (EmissionFronts) every front grows from
// its own emission, as many in flight at once as there are, and each arrives
// at the moment solved exactly within its step. An echo run (Echo) follows
// each front to a moving reflector first and its reflection on to the
// receiver, both moments solved exactly.

#include "Answer.h"
#include "ExperimentState.h"

#include <QString>

namespace vexlo {

// What the loop needs from the window it runs in.
class RunHost {
public:
    virtual ~RunHost() = default;
    virtual bool autoMode() = 0;             // off: stop after each received period and ask
    virtual bool retardedLineOfSight() = 0;  // the line of sight from the emission point
    virtual void showDistance(Real R) = 0;   // every step
    virtual void showPeriod(int periodNo) = 0;  // at each reception
    virtual void refresh() = 0;              // the display, every NC0 steps
    virtual int ask(const QString& title, const QString& text) = 0;  // AnswerYes or another code
    // Lets the window system run; false when no window of the program is open.
    virtual bool yield() = 0;
};

// How a run of the stepping loop ended. The window words the ending and then
// makes the report step, the single way out of every run.
enum class RunEnding {
    Stopped,        // the stop flag: "Остановить", a single step, No in manual mode
    LastPeriod,     // the start of period 100, the last the records hold, received: as a stop
    // A receiver faster than the signal has left behind every front still to
    // come (emission fronts): as a stop, with the window's word on it.
    NoFrontToCome,
    Declined,       // No to the propagation warning
    WindowsClosed,  // the yield found no window of the program open
    Failed,         // a computing failure: an index beyond 100, a division by zero, overflow
};

// Steps until the run stops, fails or loses its windows; the values reached
// so far stay.
RunEnding RunExperimentLoop(ExperimentState& s, RunHost& host);

// The line-of-sight angle of period p at its reception, in degrees.
Real LineOfSightAngle(ExperimentState& s, int p, bool retarded);

}  // namespace vexlo
