// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/PersonMilestones.h"

#include "core/foundation/Blanks.h"
#include "core/state/AppState.h"

#include <cstddef>

namespace larkwell {

std::string progressMilestoneLabel(std::string_view scheduleLabel) {
    std::string out;
    out.reserve(scheduleLabel.size() + 8);
    std::size_t i = 0;
    while (i < scheduleLabel.size()) {
        const char c = scheduleLabel[i];
        if (c < '0' || c > '9') {
            // "cigs" as a whole word only.
            if (scheduleLabel.substr(i, 4) == "cigs" &&
                (i == 0 || scheduleLabel[i - 1] == ' ' || scheduleLabel[i - 1] == '(') &&
                (i + 4 == scheduleLabel.size() || scheduleLabel[i + 4] == ' ' ||
                 scheduleLabel[i + 4] == ')')) {
                out += "cigarettes";
                i += 4;
                continue;
            }
            out += c;
            ++i;
            continue;
        }
        // A run of digits: the labels hold whole counts only, grouped by three from the right.
        std::size_t end = i;
        while (end < scheduleLabel.size() && scheduleLabel[end] >= '0' && scheduleLabel[end] <= '9')
            ++end;
        const std::string_view digits = scheduleLabel.substr(i, end - i);
        const bool decimals = i > 0 && scheduleLabel[i - 1] == '.';
        for (std::size_t d = 0; d < digits.size(); ++d) {
            if (!decimals && d > 0 && (digits.size() - d) % 3 == 0)
                out += ',';
            out += digits[d];
        }
        i = end;
    }
    return out;
}

std::vector<ScheduledMilestone> personMilestones(const PersonRow &row, DateTime now) {
    // The schedule reads the selected person and the selected row: this person as the only one.
    AppState state;
    state.table[0] = row;
    selectRow(state, 0);
    MilestoneSchedule schedule;
    schedule.build(state, row.minutesPerCigarette, now);

    std::vector<ScheduledMilestone> milestones;
    for (const MilestoneSchedule::Milestone &milestone : schedule.milestones())
        milestones.push_back({milestone.when, progressMilestoneLabel(trimBlanks(milestone.label)),
                              milestone.unit, milestone.count});
    return milestones;
}

} // namespace larkwell
