// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/DateTime.h"

#include "core/foundation/CalcError.h"

#include <algorithm>
#include <string>

namespace larkwell {

namespace {

// The calculation shifts the year to start on March 1st, so the leap day is the last day of a
// shifted year, and splits time into 400-year eras of exactly 146097 days. 01/01/1970 is day
// 719468 counted from 03/01/0000 of the shifted calendar.
constexpr std::int64_t daysPerEra = 146097;
constexpr std::int64_t epochFromMarchZero = 719468;

} // namespace

bool isLeapYear(int year) noexcept {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) noexcept {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index and makes every day of such a month invalid, since no day from 1 up
    // is within a length of 0.
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isValidCivil(int year, int month, int day) noexcept {
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// For 03/01/2024 the era is 5, yearOfEra 24 and dayOfYear 0, so dayOfEra is 24 * 365 + 6 = 8766
// and the result 5 * 146097 + 8766 - 719468 = 19783.
std::int32_t daysFromCivil(int year, int month, int day) noexcept {
    // The shifted year: January and February belong to the year before.
    const std::int64_t y = std::int64_t{year} - (month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;                          // [0, 399]
    const std::int64_t shiftedMonth = (month + 9) % 12;                    // [0, 11], March is 0
    // From March on, each run of five months has 153 days (31, 30, 31, 30, 31). The rounded
    // division gives the days before the month: 0 for March, 31 for April, 61 for May, 337 for
    // February.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1; // [0, 365]
    const std::int64_t dayOfEra =
        yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear; // [0, 146096]
    return static_cast<std::int32_t>(era * daysPerEra + dayOfEra - epochFromMarchZero);
}

// Undoes daysFromCivil step by step. Day 19783 gives era 5 and dayOfEra 8766; (8766 - 6) / 365 is
// year 24 of the era, dayOfYear is 0, and the result is 03/01/2024. The term with 146096 acts only
// on the era's last day, a leap day, and keeps it in year 399 instead of 400.
CivilDate civilFromDays(std::int32_t days) noexcept {
    const std::int64_t z = std::int64_t{days} + epochFromMarchZero;
    const std::int64_t era = floorDiv(z, daysPerEra);
    const std::int64_t dayOfEra = z - era * daysPerEra; // [0, 146096]
    // Removing the leap days of the era so far leaves 365 days for every year.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365; // [0, 399]
    const std::int64_t dayOfYear =
        dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);                 // [0, 365]
    // Inverse of the month formula in daysFromCivil: dayOfYear 30 still gives 0 (March), 31 gives
    // 1 (April).
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;                        // [0, 11]
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;              // [1, 31]
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9; // [1, 12]
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDate{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

DateTime fromSerialSeconds(std::int64_t seconds) {
    constexpr std::int64_t first = std::int64_t{firstCalendarDay} * secondsPerDay;
    constexpr std::int64_t last = (std::int64_t{lastCalendarDay} + 1) * secondsPerDay - 1;
    // Both limits are inclusive. Passing this test also guarantees that the day number fits the
    // 32-bit field below.
    if (seconds < first || seconds > last) {
        throwOutsideCalendar();
    }
    // Rounding down keeps the second in 0 to 86399 before 1970 too: -1 becomes day -1, second
    // 86399.
    const std::int64_t day = floorDiv(seconds, secondsPerDay);
    return DateTime{static_cast<std::int32_t>(day),
                    static_cast<std::int32_t>(seconds - day * secondsPerDay)};
}

void throwOutsideCalendar() {
    throw CalcError("The date lies outside the calendar (01/01/0100 to 12/31/9999).");
}

void requireInCalendar(DateTime t) {
    if (!inCalendar(t)) {
        throwOutsideCalendar();
    }
}

std::optional<CivilDate> addMonths(const CivilDate &date, std::int64_t months) noexcept {
    // Counts months from year 0 with January as 0, so year changes need no special case.
    // 11/30/2023 plus 3 gives 24289, which is year 2024, remainder 1: February, with the day
    // clamped to 29.
    const std::int64_t total = std::int64_t{date.year} * 12 + (date.month - 1) + months;
    const std::int64_t year = floorDiv(total, 12);
    // Tested before the narrowing to int, so a large month count cannot wrap into a valid year.
    if (year < 100 || year > 9999) {
        return std::nullopt;
    }
    const int y = static_cast<int>(year);
    const int m = static_cast<int>(total - year * 12) + 1;
    return CivilDate{y, m, std::min(date.day, daysInMonth(y, m))};
}

DateTime makeDateTime(CivilDate date, ClockTime time) {
    if (!isValidCivil(date.year, date.month, date.day)) {
        throw CalcError("Not a valid date: " + std::to_string(date.month) + "/" +
                        std::to_string(date.day) + "/" + std::to_string(date.year));
    }
    // Comes after the validity test, so 2/30/0050 is reported as an invalid date, not as one
    // outside the calendar.
    if (date.year < 100 || date.year > 9999) {
        throwOutsideCalendar();
    }
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 ||
        time.second > 59) {
        throw CalcError("Not a valid time of day.");
    }
    return DateTime{daysFromCivil(date.year, date.month, date.day),
                    time.hour * secondsPerHour + time.minute * secondsPerMinute + time.second};
}

// Expects a second of the day in 0 to 86399: 45296 splits into 12:34:56.
ClockTime clockTimeOf(DateTime t) noexcept {
    return ClockTime{t.second / secondsPerHour, t.second / secondsPerMinute % 60,
                     t.second % secondsPerMinute};
}

} // namespace larkwell
