// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"

#include <string>

namespace larkwell::testing {

inline DateTime at(const std::string &text) {
    return parseDateTime(text);
}

// One person in row 0 (selected), quit on `quit` ("mm/dd/yyyy hh:mm:ss").
struct Smoker {
    std::string name = "Ann";
    std::string quit = "04/05/1998 08:30:00";
    std::string cigarettesPerDay = "20";
    std::string costPerPack = "2.00";
    std::string currencySymbol = "$";
    std::string minutesPerCigarette = "10";
    std::string smokingStart = "03/17/1991 00:00:01";
};

// The state the main window hands over: the table, the selection and one statistics tick, so
// the grid and the row's time-not-smoked text are filled.
inline AppState stateOf(const Smoker &smoker, const Clock &clock) {
    AppState state;
    PersonRow &row = state.table[0];
    row.name = smoker.name;
    const auto blank = smoker.quit.find(' ');
    row.quitDate = smoker.quit.substr(0, blank);
    row.quitTime = blank == std::string::npos ? std::string() : smoker.quit.substr(blank + 1);
    row.cigarettesPerDay = smoker.cigarettesPerDay;
    row.costPerPack = smoker.costPerPack;
    row.currencySymbol = smoker.currencySymbol;
    row.minutesPerCigarette = smoker.minutesPerCigarette;
    row.smokingStartDateTime = smoker.smokingStart;
    selectRow(state, 0);
    refreshStatistics(state, clock);
    return state;
}

} // namespace larkwell::testing
