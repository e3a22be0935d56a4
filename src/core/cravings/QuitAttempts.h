// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cravings/CravingRecord.h"
#include "core/data/PersonTable.h"
#include "core/state/AppState.h"

#include <string>

namespace larkwell {

// The attempt of `row` as it stands at `now`, closed there: its span and figures computed as the
// statistics tick computes the row's. Throws CalcError when the row's texts cannot be read, as
// the tick would fail.
QuitAttempt closeAttempt(const PersonRow &person, int row, DateTime now);

// An attempt's figures as the main window writes a row's: "2 Weeks 3 Days 4 Hours", "412",
// "$103.00" (UTF-8).
struct AttemptTexts {
    std::string time;
    std::string cigarettes;
    std::string money;
};
AttemptTexts attemptTexts(const QuitAttempt &attempt);

// What a person answers when they log a slip.
enum class SlipAnswer {
    KeepQuitDate,    // the default: the slip is logged and nothing else changes
    StartNewAttempt, // the attempt ends now and a new one begins
};

inline constexpr const char *slipQuestionText =
    "You smoked. What would you like to do with your quit date?";
inline constexpr const char *keepQuitDateText =
    "Keep my quit date: one slip does not undo my progress.";
inline constexpr const char *startNewAttemptText = "Start a new attempt now.";

// Logs a craving of the person in `record.row`. A slip answered StartNewAttempt also ends the
// row's attempt at the record's moment (written to its attempts file with its figures; a quit
// still ahead has no attempt to end) and gives the row that moment as its new quit date and
// time, written with the currency file as the entry window's Accept writes them; the table and
// the selected person then follow. Any other answer, or a craving that is no slip, only adds
// the record.
//
// All or nothing: throws CalcError with a message for the user when anything fails, and the
// files and the state are then as they were. The one exception is a currency file that could
// not be replaced after the people file was: the people file then holds the new quit date, the
// currency file its unchanged symbols, so the new attempt has begun and no error is raised.
void logCraving(AppState &state, const CravingRecord &record,
                SlipAnswer answer = SlipAnswer::KeepQuitDate);

} // namespace larkwell
