// SPDX-License-Identifier: GPL-3.0-or-later
#include "EchoFormulas.h"

namespace vexlo {

namespace {

Real Dot(PlanePoint a, PlanePoint b) { return a.x * b.x + a.y * b.y; }

PlanePoint Minus(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }

// What a body moving with `receiver` receives of one moving with `emitter`
// along n, the unit vector from the emission to the reception.
Real Received(Real Vs, PlanePoint emitter, PlanePoint receiver, PlanePoint n)
{
    return (Vs - Dot(receiver, n)) / (Vs - Dot(emitter, n));
}

}  // namespace

PlanePoint Direction(PlanePoint from, PlanePoint to)
{
    const PlanePoint d = Minus(to, from);
    const Real length = sqrt(Dot(d, d));
    return {d.x / length, d.y / length};
}

Real ReflectorRatio(Real Vs, const EchoMotion& u, PlanePoint outgoing)
{
    return Received(Vs, u.source, u.reflector, outgoing);
}

Real EchoRatioClassical(Real Vs, const EchoMotion& u, const EchoPath& path)
{
    return ReflectorRatio(Vs, u, path.outgoing) * Received(Vs, u.reflector, u.receiver, path.returning);
}

Real EchoRatioLineOfSight(Real Vs, const EchoMotion& u, const EchoPath& path)
{
    // Toward the source is against the outgoing line; toward the receiver along the returning one.
    const Real towardSource = -Dot(Minus(u.reflector, u.source), path.outgoing);
    const Real towardReceiver = Dot(Minus(u.reflector, u.receiver), path.returning);
    return (Vs + towardSource) / (Vs - towardReceiver);
}

Real EchoRatioRelativistic(Real Vs, const EchoMotion& u, const EchoPath& path)
{
    const Real beta = -Dot(Minus(u.reflector, u.source), path.outgoing) / Vs;
    return (Real(1) + beta) / (Real(1) - beta);
}

}  // namespace vexlo
