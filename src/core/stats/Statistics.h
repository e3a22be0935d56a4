#pragma once

#include "foundation/Clock.h"
#include "foundation/DateTime.h"
#include "state/AppState.h"

#include <cstdint>
#include <string>

namespace larkwell {

enum class TickOutcome {
    Computed,       // every text is up to date
    NoUsablePerson, // the selected person has no quit date: the caller opens the entry window
    Failed,         // a text could not be read: the caller shows "Unable to calculate"
};

// One tick of the main window's timer: recomputes every row's figures, the group totals, the
// caption, nowText and the time / life saved text from the stored texts and the clock, and
// fills the grid. On failure whatever was already updated stays.
TickOutcome refreshStatistics(AppState &state, const Clock &clock);

// The calendar breakdown from `start` to `now` in long unit words ("1 Year 2 Months 4 Days "),
// each part followed by one blank; writes into `out`.
void elapsedTextInto(std::string &out, DateTime start, DateTime now);
std::string elapsedText(DateTime start, DateTime now);

// The time until a quit moment `secondsAhead` > 0 seconds away, with negative counts and fixed
// unit lengths ("-1 Day -1 Hour -1 Minute -1 Second ").
void countdownTextInto(std::string &out, std::int64_t secondsAhead);
std::string countdownText(std::int64_t secondsAhead);

// The quit moment of a row: the date of quitDate at the time of day quitTime (blank: midnight).
DateTime quitMomentOf(const std::string &quitDate, const std::string &quitTime);

} // namespace larkwell
