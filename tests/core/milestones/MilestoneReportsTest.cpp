// SPDX-License-Identifier: GPL-3.0-or-later
#include "MilestonesFixture.h"

#include "core/foundation/CalcError.h"
#include "core/milestones/MilestoneReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::Smoker;
using testing::stateOf;
using Lines = std::vector<std::string>;

// Builds the state and takes "now" from one fixed clock, so that both agree. currentQuitStats()
// writes the smoking start into a string passed by reference; `startText`, when given, supplies
// that string's first value and receives the last one. A caller can therefore see whether the
// report got as far as the start: a marker put in beforehand is still there if it did not.
Report currentOf(const Smoker &smoker, const std::string &minutes, const std::string &now,
                 std::string *startText = nullptr) {
    const FixedClock clock(at(now));
    const AppState state = stateOf(smoker, clock);
    std::string smokingStart = startText != nullptr ? *startText : std::string();
    Report report = currentQuitStats(state, minutes, clock.now(), smokingStart);
    if (startText != nullptr)
        *startText = smokingStart;
    return report;
}

struct OldRun {
    Report report;
};

// An empty `startText` leaves the choice to the smoker's stored start; any other text takes its
// place. Unlike in currentOf(), it is only an input.
OldRun oldOf(const Smoker &smoker, const std::string &minutes, const std::string &rate,
             const std::string &now, const std::string &startText = {}) {
    const FixedClock clock(at(now));
    const AppState state = stateOf(smoker, clock);
    return {oldSmokingStats(state, minutes, rate, startText, clock.now())};
}

// The moment is fixed for the state's sake. The projection itself takes no time, just the state
// and the rate as typed.
Lines pensionOf(const Smoker &smoker, const std::string &rate) {
    const FixedClock clock(at("01/01/2008 12:00:00"));
    return pensionReport(stateOf(smoker, clock), rate);
}

// The lines after the first `skip`.
Lines tail(const Lines &lines, std::size_t skip) {
    // The skip is limited to the size, so asking for more than there is gives an empty list and
    // not an iterator past the end.
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(std::min(skip, lines.size())),
                 lines.end());
}

TEST(CurrentQuitStats, TenYearsIn) {
    std::string startText;
    // The span is 307,423,800 seconds or 3,558.15 days, which at 20 a day makes 71,162.9
    // cigarettes, shown cut to 71162. The gained time uses the uncut number: times 10 minutes it
    // is 494 days 4:29:10. Counted back from now, that is 1 year (365 days), 4 months (122 days)
    // and 1 week. With the cut number the 10 seconds and some minutes would be missing.
    const Report report = currentOf({}, "10", "01/01/2008 12:00:00", &startText);
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(report.lines, (Lines{
                                "Quit date: 04/05/1998 08:30:00",
                                "",
                                "You've quit smoking for:",
                                "9 Years 8 Months 3 Weeks 6 Days 3 Hours 30 Minutes",
                                "",
                                "You've quit for a total of:",
                                "307,423,800 seconds",
                                "5,123,730 minutes",
                                "85,395 hours",
                                "3,558 days",
                                "508 weeks",
                                "116 months",
                                "9 years",
                                "",
                                "By quitting you've smoked 71162 fewer cigarettes.",
                                "",
                                "You've quit for 138.11% of the time you smoked.",
                                "",
                                "At 10 minutes per cigarette your time / life is longer by",
                                "1 Yr 4 Mos 1 Wk 4 Hrs 29 Mins 10 Secs ",
                            }));
    // The report hands back the stored start, since the string passed in was empty.
    EXPECT_EQ(startText, "03/17/1991 00:00:01");
}

