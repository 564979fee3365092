// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of the whole program run: every quantity of the model and
// the working values the windows share. Index 1 of the pairs is the receiver,
// index 2 the source, index 3 the reflector of an echo run; element 0 plays
// no part.

#include "FrontsInFlight.h"
#include "PeriodArray.h"
#include "Real.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vexlo {

using BodyPair = std::array<Real, 4>;

struct ExperimentState {
    // --- shared by all windows -------------------------------------------
    BodyPair X{}, Y{};       // positions, m
    BodyPair VX{}, VY{};     // velocity components, m/s
    BodyPair V{};            // speed magnitudes
    Real Vs;                 // signal speed
    Real V12;                // relative speed of receiver and source
    Real G, G1, G2;          // relativistic factors
    Real T00;                // conventional period, s
    Real v0;                 // transmitter frequency, Hz
    Real R0;                 // path of the first period's start signal
    Real dX, dY;             // receiver minus source
    Real Q;                  // shared angle
    Real DegPerRad;
    Real LightSpeed;
    Real ElementaryCharge;
    Real v1calc;             // last received frequency worked out by a formula
    Real Aux1, Aux2, Aux3, Root1, Root2;
    Real VXsys;              // speed of the chosen frame of reference along X
    Real CalcAngle1, CalcAngle2, IonEnergy, IonMass;

    // --- main window -----------------------------------------------------
    Real UnitFactor;         // 1 for metres, 1000 for kilometres
    Real Scale;              // metres per grid unit of the scene
    Real dt;                 // time step, s
    std::int32_t NC0 = 0;    // steps between two display refreshes
    std::int32_t StepCount = 0;
    std::int32_t PeriodNo = 0;
    // The highest period whose start has reached the receiver in this run:
    // periods 1 .. StartsReceived − 1 are complete, their ends received too.
    std::int32_t StartsReceived = 0;
    // How many fronts have reached the receiver in this run, each counted once.
    std::int32_t FrontsReceived = 0;
    // How the run propagates its fronts: 0, one period at a time, each front
    // started from the previous reception; 1, every front from its own
    // emission time and point, as many in flight as there are (Fronts).
    std::int16_t EmissionFronts = 0;
    FrontsInFlight Fronts;
    // From a source faster than the signal: the fronts that have reached the
    // receiver and go on growing in the picture of the cone they form.
    FrontsInFlight FrontsPassed;
    // An echo run (1): every front goes from the source to the reflector, body
    // 3, and from there a reflected front (Echoes) from the moment and place
    // of its reflection to the receiver; 0 without a reflector. An echo run
    // is one of emission fronts: EmissionFronts is 1 with it.
    std::int16_t Echo = 0;
    FrontsInFlight Echoes;
    Real Xn3, Yn3;           // the reflector at time 0
    Real Tcur;               // model time
    Real Tmark;              // model time of the last manual-mode jump
    Real R;                  // emission point of the current period to the receiver
    Real Radius;             // radius of the current front
    Real RadiusDrawn;        // radius of the front drawn at the last refresh
    std::int32_t FrontArrived = 0;
    std::int32_t StopFlag = 0;
    std::int16_t WarnArmed = 0;
    std::int32_t Answer = 0;
    std::int16_t SgnVX1 = 0, SgnVX2 = 0, SgnVY2 = 0;
    Real Nv0;                // transmitter periods in one T00
    Real PeriodSpan;
    Real Pi;
    Real Million;
    QString TextLine;
    Real GraphScale;
    Real Vs1, Vs2, Ref0, dv1, dv2, L0, dL;

    // --- per-period records ----------------------------------------------
    PeriodArray Tn2, Tn1;            // start of emission of period i; i·T00
    PeriodArray Xn2, Yn2, Xn1, Yn1;  // source at emission of i; receiver at i·T00
    PeriodArray Tk1, Xk1, Yk1;       // end of reception of period i, receiver there
    PeriodArray Xk2, Yk2;            // source when the start of i was received
    PeriodArray An, Qn1, Qn2, Qn12;  // line of sight and angles to the velocities
    PeriodArray dT, v1n, v1k, v1;    // observed period, computed frequencies
    // The start of period i was the ArrivalNo(i)-th front to reach the
    // receiver; 0 while it has not. With a body faster than the signal the
    // fronts arrive in another order than they were emitted.
    PeriodArray ArrivalNo;
    // An echo run: the start of period i + 1 reached the reflector then and
    // there, as Tk1(i) is its echo's reception.
    PeriodArray Tk3, Xk3, Yk3;
};

// The constants that the main window's start-up sets.
void SetConstants(ExperimentState& s);

// The periods of this run that may be complete: 1 .. CompletePeriods(s).
// Fronts arriving in the order of their emission complete every one of
// them; from a body faster than the signal they may come in another order,
// and a period is complete only once both its ends have arrived.
inline int CompletePeriods(const ExperimentState& s) { return s.StartsReceived > 1 ? s.StartsReceived - 1 : 0; }

// The start of period k has reached the receiver.
inline bool FrontReceived(const ExperimentState& s, int k) { return s.ArrivalNo[k] != 0; }

// Both ends of period i, the starts of periods i and i + 1, have reached
// the receiver: it has an observed period. (The records end with the start
// of period 100; whatever reads period 100 fails at its end.)
inline bool PeriodComplete(const ExperimentState& s, int i)
{
    return i >= 1 && i <= CompletePeriods(s) && FrontReceived(s, i) &&
           (i == PeriodArray::Last || FrontReceived(s, i + 1));
}

}  // namespace vexlo
