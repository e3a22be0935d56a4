// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace larkwell {

// A local date-time to the second: a day number plus the second of that day. There are no time
// zones; the program counts wall-clock time as the user sees it.
//
// `day` counts days from 01/01/1970 in the proleptic Gregorian calendar (negative before it).
// The calendar runs from 01/01/0100 00:00:00 to 12/31/9999 23:59:59; values outside that range
// are never produced by the date services (they fail instead).
struct DateTime {
    std::int32_t day = 0;    // days since 01/01/1970
    std::int32_t second = 0; // 0..86399

    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison compares with 0
    friend constexpr auto operator<=>(const DateTime &, const DateTime &) = default;
};

struct CivilDate {
    int year = 1970; // 100..9999 inside the calendar
    int month = 1;   // 1..12
    int day = 1;     // 1..31
};

struct ClockTime {
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59
};

// Division rounding towards minus infinity, so that days and seconds before 1970 fall into the
// right day, week or hour.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Day number of a civil date; the date must be valid (see isValidCivil).
std::int32_t daysFromCivil(int year, int month, int day) noexcept;
CivilDate civilFromDays(std::int32_t days) noexcept;
bool isLeapYear(int year) noexcept;
int daysInMonth(int year, int month) noexcept;
bool isValidCivil(int year, int month, int day) noexcept;

inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 60 * secondsPerMinute;
inline constexpr int secondsPerDay = 24 * secondsPerHour;
inline constexpr int secondsPerWeek = 7 * secondsPerDay;
// 01/01/0100 and 12/31/9999 as day numbers.
inline constexpr std::int32_t firstCalendarDay = -683003;
inline constexpr std::int32_t lastCalendarDay = 2932896;

constexpr bool inCalendar(DateTime t) noexcept {
    return t.day >= firstCalendarDay && t.day <= lastCalendarDay && t.second >= 0 &&
           t.second < secondsPerDay;
}

// Seconds since 01/01/1970 00:00:00; exact for every date of the calendar.
constexpr std::int64_t toSerialSeconds(DateTime t) noexcept {
    return std::int64_t{t.day} * secondsPerDay + t.second;
}
// Inverse of toSerialSeconds; throws CalcError when the moment lies outside the calendar.
DateTime fromSerialSeconds(std::int64_t seconds);

// Throw CalcError for a moment outside the calendar.
[[noreturn]] void throwOutsideCalendar();
void requireInCalendar(DateTime t);

DateTime makeDateTime(CivilDate date, ClockTime time = {});
ClockTime clockTimeOf(DateTime t) noexcept;

// The number of the week that holds the day, weeks starting on Sunday, and the day's place in
// it (0 for Sunday to 6 for Saturday). 01/01/1970 (day 0) was a Thursday.
constexpr std::int64_t weekIndex(std::int32_t day) noexcept {
    return floorDiv(std::int64_t{day} + 4, 7);
}
constexpr int weekday(std::int32_t day) noexcept {
    return static_cast<int>(std::int64_t{day} + 4 - weekIndex(day) * 7);
}

// The date `months` months later (earlier when negative), the day clamped to the end of a
// shorter month; nothing when that lies outside the calendar's years.
std::optional<CivilDate> addMonths(const CivilDate &date, std::int64_t months) noexcept;

} // namespace larkwell
