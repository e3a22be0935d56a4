// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/milestones/TargetCalculators.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/stats/QuitFigures.h"
#include "core/stats/Statistics.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace larkwell {

namespace {

// How a time-span calculator brings the typed count to the date step.
enum class Fraction {
    Exact,   // the whole units, then the rest as seconds: the unit has a fixed length
    Rounded, // the count rounded to whole units (seconds; months and years have no fixed length)
};

// One row drives timeSpan for one unit, so the wording, the rounding and the date step of a unit
// are all chosen here and not by branches in the code.
struct TimeSpanTarget {
    TargetKind kind;
    DateUnit unit;
    const char *word;     // "days"
    const char *singular; // "day"
    Fraction fraction;
    // Read only for Exact rows, to turn the fractional rest into seconds; the 0 of months and
    // years never enters a calculation.
    double unitSeconds; // the length of one unit, where it is fixed
};

// Found by kind, so the order of the rows is free. Money and Cigarettes have no row because they
// need the person's habit or prices and run through functions of their own.
constexpr std::array<TimeSpanTarget, 7> timeSpanTargets = {{
    {TargetKind::Seconds, DateUnit::Second, QT_TRANSLATE_NOOP("milestones", "seconds"),
     QT_TRANSLATE_NOOP("milestones", "second"), Fraction::Rounded, 1},
    {TargetKind::Minutes, DateUnit::Minute, QT_TRANSLATE_NOOP("milestones", "minutes"),
     QT_TRANSLATE_NOOP("milestones", "minute"), Fraction::Exact, 60},
    {TargetKind::Hours, DateUnit::Hour, QT_TRANSLATE_NOOP("milestones", "hours"),
     QT_TRANSLATE_NOOP("milestones", "hour"), Fraction::Exact, 3600},
    {TargetKind::Days, DateUnit::Day, QT_TRANSLATE_NOOP("milestones", "days"),
     QT_TRANSLATE_NOOP("milestones", "day"), Fraction::Exact, 86400},
    {TargetKind::Weeks, DateUnit::Week, QT_TRANSLATE_NOOP("milestones", "weeks"),
     QT_TRANSLATE_NOOP("milestones", "week"), Fraction::Exact, 604800},
    {TargetKind::Months, DateUnit::Month, QT_TRANSLATE_NOOP("milestones", "months"),
     QT_TRANSLATE_NOOP("milestones", "month"), Fraction::Rounded, 0},
    {TargetKind::Years, DateUnit::Year, QT_TRANSLATE_NOOP("milestones", "years"),
     QT_TRANSLATE_NOOP("milestones", "year"), Fraction::Rounded, 0},
}};

// The name is a fixed key that is compared as it stands, while the caption is marked for
// translation and still has to be translated by whoever shows it.
struct KindName {
    TargetKind kind;
    std::string_view name;
    const char *caption;
};

constexpr std::array<KindName, 9> kindNames = {{
    {TargetKind::Money, "money", QT_TRANSLATE_NOOP("milestones", "Money Saved")},
    {TargetKind::Cigarettes, "cigarettes",
     QT_TRANSLATE_NOOP("milestones", "Number of Cigarettes Not Smoked")},
    {TargetKind::Seconds, "seconds", QT_TRANSLATE_NOOP("milestones", "Seconds")},
    {TargetKind::Minutes, "minutes", QT_TRANSLATE_NOOP("milestones", "Minutes")},
    {TargetKind::Hours, "hours", QT_TRANSLATE_NOOP("milestones", "Hours")},
    {TargetKind::Days, "days", QT_TRANSLATE_NOOP("milestones", "Days")},
    {TargetKind::Weeks, "weeks", QT_TRANSLATE_NOOP("milestones", "Weeks")},
    {TargetKind::Months, "months", QT_TRANSLATE_NOOP("milestones", "Months")},
    {TargetKind::Years, "years", QT_TRANSLATE_NOOP("milestones", "Years")},
}};

constexpr const char *cigarettesFailedText =
    QT_TRANSLATE_NOOP("milestones", "Wow - too much! Outside of calculation limits.");
constexpr const char *moneyFailedText =
    QT_TRANSLATE_NOOP("milestones", "Outside of calculation limits.");

// The qualified call is needed: inside this function the plain name finds this one-argument helper
// first, which hides the two-argument function of the enclosing namespace.
DateTime quitMomentOf(const SelectedPerson &person) {
    return larkwell::quitMomentOf(person.quitDate, person.quitTime);
}

// The average time between two cigarettes: at 20 a day, 86400 / 20 = 4320 seconds. The count is
// stored as text, so callers keep this inside their try block, where a CalcError from the division
// turns into a message.
double secondsPerCigaretteOf(const SelectedPerson &person) {
    return checkedDivide(secondsPerDay, val(person.cigarettesPerDay));
}

// Shows the explanation; false when the user cancels it.
bool explain(UiServices &ui, const std::string &text, const std::string &title) {
    // Only Cancel stops a calculator; every other answer goes on to the input box.
    return ui.messageBox(text, MessageKind{Buttons::OkCancel, Icon::None}, title) != Answer::Cancel;
}

// The text is shown first and moved into the result afterwards; the other order would put an
// emptied string in the message box.
TargetResult answered(UiServices &ui, std::string text, const std::string &title) {
    ui.messageBox(text, MessageKind{}, title);
    return {TargetResult::Outcome::Answered, std::move(text)};
}

// Takes the untranslated text and hands back the translated one, so the result holds exactly what
// the user saw.
TargetResult failed(UiServices &ui, const char *text, const std::string &title) {
    std::string shown = translate("milestones", text);
    ui.messageBox(shown, MessageKind{}, title);
    return {TargetResult::Outcome::Failed, std::move(shown)};
}

// Asks for a count and steps that many units from the quit moment. Cancelling the explanation or
// leaving the input empty gives a default result without a further message; a CalcError gives
// Failed with an empty text, also without a message.
TargetResult timeSpan(const TimeSpanTarget &target, const AppState &state, UiServices &ui,
                      const std::string &title) {
    const std::string word = translate("milestones", target.word);
    if (!explain(ui,
                 withArgs(translate("milestones", "You enter the amount of %1 to target since "
                                                  "quitting and the result will be calculated "
                                                  "based on your quit date."),
                          {word}),
                 title))
        return {};
    try {
        // Worked out before the question, so a quit date that raises a CalcError ends the call
        // before the user has typed anything.
        const DateTime quit = quitMomentOf(state.selectedPerson);
        const std::string answer = ui.inputBox(
            withArgs(translate("milestones", "How many %1 from the time you quit?"), {word}));
        if (answer.empty())
            return {}; // cancelled: the user asked for nothing
        // The answer is in the form the window shows numbers in, so it is converted to the file
        // form before it is parsed.
        double count = toNumber(fileFormOfShownNumber(answer));
        DateTime reached{};
        if (target.fraction == Fraction::Rounded) {
            // The message shows the count the date step uses: the nearest whole number, an
            // exact half going to the even neighbour.
            count = std::nearbyint(count);
            // The rounded value has replaced the typed one, so date and message agree: 2.5 months
            // is stepped and shown as 2, 3.5 as 4.
            reached = dateAdd(target.unit, count, quit);
        } else {
            // "1.5 weeks" is 1 week and 302400 seconds, not the 2 weeks a rounded step gives.
            const double whole = std::trunc(count);
            // Truncation goes toward zero, so the rest keeps the sign of the count: -1.5 splits
            // into -1 and -0.5, and both steps go back in time.
            const double rest = count - whole;
            reached = dateAdd(target.unit, whole, quit);
            if (rest != 0)
                reached = dateAdd(DateUnit::Second, rest * target.unitSeconds, reached);
        }
        // Compared after any rounding: 1.2 months has become 1 and reads "month", while 1.5 weeks
        // keeps its fraction and reads "weeks".
        const std::string unitWord =
            translate("milestones", count == 1 ? target.singular : target.word);
        return answered(
            ui,
            withArgs(translate("milestones", "%1 %2 from when you quit: %3"),
                     {shownNumber(numberText(count)), unitWord, shownDateText(reached)}),
            title);
    } catch (const CalcError &) {
        // A text that is not a number or a date beyond the calendar: nothing that can be shown.
        return {TargetResult::Outcome::Failed, {}};
    }
}

// Multiplies the target by the time between two cigarettes and adds it to the quit moment: 1000
// cigarettes at 20 a day are 1000 * 4320 = 4320000 seconds, or 50 days after quitting.
TargetResult cigarettes(const AppState &state, UiServices &ui, const std::string &title) {
    if (!explain(ui,
                 translate("milestones", "You enter the target number of cigarettes not smoked, "
                                         "the date you obtain this will be calculated based on "
                                         "your quit date."),
                 title))
        return {};
    try {
        const std::string answer =
            ui.inputBox(translate("milestones", "How many cigarettes not smoked?"));
        if (answer.empty())
            return {};
        const DateTime quit = quitMomentOf(state.selectedPerson);
        // Two finite factors can still overflow when multiplied, so the product is checked before
        // it reaches the date step.
        const double seconds = checkedFinite(toNumber(fileFormOfShownNumber(answer)) *
                                             secondsPerCigaretteOf(state.selectedPerson));
        return answered(ui, shownDateText(dateAdd(DateUnit::Second, seconds, quit)), title);
    } catch (const CalcError &) {
        return failed(ui, cigarettesFailedText, title);
    }
}

// The amount typed: after a "$" or the person's own currency symbol whatever follows it as far
// as it reads as a number ("$" alone is 0), otherwise the whole answer as a number. In a
// language that writes the symbol after the amount ("100,50 \x80") it may stand there instead.
// The number is read in the window's form.
double amountOf(std::string_view answer, std::string_view currencySymbol) {
    const std::string_view symbol = trimBlanks(currencySymbol);
    for (const std::string_view sign : {std::string_view("$"), symbol}) {
        // A blank currency symbol has to be skipped, because every answer starts with an empty
        // string and would then be read by val instead of toNumber.
        if (!sign.empty() && answer.starts_with(sign))
            return val(fileFormOfShownNumber(trimBlanks(answer.substr(sign.size()))));
    }
    if (shownStyle().symbolAfter) {
        const std::string_view trimmed = trimBlanks(answer);
        for (const std::string_view sign : {std::string_view("$"), symbol}) {
            // Something must stand in front of the sign, so that a sign alone is not cut down to
            // an empty amount.
            if (!sign.empty() && trimmed.size() > sign.size() && trimmed.ends_with(sign)) {
                std::string_view amount = trimmed.substr(0, trimmed.size() - sign.size());
                // Removes what separated number and sign, including the single-byte no-break space
                // 0xA0: "100,50 \x80" loses its sign, then the blank, and leaves "100,50".
                while (!amount.empty() && (amount.back() == ' ' || amount.back() == '\xA0'))
                    amount.remove_suffix(1);
                return toNumber(fileFormOfShownNumber(amount));
            }
        }
    }
    return toNumber(fileFormOfShownNumber(answer));
}

// Has two ways to the date: with a price history the schedule finds the moment the amount is
// reached, without one a constant price per cigarette is assumed. Either way a CalcError ends in
// the same message.
TargetResult money(const AppState &state, UiServices &ui, const std::string &title,
                   std::optional<DateTime> now) {
    if (!explain(ui,
                 translate("milestones", "You enter the amount of money you want to save by "
                                         "quitting cigarettes. The date this can be achieved "
                                         "will be calculated based on your quit date and "
                                         "smoking habit. Compound interest not (yet) shown."),
                 title))
        return {};
    try {
        const std::string answer =
            ui.inputBox(translate("milestones", "How much money to be saved?"));
        if (answer.empty())
            return {};
        // The currency symbol comes from the selected table row, whereas the habit, the pack price
        // and the quit date come from selectedPerson; both must describe the same person.
        const double amount = amountOf(answer, state.table[state.selectedRow].currencySymbol);
        const SelectedPerson &person = state.selectedPerson;
        const DateTime quit = quitMomentOf(person);
        const PriceHistory &prices = selectedPrices(state);
        if (!prices.empty()) {
            // Without a current time from the caller, the last calendar day is passed in its
            // place.
            const DateTime reached =
                PriceSchedule(&prices, quit, now.value_or(DateTime{lastCalendarDay, 0}),
                              person.cigarettesPerDay, val(person.costPerPack))
                    .momentOfMoney(amount);
            return answered(ui, shownDateText(reached), title);
        }
        // Money becomes cigarettes, then time. With 20 in a pack that costs 8.00, one cigarette is
        // 0.40, so 100.00 takes 250 cigarettes, and at 20 a day 250 * 4320 = 1080000 seconds, or
        // 12.5 days.
        const double pricePerCigarette = checkedFinite(val(person.costPerPack) / cigarettesPerPack);
        const double cigarettesToTarget = checkedDivide(amount, pricePerCigarette);
        const double seconds = checkedFinite(cigarettesToTarget * secondsPerCigaretteOf(person));
        return answered(ui, shownDateText(dateAdd(DateUnit::Second, seconds, quit)), title);
    } catch (const CalcError &) {
        return failed(ui, moneyFailedText, title);
    }
}

} // namespace

