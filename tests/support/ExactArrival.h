// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact reception times of the conventional periods for bodies in uniform
// motion, solved here in plain doubles and in its own form, as one would by
// hand: the start of period k leaves the source at t_k = (k − 1)·T00 from
// S(t_k) and reaches the receiver at the t ≥ t_k for which
// |R(t) − S(t_k)| = c·(t − t_k), the larger root of
// (v² − c²)·t² + 2·(d·v + c²·t_k)·t + d² − c²·t_k² = 0, d = R(0) − S(t_k).

#include <cmath>
#include <vector>

namespace vexlo::test {

struct Motion {
    double x, y, vx, vy;  // at time 0
};

// When the start of period k (1, 2, ...) reaches the receiver; both bodies
// slower than the signal.
inline double ExactReception(const Motion& receiver, const Motion& source, double c, double T00, int k)
{
    const double tk = (k - 1) * T00;
    const double dx = receiver.x - (source.x + source.vx * tk);
    const double dy = receiver.y - (source.y + source.vy * tk);
    const double a = receiver.vx * receiver.vx + receiver.vy * receiver.vy - c * c;
    const double b = 2 * (dx * receiver.vx + dy * receiver.vy + c * c * tk);
    const double e = dx * dx + dy * dy - c * c * tk * tk;
    // a < 0: the larger root is the one after the emission.
    return (-b - std::sqrt(b * b - 4 * a * e)) / (2 * a);
}

// The ratio v/v0 of period i: T00 over the time between the receptions of
// the starts of periods i and i + 1.
inline double ExactRatio(const Motion& receiver, const Motion& source, double c, double T00, int i)
{
    return T00 / (ExactReception(receiver, source, c, T00, i + 1) - ExactReception(receiver, source, c, T00, i));
}

}  // namespace vexlo::test
