// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cravings/CravingFiles.h"
#include "core/cravings/CravingRecord.h"
#include "core/cravings/CravingSummary.h"
#include "core/foundation/Translate.h"
#include "core/state/AppState.h"

#include <optional>
#include <string>
#include <vector>

namespace larkwell {

// Everything the cravings window shows for one row, read from its two files at once; the
// window and the command-line tool only lay it out.
struct CravingsModel {
    int row = 0;
    // Why the files could not be read ("" when they could); the lists are empty then.
    std::string problem;
    // In the order of their moments, oldest first; of two at the same second, the one added
    // earlier first. The list shows them newest first (newest()).
    std::vector<CravingRecord> oldestFirst;
    std::vector<QuitAttempt> endedAttempts; // oldest first
    int badCravingLines = 0;
    int badAttemptLines = 0;
    // The row's current quit moment; nothing when its texts cannot be read.
    std::optional<DateTime> quitMoment;
    CravingSummary summary;
    AttemptSummary attempts;
    // The cravings file as it was read (or last added to), so that a craving logged next is
    // added in place without reading the file again.
    SeenFile cravingsFile;

    // The `n`-th craving from the newest (0: the newest).
    [[nodiscard]] const CravingRecord &newest(std::size_t n) const {
        return oldestFirst[oldestFirst.size() - 1 - n];
    }
};

// What the link says when the selected row has no person.
inline constexpr const char *selectPersonText =
    QT_TRANSLATE_NOOP("cravings", "Please select a person above.");

CravingsModel buildCravingsModel(const AppState &state, int row, DateTime now);

// The summaries of `model` again at `now`, from the records it holds: what a window does each
// second, so that its figures move on without reading the files again. Only what changed since
// the summary's own moment is counted (the days and weeks that began since, the cravings whose
// moment has come); a clock that went back counts everything again.
void refreshSummaries(CravingsModel &model, DateTime now);

// Whether `record` is the slip that started a new attempt: its moment ended an attempt, or is
// the quit moment of one (a quit still ahead that a slip brought forward has no ended attempt).
[[nodiscard]] bool startedNewAttempt(const CravingsModel &model, const CravingRecord &record);

// A craving just stored that keeps the quit date, added to the model without reading the files
// again: at the top of the list, and into the summaries as of `now`. False, with the model left
// alone, when it cannot be added so (it is older than the newest listed, or the files could not
// be read when the model was built): build the model again then.
bool addLoggedCraving(CravingsModel &model, const CravingRecord &record, DateTime now);

// What the model says about lines that could not be read, one text per file that had any
// (empty when none): "2 lines of bvcravings0.txt could not be read and were left out."
std::vector<std::string> badLineTexts(const CravingsModel &model);

// The summaries as the window shows them, one line each (UTF-8): the cravings of the attempt,
// their mean per day, the share of each trigger, the mean intensity per week, this week against
// the first, the longest attempt and the total smoke-free time. `spoken`: the mean intensity per
// week as sentences, for a screen reader.
std::vector<std::string> summaryLines(const CravingsModel &model, DateTime now,
                                      bool spoken = false);

// The figures of the current attempt up to now, as closeAttempt computes them; nothing when it
// has not begun or cannot be calculated.
std::optional<QuitAttempt> currentAttempt(const AppState &state, int row, DateTime now);

// "mm/dd/yyyy hh:mm:ss"
std::string momentText(DateTime moment);

} // namespace larkwell
