// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeardPeriods.h"

#include <algorithm>

namespace vexlo {

std::vector<int> PeriodsAsHeard(const ExperimentState& s)
{
    std::vector<int> periods;
    for (int i = 1; i <= CompletePeriods(s); ++i)
        if (PeriodComplete(s, i))
            periods.push_back(i);
    std::stable_sort(periods.begin(), periods.end(),
                     [&](int a, int b) { return HearingStarts(s, a) < HearingStarts(s, b); });
    return periods;
}

int LastCompletePeriod(const ExperimentState& s)
{
    int last = 0;
    for (int i = 1; i <= CompletePeriods(s); ++i)
        if (PeriodComplete(s, i) && (last == 0 || HearingEnds(s, i) >= HearingEnds(s, last)))
            last = i;
    return last;
}

}  // namespace vexlo
