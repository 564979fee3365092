// SPDX-License-Identifier: GPL-3.0-or-later
#include "MachCone.h"

#include <cmath>

namespace vexlo {

namespace {

Real Speed(Real vx, Real vy) { return sqrt(vx * vx + vy * vy); }

PlanePoint SourceAt(const ExperimentState& s, Real t) { return {s.Xn2[1] + s.VX[2] * t, s.Yn2[1] + s.VY[2] * t}; }
PlanePoint ReceiverAt(const ExperimentState& s, Real t) { return {s.Xn1[0] + s.VX[1] * t, s.Yn1[0] + s.VY[1] * t}; }

}  // namespace

std::optional<Real> ConeHalfAngle(const ExperimentState& s)
{
    const Real V = Speed(s.VX[2], s.VY[2]);
    if (!(V > s.Vs))
        return std::nullopt;
    return Real::checked(std::asin((s.Vs / V).value())) * s.DegPerRad;
}

std::optional<Real> ConePassage(const ExperimentState& s)
{
    if (!(Speed(s.VX[2], s.VY[2]) > s.Vs) || !(Speed(s.VX[1], s.VY[1]) < s.Vs))
        return std::nullopt;
    const PlanePoint u{s.VX[2], s.VY[2]};
    // The front sent at τ reaches the receiver (slower than the signal: always).
    const auto arrival = [&](Real tau) {
        return *FrontArrivalTime(SourceAt(s, tau), tau, s.Vs, ReceiverAt(s, 0), 0, {s.VX[1], s.VY[1]});
    };
    // The arrivals still come earlier for a later emission: the source runs
    // along the ray to where its front meets the receiver faster than the signal.
    const auto falling = [&](Real tau) {
        const PlanePoint from = SourceAt(s, tau), to = ReceiverAt(s, arrival(tau));
        const Real dx = to.x - from.x, dy = to.y - from.y;
        return dx * u.x + dy * u.y > s.Vs * sqrt(dx * dx + dy * dy);
    };
    Real early = 0, late = Real(PeriodArray::Last - 1) * s.T00;
    if (!falling(early) || falling(late))
        return std::nullopt;
    while (true) {
        const Real mid = early + (late - early) / 2;
        if (!(mid > early && mid < late))
            break;
        (falling(mid) ? early : late) = mid;
    }
    const Real a = arrival(early), b = arrival(late);
    return a < b ? a : b;
}

std::optional<ConeEdges> ConeEdgesAt(const ExperimentState& s, Real t, PlanePoint apex)
{
    if (!ConeHalfAngle(s) || !(t > 0))
        return std::nullopt;
    const Real r = s.Vs * t;
    const Real ex = s.Xn2[1] - apex.x, ey = s.Yn2[1] - apex.y;
    const Real d = sqrt(ex * ex + ey * ey);
    if (!(d > r))
        return std::nullopt;
    // The tangents from the apex to that front: at arcsin(r/d) on either side
    // of the line to its centre, sqrt(d² − r²) long.
    const Real sine = r / d, cosine = sqrt(1 - sine * sine);
    const Real length = d * cosine;
    const Real cx = ex / d * length, cy = ey / d * length;
    const auto turned = [&](Real sign) {
        return PlanePoint{apex.x + cx * cosine - sign * cy * sine, apex.y + sign * cx * sine + cy * cosine};
    };
    return ConeEdges{apex, turned(1), turned(-1)};
}

}  // namespace vexlo
