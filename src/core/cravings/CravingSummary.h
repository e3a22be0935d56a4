// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cravings/CravingRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace larkwell {

// The cravings of one calendar day of the current attempt.
struct DayCravings {
    std::int32_t day = 0; // day number, as in DateTime
    int cravings = 0;
    int slips = 0;
};

// A week of the attempt: week 1 is the first seven days from the quit moment.
struct WeekCravings {
    int week = 0;
    int cravings = 0;
    int intensityTotal = 0;
    [[nodiscard]] double meanIntensity() const noexcept;
};

// What the cravings of the current attempt (those after its quit moment, up to now) add up to.
struct CravingSummary {
    bool begun = false; // false: the quit moment lies ahead or cannot be read
    DateTime quitMoment;
    DateTime asOf; // the `now` that the cravings were counted up to
    int cravings = 0;
    int slips = 0;
    std::vector<DayCravings> days;                        // every day from the quit day to today
    std::array<int, triggerNames.size()> triggerCounts{}; // in the order of triggerNames
    std::vector<WeekCravings> weeks;                      // every week up to the current one
    // The current week and the first, for "this week against the first week".
    [[nodiscard]] const WeekCravings *firstWeek() const noexcept;
    [[nodiscard]] const WeekCravings *thisWeek() const noexcept;
};

// `quitMoment`: the row's current quit moment, nothing when its texts cannot be read.
CravingSummary summarizeCravings(const std::vector<CravingRecord> &records,
                                 std::optional<DateTime> quitMoment, DateTime now);

// Adds one craving to a summary made earlier, as summarizeCravings would count it with `now`:
// the days and weeks first grow up to `now` (which may not lie before the summary's own).
// Returns false, leaving the summary alone, when it cannot be added so: then summarize again.
bool addCraving(CravingSummary &summary, const CravingRecord &record, DateTime now);
// The days and weeks of a summary made earlier grown up to `now`, as summarizeCravings would
// list them; the counts stay. False, leaving the summary alone, when `now` lies before its days.
bool growSummary(CravingSummary &summary, DateTime now);

// Every attempt of a person: the ended ones and the current one up to now.
struct AttemptSummary {
    int attempts = 0; // the current one included, when it has begun
    std::int64_t longestSeconds = 0;
    DateTime longestQuit;
    DateTime longestEnd;
    bool longestIsCurrent = false;
    std::int64_t totalSeconds = 0;
};

AttemptSummary summarizeAttempts(const std::vector<QuitAttempt> &ended,
                                 std::optional<DateTime> quitMoment, DateTime now);

// The summaries as lines of text (UTF-8), as the window and the command-line tool show them.
// `shareText`: "35 %" for 7 of 20.
std::string shareText(int count, int total);
// Whole percents of `counts` that add up to 100 (nothing but zeros when all counts are zero):
// each share rounded down, and the points left over go to the largest remainders, the earlier
// count first among equal remainders.
std::vector<int> wholePercents(const std::vector<int> &counts);
std::string meanIntensityText(const WeekCravings &week);
std::string thisWeekAgainstFirstText(const CravingSummary &summary);
std::string longestAttemptText(const AttemptSummary &summary);
std::string totalSmokeFreeText(const AttemptSummary &summary, DateTime now);

} // namespace larkwell
