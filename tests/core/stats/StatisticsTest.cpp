// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatsFixture.h"

#include "core/stats/ElapsedText.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

namespace larkwell {
namespace {

using testing::at;
using testing::PersonSpec;
using testing::stateWith;

// Checks the figures a statistics tick writes into an AppState, and the span arithmetic behind
// their texts. Tests of the tick fill the table with stateWith, freeze the time in a FixedClock,
// run refreshStatistics and then read the row, group, grid and caption texts it left behind. The
// outcome comes first, since texts after a failed or skipped tick hold other values. The remaining
// tests call elapsedText, calendarSpan and countdownText directly, one of them against a slower
// reference that steps through the calendar unit by unit.
struct RowCase {
    const char *what;
    PersonSpec person;
    const char *now;
    int decimalMode;
    const char *cigarettes;
    const char *money;
    const char *time;
};

class RowFigures : public ::testing::TestWithParam<RowCase> {};

// The decimal mode has to be set before the tick, which formats the texts. ASSERT_EQ ends the case
// if the tick didn't compute, so no text is compared in vain.
TEST_P(RowFigures, MatchTheFormula) {
    const RowCase &c = GetParam();
    AppState state = stateWith({c.person});
    state.decimalMode = c.decimalMode;
    FixedClock clock(at(c.now));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    const PersonRow &row = state.table[0];
    EXPECT_EQ(row.cigarettesNotSmokedText, c.cigarettes);
    EXPECT_EQ(row.moneySavedText, c.money);
    EXPECT_EQ(row.timeNotSmokedText, c.time);
    // The grid shows the row texts.
    EXPECT_EQ(state.grid.cell(0, 0), c.person.name);
    EXPECT_EQ(state.grid.cell(0, 1), c.cigarettes);
    EXPECT_EQ(state.grid.cell(0, 2), c.money);
    EXPECT_EQ(state.grid.cell(0, 3), c.time);
}

// At 20 a day one cigarette stands for 86400 / 20 = 4320 seconds, and a pack price covers 20
// cigarettes. The shown count is floored, money is not: 56 hours at 21 a day show 48, yet cost 49
// * 2.15 / 20 = 5.2675, shown as $5.27. Flooring goes down below zero too: 90061 seconds ahead are
// -20.85 cigarettes, shown as -21, with -2.24 for the money. An elapsed time ends without a blank
// in the row, a countdown keeps its trailing one.
const RowCase rowCases[] = {
    {"quit moment equals now",
     {"Ann", "01/02/2020", "10:00:00"},
     "01/02/2020 10:00:00",
     0,
     "0",
     "$0.00",
     ""},
    {"one day at 20 a day",
     {"Ann", "01/01/2020", "10:00:00"},
     "01/02/2020 10:00:00",
     0,
     "20",
     "$2.15",
     "1 Day"},
    {"one day, more decimals",
     {"Ann", "01/01/2020", "10:00:00"},
     "01/02/2020 10:00:00",
     1,
     "20.0000",
     "$2.15000",
     "1 Day"},
    // e / (86400 / 21) lies just below 49 in double precision.
    {"21 a day for 56 hours",
     {"Ann", "01/01/2020", "00:00:00", "21"},
     "01/03/2020 08:00:00",
     0,
     "48",
     "$5.27",
     "2 Days 8 Hours"},
    {"calendar breakdown",
     {"Ann", "01/01/1998", "00:00:00"},
     "03/05/1999 10:20:30",
     0,
     "8568",
     "$921.13",
     "1 Year 2 Months 4 Days 10 Hours 20 Minutes 30 Seconds"},
    {"empty quit time is midnight",
     {"Ann", "01/01/2020", ""},
     "01/01/2020 12:00:00",
     0,
     "10",
     "$1.07",
     "12 Hours"},
    {"one-digit time fields",
     {"Ann", "1/1/2020", "8:5:0"},
     "01/01/2020 08:06:00",
     0,
     "0",
     "$0.00",
     "1 Minute"},
    {"quit ahead counts down",
     {"Ann", "01/02/2020", "01:01:01"},
     "01/01/2020 00:00:00",
     0,
     "-21",
     "$-2.24",
     "-1 Day -1 Hour -1 Minute -1 Second "},
    {"half a cigarette ahead floors to -1",
     {"Ann", "01/01/2020", "01:00:00", "12"},
     "01/01/2020 00:00:00",
     0,
     "-1",
     "$-0.05",
     "-1 Hour "},
    {"blank currency shows $",
     {"Ann", "01/01/2020", "10:00:00", "20", "2.15", "  "},
     "01/02/2020 10:00:00",
     0,
     "20",
     "$2.15",
     "1 Day"},
    {"own currency symbol",
     {"Ann", "01/01/2020", "10:00:00", "20", "1000", "DM"},
     "01/02/2020 10:00:00",
     0,
     "20",
     "DM1,000.00",
     "1 Day"},
};

// Names the cases by what they show ("quit_ahead_counts_down").
std::string caseName(const ::testing::TestParamInfo<RowCase> &info) {
    // GoogleTest takes only letters, digits and underscores here and wants each name once, so two
    // descriptions that differ just in punctuation would clash.
    std::string name;
    for (const char *c = info.param.what; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
    return name;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase.
// Failure messages then show the description and not the raw bytes of the struct.
void PrintTo(const RowCase &c, std::ostream *os) {
    *os << c.what;
}

// A case added to rowCases is run without further changes, as ValuesIn takes the whole array.
INSTANTIATE_TEST_SUITE_P(Stats, RowFigures, ::testing::ValuesIn(rowCases), caseName);

TEST(GroupTotals, SumShownFiguresAndUnroundedMoney) {
    // 1 h 12 min at 20 a day is one cigarette; at 0.10 a pack each row saved half a cent,
    // shown rounded up, while the total of the unrounded amounts is one cent.
    AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00", "20", "0.1"},
                                {"Bob", "01/01/2020", "00:00:00", "20", "0.1"}});
    FixedClock clock(at("01/01/2020 01:12:00"));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.table[0].moneySavedText, "$0.01");
    // Adding the two shown amounts would give $0.02, so this tells the two ways of summing apart.
    EXPECT_EQ(state.groupMoneyText, "$0.01");
    EXPECT_EQ(state.groupCigarettesText, "2");
    // Twice 4320 seconds are 8640, or 2 hours 24 minutes. The group text keeps the trailing blank
    // that a row text drops.
    EXPECT_EQ(state.groupTimeText, "2 Hours 24 Minutes ");
    EXPECT_EQ(state.grid.totalMoney, "$0.01");
    EXPECT_EQ(state.grid.totalTime, "2 Hours 24 Minutes ");
}

// One hour at 7 and at 3 a day gives 7 / 24 = 0.2917 and 3 / 24 = 0.1250, together 0.4167. The
// money is 0.41667 * 2.15 / 20 = 0.04479, with five decimals in this mode.
TEST(GroupTotals, DecimalModeSumsFourDecimalFigures) {
    AppState state =
        stateWith({{"Ann", "01/01/2020", "00:00:00", "7"}, {"Bob", "01/01/2020", "00:00:00", "3"}});
    state.decimalMode = 1;
    FixedClock clock(at("01/01/2020 01:00:00"));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.table[0].cigarettesNotSmokedText, "0.2917");
    EXPECT_EQ(state.table[1].cigarettesNotSmokedText, "0.1250");
    EXPECT_EQ(state.groupCigarettesText, "0.4167");
    EXPECT_EQ(state.groupMoneyText, "$0.04479");
}

