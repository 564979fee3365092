// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula families the program compares, each as the formula controls
// choose it: Lorentz's (2), the retarded-angle (3), special relativity (4-4)
// and its variants (4-1) to (4-3), and Ives's (4-5).

#include "FormulaChoice.h"

#include <span>

namespace vexlo {

struct FormulaFamily {
    const char* label;  // as the graph's legend names it
    FormulaChoice::Formula formula;
    bool ives45 = false, variant41 = false, variant42 = false, variant43 = false;
};

constexpr int FormulaFamilyCount = 7;

// (2), (3), (4-1), (4-2), (4-3), (4-4), (4-5).
std::span<const FormulaFamily, FormulaFamilyCount> FormulaFamilies();

// The family with the rest of `controls` ("+cos", the corrections and their
// scheme); never wavelengths.
FormulaChoice FamilyChoice(const FormulaFamily& family, const FormulaChoice& controls);

}  // namespace vexlo
