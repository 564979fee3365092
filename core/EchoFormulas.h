// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The echo of a front: the source emits it, a moving reflector receives it
// and sends it on from the moment and place of its reflection, and the
// receiver (which may stand beside the source, as in a radar gun) receives
// the reflected front. All three move uniformly in the frame in which the
// signal travels at Vs.
//
// A body receiving a front emitted at time te from e(te), at time tr at
// r(tr), meets |r(tr) − e(te)| = Vs·(tr − te). Differentiated along the
// unit vector n from the point of emission to the point of reception,
// n·(u_r·dtr − u_e·dte) = Vs·(dtr − dte), so at every instant
//     f_received / f_emitted = dte / dtr = (Vs − u_r·n) / (Vs − u_e·n).
// The reflector receives the source so along n1, and the receiver receives
// the reflector so along n2; the echo's ratio is the product of the two.

#include "FrontArrival.h"
#include "Real.h"

namespace vexlo {

// The velocities of the three bodies, m/s.
struct EchoMotion {
    PlanePoint source, reflector, receiver;
};

// The unit vectors of the echo's path: `outgoing` from where the front was
// emitted to where it was reflected, `returning` from there to where its
// echo was received.
struct EchoPath {
    PlanePoint outgoing, returning;
};

// The unit vector from `from` to `to`; CalcError when the two coincide.
PlanePoint Direction(PlanePoint from, PlanePoint to);

// What the reflector receives of the source: (Vs − u3·n1)/(Vs − u2·n1).
Real ReflectorRatio(Real Vs, const EchoMotion& u, PlanePoint outgoing);

// The echo in the frame of the medium, exact at each instant:
// (Vs − u3·n1)/(Vs − u2·n1) · (Vs − u1·n2)/(Vs − u3·n2).
Real EchoRatioClassical(Real Vs, const EchoMotion& u, const EchoPath& path);

// The radar's formula by line-of-sight components, (Vs + v·cos θ1)/(Vs − v·cos θ2):
// v·cos θ1 is the reflector's speed toward the source along the outgoing line,
// relative to the source, v·cos θ2 its speed toward the receiver along the
// returning line, relative to the receiver. Exact while source and receiver
// rest in the medium; for a moving radar it agrees with the medium's formula
// to first order in the speeds.
Real EchoRatioLineOfSight(Real Vs, const EchoMotion& u, const EchoPath& path);

// Light and a reflector head on: (1 + β)/(1 − β), β = v·cos θ1 / Vs, the
// reflector's speed toward the source along the outgoing line. Exact in the
// frame of the radar whatever the speed: the dilation of the reflector's
// clock cancels between what it receives and what it sends back.
Real EchoRatioRelativistic(Real Vs, const EchoMotion& u, const EchoPath& path);

// The beat a radar or an ultrasound device shows, received − emitted, Hz.
inline Real BeatFrequency(Real ratio, Real v0) { return (ratio - Real(1)) * v0; }

}  // namespace vexlo
