// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/PersonMilestones.h"

#include "core/foundation/Blanks.h"
#include "core/state/AppState.h"

#include <cstddef>

namespace larkwell {

std::vector<ScheduledMilestone> personMilestones(const PersonRow &row, DateTime now) {
    // The schedule reads the selected person and the selected row: this person as the only one.
    AppState state;
    state.table[0] = row;
    selectRow(state, 0);
    MilestoneSchedule schedule;
    schedule.build(state, row.minutesPerCigarette, now);

    std::vector<ScheduledMilestone> milestones;
    for (const MilestoneSchedule::Milestone &milestone : schedule.milestones())
        milestones.push_back({milestone.when, std::string(trimBlanks(milestone.label)),
                              milestone.unit, milestone.count});
    return milestones;
}

} // namespace larkwell
