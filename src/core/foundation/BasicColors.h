// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace larkwell {

// The 16 basic colours of the text-mode palette as 0xRRGGBB: black, blue, green, cyan, red,
// magenta, brown, light grey, dark grey, light blue, light green, light cyan, light red, light
// magenta, yellow, white. Throws CalcError for n outside 0..15.
std::uint32_t colorOf(int n);

} // namespace larkwell
