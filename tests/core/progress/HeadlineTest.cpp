// SPDX-License-Identifier: GPL-3.0-or-later
#include "../stats/StatsFixture.h"

#include "core/foundation/Blanks.h"
#include "core/progress/Headline.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace larkwell {
namespace {

using testing::at;
using testing::stateWith;

// Checks the headline's texts against the ones refreshStatistics writes for the same state and
// clock, so the two ways of working them out can't drift apart. A headline first takes its data
// through follow, then at gives the texts for a moment and an optional next milestone. Further
// tests cover the countdown to that milestone, input that gives no figures, and the need to call
// follow again after a change. This helper strips the outer blanks the statistics leave on
// durations, which the headline's texts don't have.
std::string trimmed(const std::string &text) {
    return std::string(trimBlanks(text));
}

// A clock and a display setting under which the headline and the statistics must agree.
struct HeadlineCase {
    const char *title;
    const char *now;
    int decimalMode;
    // Applies to row 1 alone. Row 2 quit in 1986 and has begun at all these clocks, and row 3
    // quits on December 24, 2026, after all of them.
    bool quitAhead;
};

void PrintTo(const HeadlineCase &c, std::ostream *os) {
    *os << c.title;
}

class HeadlineTable : public ::testing::TestWithParam<HeadlineCase> {};

// The group of the review: the selected person is the second row, so a headline that read the
// first row, or the group totals, would differ.
AppState reviewGroup(int decimalMode) {
    // The rows differ in quit moment, daily number, price and currency, so a figure taken from the
    // wrong row shows up as a different text.
    AppState state = stateWith({{"Anna", "06/14/2026", "08:30:00", "20", "6.50", "$", "10"},
                                {"Ben", "12/20/2026", "13:56:00", "40", "1200", "\xA5", "11"},
                                {"Cornelius", "03/01/1986", "08:30:00", "15", "4.20", "EUR", "10"},
                                {"Dora", "12/24/2026", "09:00:00", "10", "5", "$", "10"}},
                               1);
    state.decimalMode = decimalMode;
    return state;
}

TEST_P(HeadlineTable, ReadsAsTheMainWindowDoesForTheSameClock) {
    const HeadlineCase &c = GetParam();
    // Rows count from zero. Row 0 is left out, so a headline stuck on the first row fails for each
    // selection.
    for (const int selected : {1, 2, 3}) {
        // Built anew for each selection because refreshStatistics writes its results into the
        // state.
        AppState state = reviewGroup(c.decimalMode);
        selectRow(state, selected);
        Headline headline;
        headline.follow(state);
        // Asked for before refreshStatistics runs, so the headline can't merely be repeating texts
        // that call left in the state.
        const HeadlineTexts &texts = headline.at(at(c.now), std::nullopt);

        const FixedClock clock(at(c.now));
        ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
        const PersonRow &row = state.table[selected];
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(texts.usable);
        EXPECT_EQ(texts.timeNotSmoked, trimmed(row.timeNotSmokedText));
        EXPECT_EQ(texts.moneySaved, row.moneySavedText);
        EXPECT_EQ(texts.cigarettesNotSmoked, row.cigarettesNotSmokedText);
        EXPECT_EQ(texts.lifeRegained, trimmed(state.timeLifeSavedText));
        // Row 1 quits at 13:56 on December 20: at 14:00 that has passed and at 13:50 it is still
        // ahead.
        EXPECT_EQ(texts.quitAhead, selected == 3 || (selected == 1 && c.quitAhead));
        // Two empty texts would also compare equal above, so these make sure there was something
        // to compare.
        EXPECT_FALSE(texts.timeNotSmoked.empty());
        EXPECT_FALSE(texts.moneySaved.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, HeadlineTable,
    ::testing::Values(HeadlineCase{"FourMinutesIn", "12/20/2026 14:00:00", 0, false},
                      HeadlineCase{"MoreDecimals", "12/20/2026 14:00:00", 1, false},
                      HeadlineCase{"QuitStillAhead", "12/20/2026 13:50:00", 0, true},
                      HeadlineCase{"FortyYearsOn", "03/01/2026 08:30:00", 0, true}));

TEST(Headline, TellsTheNextMilestoneAndTheTimeLeftUntilItPasses) {
    const AppState state = stateWith({{"Anna", "12/20/2026", "08:30:00"}});
    Headline headline;
    headline.follow(state);
    // The milestone is handed in by the caller. From 14:00 on the 20th to 08:30 on the 27th is 6
    // days, 18 hours and 30 minutes.
    const ScheduledMilestone week{at("12/27/2026 08:30:00"), "1 Week"};

    const HeadlineTexts &before = headline.at(at("12/20/2026 14:00:00"), week);
    EXPECT_EQ(before.nextMilestone, "1 Week");
    EXPECT_EQ(before.nextMilestoneWhen, "12/27/2026 08:30:00");
    EXPECT_EQ(before.timeToNextMilestone, "6 Days 18 Hours 30 Minutes");

    // One second before the milestone it is still the next one. At the moment itself, below, it no
    // longer is.
    const HeadlineTexts &last = headline.at(at("12/27/2026 08:29:59"), week);
    EXPECT_EQ(last.timeToNextMilestone, "1 Second");

    // Reached: a milestone that is no longer ahead is not offered as the next one.
    const HeadlineTexts &reached = headline.at(at("12/27/2026 08:30:00"), week);
    EXPECT_EQ(reached.nextMilestone, "");
    EXPECT_EQ(reached.nextMilestoneWhen, "");
    EXPECT_EQ(reached.timeToNextMilestone, "");
    EXPECT_EQ(reached.timeNotSmoked, "1 Week");
}

TEST(Headline, FiguresThatCannotBeCalculatedLeaveEveryTextEmpty) {
    // In the third state the selected row 0 is free while row 1 is usable: the headline must not
    // move on to the next person.
    for (const AppState &state :
         {stateWith({{"Anna", "12/20/2026", "08:30:00", "0"}}),               // no cigarettes a day
          stateWith({{"Anna", "not a date", "08:30:00"}}),                    // the quit date
          stateWith({{"", "", ""}, {"Ben", "12/20/2026", "08:30:00"}}, 0)}) { // a free row
        Headline headline;
        headline.follow(state);
        // The milestone passed here is still ahead, so its texts too have to be left out when the
        // figures fail.
        const HeadlineTexts &texts =
            headline.at(at("12/20/2026 14:00:00"), ScheduledMilestone{at("12/27/2026"), "1 Week"});
        EXPECT_EQ(texts, HeadlineTexts());
    }
}

TEST(Headline, FollowTakesUpChangedData) {
    AppState state = stateWith({{"Anna", "12/20/2026", "08:30:00"}});
    Headline headline;
    headline.follow(state);
    // A copy of the text, not a reference, so later calls to at can't change what is compared.
    const std::string before = headline.at(at("12/20/2026 14:00:00"), std::nullopt).moneySaved;
    state.table[0].costPerPack = "20";
    // The changed price has no effect until follow is called again, so whoever edits the state
    // must call it to see new figures.
    EXPECT_EQ(headline.at(at("12/20/2026 14:00:00"), std::nullopt).moneySaved, before);
    headline.follow(state);
    EXPECT_NE(headline.at(at("12/20/2026 14:00:00"), std::nullopt).moneySaved, before);
}

} // namespace
} // namespace larkwell
