// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the program names them: RgbColor(r, g, b) = r + 256·g + 65536·b.

#include <cstdint>

namespace vexlo {

using Colour = std::uint32_t;

constexpr Colour RgbColor(int r, int g, int b)
{
    return static_cast<Colour>(r) + 256u * static_cast<Colour>(g) + 65536u * static_cast<Colour>(b);
}

// The value 1 serves as black.
constexpr Colour Black = 1;

}  // namespace vexlo
