// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/HealthTimeline.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/Translate.h"
#include "core/stats/ElapsedText.h"

#include <array>
#include <optional>

namespace larkwell {
namespace {

// tools/make-bvinfo.py reads the source and the steps from here to write the information text
// on the same steps: keep each entry a brace list of plain string literals.
constexpr HealthSource source = {
    "WHO", "World Health Organization, fact sheet \x93Health benefits of smoking cessation\x94"};

// The order matters: buildHealthTimeline takes the first entry not yet begun as the next step, so
// entries must ascend by their beginning. Ranges may overlap, as 5 to 15 years does with 10 years.
constexpr std::array<HealthStep, 8> steps = {{
    {DateUnit::Minute, 20, 20, "20 minutes", "Your pulse and your blood pressure come down."},
    {DateUnit::Hour, 12, 12, "12 hours",
     "The carbon monoxide that smoke leaves in your blood is back down to a normal level."},
    {DateUnit::Week, 2, 12, "2 to 12 weeks",
     "Blood flows better through your body, and your lungs work better."},
    {DateUnit::Month, 1, 9, "1 to 9 months",
     "You cough less, and you run short of breath less often."},
    {DateUnit::Year, 1, 1, "1 year",
     "Your risk of coronary heart disease is down to about half a smoker's."},
    {DateUnit::Year, 5, 15, "5 to 15 years",
     "Somewhere in these years your risk of a stroke comes down to a non-smoker's."},
    {DateUnit::Year, 10, 10, "10 years",
     "Your risk of lung cancer is about half a smoker's. Cancers of the mouth, throat, "
     "oesophagus, bladder, cervix and pancreas grow less likely too."},
    {DateUnit::Year, 15, 15, "15 years",
     "Your risk of coronary heart disease is now that of a non-smoker."},
}};

// The steps' texts as the translation tools find them: the table above stays plain literals for
// the information file's generator, and a test holds the two lists together.
constexpr std::array<const char *, 16> markedStepTexts = {
    QT_TRANSLATE_NOOP("progress", "20 minutes"),
    QT_TRANSLATE_NOOP("progress", "Your pulse and your blood pressure come down."),
    QT_TRANSLATE_NOOP("progress", "12 hours"),
    QT_TRANSLATE_NOOP(
        "progress",
        "The carbon monoxide that smoke leaves in your blood is back down to a normal level."),
    QT_TRANSLATE_NOOP("progress", "2 to 12 weeks"),
    QT_TRANSLATE_NOOP("progress",
                      "Blood flows better through your body, and your lungs work better."),
    QT_TRANSLATE_NOOP("progress", "1 to 9 months"),
    QT_TRANSLATE_NOOP("progress", "You cough less, and you run short of breath less often."),
    QT_TRANSLATE_NOOP("progress", "1 year"),
    QT_TRANSLATE_NOOP("progress",
                      "Your risk of coronary heart disease is down to about half a smoker's."),
    QT_TRANSLATE_NOOP("progress", "5 to 15 years"),
    QT_TRANSLATE_NOOP(
        "progress", "Somewhere in these years your risk of a stroke comes down to a non-smoker's."),
    QT_TRANSLATE_NOOP("progress", "10 years"),
    QT_TRANSLATE_NOOP(
        "progress",
        "Your risk of lung cancer is about half a smoker's. Cancers of the mouth, throat, "
        "oesophagus, bladder, cervix and pancreas grow less likely too."),
    QT_TRANSLATE_NOOP("progress", "15 years"),
    QT_TRANSLATE_NOOP("progress",
                      "Your risk of coronary heart disease is now that of a non-smoker."),
};

// Turns the calendar's overflow error into an empty result, so that one step too far away does not
// stop the rest of the timeline from being built.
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

const HealthSource &healthSource() noexcept {
    return source;
}

// With a translation hook the joining pattern is translated as well as both texts, so a language
// can set its own order or punctuation. Without one, plain joining gives the same form: "1 year: "
// and the sentence.
std::string healthStepText(const HealthStep &step) {
    if (hasTranslationHook())
        return withArgs(translate("progress", "%1: %2"),
                        {translate("progress", step.when), translate("progress", step.text)});
    return std::string(step.when) + ": " + step.text;
}

std::span<const char *const> healthStepMarkedTexts() {
    return markedStepTexts;
}

// Makes one entry for each step of the table, in table order, so an index into the result is also
// an index into healthSteps().
HealthTimeline buildHealthTimeline(DateTime quitMoment, DateTime now) {
    HealthTimeline timeline;
    for (const HealthStep &step : steps) {
        TimelineStep entry;
        // Points into the static table, which outlives every timeline.
        entry.step = &step;
        // Both ends are counted from the quit moment, not one from the other: 2 to 12 weeks after
        // 1 January 2026 runs from 15 January to 26 March.
        const std::optional<DateTime> begins = stepMoment(step.unit, step.from, quitMoment);
        const std::optional<DateTime> ends = stepMoment(step.unit, step.to, quitMoment);
        // A step without a beginning keeps the entry's defaults, ahead and not in the calendar,
        // and is passed over in the search for the next step.
        if (begins) {
            entry.inCalendar = true;
            entry.begins = *begins;
            // When only the end lies past the calendar, the beginning stands in for it. The state
            // below tests the optional itself, so such a range stays under way instead of counting
            // as reached.
            entry.ends = ends.value_or(*begins);
            // A step with equal ends goes straight from ahead to reached. At 12 years the 10 years
            // step is reached while the earlier 5 to 15 years one is still under way.
            if (now >= *begins)
                entry.state = ends && now >= *ends ? StepState::Reached : StepState::UnderWay;
            // The negative value lets only the first match through. Three days after quitting, the
            // first two steps have begun, so next becomes 2 and the time left is 11 days.
            if (timeline.next < 0 && now < *begins) {
                // The entry is appended further down, so the present size is the index it will
                // get.
                timeline.next = static_cast<int>(timeline.steps.size());
                elapsedTextInto(timeline.timeToNext, now, *begins);
            }
        }
        timeline.steps.push_back(entry);
    }
    return timeline;
}

} // namespace larkwell
