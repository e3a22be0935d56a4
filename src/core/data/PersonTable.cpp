// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/PersonTable.h"

namespace larkwell {

// A name shorter than the limit, even an empty one, comes back whole, since substr clamps the
// count.
std::string cutSelectedName(const std::string &name) {
    return name.substr(0, selectedNameLength);
}

SelectedPerson selectedPersonOf(const PersonRow &row) {
    // Values go in by position and all are strings, so a swapped order would still compile.
    return SelectedPerson{cutSelectedName(row.name), row.quitDate, row.quitTime,
                          row.cigarettesPerDay, row.costPerPack};
}

} // namespace larkwell
