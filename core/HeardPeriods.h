// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The complete periods of a run as the receiver hears them. Period i lasts
// between the receptions of the starts of periods i and i + 1; from a source
// faster than the signal the start of i + 1 may arrive first, and the
// period is heard in reverse, from Tk1(i) back to Tk1(i − 1), at a negative
// frequency Nv0/dT(i).

#include "ExperimentState.h"

#include <algorithm>
#include <vector>

namespace vexlo {

// The start of period i + 1 reached the receiver before that of period i.
inline bool HeardInReverse(const ExperimentState& s, int i) { return s.Tk1[i] < s.Tk1[i - 1]; }

// When the receiver begins to hear period i, the earlier of its two ends,
// and when it has heard it whole, the later.
inline Real HearingStarts(const ExperimentState& s, int i) { return std::min(s.Tk1[i - 1], s.Tk1[i]); }
inline Real HearingEnds(const ExperimentState& s, int i) { return std::max(s.Tk1[i - 1], s.Tk1[i]); }

// The complete periods in the order the receiver began to hear them (of two
// begun at once, the lower first): 1, 2, ... while the fronts arrive in the
// order of their emission.
std::vector<int> PeriodsAsHeard(const ExperimentState& s);

// The complete period heard whole last (of two at once, the higher); 0
// before one is complete.
int LastCompletePeriod(const ExperimentState& s);

}  // namespace vexlo
