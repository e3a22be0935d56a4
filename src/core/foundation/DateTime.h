#pragma once

#include <compare>
#include <cstdint>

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

// Day number of a civil date; the date must be valid (see isValidCivil).
std::int32_t daysFromCivil(int year, int month, int day) noexcept;
CivilDate civilFromDays(std::int32_t days) noexcept;
bool isLeapYear(int year) noexcept;
int daysInMonth(int year, int month) noexcept;
bool isValidCivil(int year, int month, int day) noexcept;

inline constexpr int secondsPerDay = 86400;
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

DateTime makeDateTime(CivilDate date, ClockTime time = {});
ClockTime clockTimeOf(DateTime t) noexcept;

} // namespace larkwell
