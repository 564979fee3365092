// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of the conventional period T00. The typed positions are those
// at time T00; the experiment starts one period earlier, at time 0.

#include "ExperimentState.h"

namespace vexlo {

// The typed positions are those at time T00; one period back is time 0.
void MoveSourceBackOnePeriod(ExperimentState& s);
void MoveReceiverBackOnePeriod(ExperimentState& s);

// Moves the source back to time 0 and measures R0, the path of the start
// signal of period 1 from the source at time 0 to the receiver as typed.
void PlaceSourceAtTimeZero(ExperimentState& s);

// Records the receiver at times T00 and 0 and the source at the starts of
// periods 1 and 2, and moves the receiver back to time 0.
void RecordFirstPeriod(ExperimentState& s);

// Moves the receiver back one period and records it there, at time 0:
// Xn1(0), Yn1(0), Tn1(0) = 0.
void PlaceReceiverAtTimeZero(ExperimentState& s);

// Moves the reflector of an echo run back one period and records it there,
// at time 0: Xn3, Yn3.
void PlaceReflectorAtTimeZero(ExperimentState& s);

// Nv0, the transmitter periods in one T00; PeriodSpan = 1/T00.
void CountTransmitterPeriods(ExperimentState& s);

// The start of period 1 cannot reach the receiver within one period.
bool PropagationExceedsPeriod(const ExperimentState& s);

}  // namespace vexlo
