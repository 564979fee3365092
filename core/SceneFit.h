// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture scale that keeps both bodies in view: the paths of the source
// and the receiver from time 0 to the end of a planned number of periods
// fit the scene with room to spare for their labels.

#include "Real.h"

#include <optional>

namespace vexlo {

// A body as the boxes give it: its place at time T00 and its velocity.
struct BodyPath {
    Real x, y, vx, vy;
};

// Where the paths must lie, in grid units of the scene: half a unit inside
// its left edge, a unit and a half above its bottom, and below and left of
// its top and right edges by the room of the texts written above a body.
constexpr double FitLeft = -0.5, FitBottom = -3, FitRight = 37, FitTop = 10;

// Metres (or kilometres, as the boxes hold them) per grid unit, rounded up
// to two significant digits, at which both paths lie within the fit from
// time 0 for as long as a run is at period `periods` or before: until the
// stepping loop receives the start of that period, its fronts growing at the
// signal speed Vs one period at a time. None when both bodies stay at the
// origin. A computing failure throws CalcError.
std::optional<Real> FittingScale(const BodyPath& receiver, const BodyPath& source, Real T00, Real Vs, int periods);

}  // namespace vexlo
