// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/milestones/MilestoneReports.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/stats/ElapsedText.h"
#include "core/stats/QuitFigures.h"
#include "core/stats/Statistics.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

namespace larkwell {

namespace {

// Builds the milestones window's reports as lists of text lines, with the saving sums they show,
// from the selected person, the selected table row and the texts for minutes and interest rate.
// currentQuitStats and oldSmokingStats add lines while they compute; a CalcError ends the report
// there, keeps the lines already added and marks it incomplete, so the order of computing and
// adding decides what is shown for unreadable data. currentQuitStats also hands out the smoking
// start as text, a form oldSmokingStats accepts. pensionReport instead replaces each amount it
// cannot show with words and goes on.
constexpr std::string_view momentPattern = "mm/dd/yyyy hh:mm:ss";
// 365.25 days divided by 12. The seconds below are the same month, 30.4375 * 86400 = 2629800, so
// the two have to change together.
constexpr double averageMonthDays = 30.4375;
constexpr double averageMonthSeconds = 2629800;
// 82 mm divided by 25.4. Inches and millimetres describe one length, which the report's own text
// also names.
constexpr double cigaretteInches = 3.228346456693;
constexpr double cigaretteMillimetres = 82;

// The quit moment as the reports show it, and as a moment when it can be read.
struct QuitReading {
    std::string text;
    std::optional<DateTime> moment;

    // The moment; throws when the quit cannot be read, which ends the report there.
    [[nodiscard]] DateTime require() const {
        if (!moment)
            throw CalcError("The quit date cannot be read.");
        return *moment;
    }
};

// The quit is read exactly as the main window's figures read it, so a person whose figures
// show there gets reports here.
QuitReading readQuit(const SelectedPerson &person) {
    try {
        const DateTime moment = quitMomentOf(person.quitDate, person.quitTime);
        return {shownValue(moment, momentPattern), moment};
    } catch (const CalcError &) {
        // The stored texts are shown as they are, so the quit date line can still be written; the
        // missing moment makes require() end the report later.
        return {person.quitDate + " " + person.quitTime, std::nullopt};
    }
}

// Whole units from `from` that fit before `to`: dateDiff counts the boundaries passed, which can
// be one more.
std::int64_t wholeUnits(DateUnit unit, DateTime from, DateTime to) {
    // From 10:30 to 12:15 two hour boundaries are passed, but 10:30 plus 2 hours is 12:30, past
    // the end, so the result is 1. When `to` lies before `from` the count is not positive, and
    // addTotal then leaves the line out.
    std::int64_t n = dateDiff(unit, from, to);
    if (dateAdd(unit, static_cast<double>(n), from) > to)
        --n;
    return n;
}

// "12,345 seconds", "1 second"; nothing for a count of 0 or less.
void addTotal(std::vector<std::string> &lines, std::int64_t count, std::string_view word,
              const char *countText) {
    if (count <= 0)
        return;
    std::string line = shownValue(static_cast<double>(count), "##,##0");
    // Without a translation for this count, the English line is put together below from the
    // digits, the word with its leading blank, and an "s" for more than one.
    if (std::optional<std::string> shown =
            translateShownCount("milestones", countText, count, line)) {
        lines.push_back(*std::move(shown));
        return;
    }
    line += word;
    if (count > 1)
        line += 's';
    lines.push_back(std::move(line));
}

// The totals in minutes, hours, days, weeks, months and years from `from` to `to`.
void addUnitTotals(std::vector<std::string> &lines, DateTime from, DateTime to) {
    // Each unit is a total of the whole span, not a part of a breakdown: 10 days give 14,400
    // minutes, 240 hours, 10 days and 1 week, and no line for months or years. Seconds are missing
    // here because the callers have that count already and add it first.
    static constexpr std::array<std::tuple<DateUnit, std::string_view, const char *>, 6> units = {{
        {DateUnit::Minute, " minute", QT_TRANSLATE_N_NOOP("milestones", "%n minute(s)")},
        {DateUnit::Hour, " hour", QT_TRANSLATE_N_NOOP("milestones", "%n hour(s)")},
        {DateUnit::Day, " day", QT_TRANSLATE_N_NOOP("milestones", "%n day(s)")},
        {DateUnit::Week, " week", QT_TRANSLATE_N_NOOP("milestones", "%n week(s)")},
        {DateUnit::Month, " month", QT_TRANSLATE_N_NOOP("milestones", "%n month(s)")},
        {DateUnit::Year, " year", QT_TRANSLATE_N_NOOP("milestones", "%n year(s)")},
    }};
    for (const auto &[unit, word, countText] : units)
        addTotal(lines, wholeUnits(unit, from, to), word, countText);
}

// The smoking time in calendar units: every unit leaves its blank, also one of count 0, so the
// parts keep their places; the ends are trimmed.
std::string smokingTimeText(DateTime start, DateTime quit) {
    const CalendarSpan span = calendarSpan(start, quit);
    const std::array<std::pair<std::int64_t, std::string_view>, 7> parts = {{
        {span.years, " Yr"},
        {span.months, " Mo"},
        {span.weeks, " Wk"},
        {span.days, " Day"},
        {span.hours, " Hr"},
        {span.minutes, " Min"},
        {span.seconds, " Sec"},
    }};
    // With a translation hook, units of count 0 are skipped altogether, so here the parts are one
    // blank apart and keep no places. A unit without a translation falls back to its English word.
    // The texts are in the same order as `parts`, as one index serves both.
    if (hasTranslationHook()) {
        static constexpr std::array<const char *, 7> countTexts = {
            QT_TRANSLATE_N_NOOP("stats", "%n Yr(s)"), QT_TRANSLATE_N_NOOP("stats", "%n Mo(s)"),
            QT_TRANSLATE_N_NOOP("stats", "%n Wk(s)"), QT_TRANSLATE_N_NOOP("stats", "%n Day(s)"),
            QT_TRANSLATE_N_NOOP("stats", "%n Hr(s)"), QT_TRANSLATE_N_NOOP("stats", "%n Min(s)"),
            QT_TRANSLATE_N_NOOP("stats", "%n Sec(s)")};
        std::string shown;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::int64_t count = parts[i].first;
            if (count <= 0)
                continue;
            const std::string digits = plainNumberText(static_cast<double>(count));
            std::optional<std::string> part =
                translateShownCount("stats", countTexts[i], count, digits);
            shown += part ? *part : digits + std::string(parts[i].second) + (count > 1 ? "s" : "");
            shown += ' ';
        }
        return std::string(trimBlanks(shown));
    }
    std::string text;
    for (const auto &[count, word] : parts) {
        if (count > 0) {
            text += plainNumberText(static_cast<double>(count));
            text += word;
        }
        // 2 years, 0 months and 1 week give "2 Yrs  1 Wk": the empty month leaves the second
        // blank, and the blanks of the empty units after the week are trimmed.
        text += count > 1 ? "s " : " ";
    }
    return std::string(trimBlanks(text));
}

// A symbol of blanks only becomes "$"; any other is returned with its own blanks, untrimmed.
std::string currencyOf(const PersonRow &row) {
    return trimBlanks(row.currencySymbol).empty() ? std::string("$") : row.currencySymbol;
}

} // namespace

