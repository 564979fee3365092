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

// How long a front sent from the source at time t takes to reach the
// receiver: the smallest positive tau with |R(t + tau) - S(t)| = Vs·tau.
Real TravelTime(const BodyPath& receiver, const BodyPath& source, Real t, Real T00, Real Vs)
{
    const Real dx = At(receiver.x, receiver.vx, t, T00) - At(source.x, source.vx, t, T00);
    const Real dy = At(receiver.y, receiver.vy, t, T00) - At(source.y, source.vy, t, T00);
    const Real a = receiver.vx * receiver.vx + receiver.vy * receiver.vy - Vs * Vs;
    const Real b = Real(2) * (dx * receiver.vx + dy * receiver.vy);
    const Real c = dx * dx + dy * dy;
    if (c == Real(0))
        return 0;
    if (a == Real(0))
        return b < Real(0) ? -c / b : Real(0);
    const Real disc = b * b - Real(4) * a * c;
    if (disc < Real(0))
        return 0;
    const Real root = sqrt(disc);
    Real best = 0;
    for (Real tau : {(-b - root) / (Real(2) * a), (-b + root) / (Real(2) * a)})
        if (tau > Real(0) && (best == Real(0) || tau < best))
            best = tau;
    return best;
}

}  // namespace

std::optional<Real> FittingScale(const BodyPath& receiver, const BodyPath& source, Real T00, Real Vs, int periods)
{
    const Real sent = Real(periods) * T00;
    const Real end = sent + TravelTime(receiver, source, sent, T00, Vs);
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
