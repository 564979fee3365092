// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontArrival.h"

namespace vexlo {

std::optional<Real> FrontArrivalTime(PlanePoint origin, Real emitted, Real speed, PlanePoint bodyAt, Real bodyTime,
                                     PlanePoint velocity)
{
    // The body relative to the origin at the moment of emission.
    const Real Dx = bodyAt.x + velocity.x * (emitted - bodyTime) - origin.x;
    const Real Dy = bodyAt.y + velocity.y * (emitted - bodyTime) - origin.y;
    const Real d = Dx * Dx + Dy * Dy;                          // D²
    const Real b = Dx * velocity.x + Dy * velocity.y;          // D·v: negative while the body comes closer
    const Real a = speed * speed - (velocity.x * velocity.x + velocity.y * velocity.y);  // speed² − v²
    if (d == 0)
        return emitted;  // the body is where the front starts
    // The roots are (b ± √(b² + a·d))/a; the forms below take each without
    // the cancellation of two nearly equal numbers.
    const Real disc = b * b + a * d;
    if (b < 0) {
        if (disc < 0)
            return std::nullopt;  // a faster body that passes the front by
        return emitted + d / (sqrt(disc) - b);
    }
    if (a > 0)
        return emitted + (b + sqrt(disc)) / a;
    return std::nullopt;  // a body at least as fast as the front, running ahead of it
}

}  // namespace vexlo