TEST(CurrentQuitStats, TotalsCountWholeUnits) {
    // Each total is the whole span in one unit, cut to whole numbers, and a unit that does not
    // reach 1 is left out. So 15 days give "2 weeks" and no line for months.
    struct Case {
        const char *what;
        const char *quit;
        const char *now;
        Lines totals; // the lines after "You've quit for a total of:" up to the empty line
    } cases[] = {
        // Two minute boundaries passed, but only one whole minute.
        {"90 seconds", "01/01/2020 10:00:45", "01/01/2020 10:02:15", {"90 seconds", "1 minute"}},
        {"one day",
         "01/01/2020 10:00:00",
         "01/02/2020 10:00:00",
         {"86,400 seconds", "1,440 minutes", "24 hours", "1 day"}},
        {"two weeks",
         "12/17/1998 12:00:00",
         "01/01/1999 12:00:00",
         {"1,296,000 seconds", "21,600 minutes", "360 hours", "15 days", "2 weeks"}},
        {"quit ahead", "01/01/2030 10:00:00", "01/01/2020 10:00:00", {}},
    };
    for (const Case &c : cases) {
        const Report report = currentOf({.quit = c.quit}, "10", c.now);
        Lines totals;
        for (std::size_t i = 6; i < report.lines.size() && !report.lines[i].empty(); ++i)
            totals.push_back(report.lines[i]);
        EXPECT_EQ(totals, c.totals) << c.what;
    }
}

TEST(CurrentQuitStats, QuitAheadAndSkippedMinutes) {
    // Ten days ahead at 20 a day are the 200 cigarettes. The same ten days against the 6,144 days
    // from the start to that quit are the -0.16%.
    const Report ahead = currentOf({.quit = "01/11/2008 12:00:00"}, "10", "01/01/2008 12:00:00");
    EXPECT_TRUE(ahead.complete);
    EXPECT_EQ(tail(ahead.lines, 7), (Lines{
                                        "Sadly, you have 200 cigarettes yet to smoke.",
                                        "",
                                        "You've quit for -0.16% of the time you smoked.",
                                        "",
                                        "There is more benefit to quitting now - not later.",
                                    }));
    // 3.2 cigarettes ahead are 4 still to smoke.
    const Report part = currentOf({.quit = "01/01/2008 15:50:24"}, "Skip", "01/01/2008 12:00:00");
    // 3 hours 50 minutes 24 seconds are 13,824 seconds; at one cigarette every 4,320 seconds that
    // is 3.2. Cigarettes still to smoke are rounded up, while those not smoked are cut.
    EXPECT_EQ(part.lines.at(7), "Sadly, you have 4 cigarettes yet to smoke.");
    // Without minutes the report ends with the empty line after the share.
    EXPECT_EQ(part.lines.back(), "");
    EXPECT_EQ(part.lines.at(part.lines.size() - 2).substr(0, 16), "You've quit for ");
    EXPECT_TRUE(part.complete);
}

// The line counts show how far each report came. In a complete one the totals begin after 6 lines,
// the cigarettes come after 14 and the share after 16. A start equal to the quit leaves no time
// smoked to divide by, so it stops at the share just as an unreadable start does.
TEST(CurrentQuitStats, StopsWhereAStepCannotBeComputed) {
    struct Case {
        const char *what;
        Smoker smoker;
        std::size_t lines;
    } cases[] = {
        {"unreadable quit", {.quit = "04/31/1998 08:30:00"}, 6},
        {"no cigarettes", {.cigarettesPerDay = "0"}, 14},
        {"start is the quit", {.smokingStart = "04/05/1998 08:30:00"}, 16},
        {"unreadable start", {.smokingStart = "long ago"}, 16},
    };
    for (const Case &c : cases) {
        // A marker that is no date, to show whether the start was ever written.
        std::string startText = "before";
        const Report report = currentOf(c.smoker, "10", "01/01/2008 12:00:00", &startText);
        EXPECT_FALSE(report.complete) << c.what;
        EXPECT_EQ(report.lines.size(), c.lines) << c.what;
        if (c.lines == 14) {
            EXPECT_EQ(startText, "before") << c.what; // not reached
        }
    }
    // April has 30 days, so this quit cannot be read as a date. The first line shows it all the
    // same, as it was typed.
    const Report broken = currentOf({.quit = "04/31/1998 08:30:00"}, "10", "01/01/2008 12:00:00");
    EXPECT_EQ(broken.lines.front(), "Quit date: 04/31/1998 08:30:00");
}