// The price of an average month's cigarettes: exactly one pack a day at 5.00 gives 30.4375 * 5 =
// 152.1875. A result that is not finite throws, so callers need a catch.
double monthlySavingOf(const SelectedPerson &person) {
    return checkedFinite(averageMonthDays * val(person.cigarettesPerDay) / cigarettesPerPack *
                         val(person.costPerPack));
}

// The yearly percentage becomes a monthly rate, 6 percent being 0.005, to match the monthly
// payments. The saving goes in as a negative payment because futureValue counts money paid out as
// negative; the result is then positive. An infinite rate is refused before it reaches the
// formula.
double grownSaving(double monthlySaving, double months, double ratePercent) {
    return futureValue(checkedFinite(ratePercent) / 100 / 12, months, -monthlySaving, 0);
}

bool showableAmount(double amount) noexcept {
    // Also false for a NaN, which compares false with everything.
    return std::fabs(amount) < smallestAmountTooLargeToShow;
}

// Treats an amount too large to show and one that cannot be computed alike, as nothing.
// oldSmokingStats needs to tell them apart and so calls grownSaving itself.
std::optional<double> bankValue(double monthlySaving, double months, double ratePercent) {
    try {
        const double amount = grownSaving(monthlySaving, months, ratePercent);
        if (showableAmount(amount))
            return amount;
    } catch (const CalcError &) {
        // Not computable: nothing to show either.
    }
    return std::nullopt;
}

// A length of time has no fixed number of months, so it is laid out backwards from `now` and split
// by the calendar. The same seconds can therefore read differently on another day.
std::string spanBackFromNowText(double seconds, DateTime now) {
    const DateTime start = dateAdd(DateUnit::Second, -seconds, now);
    std::string text;
    shortSpanTextInto(text, calendarSpan(start, now));
    return text;
}

