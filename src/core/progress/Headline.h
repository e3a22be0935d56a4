// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/PersonMilestones.h"
#include "core/state/AppState.h"

#include <optional>
#include <string>

namespace larkwell {

// The large figures above the progress charts: for the selected person, the main window's own
// texts (time not smoked, money saved, cigarettes not smoked, time / life saved) and the next
// milestone with the time left to it.
struct HeadlineTexts {
    bool usable = false;    // false: the person's figures cannot be calculated; all texts empty
    bool quitAhead = false; // the quit moment still lies ahead: the figures count down to it
    std::string timeNotSmoked;
    std::string moneySaved;
    std::string cigarettesNotSmoked;
    std::string lifeRegained;        // empty for a quit still ahead
    std::string nextMilestone;       // its label, "1 Week"; empty when none lies ahead
    std::string nextMilestoneWhen;   // "12/27/2026 08:30:00"
    std::string timeToNextMilestone; // "6 Days 23 Hours 59 Minutes 58 Seconds"

    friend bool operator==(const HeadlineTexts &, const HeadlineTexts &) = default;
};

// Works the texts out the way the main window's tick does, for the selected person alone, so
// the two windows always read the same. Keeps its own copy of the person: follow() takes it up
// again after the data changed.
class Headline {
  public:
    void follow(const AppState &state);
    // The texts at `now`, with `next` the next milestone of the schedule (the progress model's).
    [[nodiscard]] const HeadlineTexts &at(DateTime now,
                                          const std::optional<ScheduledMilestone> &next);

  private:
    AppState person_; // the selected person as the only row, with the display options
    HeadlineTexts texts_;
};

} // namespace larkwell