// The symbols are compared and shown untrimmed, so two blank ones agree and lead the total as a
// blank: 2 * 2.15 gives " 4.30".
TEST(GroupTotals, CurrencyComparedAsStored) {
    struct Case {
        const char *first;
        const char *second;
        const char *expected;
    } cases[] = {
        {"$", "DM", "mixed currency"},
        {"$", " ", "mixed currency"}, // a blank symbol shows "$" in its row, not in the group
        {" ", " ", " 4.30"},
        {"DM", "DM", "DM4.30"},
    };
    for (const Case &c : cases) {
        // The empty third spec has no name but keeps the default "$". If unnamed rows took part,
        // the pair of "DM" rows would come out as mixed currency.
        AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00", "20", "2.15", c.first},
                                    {"Bob", "01/01/2020", "00:00:00", "20", "2.15", c.second},
                                    {}});
        FixedClock clock(at("01/02/2020 00:00:00"));
        ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
        EXPECT_EQ(state.groupMoneyText, c.expected) << c.first << "|" << c.second;
    }
}

// The first two rows agree, so the comparison has to reach the third one to find the difference.
TEST(GroupTotals, MixedCurrencyKeepsRowSymbols) {
    AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00"},
                                {"Bob", "01/01/2020", "00:00:00", "20", "2.15", "$"},
                                {"Cem", "01/01/2020", "00:00:00", "20", "2.15", "DM"}});
    FixedClock clock(at("01/02/2020 00:00:00"));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.groupMoneyText, "mixed currency");
    EXPECT_EQ(state.table[2].moneySavedText, "DM2.15");
}

