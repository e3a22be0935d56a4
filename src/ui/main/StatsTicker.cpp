#include "main/StatsTicker.h"

namespace larkwell::ui {

namespace {

bool sameRow(const PersonRow &a, const PersonRow &b) {
    return a.quitDate == b.quitDate && a.quitTime == b.quitTime &&
           a.cigarettesPerDay == b.cigarettesPerDay && a.costPerPack == b.costPerPack &&
           a.name == b.name && a.currencySymbol == b.currencySymbol &&
           a.smokingStartDateTime == b.smokingStartDateTime &&
           a.minutesPerCigarette == b.minutesPerCigarette &&
           a.timeNotSmokedText == b.timeNotSmokedText &&
           a.cigarettesNotSmokedText == b.cigarettesNotSmokedText &&
           a.moneySavedText == b.moneySavedText;
}

bool samePerson(const SelectedPerson &a, const SelectedPerson &b) {
    return a.name == b.name && a.quitDate == b.quitDate && a.quitTime == b.quitTime &&
           a.cigarettesPerDay == b.cigarettesPerDay && a.costPerPack == b.costPerPack;
}

bool sameGrid(const StatsGrid &a, const StatsGrid &b) {
    return a.cells == b.cells && a.totalCigarettes == b.totalCigarettes &&
           a.totalMoney == b.totalMoney && a.totalTime == b.totalTime;
}

} // namespace

bool StatsTicker::matches(const AppState &state) const {
    if (state.selectedRow != last_.selectedRow || state.decimalMode != last_.decimalMode ||
        state.nowText != last_.nowText || state.caption != last_.caption ||
        state.groupCigarettesText != last_.groupCigarettesText ||
        state.groupMoneyText != last_.groupMoneyText ||
        state.groupTimeText != last_.groupTimeText ||
        state.timeLifeSavedText != last_.timeLifeSavedText ||
        !samePerson(state.selectedPerson, last_.selectedPerson) ||
        !sameGrid(state.grid, last_.grid)) {
        return false;
    }
    for (int r = 0; r < personCount; ++r) {
        if (!sameRow(state.table[r], last_.table[r])) {
            return false;
        }
    }
    return true;
}

void StatsTicker::remember(const AppState &state) {
    last_.table = state.table;
    last_.selectedRow = state.selectedRow;
    last_.selectedPerson = state.selectedPerson;
    last_.decimalMode = state.decimalMode;
    last_.grid = state.grid;
    last_.groupCigarettesText = state.groupCigarettesText;
    last_.groupMoneyText = state.groupMoneyText;
    last_.groupTimeText = state.groupTimeText;
    last_.timeLifeSavedText = state.timeLifeSavedText;
    last_.nowText = state.nowText;
    last_.caption = state.caption;
}

TickOutcome StatsTicker::tick(AppState &state, const Clock &clock) {
    const DateTime now = clock.now();
    skipped_ = settled_ && lastNow_ == now && matches(state);
    if (skipped_) {
        return TickOutcome::Computed;
    }
    const TickOutcome outcome = refreshStatistics(state, clock);
    if (outcome != TickOutcome::Computed) {
        // Only complete ticks are repeated from memory; the others are cheap or must run.
        lastNow_.reset();
        settled_ = false;
        return outcome;
    }
    settled_ = lastNow_ == now && matches(state);
    if (!settled_) {
        remember(state);
    }
    lastNow_ = now;
    return outcome;
}

} // namespace larkwell::ui