// The match is exact, including case, so "Days" is not found; an unknown name gives nullopt and
// not some default kind.
std::optional<TargetKind> targetKindNamed(std::string_view name) {
    for (const KindName &entry : kindNames) {
        if (entry.name == name)
            return entry.kind;
    }
    return std::nullopt;
}

// Returns the untranslated caption from the static table, so the pointer stays valid for the whole
// run; a kind without an entry gives an empty string, never null.
const char *targetLinkCaption(TargetKind kind) {
    for (const KindName &entry : kindNames) {
        if (entry.kind == kind)
            return entry.caption;
    }
    return "";
}

// Money and cigarettes are dispatched directly, and the remaining kinds are looked up in the
// time-span table. The current time matters to the money calculator alone.
TargetResult runTargetCalculator(TargetKind kind, const AppState &state, UiServices &ui,
                                 const std::string &messageTitle, std::optional<DateTime> now) {
    switch (kind) {
    case TargetKind::Money:
        return money(state, ui, messageTitle, now);
    case TargetKind::Cigarettes:
        return cigarettes(state, ui, messageTitle);
    default:
        break;
    }
    for (const TimeSpanTarget &target : timeSpanTargets) {
        if (target.kind == kind)
            return timeSpan(target, state, ui, messageTitle);
    }
    // Reached only by a kind that is in neither the switch nor the table; nothing is asked or
    // shown then.
    return {};
}

} // namespace larkwell
