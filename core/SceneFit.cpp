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

}  // namespace

std::optional<Real> FittingScale(const BodyPath& receiver, const BodyPath& source, Real T00, int periods)
{
    Real scale = 0;
    for (const BodyPath& b : {receiver, source}) {
        // The boxes hold the place at time T00; the path runs from time 0.
        for (Real t : {Real(0), Real(periods) * T00}) {
            const Real x = b.x + b.vx * (t - T00), y = b.y + b.vy * (t - T00);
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