TEST(OldSmokingStats, FromTheDefaultStart) {
    const OldRun run = oldOf({}, "10", "5", "01/01/2008 12:00:00");
    EXPECT_TRUE(run.report.complete);
    EXPECT_FALSE(run.report.startAfterQuit);
    // 222,596,999 seconds at 4,320 each are 51,527.08 cigarettes. The distances use the exact 82 /
    // 25.4 inches and not the printed 3.22, which would give about 165,917 inches. At $0.10 each
    // they cost $5,152.71. The bank value takes the 84.64 average months uncut. In the span, the
    // two blanks after "Yrs" stand where the months, zero here, are left out.
    EXPECT_EQ(run.report.lines, (Lines{
                                    "Start date: 03/17/1991 00:00:01",
                                    "Quit date: 04/05/1998 08:30:00",
                                    "",
                                    "You smoked a cigarette every 4,320 seconds.",
                                    "You smoked 51,527 cigarettes.",
                                    "",
                                    "At an average length of 3.22 in (82 mm), all the cigarettes",
                                    "you've smoked, if placed end to end, would reach:",
                                    "",
                                    "    166,347 total inches",
                                    "    13,862 total feet",
                                    "    4,621 total yards",
                                    "    4,225 total meters",
                                    "    4.23 total kilometers",
                                    "    2.63 total miles",
                                    "",
                                    "At 10 minutes per cigarette your time / life is shorter by",
                                    "11 Mos 3 Wks 2 Days 19 Hrs 50 Mins 50 Secs ",
                                    "",
                                    "Your out of pocket cost was $5,152.71.",
                                    "The same money in the bank at 5 percent interest",
                                    " would have given you $6,163.06.",
                                    "",
                                    "You smoked for:",
                                    "7 Yrs  2 Wks 5 Days 8 Hrs 29 Mins 59 Secs",
                                    "",
                                    "You smoked for a total of:",
                                    "222,596,999 seconds",
                                    "3,709,949 minutes",
                                    "61,832 hours",
                                    "2,576 days",
                                    "368 weeks",
                                    "84 months",
                                    "7 years",
                                }));
}

TEST(OldSmokingStats, FieldsAndStartText) {
    // Skipped minutes: the empty line after the distances follows them directly. An empty or
    // unreadable rate counts as 0, so the bank gives back the cost; the rate shows as typed.
    for (const char *rate : {"", "abc"}) {
        // "Skip" is no number of minutes, so the section on lost time is missing and the lines
        // after it move up.
        const OldRun run = oldOf({}, "Skip", rate, "01/01/2008 12:00:00");
        EXPECT_EQ(run.report.lines.at(15), "");
        EXPECT_EQ(run.report.lines.at(16), "Your out of pocket cost was $5,152.71.");
        EXPECT_EQ(run.report.lines.at(17),
                  "The same money in the bank at " + std::string(rate) + " percent interest");
        // At 0 percent the bank returns just what was paid in, the same amount as the cost two
        // lines earlier.
        EXPECT_EQ(run.report.lines.at(18), " would have given you $5,152.71.");
    }
    // The start text of the window wins over the stored start; a blank currency shows "$".
    const OldRun later =
        oldOf({.currencySymbol = " "}, "Skip", "0", "01/01/2008 12:00:00", "04/05/1997 08:30:00");
    // From 04/05/1997 to the quit are 365 days, so 20 a day make 7,300 cigarettes and $730.00. The
    // interval of 4,320 seconds depends on the cigarettes per day alone and stays.
    EXPECT_EQ(later.report.lines.at(0), "Start date: 04/05/1997 08:30:00");
    EXPECT_EQ(later.report.lines.at(3), "You smoked a cigarette every 4,320 seconds.");
    EXPECT_EQ(later.report.lines.at(4), "You smoked 7,300 cigarettes.");
    EXPECT_EQ(later.report.lines.at(16), "Your out of pocket cost was $730.00.");
    EXPECT_EQ(later.report.lines.at(21), "1 Yr");
}

