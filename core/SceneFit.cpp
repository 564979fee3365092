// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneFit.h"

#include <cmath>

namespace vexlo {

namespace {

// The scale at which a coordinate c lies within [low, high] grid units.
Real Needed(Real c, double low, double high)
{
    if (c > Real(0))
        return c / Real(high);
    if (c < Real(0))
        return c / Real(low);
    return 0;
}

// The body's place at time t: the boxes hold its place at time T00.
Real At(Real p, Real v, Real t, Real T00) { return p + v * (t - T00); }

// How long a front that starts growing at time `start` from the place
// (ex, ey) takes to reach the receiver: the smallest positive tau with
// |R(start + tau) - E| = Vs·tau; none when it never does.
std::optional<Real> TravelTime(const BodyPath& receiver, Real ex, Real ey, Real start, Real T00, Real Vs)
{
    const Real dx = At(receiver.x, receiver.vx, start, T00) - ex;
    const Real dy = At(receiver.y, receiver.vy, start, T00) - ey;
    const Real a = receiver.vx * receiver.vx + receiver.vy * receiver.vy - Vs * Vs;
    const Real b = Real(2) * (dx * receiver.vx + dy * receiver.vy);
    const Real c = dx * dx + dy * dy;
    if (c == Real(0))
        return Real(0);
    if (a == Real(0))
        return b < Real(0) ? std::optional<Real>(-c / b) : std::nullopt;
    const Real disc = b * b - Real(4) * a * c;
    if (disc < Real(0))
        return std::nullopt;
    const Real root = sqrt(disc);
    std::optional<Real> best;
    for (Real tau : {(-b - root) / (Real(2) * a), (-b + root) / (Real(2) * a)})
        if (tau > Real(0) && (!best || tau < *best))
            best = tau;
    return best;
}

// When the run leaves period `periods`: the stepping loop follows one period
// at a time, the front of period k growing from where the source sent it
// ((k - 1)·T00), from then or from the reception of the start of period
// k - 1, whichever is later; the run is at period k + 1 once it arrives.
// A front that never arrives keeps the run at its period: its start is taken.
Real LeavingTime(const BodyPath& receiver, const BodyPath& source, Real T00, Real Vs, int periods)
{
    Real received = 0;
    for (int k = 1; k <= periods; ++k) {
        const Real sent = Real(k - 1) * T00;
        const Real start = received > sent ? received : sent;
        const std::optional<Real> tau =
            TravelTime(receiver, At(source.x, source.vx, sent, T00), At(source.y, source.vy, sent, T00), start, T00, Vs);
        if (!tau)
            return start;
        received = start + *tau;
    }
    return received;
}

}  // namespace

std::optional<Real> FittingScale(const BodyPath& receiver, const BodyPath& source, Real T00, Real Vs, int periods)
{
    const Real end = LeavingTime(receiver, source, T00, Vs, periods);
    Real scale = 0;
    for (const BodyPath& b : {receiver, source}) {
        for (Real t : {Real(0), end}) {
            const Real x = At(b.x, b.vx, t, T00), y = At(b.y, b.vy, t, T00);
            for (Real needed : {Needed(x, FitLeft, FitRight), Needed(y, FitBottom, FitTop)})
                if (needed > scale)
                    scale = needed;
        }
    }
    if (!(scale > Real(0)))
        return std::nullopt;
    // Up to two significant digits, so that the box reads plainly.
    const Real step = pow(Real(10), Real(std::floor(std::log10(scale.value()))) - Real(1));
    return Real(std::ceil((scale / step).value() - 1e-9)) * step;
}

}  // namespace vexlo
