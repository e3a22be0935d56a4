// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/Clock.h"

#include "core/foundation/CalcError.h"

#include <ctime>

namespace larkwell {

namespace {

// Reads the system clock as local time, either as a whole-second date-time or as seconds into the
// day. Both methods take a single reading and split it here into calendar fields. localtime_r
// fills a struct of the call's own, not a shared static one.
std::tm localTimeOf(std::time_t seconds) {
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        throw CalcError("The system clock cannot be read.");
    }
    return local;
}

} // namespace

DateTime SystemClock::now() const {
    const std::tm local = localTimeOf(std::time(nullptr));
    // A leap second (tm_sec 60) is shown as the last second of its minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 mean January 2024.
    return makeDateTime(CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                        ClockTime{local.tm_hour, local.tm_min, second});
}

double SystemClock::secondsSinceMidnight() const {
    std::timespec stamp{};
    if (std::timespec_get(&stamp, TIME_UTC) != TIME_UTC) {
        throw CalcError("The system clock cannot be read.");
    }
    const std::tm local = localTimeOf(stamp.tv_sec);
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // Built from the clock fields, so it follows the displayed time when the clocks change:
    // 01:30:15.5 gives 5415.5.
    return local.tm_hour * double{secondsPerHour} + local.tm_min * double{secondsPerMinute} +
           second + static_cast<double>(stamp.tv_nsec) / 1e9;
}

std::int64_t utcSecondsOfLocal(DateTime local) {
    const CivilDate date = civilFromDays(local.day);
    const ClockTime time = clockTimeOf(local);
    std::tm parts{};
    parts.tm_year = date.year - 1900;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    parts.tm_isdst = -1; // the zone's own rule for that day
    const std::time_t seconds = std::mktime(&parts);
    // A moment the system cannot place keeps its wall clock as UTC.
    return seconds == static_cast<std::time_t>(-1) ? toSerialSeconds(local)
                                                   : static_cast<std::int64_t>(seconds);
}

} // namespace larkwell