// Each row's amount is finite, their sum is not: the tick fails there, whether or not the total
// is shown.
TEST(GroupTotals, SumBeyondTheLargestNumberFailsTheTick) {
    for (const char *second : {"$", "DM"}) {
        // One day at 20 a day saves one pack, 1e308 for each row. The sum of 2e308 exceeds the
        // largest double, about 1.8e308. With "DM" in the second row the total would read "mixed
        // currency", and the tick fails all the same.
        AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00", "20", "1e308", "$"},
                                    {"Bob", "01/01/2020", "00:00:00", "20", "1e308", second}});
        FixedClock clock(at("01/02/2020 00:00:00"));
        EXPECT_EQ(refreshStatistics(state, clock), TickOutcome::Failed) << second;
    }
}

TEST(GroupTotals, QuitAheadBlocksGroupTimeFromTheSecondTick) {
    AppState state =
        stateWith({{"Ann", "01/01/2020", "00:00:00"}, {"Bob", "01/10/2020", "00:00:00"}});
    FixedClock clock(at("01/05/2020 00:00:00"));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    // The first tick still sees the empty grid of before.
    EXPECT_NE(state.groupTimeText, noGroupTimeText);
    // Neither the state nor the clock was changed in between. What differs is the grid, which the
    // first tick filled with Bob's countdown.
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.groupTimeText, noGroupTimeText);
}

// A row with a date but no name still lets the tick compute. It adds nothing to the totals, which
// stay empty rather than zero, and the caption falls back to the program name.
TEST(GroupTotals, EmptyWithoutNamedRows) {
    AppState state = stateWith({{"", "01/01/2020", "00:00:00"}});
    FixedClock clock(at("01/02/2020 00:00:00"));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.groupCigarettesText, "");
    EXPECT_EQ(state.groupMoneyText, "");
    EXPECT_EQ(state.groupTimeText, "");
    EXPECT_EQ(state.caption, "Larkwell");
}

// From 2013 to 2020 there are 2556 days, so ten people reach 25560 days or 2,208,384,000 seconds,
// against 2,147,483,648 for 2^31. The expected text is the calendar span from 25560 days before
// now, 01/08/1950: 69 years and 11 months lead to 12/08/2019, and 24 days are left.
TEST(GroupTotals, CombinedTimeBeyondThirtyTwoBits) {
    // Ten people seven years quit add up to more than 2^31 seconds.
    AppState state;
    for (int r = 0; r < personCount; ++r) {
        state.table[r].name = "P" + std::to_string(r);
        state.table[r].quitDate = "01/01/2013";
        state.table[r].quitTime = "00:00:00";
        state.table[r].cigarettesPerDay = "20";
        state.table[r].costPerPack = "2.15";
    }
    // Comes after the rows are filled, because the selected person's values are held apart from
    // the table.
    selectRow(state, 0);
    FixedClock clock(at("01/01/2020 00:00:00"));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.groupTimeText, "69 Years 11 Months 3 Weeks 3 Days ");
}

