// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/milestones/TargetCalculators.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/stats/QuitFigures.h"
#include "core/stats/Statistics.h"

#include <array>

namespace larkwell {

namespace {

struct TimeSpanTarget {
    TargetKind kind;
    DateUnit unit;
    const char *word; // "days"
};

constexpr std::array<TimeSpanTarget, 7> timeSpanTargets = {{
    {TargetKind::Seconds, DateUnit::Second, "seconds"},
    {TargetKind::Minutes, DateUnit::Minute, "minutes"},
    {TargetKind::Hours, DateUnit::Hour, "hours"},
    {TargetKind::Days, DateUnit::Day, "days"},
    {TargetKind::Weeks, DateUnit::Week, "weeks"},
    {TargetKind::Months, DateUnit::Month, "months"},
    {TargetKind::Years, DateUnit::Year, "years"},
}};

struct KindName {
    TargetKind kind;
    std::string_view name;
    const char *caption;
};

constexpr std::array<KindName, 9> kindNames = {{
    {TargetKind::Money, "money", "Money Saved"},
    {TargetKind::Cigarettes, "cigarettes", "Number of Cigarettes Not Smoked"},
    {TargetKind::Seconds, "seconds", "Seconds"},
    {TargetKind::Minutes, "minutes", "Minutes"},
    {TargetKind::Hours, "hours", "Hours"},
    {TargetKind::Days, "days", "Days"},
    {TargetKind::Weeks, "weeks", "Weeks"},
    {TargetKind::Months, "months", "Months"},
    {TargetKind::Years, "years", "Years"},
}};

constexpr const char *cigarettesFailedText = "Wow - too much! Outside of calculation limits.";
constexpr const char *moneyFailedText = "Outside of calculation limits.";

DateTime quitMomentOf(const SelectedPerson &person) {
    return larkwell::quitMomentOf(person.quitDate, person.quitTime);
}

double secondsPerCigaretteOf(const SelectedPerson &person) {
    return checkedDivide(secondsPerDay, val(person.cigarettesPerDay));
}

// Shows the explanation; false when the user cancels it.
bool explain(UiServices &ui, const std::string &text, const std::string &title) {
    return ui.messageBox(text, MessageKind{Buttons::OkCancel, Icon::None}, title) != Answer::Cancel;
}

TargetResult answered(UiServices &ui, std::string text, const std::string &title) {
    ui.messageBox(text, MessageKind{}, title);
    return {TargetResult::Outcome::Answered, std::move(text)};
}

TargetResult failed(UiServices &ui, const char *text, const std::string &title) {
    ui.messageBox(text, MessageKind{}, title);
    return {TargetResult::Outcome::Failed, text};
}

TargetResult timeSpan(const TimeSpanTarget &target, const AppState &state, UiServices &ui,
                      const std::string &title) {
    const std::string word = target.word;
    if (!explain(ui,
                 "You enter the amount of " + word +
                     " to target since quitting and the result will be calculated based on your "
                     "quit date.",
                 title))
        return {};
    try {
        const DateTime quit = quitMomentOf(state.selectedPerson);
        const std::string answer = ui.inputBox("How many " + word + " from the time you quit?");
        const double number = toNumber(answer);
        const DateTime reached = dateAdd(target.unit, number, quit);
        return answered(
            ui, numberText(number) + " " + word + " from when you quit: " + dateText(reached),
            title);
    } catch (const CalcError &) {
        // A cancelled prompt, a text that is not a number or a date beyond the calendar: the
        // user asked for nothing that can be shown.
        return {TargetResult::Outcome::Failed, {}};
    }
}

TargetResult cigarettes(const AppState &state, UiServices &ui, const std::string &title) {
    if (!explain(ui,
                 "You enter the target number of cigarettes not smoked, the date you obtain this "
                 "will be calculated based on your quit date.",
                 title))
        return {};
    try {
        const std::string answer = ui.inputBox("How many cigarettes not smoked?");
        const DateTime quit = quitMomentOf(state.selectedPerson);
        const double seconds =
            checkedFinite(toNumber(answer) * secondsPerCigaretteOf(state.selectedPerson));
        return answered(ui, dateText(dateAdd(DateUnit::Second, seconds, quit)), title);
    } catch (const CalcError &) {
        return failed(ui, cigarettesFailedText, title);
    }
}

TargetResult money(const AppState &state, UiServices &ui, const std::string &title) {
    if (!explain(ui,
                 "You enter the amount of money you want to save by quitting cigarettes. The "
                 "date this can be achieved will be calculated based on your quit date and "
                 "smoking habit. Compound interest not (yet) shown.",
                 title))
        return {};
    try {
        const std::string answer = ui.inputBox("How much money to be saved?");
        // Only a dollar sign is taken off, whatever the person's currency.
        const double amount =
            answer.starts_with('$') ? val(std::string_view(answer).substr(1)) : toNumber(answer);
        const SelectedPerson &person = state.selectedPerson;
        const DateTime quit = quitMomentOf(person);
        const double pricePerCigarette = checkedFinite(val(person.costPerPack) / cigarettesPerPack);
        const double cigarettesToTarget = checkedDivide(amount, pricePerCigarette);
        const double seconds = checkedFinite(cigarettesToTarget * secondsPerCigaretteOf(person));
        return answered(ui, dateText(dateAdd(DateUnit::Second, seconds, quit)), title);
    } catch (const CalcError &) {
        return failed(ui, moneyFailedText, title);
    }
}

} // namespace

std::optional<TargetKind> targetKindNamed(std::string_view name) {
    for (const KindName &entry : kindNames) {
        if (entry.name == name)
            return entry.kind;
    }
    return std::nullopt;
}

const char *targetLinkCaption(TargetKind kind) {
    for (const KindName &entry : kindNames) {
        if (entry.kind == kind)
            return entry.caption;
    }
    return "";
}

TargetResult runTargetCalculator(TargetKind kind, const AppState &state, UiServices &ui,
                                 const std::string &messageTitle) {
    switch (kind) {
    case TargetKind::Money:
        return money(state, ui, messageTitle);
    case TargetKind::Cigarettes:
        return cigarettes(state, ui, messageTitle);
    default:
        break;
    }
    for (const TimeSpanTarget &target : timeSpanTargets) {
        if (target.kind == kind)
            return timeSpan(target, state, ui, messageTitle);
    }
    return {};
}

} // namespace larkwell
