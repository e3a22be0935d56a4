// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/HealthTimeline.h"

#include "core/foundation/CalcError.h"
#include "core/stats/ElapsedText.h"

#include <array>
#include <optional>

namespace larkwell {
namespace {

constexpr const char *whoFactSheet =
    "World Health Organization, fact sheet \"Health benefits of smoking cessation\"";

// One source only: timelines of different bodies draw their ranges differently.
constexpr std::array<HealthStep, 8> steps = {{
    {DateUnit::Minute, 20, 20, "20 minutes", "Your heart rate and blood pressure drop.", "WHO",
     whoFactSheet},
    {DateUnit::Hour, 12, 12, "12 hours", "The carbon monoxide level in your blood drops to normal.",
     "WHO", whoFactSheet},
    {DateUnit::Week, 2, 12, "2 to 12 weeks",
     "Your circulation improves and your lungs work better.", "WHO", whoFactSheet},
    {DateUnit::Month, 1, 9, "1 to 9 months", "Coughing and shortness of breath decrease.", "WHO",
     whoFactSheet},
    {DateUnit::Year, 1, 1, "1 year",
     "Your risk of coronary heart disease is about half that of a smoker.", "WHO", whoFactSheet},
    {DateUnit::Year, 5, 15, "5 to 15 years", "Your risk of a stroke falls to that of a non-smoker.",
     "WHO", whoFactSheet},
    {DateUnit::Year, 10, 10, "10 years",
     "Your risk of lung cancer is about half that of a smoker, and the risks of cancers of the "
     "mouth, throat, oesophagus, bladder, cervix and pancreas fall too.",
     "WHO", whoFactSheet},
    {DateUnit::Year, 15, 15, "15 years",
     "Your risk of coronary heart disease is that of a non-smoker.", "WHO", whoFactSheet},
}};

std::optional<DateTime> stepMoment(DateUnit unit, int count, DateTime quitMoment) {
    try {
        return dateAdd(unit, count, quitMoment);
    } catch (const CalcError &) {
        return std::nullopt; // past the end of the calendar
    }
}

} // namespace

std::span<const HealthStep> healthSteps() noexcept {
    return steps;
}

HealthTimeline buildHealthTimeline(DateTime quitMoment, DateTime now) {
    HealthTimeline timeline;
    for (const HealthStep &step : steps) {
        TimelineStep entry;
        entry.step = &step;
        const std::optional<DateTime> begins = stepMoment(step.unit, step.from, quitMoment);
        const std::optional<DateTime> ends = stepMoment(step.unit, step.to, quitMoment);
        if (begins) {
            entry.inCalendar = true;
            entry.begins = *begins;
            entry.ends = ends.value_or(*begins);
            if (now >= *begins)
                entry.state = ends && now >= *ends ? StepState::Reached : StepState::UnderWay;
            if (timeline.next < 0 && now < *begins) {
                timeline.next = static_cast<int>(timeline.steps.size());
                elapsedTextInto(timeline.timeToNext, now, *begins);
            }
        }
        timeline.steps.push_back(entry);
    }
    return timeline;
}

} // namespace larkwell