TEST(OldSmokingStats, StartAtOrAfterTheQuit) {
    const OldRun same =
        oldOf({.smokingStart = "04/05/1998 08:30:00"}, "Skip", "5", "01/01/2008 12:00:00");
    // Nothing smoked is a valid result here: no step divides by the time smoked, so the report
    // runs to its end. currentQuitStats() stops with the same dates, because its share does.
    EXPECT_TRUE(same.report.complete);
    EXPECT_FALSE(same.report.startAfterQuit);
    EXPECT_EQ(same.report.lines.at(4), "You smoked 0 cigarettes.");
    EXPECT_EQ(same.report.lines.at(9), ""); // no distance
    EXPECT_EQ(same.report.lines.at(10), "Your out of pocket cost was $0.00.");
    EXPECT_EQ(same.report.lines.at(12), " would have given you $0.00.");
    // Both the breakdown and the list of totals are empty, but their headings stay.
    EXPECT_EQ(tail(same.report.lines, 14),
              (Lines{"You smoked for:", "", "", "You smoked for a total of:"}));

    // A start after the quit: nothing smoked to count, so the report stops after the quit date
    // instead of listing negative cigarettes, costs and spans.
    const OldRun after =
        oldOf({.smokingStart = "04/05/1999 08:30:00"}, "Skip", "0", "01/01/2008 12:00:00");
    // `startAfterQuit` tells this ending apart from a step that could not be computed; there
    // `complete` is false as well.
    EXPECT_FALSE(after.report.complete);
    EXPECT_TRUE(after.report.startAfterQuit);
    EXPECT_EQ(after.report.lines,
              (Lines{"Start date: 04/05/1999 08:30:00", "Quit date: 04/05/1998 08:30:00"}));
}

// Both dates are read before the first line is written, so one bad date gives an empty report. A
// bad number of cigarettes shows only at the interval between two of them, after the two dates and
// an empty line. "1e999" is beyond the range of a double.
TEST(OldSmokingStats, StopsWhereAStepCannotBeComputed) {
    struct Case {
        const char *what;
        Smoker smoker;
        std::size_t lines;
    } cases[] = {
        {"unreadable start", {.smokingStart = "sometime"}, 0},
        {"unreadable quit", {.quit = "4/5/98 08:30:00"}, 0},
        {"no cigarettes", {.cigarettesPerDay = "0"}, 3},
        {"cigarettes beyond a number", {.cigarettesPerDay = "1e999"}, 3},
    };
    for (const Case &c : cases) {
        const OldRun run = oldOf(c.smoker, "10", "5", "01/01/2008 12:00:00");
        EXPECT_FALSE(run.report.complete) << c.what;
        EXPECT_EQ(run.report.lines.size(), c.lines) << c.what;
    }
}

TEST(PensionReport, Projection) {
    // One pack a day at 2.00 is 60.875 for an average month of 30.4375 days. At 0 percent, five
    // years are 60 such months: 3,652.50.
    EXPECT_EQ(pensionOf({}, "0"), (Lines{
                                      "Your pension or 'life insurance' for quitting",
                                      "cigarettes is the amount of money you can save",
                                      "for yourself instead of giving it to the tobacco",
                                      "companies. The money you could have by quitting",
                                      "cigarettes at 0 percent interest would be...",
                                      "",
                                      "  ...in   5 years: 3,652.50",
                                      "  ...in 10 years: 7,305.00",
                                      "  ...in 15 years: 10,957.50",
                                      "  ...in 20 years: 14,610.00",
                                      "  ...in 25 years: 18,262.50",
                                      "  ...in 30 years: 21,915.00",
                                      "  ...in 35 years: 25,567.50",
                                      "  ...in 40 years: 29,220.00",
                                      "",
                                      "Quitting cigarettes is your best life insurance!",
                                      "In very many ways, it's a decision you can live with!",
                                  }));
    EXPECT_EQ(pensionOf({}, "5").at(6), "  ...in   5 years: 4,139.87");
    EXPECT_EQ(pensionOf({}, "5").at(13), "  ...in 40 years: 92,896.48");
    // Not a number: 0 percent, the text shown as typed.
    const Lines typed = pensionOf({}, "five");
    EXPECT_EQ(typed.at(4), "cigarettes at five percent interest would be...");
    EXPECT_EQ(typed.at(6), "  ...in   5 years: 3,652.50");
    for (const Smoker &nothing : {Smoker{.cigarettesPerDay = "0"}, Smoker{.costPerPack = "0"}})
        EXPECT_EQ(pensionOf(nothing, "5").at(13), "  ...in 40 years: 0.00");
}

