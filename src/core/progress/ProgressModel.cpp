#include "progress/ProgressModel.h"

#include "foundation/CalcError.h"
#include "foundation/DateText.h"

#include <algorithm>

namespace larkwell {

ProgressModel buildProgressModel(const AppState &state, DateTime now) {
    ProgressModel model;
    const PersonRow &row = state.table[state.selectedRow];
    model.caption = row.name + "'s Progress as of " + formatValue(now, "mm/dd/yyyy hh:mm:ss");

    if (!row.isFree()) {
        try {
            const QuitLine line(row);
            const std::vector<ScheduledMilestone> schedule = personMilestones(row, now);
            const auto next = std::find_if(
                schedule.begin(), schedule.end(),
                [now](const ScheduledMilestone &milestone) { return milestone.when > now; });
            if (next != schedule.end())
                model.nextMilestone = *next;
            model.person =
                buildPersonSeries(row, now, model.nextMilestone ? model.nextMilestone->when : now);
            const DateTime first = std::min(line.quitMoment(), now);
            const DateTime last = std::max(now, model.nextMilestone ? next->when : now);
            for (const ScheduledMilestone &milestone : schedule) {
                if (milestone.when >= first && milestone.when <= last)
                    model.markers.push_back({milestone, line.at(milestone.when)});
            }
            model.timeline = buildHealthTimeline(line.quitMoment(), now);
        } catch (const CalcError &) {
            model.person.reset();
            model.markers.clear();
            model.nextMilestone.reset();
            model.timeline.reset();
            model.personProblem = unusablePersonText;
        }
    }

    model.group = buildGroupSeries(state.table, now);
    if (model.person) {
        model.pension = buildPensionCurves(state.selectedPerson, now,
                                           {pensionRates.begin(), pensionRates.end()});
        model.pensionCurrency = model.person->currency;
    }
    return model;
}

} // namespace larkwell
