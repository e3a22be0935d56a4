// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a stored date-time and as a stored time of day. Whatever parses must
// lie inside the calendar and survive a round trip through the program's own written form.
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace larkwell;

namespace {

void checkDateTime(std::string_view text) {
    DateTime moment;
    try {
        moment = parseDateTime(text);
    } catch (const CalcError &) {
        // Not a date: the text formatter must then hand the text back unchanged.
        if (formatValue(text, "mm/dd/yyyy hh:mm:ss") != text) {
            std::abort();
        }
        return;
    }
    if (!inCalendar(moment)) {
        std::abort();
    }
    const std::string written = formatValue(moment, "mm/dd/yyyy hh:mm:ss");
    if (written.size() != 19 || parseDateTime(written) != moment) {
        std::abort();
    }
    if (formatValue(text, "mm/dd/yyyy hh:mm:ss") != written) {
        std::abort();
    }
    // The other written forms describe the same moment.
    const std::string date = formatValue(moment, "mm/dd/yyyy");
    const std::string time = formatValue(moment, "hh:mm:ss");
    if (date + " " + time != written) {
        std::abort();
    }
    const std::string yearFirst = formatValue(moment, "yyyy/mm/dd hh:mm:ss");
    if (yearFirst.substr(0, 4) != written.substr(6, 4) ||
        yearFirst.substr(5, 5) != written.substr(0, 5) ||
        yearFirst.substr(10) != written.substr(10)) {
        std::abort();
    }
    const ClockTime clock = parseClockTime(time);
    if (clock.hour * 3600 + clock.minute * 60 + clock.second != moment.second) {
        std::abort();
    }
}

void checkClockTime(std::string_view text) {
    ClockTime clock;
    try {
        clock = parseClockTime(text);
    } catch (const CalcError &) {
        return;
    }
    if (clock.hour < 0 || clock.hour > 23 || clock.minute < 0 || clock.minute > 59 ||
        clock.second < 0 || clock.second > 59) {
        std::abort();
    }
    const DateTime moment = makeDateTime({1998, 1, 1}, clock);
    const ClockTime back = parseClockTime(formatValue(moment, "hh:mm:ss"));
    if (back.hour != clock.hour || back.minute != clock.minute || back.second != clock.second) {
        std::abort();
    }
    // A stored quit date with this time of day reads as that moment.
    if (parseDateTime("1/1/1998 " + std::string(trimBlanks(text))) != moment) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    checkDateTime(text);
    checkClockTime(text);
    return 0;
}
