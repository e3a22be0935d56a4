#pragma once

#include "foundation/Clock.h"
#include "foundation/DateTime.h"
#include "state/AppState.h"
#include "stats/Statistics.h"

#include <optional>
#include <string>

namespace larkwell::ui {

// Runs the statistics tick for the main window's 1 ms timer. Every figure is built from whole
// seconds, so within one second a tick over unchanged texts gives exactly what the previous tick
// gave: such a tick is skipped. Any change to the shared state, by any window, or a new second
// makes the next tick compute again, so edits still show on the very next tick.
class StatsTicker {
  public:
    // What refreshStatistics(state, clock) returns, with the same effect on the state.
    TickOutcome tick(AppState &state, const Clock &clock);
    // Whether the last tick found nothing to do.
    [[nodiscard]] bool lastTickSkipped() const noexcept { return skipped_; }

  private:
    [[nodiscard]] bool matches(const AppState &state) const;
    void remember(const AppState &state);

    // The state as the last computing tick left it; matches() compares what a tick reads or
    // writes.
    AppState last_;
    std::optional<DateTime> lastNow_; // the second of the last tick that computed
    // The last tick reproduced the one before it. Needed because the group time looks at the
    // grid as the previous tick left it, so the tick after a change can differ once more.
    bool settled_ = false;
    bool skipped_ = false;
};

} // namespace larkwell::ui