Report currentQuitStats(const AppState &state, std::string_view minutesText, DateTime now,
                        std::string &smokingStartText) {
    Report report;
    std::vector<std::string> &lines = report.lines;
    const SelectedPerson &person = state.selectedPerson;
    const PersonRow &row = state.table[state.selectedRow];
    try {
        const QuitReading quit = readQuit(person);
        lines.push_back(withArgs(translate("milestones", "Quit date: %1"), {quit.text}));
        lines.emplace_back();
        lines.push_back(translate("milestones", "You've quit smoking for:"));
        lines.push_back(row.timeNotSmokedText);
        lines.emplace_back();
        lines.push_back(translate("milestones", "You've quit for a total of:"));

        // Only here does an unreadable quit end the report: the lines above need no moment and
        // stay visible. Asking for it earlier would lose them.
        const DateTime quitMoment = quit.require();
        // Negative while the quit still lies ahead. The totals then add no lines, and the sign
        // carries over to the cigarettes below.
        const std::int64_t seconds = dateDiff(DateUnit::Second, quitMoment, now);
        addTotal(lines, seconds, " second", QT_TRANSLATE_N_NOOP("milestones", "%n second(s)"));
        addUnitTotals(lines, quitMoment, now);
        lines.emplace_back();

        // The inner division gives the seconds per cigarette: at 20 a day that is 4320, so 10
        // days, or 864,000 seconds, make 200 cigarettes.
        const double cigarettes =
            checkedDivide(static_cast<double>(seconds),
                          checkedDivide(secondsPerDay, val(person.cigarettesPerDay)));
        // Rounds down on both sides of zero: 10.8 shows 10 fewer cigarettes, while -10.2 becomes
        // -11 and shows 11 yet to smoke, a started one counting whole.
        const double whole = std::floor(cigarettes);
        if (cigarettes >= 0) {
            lines.push_back(
                withArgs(translate("milestones", "By quitting you've smoked %1 fewer cigarettes."),
                         {plainNumberText(whole)}));
        } else {
            lines.push_back(
                withArgs(translate("milestones", "Sadly, you have %1 cigarettes yet to smoke."),
                         {plainNumberText(-whole)}));
        }
        lines.emplace_back();

        // Set only when the report gets this far; if it ends earlier, the caller's string stays as
        // it was. oldSmokingStats formats the row's value itself when it is given an empty text.
        smokingStartText = formatValue(row.smokingStartDateTime, momentPattern);
        // Computes with the text just handed out rather than the stored value, so both reports can
        // work from the same moment.
        const std::int64_t smokedSeconds =
            dateDiff(DateUnit::Second, parseDateTime(smokingStartText), quitMoment);
        // A fraction, which the percent pattern multiplies by 100: 0.05 is shown as 5.00%.
        const double share =
            checkedDivide(static_cast<double>(seconds), static_cast<double>(smokedSeconds));
        lines.push_back(
            withArgs(translate("milestones", "You've quit for %1 of the time you smoked."),
                     {shownValue(share, "##,##0.00%")}));
        lines.emplace_back();

        // Only the breakdown computes with the minutes: a value too large for a number still
        // passes the test against 0 and fails there.
        const double minutes = valOrInfinity(minutesText);
        // Minutes of 0 leave the breakdown out, and the report still counts as complete.
        if (minutes != 0) {
            if (cigarettes < 0) {
                lines.push_back(
                    translate("milestones", "There is more benefit to quitting now - not later."));
            } else {
                lines.push_back(withArgs(translate("milestones", "At %1 minutes per cigarette your "
                                                                 "time / life is longer by"),
                                         {shownPlainNumberOf(minutesText)}));
                // Uses the unrounded count, not `whole`. 200 cigarettes at 5 minutes are 60,000
                // seconds, or 16 hours and 40 minutes.
                lines.push_back(spanBackFromNowText(checkedFinite(cigarettes * minutes * 60), now));
            }
        }
        // Has to stay the last step, since it says that every computation above went through.
        report.complete = true;
    } catch (const CalcError &) {
        report.complete = false;
    }
    return report;
}

