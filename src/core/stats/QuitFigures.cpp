// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/QuitFigures.h"

#include "core/foundation/DateServices.h"

namespace larkwell {

DateTime quitMomentOf(const std::string &quitDate, const std::string &quitTime) {
    // Only the day is taken from this text; a time of day in it has no effect on the quit moment.
    const DateTime date = parseDateTime(quitDate);
    if (trimBlanks(quitTime).empty())
        return {date.day, 0};
    const ClockTime time = parseClockTime(trimBlanks(quitTime));
    return {date.day, time.hour * secondsPerHour + time.minute * secondsPerMinute + time.second};
}

double cigarettesNotSmoked(std::int64_t elapsedSeconds, std::string_view cigarettesPerDay) {
    // At 25 a day this is 86400 / 25 = 3456 seconds, so two elapsed days give 172800 / 3456 = 50
    // cigarettes.
    const double secondsPerCigarette = checkedDivide(secondsPerDay, val(cigarettesPerDay));
    return checkedDivide(static_cast<double>(elapsedSeconds), secondsPerCigarette);
}

double moneySaved(double cigarettes, double costPerPack) {
    return checkedFinite(cigarettes / double{cigarettesPerPack} * costPerPack);
}

} // namespace larkwell