TEST(Caption, FollowsTheSelectedRow) {
    AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00"}, {"", "01/01/2020", ""}});
    FixedClock clock(at("01/03/2020 00:00:00"));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.caption, "2 Days");
    selectRow(state, 1);
    // The caption is built by the tick, so the new selection shows only after another one.
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.caption, "Larkwell");
}

TEST(Tick, WithoutUsablePersonComputesNothing) {
    AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00"}});
    // Clears the date of the selection only. The row in the table keeps its own, so the tick stops
    // because of the selected person and not because of a row.
    state.selectedPerson.quitDate.clear();
    FixedClock clock(at("01/03/2020 04:05:06"));
    EXPECT_EQ(refreshStatistics(state, clock), TickOutcome::NoUsablePerson);
    // The current time is refreshed even when nothing else is computed.
    EXPECT_EQ(state.nowText, "01/03/2020 04:05:06");
    EXPECT_EQ(state.table[0].timeNotSmokedText, "");
    EXPECT_EQ(state.grid.totalCigarettes, "0.00");
}

TEST(Tick, UnreadableTextsFail) {
    // A quit time needs its seconds, so "08:30" fails although an empty time means midnight. The
    // last entry has no date: in a row that isn't selected this is a failure, not NoUsablePerson.
    const PersonSpec broken[] = {
        {"Ann", "01/01/2020", "00:00:00", "0"},   // division by zero
        {"Ann", "01/01/2020", "00:00:00", "abc"}, // val() is 0 too
        {"Ann", "2020-01-01", "00:00:00"},        {"Ann", "01/01/2020", "25:00:00"},
        {"Ann", "01/01/2020", "08:30"},           {"Ann", "", ""},
    };
    for (const PersonSpec &person : broken) {
        // Bob is selected and valid, which gets the tick past the check of the selected person and
        // on to the broken second row.
        AppState state = stateWith({{"Bob", "01/01/2020", "00:00:00"}, person}, 0);
        FixedClock clock(at("01/03/2020 00:00:00"));
        EXPECT_EQ(refreshStatistics(state, clock), TickOutcome::Failed)
            << person.quitDate << "|" << person.quitTime << "|" << person.cigarettesPerDay;
        // The row before the broken one was updated and stays so.
        EXPECT_EQ(state.table[0].timeNotSmokedText, "2 Days");
    }
}

