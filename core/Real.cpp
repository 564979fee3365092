// SPDX-License-Identifier: GPL-3.0-or-later
#include "Real.h"

#include <cfenv>
#include <limits>

namespace vexlo {

int ToInt32(Real x)
{
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    const double rounded = std::nearbyint(x.value());
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw CalcError("outside the 32-bit range");
    return static_cast<int>(rounded);
}

}  // namespace vexlo
