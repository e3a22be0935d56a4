// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/Blanks.h"

namespace larkwell {

// Trims by narrowing the view, so no characters are copied and a non-empty result points into the
// caller's text, which must outlive it.
std::string_view trimLeadingBlanks(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trimTrailingBlanks(std::string_view text) noexcept {
    const auto last = text.find_last_not_of(' ');
    // An index plus one is a length: "ab " has last = 1 and keeps 2 characters.
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view trimBlanks(std::string_view text) noexcept {
    return trimTrailingBlanks(trimLeadingBlanks(text));
}

} // namespace larkwell
