// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/Calendar.h"

#include "core/foundation/CalcError.h"

#include <cmath>
#include <optional>

namespace larkwell {

namespace {

// Nearest whole number, an exact half going to the even neighbour.
double roundHalfEven(double x) noexcept {
    const double whole = std::trunc(x);
    if (std::fabs(x - whole) == 0.5) {
        // std::round alone would send a half away from zero. Halving first removes the tie: 2.5
        // gives round(1.25) = 1 and so 2, while 3.5 gives round(1.75) = 2 and so 4.
        return 2.0 * std::round(x / 2.0);
    }
    return std::round(x);
}

DateTime addDays(DateTime date, std::int64_t days) {
    // Summed in 64 bits because a step in weeks can reach about 1.5e10 days; the range check then
    // makes the narrowing to 32 bits lossless.
    const std::int64_t day = std::int64_t{date.day} + days;
    if (day < firstCalendarDay || day > lastCalendarDay) {
        throwOutsideCalendar();
    }
    return DateTime{static_cast<std::int32_t>(day), date.second};
}

// Months and years keep the time of day.
DateTime addMonthsKeepingTime(DateTime date, std::int64_t months) {
    const std::optional<CivilDate> moved = addMonths(civilFromDays(date.day), months);
    if (!moved) {
        throwOutsideCalendar();
    }
    return DateTime{daysFromCivil(moved->year, moved->month, moved->day), date.second};
}

} // namespace

std::int64_t dateDiff(DateUnit unit, DateTime from, DateTime to) noexcept {
    switch (unit) {
    case DateUnit::Year:
        // Only the year numbers count: 12/31/2023 to 01/01/2024 is 1, though a single day has
        // passed.
        return civilFromDays(to.day).year - civilFromDays(from.day).year;
    case DateUnit::Month: {
        const CivilDate a = civilFromDays(from.day);
        const CivilDate b = civilFromDays(to.day);
        // From 11/30/2023 to 02/01/2024 this is 1 * 12 + (2 - 11) = 3.
        return std::int64_t{b.year - a.year} * 12 + (b.month - a.month);
    }
    case DateUnit::Week:
        return weekIndex(to.day) - weekIndex(from.day);
    case DateUnit::Day:
        return std::int64_t{to.day} - from.day;
    case DateUnit::Hour:
        // Each moment is floored to its clock hour before subtracting: 10:59:59 to 11:00:00 gives
        // 1, 10:00:00 to 10:59:59 gives 0. Dividing the difference instead would count full hours
        // elapsed.
        return floorDiv(toSerialSeconds(to), secondsPerHour) -
               floorDiv(toSerialSeconds(from), secondsPerHour);
    case DateUnit::Minute:
        return floorDiv(toSerialSeconds(to), 60) - floorDiv(toSerialSeconds(from), 60);
    case DateUnit::Second:
        break;
    }
    return toSerialSeconds(to) - toSerialSeconds(from);
}

DateTime dateAdd(DateUnit unit, double count, DateTime date) {
    if (!std::isfinite(count)) {
        throw CalcError("The count of a date step is not a finite number.");
    }
    const double rounded = roundHalfEven(count);
    // Tested after rounding, so 2147483647.4 still passes. The bound also keeps the cast below
    // defined and the products with 12, 7, 60 and the seconds of an hour well inside 64 bits.
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        throw CalcError("The count of a date step is outside the 32-bit range.");
    }
    requireInCalendar(date);
    const auto n = static_cast<std::int64_t>(rounded);
    switch (unit) {
    case DateUnit::Year:
        // A year is stepped as 12 months, so both units share one clamping rule: 02/29/2024 plus
        // one year is 02/28/2025.
        return addMonthsKeepingTime(date, n * 12);
    case DateUnit::Month:
        return addMonthsKeepingTime(date, n);
    case DateUnit::Week:
        return addDays(date, n * 7);
    case DateUnit::Day:
        return addDays(date, n);
    case DateUnit::Hour:
        return fromSerialSeconds(toSerialSeconds(date) + n * secondsPerHour);
    case DateUnit::Minute:
        return fromSerialSeconds(toSerialSeconds(date) + n * 60);
    case DateUnit::Second:
        break;
    }
    return fromSerialSeconds(toSerialSeconds(date) + n);
}

DateTime offsetBySeconds(DateTime date, double seconds) {
    if (!std::isfinite(seconds)) {
        throw CalcError("The span of seconds is not a finite number.");
    }
    requireInCalendar(date);
    // The whole calendar spans about 3.2e11 seconds; anything far beyond cannot land inside it
    // and would not fit the 64-bit count below.
    const double rounded = roundHalfEven(seconds);
    if (std::fabs(rounded) > 1e15) {
        throwOutsideCalendar();
    }
    return fromSerialSeconds(toSerialSeconds(date) + static_cast<std::int64_t>(rounded));
}

} // namespace larkwell
