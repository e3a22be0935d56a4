#include "progress/PersonMilestones.h"

#include "foundation/CalcError.h"
#include "foundation/DateServices.h"
#include "stats/QuitFigures.h"

#include <string>

namespace larkwell {

// Stand-in until the milestones window's schedule is here: the hours and days only.
std::vector<ScheduledMilestone> personMilestones(const PersonRow &row, DateTime /*now*/) {
    std::vector<ScheduledMilestone> milestones;
    try {
        const DateTime quit = quitMomentOf(row.quitDate, row.quitTime);
        for (int n = 1; n <= 23; ++n)
            milestones.push_back({dateAdd(DateUnit::Hour, n, quit),
                                  std::to_string(n) + (n > 1 ? " hours" : " hour")});
        for (int n = 1; n <= 30; ++n)
            milestones.push_back(
                {dateAdd(DateUnit::Day, n, quit), std::to_string(n) + (n > 1 ? " days" : " day")});
    } catch (const CalcError &) {
    }
    return milestones;
}

} // namespace larkwell