TEST(ElapsedText, CountsCalendarUnits) {
    // Adding a month or year stops at the end of a shorter month. From 01/31/2020 one month leads
    // to 02/29, and one day more to 03/01. In the same way a year from 02/29/2020 is complete on
    // 02/28/2021. Units with a count of zero are left out, so equal moments give an empty text.
    struct Case {
        const char *start;
        const char *now;
        const char *text;
    } cases[] = {
        {"01/01/1998 00:00:00", "03/05/1999 10:20:30",
         "1 Year 2 Months 4 Days 10 Hours 20 Minutes 30 Seconds "},
        {"01/31/2020 00:00:00", "03/01/2020 00:00:00", "1 Month 1 Day "},
        {"02/29/2020 12:00:00", "02/28/2021 12:00:00", "1 Year "},
        {"12/31/1999 23:59:59", "01/01/2000 00:00:00", "1 Second "},
        {"01/01/2020 00:00:00", "01/15/2020 01:01:01", "2 Weeks 1 Hour 1 Minute 1 Second "},
        {"01/01/2020 00:00:00", "01/01/2020 00:00:00", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(elapsedText(at(c.start), at(c.now)), c.text) << c.start << " to " << c.now;
}

// Steps unit by unit, each count corrected when dateDiff counted one boundary too many.
CalendarSpan steppedSpan(DateTime t, DateTime now) {
    CalendarSpan span;
    // Paired with units by index and ordered from the largest unit to the smallest. Both arrays
    // must be changed together.
    std::int64_t *counts[] = {&span.years, &span.months, &span.weeks,
                              &span.days,  &span.hours,  &span.minutes};
    const DateUnit units[] = {DateUnit::Year, DateUnit::Month, DateUnit::Week,
                              DateUnit::Day,  DateUnit::Hour,  DateUnit::Minute};
    for (int i = 0; i < 6; ++i) {
        // From 12/31/1999 23:59:59 to 01/01/2000 00:00:00 the year changes once, so n is 1. Adding
        // that year overshoots now, and n goes back to 0. For a start an hour after now even 0
        // years overshoot: the years become -1 and the smaller units count forward from there.
        std::int64_t n = dateDiff(units[i], t, now);
        if (dateAdd(units[i], static_cast<double>(n), t) > now)
            --n;
        // Moves t by the corrected count, so the next smaller unit sees only what is left.
        t = dateAdd(units[i], static_cast<double>(n), t);
        *counts[i] = n;
    }
    // Needs no correction, as no finer unit remains that could overshoot.
    span.seconds = dateDiff(DateUnit::Second, t, now);
    return span;
}

TEST(CalendarSpanTest, MatchesUnitByUnitStepping) {
    // Just after a leap day, so many spans end across the end of February.
    const DateTime now = at("03/01/2024 00:00:30");
    // A fixed seed gives the same starts in each run, and the unsigned product below wraps in a
    // defined way.
    std::uint64_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Starts up to about 30 years back, and a few after now.
        const auto back = static_cast<std::int64_t>(seed >> 34) - 1000000;
        // The shift leaves 30 bits, so back runs from -1,000,000 to 1,072,741,823 seconds. A
        // negative value puts the start after now, by less than 12 days.
        const DateTime start = offsetBySeconds(now, -static_cast<double>(back));
        const CalendarSpan fast = calendarSpan(start, now);
        const CalendarSpan stepped = steppedSpan(start, now);
        // The first difference ends the test, and the printed offset is enough to rebuild the
        // failing start.
        ASSERT_EQ(fast.years, stepped.years) << back;
        ASSERT_EQ(fast.months, stepped.months) << back;
        ASSERT_EQ(fast.weeks, stepped.weeks) << back;
        ASSERT_EQ(fast.days, stepped.days) << back;
        ASSERT_EQ(fast.hours, stepped.hours) << back;
        ASSERT_EQ(fast.minutes, stepped.minutes) << back;
        ASSERT_EQ(fast.seconds, stepped.seconds) << back;
    }
}

// A year counts as 31557600 seconds, or 365.25 days, and there are no months. One second less is
// 52 weeks with 107999 seconds left over. The weeks turn into a year and the rest into 1 day
// 5:59:59, hence "-1 Year -1 Day -5 Hours -59 Minutes -59 Seconds ". The argument is positive, the
// minus signs belong to the text.
TEST(CountdownText, UsesFixedUnitLengths) {
    struct Case {
        std::int64_t seconds;
        const char *text;
    } cases[] = {
        {1, "-1 Second "},
        {60, "-1 Minute "},
        {90061, "-1 Day -1 Hour -1 Minute -1 Second "},
        {2 * 604800 + 2 * 86400, "-2 Weeks -2 Days "},
        {31557600, "-1 Year "},
        {52LL * 604800, "-1 Year "}, // 52 weeks carry into a year
        {31557599, "-1 Year -1 Day -5 Hours -59 Minutes -59 Seconds "},
        {10LL * 31557600 + 3600, "-10 Years -1 Hour "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(countdownText(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace larkwell
