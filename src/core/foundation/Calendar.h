// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <cstdint>

// Calendar arithmetic on local date-times: differences and steps in calendar units.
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

} // namespace larkwell
