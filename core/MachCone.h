// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cone of a source faster than its signal. Every front it sends trails
// behind it, and the fronts' envelope is a cone (in the plane, a wedge) with
// its apex at the source and the half-angle μ, sin μ = Vs/V. The receiver
// hears nothing until the cone passes it; then it hears the fronts sent
// before and after the one that touched it at that moment, both at once: the
// earlier in reverse order.
//
// The moment the cone passes a receiver is that of the front whose arrival
// comes first: arrivals fall with the emission time while the source's
// velocity along the ray from the emission point to the receiver is more
// than Vs, and rise once it is less. With both motions uniform that ray
// turns steadily, so the one front is found by halving.

#include "ExperimentState.h"
#include "FrontArrival.h"

#include <optional>

namespace vexlo {

// μ = arcsin(Vs/V) of the run's source, in degrees; none for a source that
// is not faster than its signal.
std::optional<Real> ConeHalfAngle(const ExperimentState& s);

// When the cone of the fronts the run sends (from time 0 to the emission of
// the last period the records hold) passes the receiver, which moves slower
// than the signal; none when it does not: no cone, a receiver already within
// it when the first front leaves, or one the cone reaches only from fronts
// beyond the records. Uses the planned places: call it once the periods are
// planned.
std::optional<Real> ConePassage(const ExperimentState& s);

// The cone's two edges now: from the apex, the source at `apex`, back along
// the directions at ±μ from its motion to where they touch the front it sent
// at time 0 (from (Xn2(1), Yn2(1))), whose radius is Vs·t; none without a
// cone or before that front has grown.
struct ConeEdges {
    PlanePoint apex, left, right;
};
std::optional<ConeEdges> ConeEdgesAt(const ExperimentState& s, Real t, PlanePoint apex);

}  // namespace vexlo
