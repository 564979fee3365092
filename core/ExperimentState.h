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
    // How the run propagates its fronts: 0, one period at a time, each front
    // started from the previous reception; 1, every front from its own
    // emission time and point, as many in flight as there are (Fronts).
    std::int16_t EmissionFronts = 0;
    FrontsInFlight Fronts;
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
    // An echo run: the start of period i + 1 reached the reflector then and
    // there, as Tk1(i) is its echo's reception.
    PeriodArray Tk3, Xk3, Yk3;
};

// The constants that the main window's start-up sets.
void SetConstants(ExperimentState& s);

// The periods of this run whose start and end have both reached the
// receiver: 1 .. CompletePeriods(s). Only they have an observed period.
inline int CompletePeriods(const ExperimentState& s) { return s.StartsReceived > 1 ? s.StartsReceived - 1 : 0; }

}  // namespace vexlo
