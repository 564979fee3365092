// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontsInFlight.h"

#include <algorithm>

namespace vexlo {

const Front* FrontsInFlight::find(int period) const
{
    const auto it = std::find_if(fronts_.begin(), fronts_.end(), [&](const Front& f) { return f.period == period; });
    return it == fronts_.end() ? nullptr : &*it;
}

const Front* FrontsInFlight::firstToArrive() const
{
    // In the order of emission: the first of equal arrivals is kept.
    const auto it = std::min_element(fronts_.begin(), fronts_.end(),
                                     [](const Front& a, const Front& b) { return a.arrives < b.arrives; });
    return it == fronts_.end() ? nullptr : &*it;
}

void FrontsInFlight::remove(int period)
{
    std::erase_if(fronts_, [&](const Front& f) { return f.period == period; });
}

}  // namespace vexlo
