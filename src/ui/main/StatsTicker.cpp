/*
 * Recomputes the statistics on a tick unless the clock's time and the compared texts equal those
 * the last computing tick left, and that tick had itself reproduced the one before. After a change
 * it takes two equal computing ticks within one second before the third is skipped.
 */
#include "main/StatsTicker.h"

namespace larkwell::ui {

bool StatsTicker::matches(const AppState &state) const {
    if (state.selectedRow != last_.selectedRow || state.decimalMode != last_.decimalMode ||
        state.nowText != last_.nowText || state.caption != last_.caption ||
        state.groupCigarettesText != last_.groupCigarettesText ||
        state.groupMoneyText != last_.groupMoneyText ||
        state.groupTimeText != last_.groupTimeText ||
        state.timeLifeSavedText != last_.timeLifeSavedText ||
        state.selectedPerson != last_.selectedPerson || state.grid != last_.grid) {
        return false;
    }
    return state.table == last_.table;
}

void StatsTicker::remember(const AppState &state) {
    last_ = state;
}

TickOutcome StatsTicker::tick(AppState &state, const Clock &clock) {
    const DateTime now = clock.now();
    skipped_ = settled_ && lastNow_ == now && matches(state);
    if (skipped_) {
        // A skip reports Computed as well, the outcome of the tick it stands for.
        return TickOutcome::Computed;
    }
    const TickOutcome outcome = refreshStatistics(state, clock);
    if (outcome != TickOutcome::Computed) {
        // Only complete ticks are repeated from memory; the others are cheap or must run.
        lastNow_.reset();
        settled_ = false;
        return outcome;
    }
    // lastNow_ still holds the previous tick's time here, so it is updated only after this
    // comparison.
    settled_ = lastNow_ == now && matches(state);
    if (!settled_) {
        remember(state);
    }
    lastNow_ = now;
    return outcome;
}

} // namespace larkwell::ui
