// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-period records: one double for each conventional period 0..100.
// An index outside that range is a computing failure of the handler that
// made it, as running past the last period is for the stepping loop.

#include "Real.h"

#include <array>

namespace vexlo {

class PeriodArray {
public:
    static constexpr int Last = 100;

    Real& operator[](int i) { return values_[checkedIndex(i)]; }
    Real operator[](int i) const { return values_[checkedIndex(i)]; }

    void fill(Real v) { values_.fill(v); }

private:
    static std::size_t checkedIndex(int i)
    {
        if (i < 0 || i > Last)
            throw CalcError("period index beyond the arrays");
        return static_cast<std::size_t>(i);
    }

    std::array<Real, Last + 1> values_{};
};

}  // namespace vexlo
