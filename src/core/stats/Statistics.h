// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/Translate.h"
#include "core/state/AppState.h"

namespace larkwell {

enum class TickOutcome {
    Computed,       // every text is up to date
    NoUsablePerson, // the selected person has no quit date: the caller opens the entry window
    Failed,         // a text could not be read: the caller shows "Unable to calculate"
};

// One tick of the main window's timer: recomputes every row's figures, the group totals, the
// caption, nowText and the time / life saved text from the stored texts and the clock, and
// fills the grid. Nothing is cached between ticks, so an edit anywhere shows on the next one.
// On failure whatever was already updated stays.
TickOutcome refreshStatistics(AppState &state, const Clock &clock);

// The money figures as a window shows them, in the window's style (DisplayStyle): the row's
// moneySavedText with its symbol, and the group's with the first named person's symbol. The
// texts in the state keep the stored form, which the totals and the tool read.
[[nodiscard]] std::string shownMoneyOf(const PersonRow &row);
[[nodiscard]] std::string shownGroupMoney(const AppState &state);

// The group time text while anybody's quit still lies ahead.
inline constexpr const char *noGroupTimeText = QT_TRANSLATE_NOOP(
    "stats", " No group time totals until everyone in the group has quit smoking.");
inline constexpr const char *mixedCurrencyText = QT_TRANSLATE_NOOP("stats", "mixed currency");

} // namespace larkwell
