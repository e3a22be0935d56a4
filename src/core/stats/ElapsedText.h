// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <cstdint>
#include <string>

// The three ways the program writes a span of time as words.
namespace larkwell {

// The calendar breakdown of the time from `start` to `now`: whole years, then months, weeks,
// days, hours and minutes, each stepped on from where the previous unit ended, and the seconds
// that remain. Stepping forward from `start` by each count in turn lands on `now`.
struct CalendarSpan {
    std::int64_t years = 0;
    std::int64_t months = 0;
    std::int64_t weeks = 0;
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};
CalendarSpan calendarSpan(DateTime start, DateTime now);

// Long unit words, each part followed by one blank: "1 Year 2 Months 4 Days 10 Hours ". A full
// minute of seconds carries into the minutes, a full hour into the hours, a full day into the
// days. Counts of 0 or below are left out. Writes into `out` (replacing it).
void elapsedTextInto(std::string &out, DateTime start, DateTime now);
std::string elapsedText(DateTime start, DateTime now);

// The time until a quit moment `secondsAhead` > 0 seconds away, with negative counts and fixed
// unit lengths (a year of 365.25 days, no months): "-1 Day -1 Hour -1 Minute -1 Second ".
void countdownTextInto(std::string &out, std::int64_t secondsAhead);
std::string countdownText(std::int64_t secondsAhead);

// Short unit words, each part followed by one blank: "2 Yrs 1 Mo 3 Days 5 Secs ". Counts of 0
// or below are left out; all of them 0 give the empty text.
void shortSpanTextInto(std::string &out, const CalendarSpan &span);

} // namespace larkwell
