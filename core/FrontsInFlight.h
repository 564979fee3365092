// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fronts in flight: every spherical front emitted and not yet received,
// each growing from its own emission time and point. A front is the start of
// a conventional period; it may be followed to any body (FrontArrivalTime),
// and how many are in flight at once is bounded only by the periods.

#include "FrontArrival.h"

#include <limits>
#include <vector>

namespace vexlo {

// The arrival of a front that never reaches the body it is followed to: one
// faster than the signal, running ahead of it.
constexpr double NeverArrives = std::numeric_limits<double>::max();

struct Front {
    int period = 0;       // the conventional period whose start it carries
    Real emitted;         // when it left its centre, s
    PlanePoint centre;    // where it left from, m
    Real arrives;         // when it reaches the body it is followed to, s; NeverArrives
    Real radiusDrawn;     // the radius the picture last drew it at; 0 before

    // Its radius at time t, growing at `speed` from its emission; 0 before.
    Real radius(Real t, Real speed) const { return t > emitted ? speed * (t - emitted) : Real(0); }
};

class FrontsInFlight {
public:
    // In the order of their emission.
    const std::vector<Front>& fronts() const { return fronts_; }
    std::vector<Front>& fronts() { return fronts_; }
    bool empty() const { return fronts_.empty(); }

    // The last period whose front has been emitted; 0 before the first.
    int lastEmitted() const { return lastEmitted_; }
    void add(const Front& front)
    {
        fronts_.push_back(front);
        lastEmitted_ = front.period;
    }
    // The front of `period`, or none when it is not in flight.
    const Front* find(int period) const;
    // The front that arrives first, the earlier emitted of two arriving at
    // once; none when none is in flight.
    const Front* firstToArrive() const;
    // That front received: no longer in flight.
    void remove(int period);
    void clear()
    {
        fronts_.clear();
        lastEmitted_ = 0;
    }

private:
    std::vector<Front> fronts_;
    int lastEmitted_ = 0;
};

}  // namespace vexlo
