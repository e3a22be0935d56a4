// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Numbers written as the program shows them: the fixed number patterns of formatValue and the
// plain decimal texts. Always "." as decimal point and "," for thousands, whatever the locale.
namespace larkwell {

// Number patterns: "##,##0", "##,##0.00", "##,##0.00000", "###0.0000", "###,###,##0.00",
// "#0.00", "##,##0.00%". Rounds the exact double to the pattern's decimals, ties away from zero;
// a negative value keeps its "-" even when it rounds to zero. Throws for an unknown pattern or
// a value that is not finite.
std::string formatValue(double value, std::string_view pattern);
// The same, writing into `out` (replacing its content), so a caller that formats on every
// timer tick reuses one buffer instead of allocating.
void formatValueInto(std::string &out, double value, std::string_view pattern);
// Whether the pattern is one of the number patterns above.
[[nodiscard]] bool isNumberPattern(std::string_view pattern) noexcept;

// Rounded to 15 significant digits, no exponent, no grouping, no trailing zeros, "0" before a
// leading ".". numberText puts one blank before a value that is not negative.
std::string numberText(double n);
std::string plainNumberText(double n);
void plainNumberTextInto(std::string &out, double n);

} // namespace larkwell
