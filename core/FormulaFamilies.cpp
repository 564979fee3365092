// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormulaFamilies.h"

namespace vexlo {

std::span<const FormulaFamily, FormulaFamilyCount> FormulaFamilies()
{
    using F = FormulaChoice::Formula;
    static const FormulaFamily families[FormulaFamilyCount] = {
        {"2", F::Lorentz2},
        {"3", F::Retarded3},
        {"4-1", F::Relativity44, false, true},
        {"4-2", F::Relativity44, false, false, true},
        {"4-3", F::Relativity44, false, false, false, true},
        {"4-4", F::Relativity44},
        {"4-5", F::Lorentz2, true},
    };
    return families;
}

FormulaChoice FamilyChoice(const FormulaFamily& family, const FormulaChoice& controls)
{
    FormulaChoice c = controls;
    c.formula = family.formula;
    c.ives45 = family.ives45;
    c.variant41 = family.variant41;
    c.variant42 = family.variant42;
    c.variant43 = family.variant43;
    c.wavelengths = false;
    return c;
}

}  // namespace vexlo
