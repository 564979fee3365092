// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a spherical front reaches a body in uniform motion. The front leaves
// `origin` at time `emitted` and grows at `speed`; the body is at `bodyAt` at
// time `bodyTime` and moves with `velocity`. The front reaches it at the
// least t ≥ emitted with |body(t) − origin| = speed·(t − emitted): with
// τ = t − emitted and D the body's place relative to the origin at the
// emission, (speed² − v²)·τ² − 2·(D·v)·τ − D² = 0.
//
// A body slower than the front is always reached, at the one non-negative
// root; one as fast or faster only while it comes closer, at the first of
// the two roots, and never when it runs ahead of the front. Plain and exact:
// no step, no state, so that any front of any source (one faster than its
// signal, an echo sent on by a moving reflector) is followed the same way.

#include "Real.h"

#include <optional>

namespace vexlo {

struct PlanePoint {
    Real x, y;
};

// The arrival time; none when the front never reaches the body. CalcError
// for a computation that overflows.
std::optional<Real> FrontArrivalTime(PlanePoint origin, Real emitted, Real speed, PlanePoint bodyAt, Real bodyTime,
                                     PlanePoint velocity);

}  // namespace vexlo