Report oldSmokingStats(const AppState &state, std::string_view minutesText,
                       std::string_view rateText, std::string_view smokingStartText, DateTime now) {
    Report report;
    std::vector<std::string> &lines = report.lines;
    const SelectedPerson &person = state.selectedPerson;
    const PersonRow &row = state.table[state.selectedRow];
    try {
        // The text from the other report is preferred; without it the same pattern is applied to
        // the row, so the parsing below sees one form either way.
        const std::string start = smokingStartText.empty()
                                      ? formatValue(row.smokingStartDateTime, momentPattern)
                                      : std::string(smokingStartText);
        const QuitReading quit = readQuit(person);
        // Both moments are needed before the first line is added, so an unreadable start or quit
        // gives an empty report here, unlike in currentQuitStats.
        const DateTime startMoment = parseDateTime(start);
        const DateTime quitMoment = quit.require();
        const std::int64_t smokedSeconds = dateDiff(DateUnit::Second, startMoment, quitMoment);

        lines.push_back(withArgs(translate("milestones", "Start date: %1"), {shownDateOf(start)}));
        lines.push_back(withArgs(translate("milestones", "Quit date: %1"), {quit.text}));
        // The report then consists of the two date lines, and the flag tells the caller why. Start
        // and quit at the same moment pass this test and go on with 0 seconds.
        if (smokedSeconds < 0) {
            // Negative cigarettes, costs and spans would mean nothing.
            report.startAfterQuit = true;
            return report;
        }
        lines.emplace_back();

        const double perDay = val(person.cigarettesPerDay);
        // Cigarettes per second, turned over: 20 a day give one every 4320 seconds.
        const double secondsPerCigarette = checkedDivide(1, perDay / 24 / 60 / 60);
        // Kept unrounded for distance, lost time and cost; only the line that shows it rounds it.
        const double smoked =
            checkedDivide(static_cast<double>(smokedSeconds), secondsPerCigarette);
        lines.push_back(
            withArgs(translate("milestones", "You smoked a cigarette every %1 seconds."),
                     {shownValue(secondsPerCigarette, "##,##0")}));
        lines.push_back(withArgs(translate("milestones", "You smoked %1 cigarettes."),
                                 {shownValue(smoked, "##,##0")}));
        lines.emplace_back();
        lines.push_back(
            translate("milestones", "At an average length of 3.22 in (82 mm), all the cigarettes"));
        lines.push_back(
            translate("milestones", "you've smoked, if placed end to end, would reach:"));
        lines.emplace_back();

        // 1000 cigarettes give about 3,228 inches, 269 feet, 82 metres and 0.05 miles. The metric
        // figures come from the millimetres and not from the inches, so neither side carries the
        // other's conversion.
        const double inches = checkedFinite(smoked * cigaretteInches);
        const double feet = inches / 12;
        const double yards = feet / 3;
        const double metres = checkedFinite(smoked * cigaretteMillimetres / 1000);
        const double kilometres = metres / 1000;
        const double miles = feet / 5280;
        const std::array<std::tuple<double, const char *, const char *>, 6> distances = {{
            {inches, "##,##0", QT_TRANSLATE_NOOP("milestones", "%1 total inches")},
            {feet, "##,##0", QT_TRANSLATE_NOOP("milestones", "%1 total feet")},
            {yards, "##,##0", QT_TRANSLATE_NOOP("milestones", "%1 total yards")},
            {metres, "##,##0", QT_TRANSLATE_NOOP("milestones", "%1 total meters")},
            {kilometres, "##,##0.00", QT_TRANSLATE_NOOP("milestones", "%1 total kilometers")},
            {miles, "##,##0.00", QT_TRANSLATE_NOOP("milestones", "%1 total miles")},
        }};
        for (const auto &[value, pattern, words] : distances) {
            // Tests the value before rounding: 10 cigarettes are 0.00082 kilometres, which still
            // gets its line, as 0.00. With nothing smoked, no distance is listed.
            if (value > 0)
                lines.push_back("    " + withArgs(translate("milestones", words),
                                                  {shownValue(value, pattern)}));
        }

        const double minutes = valOrInfinity(minutesText);
        if (minutes != 0) {
            lines.emplace_back();
            lines.push_back(withArgs(translate("milestones", "At %1 minutes per cigarette your "
                                                             "time / life is shorter by"),
                                     {shownPlainNumberOf(minutesText)}));
            lines.push_back(spanBackFromNowText(checkedFinite(smoked * minutes * 60), now));
        }
        lines.emplace_back();

        const std::string symbol = currencyOf(row);
        // Packs times price, with part of a pack counted as a fraction.
        const double cost = checkedFinite(smoked / cigarettesPerPack * val(person.costPerPack));
        // Earlier prices are known only from the quit on: the years before it, and the bank
        // value below, are at today's price, and a person who keeps a price history is told so.
        const bool todaysPrice = !selectedPrices(state).empty();
        lines.push_back(withArgs(
            todaysPrice
                ? translate("milestones", "Your out of pocket cost was %1 at today's price.")
                : translate("milestones", "Your out of pocket cost was %1."),
            {shownMoney(symbol, formatValue(cost, "##,##0.00"))}));
        // Average months with their fraction, not calendar months: 365 days give about 11.99. They
        // match the monthly saving, which uses the same average month.
        const double months = static_cast<double>(smokedSeconds) / averageMonthSeconds;
        // An infinite rate or a result that is no finite number ends the report here; only an
        // absurd but finite rate makes the amount too large to show, and the report goes on.
        const double bank = grownSaving(monthlySavingOf(person), months, valOrInfinity(rateText));
        lines.push_back(
            withArgs(translate("milestones", "The same money in the bank at %1 percent interest"),
                     {shownPlainNumberOf(rateText)}));
        // The text begins with a blank because it carries on the sentence of the line before.
        lines.push_back(
            showableAmount(bank)
                ? withArgs(translate("milestones", " would have given you %1."),
                           {shownMoney(symbol, formatValue(bank, "###,###,##0.00"))})
                : withArgs(translate("milestones", " would have given you an amount %1."),
                           {translate("milestones", unrepresentableAmountText)}));
        lines.emplace_back();

        lines.push_back(translate("milestones", "You smoked for:"));
        // The calendar parts add up to the whole span; the totals after the next heading each
        // state the whole span again in a single unit.
        lines.push_back(smokingTimeText(startMoment, quitMoment));
        lines.emplace_back();

        lines.push_back(translate("milestones", "You smoked for a total of:"));
        addTotal(lines, smokedSeconds, " second",
                 QT_TRANSLATE_N_NOOP("milestones", "%n second(s)"));
        addUnitTotals(lines, startMoment, quitMoment);
        report.complete = true;
    } catch (const CalcError &) {
        // The lines gathered so far are returned as well; the flag is what tells the caller that
        // the rest is missing.
        report.complete = false;
    }
    return report;
}

