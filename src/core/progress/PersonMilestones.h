// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/PersonTable.h"
#include "core/foundation/DateTime.h"
#include "core/milestones/MilestoneSchedule.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

struct ScheduledMilestone {
    DateTime when;
    std::string label; // as the milestones window words it, without blanks at its ends
    MilestoneUnit unit = MilestoneUnit::Second;
    std::int64_t count = 0; // how many of `unit` it is

    friend bool operator==(const ScheduledMilestone &, const ScheduledMilestone &) = default;
};

// A milestone's words for the progress features, whose axes and figures write counts with
// thousands separators: "15,000 cigarettes not smoked", "2 packs (40 cigarettes) not smoked",
// "$1,000 saved", where the milestones window's list says "15000 cigs not smoked".
[[nodiscard]] std::string progressMilestoneLabel(std::string_view scheduleLabel);

// A person's milestone schedule, as the milestones window builds it for that person with the
// stored minutes per cigarette, in chronological order, worded by progressMilestoneLabel. Empty
// when the quit moment cannot be read; milestones that cannot be computed are left out.
std::vector<ScheduledMilestone> personMilestones(const PersonRow &row, DateTime now);

} // namespace larkwell
