#pragma once

#include "foundation/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// Conversions between the stored texts and dates or numbers, calendar arithmetic and the number
// and date formats of the program. All texts are Windows-1252 strings (one byte a character).
// Every function that cannot do its work throws CalcError.
namespace larkwell {

// Calendar units of dateDiff and dateAdd.
enum class DateUnit {
    Year,   // "yyyy"
    Month,  // "m"
    Week,   // "ww"
    Day,    // "d"
    Hour,   // "h"
    Minute, // "n"
    Second, // "s"
};

// "m/d/yyyy" or "m/d/yyyy h:m:s" after trimming blanks: one or two digits for month, day, hour,
// minute and second, exactly four for the year, one blank between date and time. Checks every
// field and the calendar range.
DateTime parseDateTime(std::string_view text);

// "h:m:s" with one or two digits each, checked; used for a stored quit time.
ClockTime parseClockTime(std::string_view text);

// Exact for seconds; the other units count the boundaries passed between the two moments
// (calendar years, calendar months, week starts on Sunday, midnights, clock hours, clock
// minutes). Negative when `to` is earlier.
std::int64_t dateDiff(DateUnit unit, DateTime from, DateTime to) noexcept;

// Adds `count` units: weeks are 7 days, months and years keep the day clamped to the month's
// end. The count is rounded to a whole number (ties to even) first; throws when that lies
// outside the 32-bit range or the result outside the calendar.
DateTime dateAdd(DateUnit unit, double count, DateTime date);

// Moves a moment by a span of seconds (rounded, ties to even) that is not held to the 32-bit
// count of dateAdd: the group's combined time can exceed it. Throws only when the result lies
// outside the calendar or the span is not finite.
DateTime offsetBySeconds(DateTime date, double seconds);

// Number patterns: "##,##0", "##,##0.00", "##,##0.00000", "###0.0000", "###,###,##0.00",
// "#0.00", "##,##0.00%". Rounds the exact double to the pattern's decimals, ties away from zero;
// a negative value keeps its "-" even when it rounds to zero. Throws for an unknown pattern or
// a value that is not finite.
std::string formatValue(double value, std::string_view pattern);
// Date patterns: "mm/dd/yyyy hh:mm:ss", "yyyy/mm/dd hh:mm:ss", "mm/dd/yyyy", "hh:mm:ss".
std::string formatValue(DateTime value, std::string_view pattern);
// A text is formatted as the date-time parseDateTime reads from it, or returned unchanged.
std::string formatValue(std::string_view text, std::string_view pattern);
// The same, writing into `out` (replacing its content), so a caller that formats on every
// timer tick reuses one buffer instead of allocating.
void formatValueInto(std::string &out, double value, std::string_view pattern);
void formatValueInto(std::string &out, DateTime value, std::string_view pattern);

// The system's short date, a blank and the long time; the date alone at 00:00:00. In the C or
// POSIX locale that is "mm/dd/yyyy hh:mm:ss".
std::string dateText(DateTime value);

// The number at the start of the text (leading blanks skipped); 0 when none stands there.
// Throws only when the number does not fit a double ("1e999").
double val(std::string_view text);
// The whole text (blanks trimmed) as a number; throws otherwise, also on "".
double toNumber(std::string_view text);

// Rounded to 15 significant digits, no exponent, no grouping, no trailing zeros, "0" before a
// leading ".". numberText puts one blank before a value that is not negative.
std::string numberText(double n);
std::string plainNumberText(double n);
void plainNumberTextInto(std::string &out, double n);

// Value at the end of `periods` payments made at the end of each period.
double futureValue(double rate, double periods, double payment, double presentValue);

// The 16 basic colours as 0xRRGGBB; throws for n outside 0..15.
std::uint32_t colorOf(int n);

// Arithmetic that fails where a plain double would go on with an infinity or a NaN.
double checkedDivide(double numerator, double denominator);
double checkedFinite(double value);

// Blanks (only U+0020) removed at both ends, or at one end.
std::string_view trimBlanks(std::string_view text) noexcept;
std::string_view trimLeadingBlanks(std::string_view text) noexcept;
std::string_view trimTrailingBlanks(std::string_view text) noexcept;

} // namespace larkwell
