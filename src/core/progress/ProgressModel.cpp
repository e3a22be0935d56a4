// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/ProgressModel.h"
#include "core/foundation/DisplayStyle.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateText.h"
#include "core/foundation/NumberFormat.h"
#include "core/foundation/Translate.h"

#include <algorithm>
#include <cmath>

namespace larkwell {

namespace {

// Assembles what the progress window shows for one moment and words its tooltips. The selected row
// yields a quit line first; the schedule, curves, markers and health timeline follow, and a
// calculation error in any of them empties the person's part as a whole. The group is built
// independently of that, the pension curves only when the person could be computed. The text
// functions read the finished model and give an empty string where it has nothing.
constexpr const char *momentPattern = "mm/dd/yyyy hh:mm:ss";

std::string cigarettesLine(double cigarettes) {
    // Whole cigarettes, as the main window counts them.
    return withArgs(translate("progress", "%1 cigarettes not smoked"),
                    {plainNumberText(std::floor(cigarettes))});
}

std::string moneyLine(const std::string &currency, double money) {
    return withArgs(translate("progress", "%1 saved"),
                    {shownMoney(currency, formatValue(money, "##,##0.00"))});
}

} // namespace

ProgressModel buildProgressModel(const AppState &state, DateTime now) {
    ProgressModel model;
    const PersonRow &row = state.table[state.selectedRow];
    model.caption = withArgs(translate("progress", "%1's Progress as of %2"),
                             {row.name, shownValue(now, "mm/dd/yyyy hh:mm:ss")});

    if (!row.isFree()) {
        try {
            // Comes first because the constructor throws CalcError for a row it cannot compute,
            // before anything else is built on it.
            model.line.emplace(row, selectedPrices(state), now);
            const QuitLine &line = *model.line;
            const std::vector<ScheduledMilestone> schedule = personMilestones(row, now);
            // Relies on the schedule's order of time, so the first later milestone is the nearest.
            // The iterator is used again below, so `schedule` must stay unchanged until then.
            const auto next = std::find_if(
                schedule.begin(), schedule.end(),
                [now](const ScheduledMilestone &milestone) { return milestone.when > now; });
            if (next != schedule.end())
                model.nextMilestone = *next;
            // Without a next milestone the curves end at now and have no part ahead.
            model.person =
                buildPersonSeries(row, now, model.nextMilestone ? model.nextMilestone->when : now,
                                  &selectedPrices(state));
            // A quit still to come lies after now, so the span then starts at now.
            const DateTime first = std::min(line.quitMoment(), now);
            const DateTime last = std::max(now, model.nextMilestone ? next->when : now);
            for (const ScheduledMilestone &milestone : schedule) {
                // Entries beyond the next milestone are left out, since the curves end there. With
                // the quit on day 0, now on day 8 and the next milestone on day 10, an entry on
                // day 14 gets no marker.
                if (milestone.when >= first && milestone.when <= last)
                    model.markers.push_back({milestone, line.at(milestone.when)});
            }
            model.timeline = buildHealthTimeline(line.quitMoment(), now);
            model.personTitle = row.name;
            if (model.nextMilestone)
                model.personTitle +=
                    withArgs(translate("progress", ", next milestone: %1 on %2"),
                             {model.nextMilestone->label,
                              shownValue(model.nextMilestone->when, momentPattern)});
        } catch (const CalcError &) {
            // An error can strike after some of these are filled; clearing them together keeps a
            // half-built person from being shown.
            model.line.reset();
            model.person.reset();
            model.markers.clear();
            model.nextMilestone.reset();
            model.timeline.reset();
            model.personProblem = translate("progress", unusablePersonText);
        }
    }

    model.group = buildGroupSeries(state.table, now, &state.prices);
    // `person` is still set only if the block above ran to its end, so its currency can be read
    // here.
    if (model.person) {
        model.pension = buildPensionCurves(state.selectedPerson, now,
                                           {pensionRates.begin(), pensionRates.end()});
        model.pensionCurrency = model.person->currency;
    }
    return model;
}

std::string personFiguresText(const ProgressModel &model, DateTime moment) {
    if (!model.line)
        return {};
    try {
        const QuitFiguresAt figures = model.line->at(moment);
        // Ahead of now the figures are what the quit comes to if it holds.
        const bool projected = model.person && moment > model.person->now;
        return shownValue(moment, momentPattern) + (projected ? " (projected)" : "") + "\r\n" +
               cigarettesLine(figures.cigarettes) + "\r\n" +
               moneyLine(model.line->currency(), figures.money);
    } catch (const CalcError &) {
        return {};
    }
}

std::string groupFiguresText(const ProgressModel &model, DateTime moment) {
    // The curve has no points when nobody in the table has a usable quit before now.
    if (model.group.cigarettes.points.empty())
        return {};
    try {
        const GroupFiguresAt figures = model.group.at(moment);
        std::string text =
            shownValue(moment, momentPattern) + "\r\n" + cigarettesLine(figures.cigarettes);
        // Money sums and money curves share their index, and a curve's name is its currency.
        for (std::size_t i = 0; i < figures.money.size(); ++i)
            text += "\r\n" + moneyLine(model.group.money[i].name, figures.money[i]);
        return text;
    } catch (const CalcError &) {
        return {};
    }
}

std::string markerText(const ProgressModel &model, const MilestoneMarker &marker) {
    if (!model.person)
        return {};
    return model.person->name + ": " + marker.milestone.label + "\r\n" +
           shownValue(marker.milestone.when, momentPattern) + "\r\n" +
           cigarettesLine(marker.figures.cigarettes) + "\r\n" +
           moneyLine(model.person->currency, marker.figures.money);
}

std::string pensionPointText(const ProgressModel &model, std::size_t curve, std::size_t point) {
    // Both indices are checked because a curve can be cut short, so the curves may differ in
    // length.
    if (curve >= model.pension.size() || point >= model.pension[curve].points.size())
        return {};
    const ChartPoint &at = model.pension[curve].points[point];
    // Points lie one month apart from month 0 on, so the index is the number of months: point 18
    // gives 18 / 12 = 1 year and 18 % 12 = 6 months.
    const std::size_t years = point / 12;
    const std::size_t months = point % 12;
    const auto count = static_cast<std::int64_t>(years);
    std::string span =
        translateCount("progress", QT_TRANSLATE_N_NOOP("progress", "%n year(s)"), count,
                       std::to_string(years) + (years == 1 ? " year" : " years"));
    if (months > 0)
        span += " " + translateCount("progress", QT_TRANSLATE_N_NOOP("progress", "%n month(s)"),
                                     static_cast<std::int64_t>(months),
                                     std::to_string(months) + (months == 1 ? " month" : " months"));
    return withArgs(translate("progress", "%1, after %2 at %3:"),
                    {shownValue(at.when, "mm/dd/yyyy"), span, model.pension[curve].name}) +
           "\r\n" + model.pensionCurrency + shownValue(at.value, "###,###,##0.00");
}

} // namespace larkwell
