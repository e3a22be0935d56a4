// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <string>
#include <string_view>

// Dates as text: the stored forms read, the program's fixed date patterns and the system's own
// short date and long time.
namespace larkwell {

// "m/d/yyyy" or "m/d/yyyy h:m:s" after trimming blanks: one or two digits for month, day, hour,
// minute and second, exactly four for the year, one blank between date and time. Checks every
// field and the calendar range.
DateTime parseDateTime(std::string_view text);

// "h:m:s" with one or two digits each, checked; used for a stored quit time.
ClockTime parseClockTime(std::string_view text);

// Date patterns: "mm/dd/yyyy hh:mm:ss", "yyyy/mm/dd hh:mm:ss", "mm/dd/yyyy", "hh:mm:ss".
// Throws for an unknown pattern or a moment outside the calendar.
std::string formatValue(DateTime value, std::string_view pattern);
// The same, writing into `out` (replacing its content), so a caller that formats on every
// timer tick reuses one buffer instead of allocating.
void formatValueInto(std::string &out, DateTime value, std::string_view pattern);
// A text is formatted with a date pattern as the date-time parseDateTime reads from it, or
// returned unchanged, as it is with a number pattern.
std::string formatValue(std::string_view text, std::string_view pattern);

// The system's short date, a blank and the long time; the date alone at 00:00:00. In the C or
// POSIX locale that is "mm/dd/yyyy hh:mm:ss".
std::string dateText(DateTime value);

} // namespace larkwell
