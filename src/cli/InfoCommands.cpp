// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InfoCommands.h"

#include "core/foundation/DateTime.h"
#include "core/info/Information.h"

#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>

namespace larkwell::cli {

namespace {

// Answers info and deaths from their single argument, without using the session. subjectOf and
// secondsOf both validate and convert: checkInfoArguments calls them just for the UsageError they
// can throw, and runInfoCommand calls them again for the value. The resulting text is converted
// for the terminal and printed.
int subjectOf(const CliOptions &options) {
    const std::string &text = options.arguments.at(0);
    // The length is tested first, so "12" and an empty text are refused before text[0] is read;
    // "3" gives 3.
    if (text.size() == 1 && text[0] >= '1' && text[0] < '1' + informationSubjectCount)
        return text[0] - '0';
    throw UsageError("info takes a subject number from 1 to 5, not \"" + text + "\"");
}

std::int64_t secondsOf(const CliOptions &options) {
    const std::string &text = options.arguments.at(0);
    std::int64_t seconds = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, seconds);
    // "60s" leaves ptr short of the end, and a number too large for 64 bits sets error.
    if (text.empty() || error != std::errc() || ptr != end)
        throw UsageError("deaths takes a whole number of seconds, not \"" + text + "\"");
    return seconds;
}

// The count is shown at a moment SECONDS after the program started, and the clock cannot be set
// outside the calendar, just as --now cannot. Compared as differences, so no sum can overflow.
void requireMomentInCalendar(const CliOptions &options, std::int64_t seconds) {
    const std::int64_t start = toSerialSeconds(makeClock(options)->now());
    const std::int64_t first = std::int64_t{firstCalendarDay} * secondsPerDay;
    const std::int64_t last = std::int64_t{lastCalendarDay} * secondsPerDay + secondsPerDay - 1;
    if (seconds > last - start || seconds < first - start) {
        throw UsageError("deaths takes seconds that keep the clock between 01/01/0100 00:00:00 "
                         "and 12/31/9999 23:59:59, not " +
                         options.arguments.at(0));
    }
}

} // namespace

void checkInfoArguments(const CliOptions &options) {
    if (options.arguments.size() != 1) {
        throw UsageError(options.command == "info" ? "info takes one subject number, 1 to 5"
                                                   : "deaths takes one number of seconds");
    }
    if (options.command == "info")
        (void)subjectOf(options);
    else
        requireMomentInCalendar(options, secondsOf(options));
}

int runInfoCommand(const Session & /*session*/, const CliOptions &options, std::ostream &out) {
    if (options.command == "info") {
        // Printed whole, as the box shows it: no line end of its own.
        out << terminalText(readInformationSection(subjectOf(options)));
    } else {
        out << terminalText(deathCountText(secondsOf(options))) << '\n';
    }
    return exitDone;
}

} // namespace larkwell::cli
