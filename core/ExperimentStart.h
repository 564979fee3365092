// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting up a run of the experiment from the inputs just read (positions at
// time T00, speeds, Vs) and the conventional period T00 as last set.

#include "ExperimentState.h"

namespace vexlo {

// Clears the per-period records, puts both bodies at their places of time 0,
// and works out the speeds, the relativistic factors and the angles of the
// velocities (QV1, QV2, QV12 in every element of Qn1, Qn2, Qn12).
void PrepareRun(ExperimentState& s);

// Period 1, time 0, no front in flight, warning armed, stop flag clear.
void ResetRunFlags(ExperimentState& s);

// Both bodies slower than the signal, as emission fronts need: each front
// then reaches the receiver, and in the order of emission.
bool BodiesSlowerThanSignal(const ExperimentState& s);

// The reflector of an echo run slower than the signal too: every front then
// reaches it, in the order of emission, and its reflection the receiver.
bool ReflectorSlowerThanSignal(const ExperimentState& s);

// The planned emission times and places of periods 1 to 100.
void PlanPeriods(ExperimentState& s);

}  // namespace vexlo
