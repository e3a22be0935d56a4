// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace larkwell {

// Blanks (only U+0020) removed at both ends, or at one end. Tabs and other white space are
// part of the text.
std::string_view trimBlanks(std::string_view text) noexcept;
std::string_view trimLeadingBlanks(std::string_view text) noexcept;
std::string_view trimTrailingBlanks(std::string_view text) noexcept;

} // namespace larkwell
