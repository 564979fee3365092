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

// The start of period p has reached the receiver. True when p is the last
// period the records hold: there is no period p + 1 to go on to, and the run
// ends as a stop does, without the line of sight at the same moment, which
// would need the source at the start of period p + 1.
bool RecordReception(ExperimentState& s, RunHost& host, int p)
{
    const bool last = p == PeriodArray::Last;
    s.Tk1[p - 1] = s.Tcur;
    s.Xk1[p - 1] = s.X[1];
    s.Yk1[p - 1] = s.Y[1];
    s.Xk2[p] = s.X[2];
    s.Yk2[p] = s.Y[2];
    s.StartsReceived = std::max(s.StartsReceived, p);
    const bool retarded = host.retardedLineOfSight();
    if (retarded || !last) {
        s.An[p] = LineOfSightAngle(s, p, retarded);
        s.Qn1[p] = s.An[p] - s.Qn1[p];
        s.Qn2[p] = s.An[p] - s.Qn2[p];
        s.Qn12[p] = s.Qn12[p] + s.An[p];
    }

    if (!last && !host.autoMode()) {
        JumpToNextPeriod(s, p);
        s.Answer = AnswerYes;
        s.Answer = host.ask(ManualModeTitle, GoOn());
        if (s.Answer != AnswerYes)
            s.StopFlag = 1;
    }
    if (!last && s.StopFlag == 0)
        s.PeriodNo = Incremented(p);
    host.showPeriod(s.PeriodNo);
    s.FrontArrived = 0;
    s.Radius = 0;
    s.RadiusDrawn = 0;
    return last;
}

// One step; the ending when the loop ends with it.
std::optional<RunEnding> Step(ExperimentState& s, RunHost& host)
{
    const int p = s.PeriodNo;
    s.Tcur = s.dt + s.Tcur;
    s.StepCount = Incremented(s.StepCount);
    s.X[1] = s.VX[1] * s.dt + s.X[1];
    s.Y[1] = s.VY[1] * s.dt + s.Y[1];
    s.X[2] = s.VX[2] * s.dt + s.X[2];
    s.Y[2] = s.VY[2] * s.dt + s.Y[2];

    s.dX = s.X[1] - s.Xn2[p];
    s.dY = s.Y[1] - s.Yn2[p];
    s.R = sqrt(s.dX * s.dX + s.dY * s.dY);
    host.showDistance(s.R);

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
    const bool lastPeriod = s.FrontArrived == 1 && RecordReception(s, host, p);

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
        while (true)
            if (const std::optional<RunEnding> ending = Step(s, host))
                return *ending;
    } catch (const CalcError&) {
        return RunEnding::Failed;
    }
}

}  // namespace vexlo
