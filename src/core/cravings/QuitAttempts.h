// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cravings/CravingFiles.h"
#include "core/cravings/CravingRecord.h"
#include "core/data/PersonTable.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Translate.h"
#include "core/state/AppState.h"

#include <string>

namespace larkwell {

// The attempt of `row` as it stands at `now`, closed there: its span and figures computed as the
// statistics tick computes the row's. Throws CalcError when the row's texts cannot be read, as
// the tick would fail. With the row's price history its money sums each period at its cost.
QuitAttempt closeAttempt(const PersonRow &person, int row, DateTime now,
                         const PriceHistory *prices = nullptr);

// An attempt's figures as the main window writes a row's: "2 Weeks 3 Days 4 Hours", "412",
// "$103.00" (UTF-8).
struct AttemptTexts {
    std::string time;
    std::string cigarettes;
    std::string money;
};
AttemptTexts attemptTexts(const QuitAttempt &attempt);
// The span alone, as attemptTexts gives it: for an attempt whose figures cannot be calculated.
std::string attemptSpanText(DateTime quit, DateTime end);

// What a person answers when they log a slip.
enum class SlipAnswer {
    KeepQuitDate,    // the default: the slip is logged and nothing else changes
    StartNewAttempt, // the attempt ends now and a new one begins
};

inline constexpr const char *slipQuestionText =
    QT_TRANSLATE_NOOP("cravings", "You smoked. What would you like to do with your quit date?");
inline constexpr const char *keepQuitDateText =
    QT_TRANSLATE_NOOP("cravings", "Keep my quit date: one slip does not undo my progress.");
inline constexpr const char *startNewAttemptText =
    QT_TRANSLATE_NOOP("cravings", "Start a new attempt now.");

// A slip that would start a new attempt at or before the start of the current one.
class SlipRefused : public CalcError {
  public:
    explicit SlipRefused(const std::string &what) : CalcError(what) {}
};

// Logs a craving of the person in `record.row`. A slip answered StartNewAttempt also ends the
// row's attempt at the record's moment (written to its attempts file with its figures) and gives
// the row that moment as its new quit date and time, written with the currency file as the entry
// window's Accept writes them; the table and the selected person then follow. A new attempt must
// begin after the current one: a slip at or before the current quit moment (a quit still ahead
// included) is refused with SlipRefused. Any other answer, or a craving that is no slip, only adds
// the record.
//
// All or nothing: the files of a new attempt change in one folder transaction. Throws CalcError
// with a message for the user when anything fails, and the files and the state are then as they
// were (or, when even the undo failed, the message says that the next start puts them right).
// `seen`: what the caller last saw of the row's cravings file, as appendCraving takes it.
void logCraving(AppState &state, const CravingRecord &record,
                SlipAnswer answer = SlipAnswer::KeepQuitDate, SeenFile *seen = nullptr);

} // namespace larkwell
