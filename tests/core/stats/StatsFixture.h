// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"

#include <string>

namespace larkwell::testing {

// Builds the input of the statistics tests: moments parsed from text, and an AppState filled from
// short descriptions of people. The fields of a PersonSpec go as plain text into the table rows,
// so a test can also pass malformed values.
inline DateTime at(const std::string &text) {
    return parseDateTime(text);
}

// Tests initialise this by position, so the field order matters and trailing fields may be left
// out.
struct PersonSpec {
    std::string name;
    std::string quitDate;
    std::string quitTime;
    std::string cigarettesPerDay = "20";
    std::string costPerPack = "2.15";
    std::string currencySymbol = "$";
    std::string minutesPerCigarette = "10";
};

// An AppState whose first rows hold the given people, with row `selected` selected.
inline AppState stateWith(std::initializer_list<PersonSpec> people, int selected = 0) {
    AppState state;
    int r = 0;
    for (const PersonSpec &person : people) {
        PersonRow &row = state.table[r++];
        row.name = person.name;
        row.quitDate = person.quitDate;
        row.quitTime = person.quitTime;
        row.cigarettesPerDay = person.cigarettesPerDay;
        row.costPerPack = person.costPerPack;
        row.currencySymbol = person.currencySymbol;
        row.minutesPerCigarette = person.minutesPerCigarette;
    }
    // Must follow the loop, since the selection takes its values from the filled row.
    selectRow(state, selected);
    return state;
}

} // namespace larkwell::testing