std::vector<std::string> pensionReport(const AppState &state, std::string_view rateText) {
    std::vector<std::string> lines = {
        translate("milestones", "Your pension or 'life insurance' for quitting"),
        translate("milestones", "cigarettes is the amount of money you can save"),
        translate("milestones", "for yourself instead of giving it to the tobacco"),
        translate("milestones", "companies. The money you could have by quitting"),
        withArgs(translate("milestones", "cigarettes at %1 percent interest would be..."),
                 {shownPlainNumberOf(rateText)}),
        "",
    };
    // The list ends with an empty line at this point, so inserting before its last element keeps
    // that line between the heading and the amounts.
    if (!selectedPrices(state).empty())
        lines.insert(lines.end() - 1,
                     translate("milestones", "(saving at today's price of a pack)"));
    // A saving beyond any number, an infinite rate or an amount that is no finite number is too
    // large to show, like any amount of 16 digits before the point; the report goes on.
    std::optional<double> monthlySaving;
    // A failure leaves monthlySaving empty. Every year line below then shows the words for an
    // amount too large, and the closing lines still follow.
    try {
        monthlySaving = monthlySavingOf(state.selectedPerson);
    } catch (const CalcError &) {
    }
    const double ratePercent = valOrInfinity(rateText);
    // Eight lines, from 5 to 40 years, which is 60 to 480 monthly payments. Each amount is
    // computed on its own, so a high rate can turn the later years into words while the earlier
    // ones still show numbers.
    for (int years = 5; years <= 40; years += 5) {
        const std::optional<double> amount =
            monthlySaving ? bankValue(*monthlySaving, years * 12.0, ratePercent) : std::nullopt;
        // One more blank before a one-digit count lines the years up.
        const std::string shownAmount = amount ? shownValue(*amount, "###,###,##0.00")
                                               : translate("milestones", unrepresentableAmountText);
        // With a hook the whole line is one text with two places, so a translation can move the
        // count and the amount; the English line below is joined from fixed pieces.
        if (hasTranslationHook()) {
            // The count's own blank lines the years up in any language.
            lines.push_back(
                withArgs(translate("milestones", "  ...in %1 years: %2"),
                         {(years < 10 ? "  " : "") + std::to_string(years), shownAmount}));
            continue;
        }
        lines.push_back((years < 10 ? "  ...in   " : "  ...in ") + std::to_string(years) +
                        " years: " + shownAmount);
    }
    lines.emplace_back();
    lines.push_back(translate("milestones", "Quitting cigarettes is your best life insurance!"));
    lines.push_back(
        translate("milestones", "In very many ways, it's a decision you can live with!"));
    return lines;
}

} // namespace larkwell
