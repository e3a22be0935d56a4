// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Numbers read from the stored texts: an optional sign, digits with an optional "." and
// fraction, and an exponent only when digits follow its letter. No thousands separators, and
// "." whatever the locale says.
namespace larkwell {

// The number at the start of the text (leading blanks skipped); 0 when none stands there.
// Throws only when the number does not fit a double ("1e999").
double val(std::string_view text);
// As val, but a number too large for a double reads as an infinity of its sign instead of
// throwing, for a field that is first only tested (against 0, say): the arithmetic that meets the
// infinity later fails there, through the checked helpers.
double valOrInfinity(std::string_view text);
// The whole text (blanks trimmed) as a number; throws otherwise, also on "".
double toNumber(std::string_view text);

} // namespace larkwell
