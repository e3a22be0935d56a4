// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/state/AppState.h"

#include <string>

namespace larkwell {

// Rebuilds state.timeLifeSavedText for the selected person: the lifetime regained through the
// cigarettes not smoked, in short unit words ("3 Hrs 20 Mins "). Leaves the text alone when no
// name is selected; empty for a quit moment still ahead. Throws CalcError when the row's texts
// cannot be read; the text then keeps its previous value.
void buildTimeLifeSavedText(AppState &state, const Clock &clock);

// Stores a new minutes-per-cigarette value for the selected row (val() of the text, written as
// plain number text) and rewrites bvls.dat. Throws CalcError when the file cannot be written;
// the row keeps the new value in memory.
void saveMinutesPerCigarette(AppState &state, const std::string &text);

} // namespace larkwell
