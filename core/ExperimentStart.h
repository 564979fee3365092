// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting up a run of the experiment from the inputs just read (positions at
// time T00, speeds, Vs) and the conventional period T00 as last set.

#include "ExperimentState.h"

namespace vexlo {

// Clears the per-period records, puts both bodies at their places of time 0,
// and works out the speeds, the relativistic factors and the angles of the
// velocities (QV1, QV2, QV12 in every element of Qn1, Qn2, Qn12). With
// emission fronts a body faster than the signal has NoFactor; otherwise its
// factor fails the start (CalcError).
void PrepareRun(ExperimentState& s);

// Period 1, time 0, no front in flight, warning armed, stop flag clear.
void ResetRunFlags(ExperimentState& s);

// A relativistic factor G, G1 or G2 that has no meaning: that of a body
// faster than the signal. Only a run with emission fronts lets one through.
constexpr double NoFactor = 0;

// Both bodies slower than the signal: each front then reaches the receiver,
// and in the order of emission.
bool BodiesSlowerThanSignal(const ExperimentState& s);

// Both bodies slower than light in vacuum, as any body is. A light signal
// therefore never has a body faster than it; sound and the conventional
// signals may.
bool BodiesSlowerThanLight(const ExperimentState& s);

// A run with emission fronts whose source or receiver moves at or above the
// signal speed (V as PrepareRun worked it out): its fronts may reach the
// receiver in another order than they were emitted, or never, and the
// relativistic factors have no meaning there.
bool FasterThanSignalRun(const ExperimentState& s);

// The conventional period set by «Задать T00, с», which reads it and places
// the bodies one period back. A run with emission fronts sends a front at the
// start of every period: with no period they would all leave at time 0.
bool PeriodSet(const ExperimentState& s);

// The reflector of an echo run slower than the signal too: every front then
// reaches it, in the order of emission, and its reflection the receiver.
bool ReflectorSlowerThanSignal(const ExperimentState& s);

// The planned emission times and places of periods 1 to 100.
void PlanPeriods(ExperimentState& s);

}  // namespace vexlo
