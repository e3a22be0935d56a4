#include "core/progress/PersonMilestones.h"

#include "core/foundation/Blanks.h"
#include "core/milestones/MilestoneSchedule.h"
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

    // An entry is the year-first date-time (19 characters), two blanks and the label.
    constexpr std::size_t labelStart = 21;
    const std::vector<std::string_view> entries = schedule.milestoneEntries();
    const std::vector<DateTime> moments = schedule.entryMoments();
    std::vector<ScheduledMilestone> milestones;
    milestones.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view label =
            entries[i].size() > labelStart ? entries[i].substr(labelStart) : std::string_view();
        milestones.push_back({moments[i], std::string(trimBlanks(label))});
    }
    return milestones;
}

} // namespace larkwell
