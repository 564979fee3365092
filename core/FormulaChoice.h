// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The theoretical formula as the main window's formula controls choose it.

namespace vexlo {

struct FormulaChoice {
    enum class Formula {
        Lorentz2,      // "Лоренц (2)"
        Retarded3,     // "Сорвел (3)": the line of sight from where the source emitted
        Relativity44,  // "СТО (4-4) v=v0*( 1-V/Vs)"
    };
    enum class Aberration {
        None,         // "нет"
        Approximate,  // "прибл."
        Exact,        // "точно"
    };

    Formula formula = Formula::Lorentz2;
    bool ives45 = false;          // "v(4-5)=v(2)*G2/G1": (2) times G2/G1
    bool variant41 = false;       // "(4-1) v=v(4-4)/G"
    bool variant42 = false;       // "(4-2) v=v0*G/(1-V/Vs)"
    bool variant43 = false;       // "(4-3) v=v0*G/(1+V/Vs)"
    bool projectOnSight = false;  // "+cos": G, G1, G2 from the speeds along the line of sight
    Aberration aberration = Aberration::None;
    bool correctSourceFirst = false;  // "v0=v0+dv2": scheme (3-2-2) instead of (3-2-1)
    bool wavelengths = false;         // "L/L0"

    bool operator==(const FormulaChoice&) const = default;
};

}  // namespace vexlo