// The one person of the command-line examples, ten years after a quit on 01/01/2000.
const Smoker examplePerson{.quit = "01/01/2000 00:00:00"};
// Also used as a quit date further down, to get a smoker with no time at all since the quit.
constexpr const char *exampleNow = "01/01/2010 00:00:00";

TEST(ShowableAmount, TheCutOffIsOneQuadrillionInSize) {
    // The largest double under the limit. Neighbouring doubles lie 0.125 apart there, so this is
    // the closest the test can come from below.
    const double below = std::nextafter(1e15, 0.0);
    // Size alone decides, whatever the sign. The case that is not a number needs its own row,
    // because every ordered comparison with it is false and a check written the other way round
    // would let it through.
    const struct {
        double amount;
        bool shown;
    } cases[] = {
        {below, true},
        {-below, true},
        {1e15, false},
        {-1e15, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(showableAmount(c.amount), c.shown) << c.amount;
    // bankValue gives what can be computed and shown, nothing else.
    EXPECT_EQ(bankValue(1e13, 100, 0), std::nullopt);
    // One month at 0 percent returns the saving itself, which carries the value just under the
    // limit through the calculation unchanged.
    EXPECT_EQ(bankValue(below, 1, 0), below);
    EXPECT_EQ(bankValue(60.875, 60, std::numeric_limits<double>::infinity()), std::nullopt);
    // grownSaving() throws where bankValue() gives an empty result for the same input, so a caller
    // chooses between an exception and a missing value.
    EXPECT_THROW((void)grownSaving(60.875, 60, std::numeric_limits<double>::infinity()), CalcError);
    // The base is 1 - 1201 / 1200, just below zero. A negative number has no real power for an
    // exponent such as 105.5; with a whole number of months there would be a result.
    EXPECT_THROW((void)grownSaving(60.875, 105.5, -1201), CalcError); // a negative base: NaN
}

TEST(PensionReport, AmountsTooLargeToShowAndTheReportGoesOn) {
    // Twenty a day; at a cost of 547570157426.4202 five years at 0 percent save exactly 1e15, and
    // one step of the cost less saves the largest amount below it.
    const struct {
        const char *what;
        Smoker smoker;
        const char *rate;
        // The index of the line under test: 6 is five years, and each further line adds five more.
        std::size_t line;
        const char *text;
    } cases[] = {
        {"70 percent, 40 years", examplePerson, "70", 13,
         "  ...in 40 years: 687,559,261,204,247.88"},
        {"72 percent, 40 years", examplePerson, "72", 13, "  ...in 40 years: too large to show"},
        {"72 percent, 35 years", examplePerson, "72", 12,
         "  ...in 35 years: 43,127,187,309,282.45"},
        {"just below 1e15",
         {.costPerPack = "547570157426.4201"},
         "0",
         6,
         "  ...in   5 years: 999,999,999,999,999.75"},
        {"exactly 1e15",
         {.costPerPack = "547570157426.4202"},
         "0",
         6,
         "  ...in   5 years: too large to show"},
        {"minus 1e15",
         {.costPerPack = "-547570157426.4202"},
         "0",
         6,
         "  ...in   5 years: too large to show"},
        {"an infinite rate", examplePerson, "1e999", 6, "  ...in   5 years: too large to show"},
        {"a rate whose result overflows", examplePerson, "1e300", 6,
         "  ...in   5 years: too large to show"},
        {"a saving beyond any number",
         {.costPerPack = "1e999"},
         "5",
         6,
         "  ...in   5 years: too large to show"},
        {"a steep rate, early years", examplePerson, "100", 6, "  ...in   5 years: 88,260.60"},
        {"a steep rate, late years", examplePerson, "100", 13,
         "  ...in 40 years: too large to show"},
    };
    for (const auto &c : cases) {
        const Lines lines = pensionOf(c.smoker, c.rate);
        // An amount that cannot be shown changes the words on its own line and nothing else, so
        // there are 17 lines whatever the rate. Stopping here otherwise keeps the later lookups
        // within the list.
        ASSERT_EQ(lines.size(), 17U) << c.what;
        EXPECT_EQ(lines.at(c.line), c.text) << c.what;
        EXPECT_EQ(lines.back(), "In very many ways, it's a decision you can live with!") << c.what;
    }
}

TEST(OldSmokingStats, BankValueTooLargeToShowOrNotComputable) {
    // 60 average months of smoking (157,788,000 seconds), so the bank at 0 percent gives back 60
    // months of saving, as the pension's five years do.
    const Smoker sixtyMonths{.quit = "03/16/1996 06:00:01"};
    // Two outcomes are kept apart. A finite amount over the limit is replaced by words and the
    // report goes on; a result that is infinite or no number ends it after the cost. The pension
    // report differs: there an infinite rate also reads "too large to show".
    const struct {
        const char *what;
        Smoker smoker;
        const char *rate;
        const char *bankLine; // nullptr: the report ends after the out-of-pocket cost
    } cases[] = {
        {"an ordinary rate", examplePerson, "5", " would have given you $8,047.51."},
        {"just below 1e15",
         {.quit = sixtyMonths.quit, .costPerPack = "547570157426.4201"},
         "0",
         " would have given you $999,999,999,999,999.75."},
        {"exactly 1e15",
         {.quit = sixtyMonths.quit, .costPerPack = "547570157426.4202"},
         "0",
         " would have given you an amount too large to show."},
        {"finite but too large", examplePerson, "100000",
         " would have given you an amount too large to show."},
        {"an infinite rate", examplePerson, "1e999", nullptr},
        {"minus an infinite rate", examplePerson, "-1e999", nullptr},
        {"no number (a negative base)", examplePerson, "-1201", nullptr},
        {"a result beyond any number", examplePerson, "1e300", nullptr},
    };
    for (const auto &c : cases) {
        const Report report = oldOf(c.smoker, "Skip", c.rate, exampleNow).report;
        // The cost line is searched for by its beginning, because its amount and its position vary
        // with the smoker.
        const auto cost =
            std::find_if(report.lines.begin(), report.lines.end(), [](const std::string &line) {
                return line.starts_with("Your out of pocket cost was ");
            });
        // The next line steps past the found position, which is not allowed at the end of the
        // list, so a missing cost line has to stop the test here.
        ASSERT_NE(cost, report.lines.end()) << c.what;
        const Lines after(cost + 1, report.lines.end());
        if (c.bankLine == nullptr) {
            EXPECT_FALSE(report.complete) << c.what;
            EXPECT_EQ(after, Lines{}) << c.what;
        } else {
            EXPECT_TRUE(report.complete) << c.what;
            ASSERT_GE(after.size(), 2U) << c.what;
            EXPECT_EQ(after.at(0),
                      "The same money in the bank at " + std::string(c.rate) + " percent interest")
                << c.what;
            EXPECT_EQ(after.at(1), c.bankLine) << c.what;
        }
    }
    // The cost does not depend on the rate: 3,212 days of smoking at 2.00 a day. It is still shown
    // when the bank value after it fails.
    EXPECT_EQ(oldOf(examplePerson, "Skip", "1e999", exampleNow).report.lines.back(),
              "Your out of pocket cost was $6,424.00.");
}

TEST(TimeLifeReports, MinutesBeyondANumberFailOnlyWhereTheyAreUsed) {
    const Smoker quitAhead{.quit = "01/01/2030 00:00:00"};
    // No time has passed since this quit, so the cigarettes not smoked are 0. Multiplied by
    // infinite minutes that is not a number, a different failure from an infinite product.
    const Smoker quitNow{.quit = exampleNow};
    const struct {
        const char *what;
        Smoker smoker;
        const char *minutes;
        bool complete;
        // The last lines expected. In the failing cases the heading with the minutes as typed is
        // the very last one: it is written before the breakdown under it is computed.
        Lines end;
    } current[] = {
        {"a quit ahead only tests the minutes",
         quitAhead,
         "1e999",
         true,
         {"You've quit for -51.55% of the time you smoked.", "",
          "There is more benefit to quitting now - not later."}},
        {"the breakdown cannot be computed",
         examplePerson,
         "1e999",
         false,
         {"You've quit for 113.73% of the time you smoked.", "",
          "At 1e999 minutes per cigarette your time / life is longer by"}},
        {"minus infinity",
         examplePerson,
         "-1e999",
         false,
         {"", "At -1e999 minutes per cigarette your time / life is longer by"}},
        {"no cigarette yet: 0 times infinity",
         quitNow,
         "1e999",
         false,
         {"", "At 1e999 minutes per cigarette your time / life is longer by"}},
        {"skipped",
         examplePerson,
         "Skip",
         true,
         {"You've quit for 113.73% of the time you smoked.", ""}},
    };
    for (const auto &c : current) {
        const Report report = currentOf(c.smoker, c.minutes, exampleNow);
        EXPECT_EQ(report.complete, c.complete) << c.what;
        // Skips everything but the last lines, as many as `end` has: for 20 lines and 3 expected
        // it skips 17. The inner minimum keeps the unsigned subtraction from going below zero when
        // the report is shorter than expected, so the comparison fails with readable lists.
        EXPECT_EQ(
            tail(report.lines, report.lines.size() - std::min(report.lines.size(), c.end.size())),
            c.end)
            << c.what;
    }

    // Here the failure also takes away what would follow, the cost, the bank value and the time
    // smoked. With nothing smoked the distances are missing too, which leaves two empty lines
    // directly before the heading.
    const struct {
        const char *what;
        Smoker smoker;
        Lines end;
    } old[] = {
        {"the breakdown cannot be computed",
         examplePerson,
         {"    3.27 total miles", "",
          "At 1e999 minutes per cigarette your time / life is shorter by"}},
        {"nothing smoked: 0 times infinity",
         {.smokingStart = "04/05/1998 08:30:00"},
         {"", "", "At 1e999 minutes per cigarette your time / life is shorter by"}},
    };
    for (const auto &c : old) {
        const Report report = oldOf(c.smoker, "1e999", "5", exampleNow).report;
        EXPECT_FALSE(report.complete) << c.what;
        EXPECT_EQ(
            tail(report.lines, report.lines.size() - std::min(report.lines.size(), c.end.size())),
            c.end)
            << c.what;
    }
}

TEST(SpanBackFromNow, ShortUnitParts) {
    // The span is counted back from a real date, because the length of a month or a year depends
    // on where it lies.
    const DateTime now = at("03/10/2020 12:00:00");
    // Units that are zero are left out, and each one shown is followed by a blank, so the text
    // ends with one.
    EXPECT_EQ(spanBackFromNowText(3 * 86400 + 4 * 3600 + 60, now), "3 Days 4 Hrs 1 Min ");
    EXPECT_EQ(spanBackFromNowText(0, now), "");
    // Less than a whole second counts as nothing, so the text is empty and does not read "0 Secs".
    EXPECT_EQ(spanBackFromNowText(0.4, now), "");
    // Some 95 years in seconds: a span too large to step back is an error and not a shortened
    // text.
    EXPECT_THROW(spanBackFromNowText(3e9, now), CalcError); // beyond a date step
}

} // namespace
} // namespace larkwell
