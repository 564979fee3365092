// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentRun.h"

#include "Messages.h"
#include "PeriodArray.h"
#include "PolarAngle.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace vexlo {

namespace {

QString GoOn() { return Tr("Messages", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"); }

std::int32_t Incremented(std::int32_t n)
{
    if (n == std::numeric_limits<std::int32_t>::max())
        throw CalcError("counter overflow");
    return n + 1;
}

// The propagation time has grown beyond the period: the model no longer holds.
bool WarnAboutPropagation(ExperimentState& s, RunHost& host)
{
    s.TextLine = Tr("Messages",
                    "ПРОГРАММА РАБОТАЕТ НЕ КОРРЕКТНО\r\n"
                    "т.к. расчетный период сейчас меньше времени распространения сигнала\r\n");
    s.Answer = AnswerYes;
    s.Answer = host.ask(MainTitle, s.TextLine + GoOn());
    if (s.Answer != AnswerYes)
        return false;
    s.WarnArmed = 0;
    return true;
}

// The front stays at the source until the source reaches the emission point
// of period p in its direction of motion (along X, or along Y when it moves
// only along Y). A source at rest is always at its emission point, so in Auto
// mode its clock holds the front instead, until the emission time Tn2(p);
// half a step allows for the rounding that adding dt step by step gathers.
// In manual mode the jump already starts each period at its time.
bool FrontHeldAtSource(const ExperimentState& s, RunHost& host, int p)
{
    if (s.VX[2] != 0)
        return Real(s.SgnVX2) * s.Xn2[p] > Real(s.SgnVX2) * s.X[2];
    if (Real(s.SgnVY2) * s.Yn2[p] > Real(s.SgnVY2) * s.Y[2])
        return true;
    return s.VY[2] == 0 && host.autoMode() && s.Tcur + s.dt / Real(2) < s.Tn2[p];
}

// Manual mode: both bodies jump to the start of the next period, time p·T00.
void JumpToNextPeriod(ExperimentState& s, int p)
{
    s.Tcur = s.T00 + s.Tcur - (s.Tcur - s.Tmark);
    s.Tmark = s.Tcur;
    s.X[1] = s.Xn1[p];
    s.Y[1] = s.Yn1[p];
    s.X[2] = s.Xn2[p + 1];
    s.Y[2] = s.Yn2[p + 1];
}

// A reception: when, the receiver there and then, and the source then.
struct Reception {
    Real t;
    PlanePoint receiver, source;
};

// The start of period k has reached the receiver. True when the records
// hold no period to go on to: the start of the last period received, or
// with emission fronts every front of the records received, whichever
// order they came in. The line of sight of the last period at the same
// moment is left out, as it would need the source at the start of a period
// beyond the records. With emission fronts the front has arrived whatever
// stopped the run: the next period is the one to wait for, and in manual
// mode the run only asks, with no jump.
bool RecordReception(ExperimentState& s, RunHost& host, int k, const Reception& at)
{
    const bool emission = s.EmissionFronts != 0;
    const bool lastFront = k == PeriodArray::Last;
    s.Tk1[k - 1] = at.t;
    s.Xk1[k - 1] = at.receiver.x;
    s.Yk1[k - 1] = at.receiver.y;
    s.Xk2[k] = at.source.x;
    s.Yk2[k] = at.source.y;
    s.StartsReceived = std::max(s.StartsReceived, k);
    if (s.ArrivalNo[k] == 0) {
        s.FrontsReceived = Incremented(s.FrontsReceived);
        s.ArrivalNo[k] = s.FrontsReceived;
    }
    const bool retarded = host.retardedLineOfSight();
    if (retarded || !lastFront) {
        s.An[k] = LineOfSightAngle(s, k, retarded);
        s.Qn1[k] = s.An[k] - s.Qn1[k];
        s.Qn2[k] = s.An[k] - s.Qn2[k];
        s.Qn12[k] = s.Qn12[k] + s.An[k];
    }
    const bool last = emission ? s.FrontsReceived == PeriodArray::Last : lastFront;

    if (!last && !host.autoMode()) {
        if (!emission)
            JumpToNextPeriod(s, k);
        s.Answer = AnswerYes;
        s.Answer = host.ask(ManualModeTitle, GoOn());
        if (s.Answer != AnswerYes)
            s.StopFlag = 1;
    }
    // With emission fronts the period number counts the fronts received:
    // the same as the next period in the order of emission while they
    // arrive in that order.
    if (!last && emission)
        s.PeriodNo = Incremented(s.FrontsReceived);
    else if (!last && s.StopFlag == 0)
        s.PeriodNo = Incremented(k);
    host.showPeriod(s.PeriodNo);
    s.FrontArrived = 0;
    s.Radius = 0;
    s.RadiusDrawn = 0;
    return last;
}

// The model time one step on, both bodies moved.
void Advance(ExperimentState& s)
{
    s.Tcur = s.dt + s.Tcur;
    s.StepCount = Incremented(s.StepCount);
    s.X[1] = s.VX[1] * s.dt + s.X[1];
    s.Y[1] = s.VY[1] * s.dt + s.Y[1];
    s.X[2] = s.VX[2] * s.dt + s.X[2];
    s.Y[2] = s.VY[2] * s.dt + s.Y[2];
}

// R: the distance from the emission point of period p to the receiver now.
void MeasureDistance(ExperimentState& s, RunHost& host, int p)
{
    s.dX = s.X[1] - s.Xn2[p];
    s.dY = s.Y[1] - s.Yn2[p];
    s.R = sqrt(s.dX * s.dX + s.dY * s.dY);
    host.showDistance(s.R);
}

// The end of a step: the refresh, then the ending, if any, or the yield.
std::optional<RunEnding> EndStep(ExperimentState& s, RunHost& host, bool lastPeriod)
{
    if (s.StepCount == s.NC0)
        host.refresh();
    if (lastPeriod)
        return RunEnding::LastPeriod;
    if (s.StopFlag == 1)
        return RunEnding::Stopped;
    if (!host.yield())
        return RunEnding::WindowsClosed;
    return std::nullopt;
}

// One step; the ending when the loop ends with it.
std::optional<RunEnding> Step(ExperimentState& s, RunHost& host)
{
    const int p = s.PeriodNo;
    Advance(s);
    MeasureDistance(s, host, p);

    if (s.WarnArmed != 0 && s.R / s.Vs > s.T00 && !WarnAboutPropagation(s, host))
        return RunEnding::Declined;

    // A front still held at the source has not been emitted: whatever its
    // radius of one step, it cannot reach the receiver in this step.
    const bool held = FrontHeldAtSource(s, host, p);
    if (held)
        s.Radius = 0;
    s.Radius = s.Vs * s.dt + s.Radius;
    if (!held && s.Radius > s.R)
        s.FrontArrived = 1;
    const bool lastPeriod =
        s.FrontArrived == 1 && RecordReception(s, host, p, {s.Tcur, {s.X[1], s.Y[1]}, {s.X[2], s.Y[2]}});
    return EndStep(s, host, lastPeriod);
}

// Where a body moving uniformly is at time t: the receiver from its place at
// time 0, the source from where it emitted period 1 at time 0, the reflector
// of an echo run from its place at time 0.
PlanePoint ReceiverAt(const ExperimentState& s, Real t) { return {s.Xn1[0] + s.VX[1] * t, s.Yn1[0] + s.VY[1] * t}; }
PlanePoint SourceAt(const ExperimentState& s, Real t) { return {s.Xn2[1] + s.VX[2] * t, s.Yn2[1] + s.VY[2] * t}; }
PlanePoint ReflectorAt(const ExperimentState& s, Real t) { return {s.Xn3 + s.VX[3] * t, s.Yn3 + s.VY[3] * t}; }

// A body in uniform motion that fronts are followed to: where it is at time 0
// and its velocity. Only a receiver may be faster than the signal and run
// ahead of a front for good; the reflector is slower than it.
struct Target {
    PlanePoint atTimeZero, velocity;
    bool mayRunAhead = false;
};

Target Receiver(const ExperimentState& s) { return {{s.Xn1[0], s.Yn1[0]}, {s.VX[1], s.VY[1]}, true}; }
Target Reflector(const ExperimentState& s) { return {{s.Xn3, s.Yn3}, {s.VX[3], s.VY[3]}}; }

// When the front leaving `centre` at `emitted` reaches `target`; NeverArrives
// for a receiver faster than the signal that runs ahead of it.
Real ArrivalAt(const ExperimentState& s, const Target& target, Real emitted, PlanePoint centre)
{
    const std::optional<Real> arrives = FrontArrivalTime(centre, emitted, s.Vs, target.atTimeZero, 0, target.velocity);
    if (arrives)
        return *arrives;
    if (!target.mayRunAhead)  // a reflector as fast as the signal, running ahead of it
        throw CalcError("a front that never reaches the body it is followed to");
    return NeverArrives;
}

// When the front of period k, sent from (Xn2(k), Yn2(k)) at Tn2(k), reaches
// the receiver.
Real ArrivalAtReceiver(const ExperimentState& s, int k)
{
    return ArrivalAt(s, Receiver(s), s.Tn2[k], {s.Xn2[k], s.Yn2[k]});
}

// Every front whose emission time has come leaves from the source's place
// then, its arrival at `target` (the receiver, or the reflector of an echo
// run) solved at once: the motions are uniform. True when any was emitted.
bool EmitDueFronts(ExperimentState& s, const Target& target)
{
    bool emitted = false;
    for (int k = s.Fronts.lastEmitted() + 1; k <= PeriodArray::Last && s.Tn2[k] <= s.Tcur; ++k) {
        Front f;
        f.period = k;
        f.emitted = s.Tn2[k];
        f.centre = {s.Xn2[k], s.Yn2[k]};
        f.arrives = ArrivalAt(s, target, f.emitted, f.centre);
        s.Fronts.add(f);
        emitted = true;
    }
    return emitted;
}

// Some front in flight or still to be emitted will reach the receiver, or
// every front of the records has. Only a receiver faster than the signal
// leaves fronts behind for good. Not for an echo run, whose fronts in
// flight toward the reflector are not the receiver's.
bool AnyFrontToCome(const ExperimentState& s)
{
    if (s.FrontsReceived >= PeriodArray::Last)
        return true;
    for (const Front& f : s.Fronts.fronts())
        if (f.arrives != NeverArrives)
            return true;
    for (int k = s.Fronts.lastEmitted() + 1; k <= PeriodArray::Last; ++k)
        if (ArrivalAtReceiver(s, k) != NeverArrives)
            return true;
    return false;
}

// Each front of `arriving` (followed to the receiver: the fronts of the
// emission model or the echoes) that has reached it by the end of the step
// is received at its exact moment, in the order of arrival, which is that of
// emission while both bodies are slower than the signal; its radius at the
// end of the step is the current front's. A cone's fronts go on past the
// receiver, drawn whole. True when the last period the records hold has
// been received.
bool ReceiveArrivedFronts(ExperimentState& s, RunHost& host, FrontsInFlight& arriving)
{
    const bool cone = s.VX[2] * s.VX[2] + s.VY[2] * s.VY[2] > s.Vs * s.Vs;
    bool lastPeriod = false;
    while (const Front* next = arriving.firstToArrive()) {
        if (next->arrives > s.Tcur)
            break;
        const int k = next->period;
        const Real t = next->arrives;
        if (cone)
            s.FrontsPassed.add(*next);
        arriving.remove(k);
        s.FrontArrived = 1;
        lastPeriod = RecordReception(s, host, k, {t, ReceiverAt(s, t), SourceAt(s, t)});
        if (lastPeriod || s.StopFlag == 1)
            break;  // the rest, if any, at the next step
    }
    const Front* current = arriving.find(s.PeriodNo);
    s.Radius = current ? current->radius(s.Tcur, s.Vs) : Real(0);
    return lastPeriod;
}

// One step with every front from its own emission: the fronts due are
// emitted, and each that has reached the receiver by the end of the step is
// received at its exact moment. No front waits for another, so the signal
// may take any number of periods to arrive.
std::optional<RunEnding> EmissionStep(ExperimentState& s, RunHost& host)
{
    Advance(s);
    MeasureDistance(s, host, s.PeriodNo);
    const std::int32_t received = s.FrontsReceived;
    const bool emitted = EmitDueFronts(s, Receiver(s));
    const bool lastPeriod = ReceiveArrivedFronts(s, host, s.Fronts);
    // Whether a front is still to come changes only when one is emitted or received.
    if (!lastPeriod && (emitted || s.FrontsReceived != received) && !AnyFrontToCome(s)) {
        if (s.StepCount == s.NC0)
            host.refresh();
        return RunEnding::NoFrontToCome;
    }
    return EndStep(s, host, lastPeriod);
}

// Every front that has reached the reflector by the end of the step is
// reflected: the start of its period reached the reflector then and there
// (Tk3, Xk3, Yk3, one index back as Tk1), and a reflected front leaves from
// that moment and place, its arrival at the receiver solved at once. Fronts
// reach a reflector slower than the signal in the order of their emission.
void ReflectArrivedFronts(ExperimentState& s)
{
    std::vector<Front>& outgoing = s.Fronts.fronts();
    while (!outgoing.empty() && outgoing.front().arrives <= s.Tcur) {
        const Front arrived = outgoing.front();
        const int k = arrived.period;
        s.Fronts.remove(k);
        const PlanePoint at = ReflectorAt(s, arrived.arrives);
        s.Tk3[k - 1] = arrived.arrives;
        s.Xk3[k - 1] = at.x;
        s.Yk3[k - 1] = at.y;
        Front echo;
        echo.period = k;
        echo.emitted = arrived.arrives;
        echo.centre = at;
        echo.arrives = ArrivalAt(s, Receiver(s), echo.emitted, echo.centre);
        s.Echoes.add(echo);
    }
}

// One step of an echo run: the fronts due leave the source toward the
// reflector, those that have reached it are sent on toward the receiver, and
// each echo that has reached the receiver by the end of the step is received
// as the fronts of the emission model are.
std::optional<RunEnding> EchoStep(ExperimentState& s, RunHost& host)
{
    Advance(s);
    s.X[3] = s.VX[3] * s.dt + s.X[3];
    s.Y[3] = s.VY[3] * s.dt + s.Y[3];
    MeasureDistance(s, host, s.PeriodNo);
    EmitDueFronts(s, Reflector(s));
    ReflectArrivedFronts(s);
    return EndStep(s, host, ReceiveArrivedFronts(s, host, s.Echoes));
}

}  // namespace

Real LineOfSightAngle(ExperimentState& s, int p, bool retarded)
{
    if (retarded)  // from where the start of period p was emitted to where it was received
        return PolarAngleDeg(s, s.Xk1[p - 1] - s.Xn2[p], s.Yk1[p - 1] - s.Yn2[p]);
    // from the source to the receiver at the same moment p·T00
    return PolarAngleDeg(s, s.Xn1[p] - s.Xn2[p + 1], s.Yn1[p] - s.Yn2[p + 1]);
}

RunEnding RunExperimentLoop(ExperimentState& s, RunHost& host)
{
    try {
        // Going on after every front still to come was left behind: nothing to wait for.
        if (s.Echo == 0 && s.EmissionFronts != 0 && s.Fronts.lastEmitted() > 0 && !AnyFrontToCome(s))
            return RunEnding::NoFrontToCome;
        const auto step = s.Echo != 0 ? EchoStep : s.EmissionFronts != 0 ? EmissionStep : Step;
        while (true)
            if (const std::optional<RunEnding> ending = step(s, host))
                return *ending;
    } catch (const CalcError&) {
        return RunEnding::Failed;
    }
}

}  // namespace vexlo
