// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/CravingSummary.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Translate.h"
#include "core/stats/ElapsedText.h"

#include <algorithm>

namespace larkwell {
namespace {

// Counts the cravings of the current quit attempt by day, week and trigger, sums up a person's
// attempts, and words both as text. summarizeCravings builds the summary from the full record
// list; growSummary and addCraving carry an existing one forward in place, and their arithmetic
// must match summarizeCravings or the two ways drift apart. Days are calendar days, while weeks
// run in seconds from the quit moment, so the two lists change over at different times. The text
// functions read a finished summary and change nothing. This helper words the span between two
// moments for the attempt lines.
std::string spanText(DateTime start, DateTime end) {
    return std::string(trimBlanks(elapsedText(start, end)));
}

} // namespace

// A week without cravings gives 0.0 instead of a division by zero. The cast keeps the fraction: 7
// over 2 cravings is 3.5, not 3.
double WeekCravings::meanIntensity() const noexcept {
    return cravings == 0 ? 0.0 : static_cast<double>(intensityTotal) / cravings;
}

// Points into `weeks`, so the pointer must not be kept across a growSummary or addCraving call,
// which may move the vector. Null means that the attempt has not begun.
const WeekCravings *CravingSummary::firstWeek() const noexcept {
    return weeks.empty() ? nullptr : &weeks.front();
}

const WeekCravings *CravingSummary::thisWeek() const noexcept {
    return weeks.empty() ? nullptr : &weeks.back();
}

CravingSummary summarizeCravings(const std::vector<CravingRecord> &records,
                                 std::optional<DateTime> quitMoment, DateTime now) {
    CravingSummary summary;
    // The early return leaves `begun` false and both lists empty, which the other functions take
    // as "not begun". A quit at exactly `now` has begun.
    if (!quitMoment || *quitMoment > now)
        return summary;
    summary.begun = true;
    summary.quitMoment = *quitMoment;
    summary.asOf = now;
    const std::int64_t quitSeconds = toSerialSeconds(*quitMoment);
    const std::int32_t firstDay = quitMoment->day;

    // Both ends count: day numbers 100 to 102 give 3 entries. The entries have no gaps, so a
    // moment's day minus the first day is its index.
    summary.days.resize(static_cast<std::size_t>(now.day - firstDay) + 1);
    for (std::size_t i = 0; i < summary.days.size(); ++i)
        summary.days[i].day = firstDay + static_cast<std::int32_t>(i);
    // The division rounds down, so one second short of a full week gives 1 week and exactly one
    // week gives 2. The record loop divides the same way, which keeps its index below this count.
    const auto weekCount =
        static_cast<std::size_t>((toSerialSeconds(now) - quitSeconds) / secondsPerWeek + 1);
    summary.weeks.resize(weekCount);
    for (std::size_t i = 0; i < weekCount; ++i)
        summary.weeks[i].week = static_cast<int>(i) + 1;

    for (const CravingRecord &record : records) {
        // A craving at the quit moment itself is the slip that began this attempt.
        if (record.moment <= *quitMoment || record.moment > now)
            continue;
        ++summary.cravings;
        DayCravings &day = summary.days[static_cast<std::size_t>(record.moment.day - firstDay)];
        ++day.cravings;
        if (record.slip) {
            ++summary.slips;
            ++day.slips;
        }
        ++summary.triggerCounts[triggerIndex(record.trigger)];
        WeekCravings &week = summary.weeks[static_cast<std::size_t>(
            (toSerialSeconds(record.moment) - quitSeconds) / secondsPerWeek)];
        ++week.cravings;
        week.intensityTotal += record.intensity;
    }
    return summary;
}

// Appends empty days and weeks without touching the counts or `asOf`; refreshSummaries moves
// `asOf` on itself, after it has used the old value.
bool growSummary(CravingSummary &summary, DateTime now) {
    // Entries are only ever appended, so a `now` on an earlier day than the last one listed cannot
    // be met. Both refusals come before the first change, so false means that nothing was altered.
    if (!summary.begun || summary.days.empty() || now.day < summary.days.back().day)
        return false;
    const std::int64_t quitSeconds = toSerialSeconds(summary.quitMoment);
    const std::int64_t nowSeconds = toSerialSeconds(now);
    if (nowSeconds < quitSeconds)
        return false;
    while (summary.days.back().day < now.day)
        summary.days.push_back({summary.days.back().day + 1, 0, 0});
    const auto weekCount =
        static_cast<std::size_t>((nowSeconds - quitSeconds) / secondsPerWeek + 1);
    while (summary.weeks.size() < weekCount)
        summary.weeks.push_back({static_cast<int>(summary.weeks.size()) + 1, 0, 0});
    return true;
}

// Growing comes first because the indexes below rely on a day and a week existing for moments up
// to `now`.
bool addCraving(CravingSummary &summary, const CravingRecord &record, DateTime now) {
    if (!growSummary(summary, now))
        return false;
    const std::int64_t quitSeconds = toSerialSeconds(summary.quitMoment);
    // Outside the attempt or still ahead: the craving adds nothing, yet the result is true, since
    // summarizeCravings would leave it out too.
    if (record.moment <= summary.quitMoment || record.moment > now)
        return true;
    ++summary.cravings;
    DayCravings &day =
        summary.days[static_cast<std::size_t>(record.moment.day - summary.quitMoment.day)];
    ++day.cravings;
    if (record.slip) {
        ++summary.slips;
        ++day.slips;
    }
    ++summary.triggerCounts[triggerIndex(record.trigger)];
    WeekCravings &week = summary.weeks[static_cast<std::size_t>(
        (toSerialSeconds(record.moment) - quitSeconds) / secondsPerWeek)];
    ++week.cravings;
    week.intensityTotal += record.intensity;
    return true;
}

AttemptSummary summarizeAttempts(const std::vector<QuitAttempt> &ended,
                                 std::optional<DateTime> quitMoment, DateTime now) {
    AttemptSummary summary;
    const auto consider = [&summary](DateTime quit, DateTime end, bool current) {
        const std::int64_t seconds = toSerialSeconds(end) - toSerialSeconds(quit);
        ++summary.attempts;
        summary.totalSeconds += seconds;
        // The first attempt is taken whatever its length, so the longest moments are set even when
        // it lasted 0 seconds. The strict comparison lets the earlier of two equal attempts stand,
        // and the current one, considered last, has to be longer to win.
        if (summary.attempts == 1 || seconds > summary.longestSeconds) {
            summary.longestSeconds = seconds;
            summary.longestQuit = quit;
            summary.longestEnd = end;
            summary.longestIsCurrent = current;
        }
    };
    for (const QuitAttempt &attempt : ended)
        consider(attempt.quitMoment, attempt.endMoment, false);
    if (quitMoment && *quitMoment <= now)
        consider(*quitMoment, now, true);
    return summary;
}

// Half a percent goes up: 1 of 8 is (200 + 8) / 16 = 13, from 12.5. Shares rounded one by one like
// this need not add up to 100; wholePercents is for that.
std::string shareText(int count, int total) {
    if (total <= 0)
        return "0 %";
    // Whole percent, halves rounded up, in integers so that no locale can change the digits.
    const std::int64_t percent = (std::int64_t{200} * count + total) / (std::int64_t{2} * total);
    return std::to_string(percent) + " %";
}

std::vector<int> wholePercents(const std::vector<int> &counts) {
    std::int64_t total = 0;
    for (const int count : counts)
        total += std::max(count, 0);
    std::vector<int> percents(counts.size(), 0);
    if (total == 0)
        return percents;
    // What the rounding down cut off, in units of 1/total. Counts 1, 1, 1 give 33 each with
    // remainder 1 and `given` 99, so the first one gets the missing point: 34, 33, 33.
    std::vector<std::int64_t> remainders(counts.size(), 0);
    std::int64_t given = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::int64_t scaled = std::int64_t{100} * std::max(counts[i], 0);
        percents[i] = static_cast<int>(scaled / total);
        remainders[i] = scaled % total;
        given += percents[i];
    }
    std::vector<std::size_t> order(counts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions, not values, so the points go back to the right counts. The stable sort is
    // what puts the earlier count first among equal remainders.
    std::stable_sort(order.begin(), order.end(), [&remainders](std::size_t a, std::size_t b) {
        return remainders[a] > remainders[b];
    });
    // Fewer points are left over than there are counts with a remainder.
    for (std::size_t i = 0; given < 100 && i < order.size(); ++i, ++given)
        ++percents[order[i]];
    return percents;
}

// Rounds in integers: a total of 11 over 4 cravings is (220 + 4) / 8 = 28 tenths, shown as "2.8".
std::string meanIntensityText(const WeekCravings &week) {
    if (week.cravings == 0)
        return "-";
    // Tenths, halves rounded up.
    const std::int64_t tenths = (std::int64_t{20} * week.intensityTotal + week.cravings) /
                                (std::int64_t{2} * week.cravings);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string thisWeekAgainstFirstText(const CravingSummary &summary) {
    const WeekCravings *first = summary.firstWeek();
    const WeekCravings *current = summary.thisWeek();
    if (first == nullptr || current == nullptr)
        return utf8::translate("cravings",
                               "Cravings this week against the first week: the attempt has not "
                               "begun.");
    // Both pointers go into the same vector, so they are equal exactly when it holds one week;
    // that week is not compared with itself.
    if (first == current)
        return withArgs(utf8::translate("cravings", "Cravings this week against the first week: "
                                                    "%1, this is the first week."),
                        {std::to_string(first->cravings)});
    return withArgs(
        utf8::translate("cravings", "Cravings this week against the first week: %1 against %2."),
        {std::to_string(current->cravings), std::to_string(first->cravings)});
}

std::string longestAttemptText(const AttemptSummary &summary) {
    if (summary.attempts == 0)
        return utf8::translate("cravings", "Longest attempt: none yet.");
    const std::string span = summary.longestSeconds > 0
                                 ? spanText(summary.longestQuit, summary.longestEnd)
                                 : utf8::translate("cravings", "under a minute");
    if (summary.longestIsCurrent)
        return withArgs(
            utf8::translate("cravings", "Longest attempt: %1 (%2 to now, the current one)."),
            {span, shownValue(summary.longestQuit, "mm/dd/yyyy")});
    return withArgs(utf8::translate("cravings", "Longest attempt: %1 (%2 to %3)."),
                    {span, shownValue(summary.longestQuit, "mm/dd/yyyy"),
                     shownValue(summary.longestEnd, "mm/dd/yyyy")});
}

// Turns a bare number of seconds into a start and an end, so that spanText can word it. Ended
// attempts of 10 and 5 days read as the 15 days before `now`, whatever gaps lay between them.
std::string totalSmokeFreeText(const AttemptSummary &summary, DateTime now) {
    if (summary.totalSeconds <= 0)
        return utf8::translate("cravings", "Total smoke-free time over all attempts: none yet.");
    // Laid back from now, as the group's combined time is.
    const DateTime start = offsetBySeconds(now, -static_cast<double>(summary.totalSeconds));
    return withArgs(utf8::translate("cravings", "Total smoke-free time over all attempts: %1."),
                    {spanText(start, now)});
}

} // namespace larkwell
