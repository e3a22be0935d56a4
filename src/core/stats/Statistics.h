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

// The group time text while anybody's quit still lies ahead.
inline constexpr const char *noGroupTimeText = QT_TRANSLATE_NOOP(
    "stats", " No group time totals until everyone in the group has quit smoking.");
inline constexpr const char *mixedCurrencyText = QT_TRANSLATE_NOOP("stats", "mixed currency");

} // namespace larkwell
