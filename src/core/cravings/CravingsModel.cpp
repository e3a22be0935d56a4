// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/CravingsModel.h"

#include "core/cravings/CravingFiles.h"
#include "core/cravings/QuitAttempts.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Translate.h"
#include "core/stats/QuitFigures.h"

#include <algorithm>
#include <numeric>

namespace larkwell {
namespace {

// Weeks always shown in the line of mean intensities besides those that had cravings: the
// latest ones, which tell how the attempt goes now. An attempt this short shows every week.
constexpr std::size_t recentWeeksShown = 4;
// With up to 8 weeks nothing is folded; from the ninth on, weeksLine may replace runs of weeks
// without cravings by their number.
constexpr std::size_t allWeeksUpTo = 8;

// One decimal, halves up, in integers: 3 over 4 is (60 + 4) / 8 = 8 tenths, "0.8". The denominator
// must be above zero; summaryLines passes the number of days, which is at least 1 once the attempt
// has begun.
std::string tenthsText(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t tenths = (20 * numerator + denominator) / (2 * denominator);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string countText(int count, const char *one, const char *many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Lists the triggers by falling count, equal counts in the order of triggerNames. The percents are
// worked out over all triggers together so that those shown add up to 100. A rare trigger can
// still read "0 %": counts of 1 and 299 give 0 and 100.
std::string triggersLine(const CravingSummary &summary) {
    const std::vector<int> counts(summary.triggerCounts.begin(), summary.triggerCounts.end());
    const std::vector<int> percents = wholePercents(counts);
    std::vector<std::size_t> order(triggerNames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&summary](std::size_t a, std::size_t b) {
        return summary.triggerCounts[a] > summary.triggerCounts[b];
    });
    std::string line = utf8::translate("cravings", "Triggers:");
    const char *separator = " ";
    for (const std::size_t i : order) {
        // The order is by falling count, so after the first zero the rest are zeros too.
        if (summary.triggerCounts[i] == 0)
            break;
        line += separator;
        // `data()` serves as a C string here because the labels are whole string literals, which
        // end in a null character.
        line += utf8::translate("cravings", triggerNames[i].label.data());
        line += " " + std::to_string(percents[i]) + " %";
        separator = ", ";
    }
    return line;
}

// `spoken`: as sentences a screen reader reads out, for "week 134 -" would be read as "week 134
// minus".
std::string weeksLine(const CravingSummary &summary, bool spoken) {
    std::string line = spoken ? utf8::translate("cravings", "Mean intensity per week.")
                              : utf8::translate("cravings", "Mean intensity per week:");
    const char *separator = " ";
    const std::size_t count = summary.weeks.size();
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const WeekCravings &week = summary.weeks[i];
        // The first week is what "this week against the first" compares with.
        const bool shown =
            count <= allWeeksUpTo || i == 0 || week.cravings > 0 || i + recentWeeksShown >= count;
        if (!shown) {
            ++hidden;
            continue;
        }
        // A hidden run is written just before the next shown week. None can be left over after the
        // loop, since the latest weeks are shown in any case. With 12 weeks and cravings in week 6
        // alone, the line has week 1, 4 weeks folded, week 6, 2 weeks folded, then weeks 9 to 12.
        if (hidden > 0) {
            line += spoken ? " " : separator;
            const std::string weeks = std::to_string(hidden);
            if (spoken)
                line += withArgs(hidden == 1
                                     ? utf8::translate("cravings", "%1 week without cravings.")
                                     : utf8::translate("cravings", "%1 weeks without cravings."),
                                 {weeks});
            else
                line += withArgs(hidden == 1
                                     ? utf8::translate("cravings", "(%1 week without cravings)")
                                     : utf8::translate("cravings", "(%1 weeks without cravings)"),
                                 {weeks});
            hidden = 0;
        }
        if (spoken) {
            line += ' ';
            line += withArgs(week.cravings == 0
                                 ? utf8::translate("cravings", "Week %1: no cravings.")
                                 : utf8::translate("cravings", "Week %1: mean intensity %2."),
                             {std::to_string(week.week), meanIntensityText(week)});
            continue;
        }
        line += separator;
        line += withArgs(utf8::translate("cravings", "week %1 %2"),
                         {std::to_string(week.week), meanIntensityText(week)});
        separator = ", ";
    }
    return line;
}

} // namespace

std::string momentText(DateTime moment) {
    return shownValue(moment, "mm/dd/yyyy hh:mm:ss");
}

// A quit moment still ahead is ruled out before closeAttempt, which does not check for it itself.
// Texts that cannot be read and figures that cannot be calculated both arrive as CalcError and
// give nothing.
std::optional<QuitAttempt> currentAttempt(const AppState &state, int row, DateTime now) {
    try {
        const PersonRow &person = state.table[row];
        if (quitMomentOf(person.quitDate, person.quitTime) > now)
            return std::nullopt;
        return closeAttempt(person, row, now);
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

// The quit date and the files are read under separate handlers, so an unreadable date still leaves
// the list of cravings, and unreadable files still leave the quit moment.
CravingsModel buildCravingsModel(const AppState &state, int row, DateTime now) {
    CravingsModel model;
    model.row = row;
    try {
        const PersonRow &person = state.table[row];
        model.quitMoment = quitMomentOf(person.quitDate, person.quitTime);
    } catch (const CalcError &) {
        model.quitMoment.reset();
    }
    try {
        // Both files are read into locals before the model takes anything, so a failure in the
        // second does not leave the first one's records or bad line count behind.
        CravingsFile cravings = readCravingsFile(row);
        AttemptsFile attempts = readAttemptsFile(row);
        model.oldestFirst = std::move(cravings.records);
        model.badCravingLines = cravings.badLines;
        model.cravingsFile = cravings.seen;
        model.endedAttempts = std::move(attempts.records);
        model.badAttemptLines = attempts.badLines;
    } catch (const CalcError &error) {
        model.problem = error.what();
        model.oldestFirst.clear();
        model.endedAttempts.clear();
    }
    // A diary is written in order, so the sort is mostly a check; a stable one keeps two of the
    // same second in the order they were added.
    const auto older = [](const CravingRecord &a, const CravingRecord &b) {
        return a.moment < b.moment;
    };
    if (!std::is_sorted(model.oldestFirst.begin(), model.oldestFirst.end(), older))
        std::stable_sort(model.oldestFirst.begin(), model.oldestFirst.end(), older);
    // Needs the sorted list and the quit moment, so it comes last. The new model's summary has not
    // begun, which makes this a full count.
    refreshSummaries(model, now);
    return model;
}

// Relies on `oldestFirst` being sorted and on `summary.asOf` marking how far the cravings are
// counted. The attempts are summed anew each time, because the current one grows with `now`.
void refreshSummaries(CravingsModel &model, DateTime now) {
    CravingSummary &summary = model.summary;
    // The old summary can be carried on only for the same quit moment and a clock that has not
    // gone back. One that has not begun fails here too, so it is tried in full each time until the
    // quit moment comes. When `asOf` equals `now`, the cravings need no work.
    const bool sameAttempt = summary.begun && model.quitMoment &&
                             summary.quitMoment == *model.quitMoment && summary.asOf <= now;
    if (!sameAttempt) {
        summary = summarizeCravings(model.oldestFirst, model.quitMoment, now);
    } else if (summary.asOf < now) {
        // The days and weeks grow up to now; then the cravings whose moment came since the
        // summary's own (the last ones of the list, usually none) join it.
        if (!growSummary(summary, now)) {
            summary = summarizeCravings(model.oldestFirst, model.quitMoment, now);
            model.attempts = summarizeAttempts(model.endedAttempts, model.quitMoment, now);
            return;
        }
        // Walks back from the newest and stops at the first craving already counted. Those later
        // than `now` are passed over, not counted: with `asOf` 10:00:00 and `now` 10:00:01, a
        // craving at 10:00:05 waits for a later refresh.
        for (auto record = model.oldestFirst.rbegin();
             record != model.oldestFirst.rend() && record->moment > summary.asOf; ++record)
            if (record->moment <= now)
                addCraving(summary, *record, now);
        // Moved on only after the loop, which compares with the old value; set earlier, it would
        // hide the cravings that have just come due.
        summary.asOf = now;
    }
    model.attempts = summarizeAttempts(model.endedAttempts, model.quitMoment, now);
}

// Matches by moment alone, to the exact value, because logCraving uses the slip's moment both as
// the end of the old attempt and as the new quit moment. The ended attempts are searched as well,
// so an older slip is still recognised after later attempts have begun.
bool startedNewAttempt(const CravingsModel &model, const CravingRecord &record) {
    if (!record.slip)
        return false;
    if (model.quitMoment && *model.quitMoment == record.moment)
        return true;
    return std::any_of(model.endedAttempts.begin(), model.endedAttempts.end(),
                       [&record](const QuitAttempt &attempt) {
                           return attempt.endMoment == record.moment ||
                                  attempt.quitMoment == record.moment;
                       });
}

bool addLoggedCraving(CravingsModel &model, const CravingRecord &record, DateTime now) {
    // Appending keeps the list sorted only if the new craving is not older than the last. An equal
    // moment is accepted and goes after the one already there, as the stable sort in
    // buildCravingsModel would place it.
    if (!model.problem.empty() || record.row != model.row ||
        (!model.oldestFirst.empty() && record.moment < model.oldestFirst.back().moment))
        return false;
    // The summary first counts what came due up to now, then the new craving.
    refreshSummaries(model, now);
    // Must come after the refresh. Were the craving in the list before, the refresh could count it
    // and addCraving would count it a second time. Since `asOf` is now `now`, later refreshes pass
    // over it, unless its moment is still ahead; then addCraving leaves it out and a refresh
    // counts it when it comes due.
    model.oldestFirst.push_back(record);
    if (model.summary.begun) {
        // On a refusal the craving is taken off the list again, so that list and summary still
        // agree when the caller builds the model anew.
        if (!addCraving(model.summary, record, now)) {
            model.oldestFirst.pop_back();
            return false;
        }
    } else {
        // The attempt had not begun: it may have by now, and then every craving counts anew.
        model.summary = summarizeCravings(model.oldestFirst, model.quitMoment, now);
    }
    return true;
}

std::vector<std::string> badLineTexts(const CravingsModel &model) {
    std::vector<std::string> texts;
    // Adds nothing for a count of zero, so a model without bad lines gives an empty list. The
    // cravings file is named before the attempts file.
    const auto add = [&texts](int count, const std::string &fileName) {
        if (count > 0)
            texts.push_back(countText(count, "line", "lines") + " of " + fileName +
                            " could not be read and " + (count == 1 ? "was" : "were") +
                            " left out.");
    };
    add(model.badCravingLines, cravingsFileName(model.row));
    add(model.badAttemptLines, attemptsFileName(model.row));
    return texts;
}

// Words what the model holds and does not refresh it: call refreshSummaries with the same `now`
// first, or "today" and the current week lag behind. The two attempt lines at the end are given in
// all three cases, since ended attempts count even when the present quit date cannot be read or
// lies ahead.
std::vector<std::string> summaryLines(const CravingsModel &model, DateTime now, bool spoken) {
    const CravingSummary &summary = model.summary;
    std::vector<std::string> lines;
    if (!model.quitMoment) {
        lines.push_back(
            utf8::translate("cravings", "The quit date of this person cannot be read."));
    } else if (!summary.begun) {
        lines.push_back(withArgs(utf8::translate("cravings", "This attempt begins on %1."),
                                 {momentText(*model.quitMoment)}));
    } else {
        lines.push_back(withArgs(
            summary.slips == 1
                ? utf8::translate("cravings", "Cravings since the quit on %1: %2, %3 slip.")
                : utf8::translate("cravings", "Cravings since the quit on %1: %2, %3 slips."),
            {momentText(summary.quitMoment), std::to_string(summary.cravings),
             std::to_string(summary.slips)}));
        // The mean is over calendar days, with the quit day and today counted as whole days: 5
        // cravings over 8 days show as 0.6. The last entry of `days` is the day the summary has
        // grown to.
        lines.push_back(
            withArgs(utf8::translate("cravings", "Cravings per day: %1 on average, %2 today."),
                     {tenthsText(summary.cravings, static_cast<std::int64_t>(summary.days.size())),
                      std::to_string(summary.days.back().cravings)}));
        // Without cravings the line would be the bare word "Triggers:", so it is left out.
        if (summary.cravings > 0)
            lines.push_back(triggersLine(summary));
        lines.push_back(weeksLine(summary, spoken));
        lines.push_back(thisWeekAgainstFirstText(summary));
    }
    lines.push_back(longestAttemptText(model.attempts));
    lines.push_back(totalSmokeFreeText(model.attempts, now));
    return lines;
}

} // namespace larkwell
