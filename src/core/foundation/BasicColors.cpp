// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/BasicColors.h"

#include "core/foundation/CalcError.h"

#include <array>
#include <cstddef>
#include <string>

namespace larkwell {

// Looks up one of sixteen fixed colours by its position in the table, so the order of the entries
// is the numbering.
std::uint32_t colorOf(int n) {
    constexpr std::array<std::uint32_t, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // Must precede the cast below: a negative n would turn into a huge index, and operator[]
    // checks no bounds.
    if (n < 0 || n > 15) {
        throw CalcError("There is no basic colour number " + std::to_string(n) + ".");
    }
    return palette[static_cast<std::size_t>(n)];
}

} // namespace larkwell
