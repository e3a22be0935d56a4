// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartPoints.h"

#include "core/progress/GroupSpan.h"
#include "core/progress/ProgressSeries.h"
#include "core/progress/QuitCountdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::expectPoints;
using testing::stateWith;

// Anna has saved 20 cigarettes and $2 a day since 03/01/2024, Ben 10 cigarettes and 2.50 DM a
// day since 12/05/2026.
class GroupSpanTest : public ::testing::Test {
  protected:
    AppState state_ = stateWith({{"Anna", "03/01/2024", "", "20", "2.00", "$"},
                                 {"Ben", "12/05/2026", "", "10", "5.00", "DM"}});
    DateTime now_ = at("12/20/2026 00:00:00");
    // Built from the two members above, so it has to be declared after them. The tests cut their
    // spans out of this one series.
    GroupSeries all_ = buildGroupSeries(state_.table, now_);
};

// Anna's quit is 1009 days before Ben's and 1024 before now; Ben adds 15 days of 10 cigarettes.
// The whole series has no span to name, so its words are empty.
TEST_F(GroupSpanTest, AllIsTheWholeSeries) {
    const GroupSeries all = groupSeriesOver(all_, GroupSpan::All, now_);
    expectPoints(all.cigarettes, {{"03/01/2024 00:00:00", 0},
                                  {"12/05/2026 00:00:00", 1009 * 20},
                                  {"12/20/2026 00:00:00", 1024 * 20 + 15 * 10}});
    EXPECT_EQ(groupSpanWords(GroupSpan::All), "");
}

// A span does not start again from 0. Its first point is the total already reached at that moment,
// here 659 days of Anna's 20 cigarettes; earlier points are dropped, and Ben's quit inside the
// span stays.
TEST_F(GroupSpanTest, ALastSpanStartsAtTheTotalsItBeginsWith) {
    const GroupSeries year = groupSeriesOver(all_, GroupSpan::LastYear, now_);
    expectPoints(year.cigarettes, {{"12/20/2025 00:00:00", 659 * 20},
                                   {"12/05/2026 00:00:00", 1009 * 20},
                                   {"12/20/2026 00:00:00", 1024 * 20 + 15 * 10}});
    ASSERT_EQ(year.money.size(), 2U);
    EXPECT_EQ(year.money[1].name, "DM");
    expectPoints(year.money[0], {{"12/20/2025 00:00:00", 659 * 2.0},
                                 {"12/05/2026 00:00:00", 1009 * 2.0},
                                 {"12/20/2026 00:00:00", 1024 * 2.0}});

    // A month back is the same day of the calendar month before, 11/20, which here is 30 days:
    // 1024 - 30 = 994.
    const GroupSeries month = groupSeriesOver(all_, GroupSpan::LastMonth, now_);
    // Ben had not quit when the span begins, so his currency starts at 0 and stays there up to his
    // quit.
    expectPoints(month.money[1], {{"11/20/2026 00:00:00", 0},
                                  {"12/05/2026 00:00:00", 0},
                                  {"12/20/2026 00:00:00", 15 * 2.5}});
    expectPoints(month.cigarettes, {{"11/20/2026 00:00:00", 994 * 20},
                                    {"12/05/2026 00:00:00", 1009 * 20},
                                    {"12/20/2026 00:00:00", 1024 * 20 + 15 * 10}});
    // The tooltips still add up the same people.
    EXPECT_EQ(month.people.size(), 2U);
    EXPECT_EQ(groupSpanWords(GroupSpan::LastMonth), "last month");
}

// A year back from now would lie before Anna's quit. The curve then begins at the quit, with no
// flat stretch of zeros before it.
TEST_F(GroupSpanTest, AGroupYoungerThanTheSpanIsShownWhole) {
    const AppState young = stateWith({{"Anna", "12/10/2026", "", "20", "2.00"}});
    const GroupSeries all = buildGroupSeries(young.table, now_);
    const GroupSeries year = groupSeriesOver(all, GroupSpan::LastYear, now_);
    expectPoints(year.cigarettes, {{"12/10/2026 00:00:00", 0}, {"12/20/2026 00:00:00", 200}});
    // Nobody has quit yet: nothing for any span.
    const AppState ahead = stateWith({{"Anna", "12/30/2026", "", "20", "2.00"}});
    // A series without points has no total to start from and has to come back empty, not with a
    // made-up first point.
    EXPECT_TRUE(groupSeriesOver(buildGroupSeries(ahead.table, now_), GroupSpan::LastMonth, now_)
                    .cigarettes.points.empty());
}

// Both curves fall in a straight line from what is still to come now to 0 at the quit.
TEST(QuitCountdown, CountsDownToTheQuitWithWhatTheDaysBeforeItCost) {
    // 25 cigarettes a day at $5.00 a pack: $6.25 a day; 2 days 18.5 hours to go.
    const AppState state = stateWith({{"Jordan", "12/23/2026", "08:30:00", "25", "5.00"}});
    const QuitLine line(state.table[0]);
    const DateTime now = at("12/20/2026 14:00:00");
    const std::optional<QuitCountdown> countdown = buildQuitCountdown("Jordan", line, now);
    ASSERT_TRUE(countdown.has_value());
    const double days = 2 + 18.5 / 24;
    EXPECT_NEAR(countdown->cigarettesPerDay, 25, 1e-9);
    EXPECT_NEAR(countdown->moneyPerDay, 6.25, 1e-9);
    EXPECT_NEAR(countdown->cigarettesLeft, 25 * days, 1e-9);
    EXPECT_NEAR(countdown->moneyLeft, 6.25 * days, 1e-9);
    expectPoints(countdown->cigarettes,
                 {{"12/20/2026 14:00:00", 25 * days}, {"12/23/2026 08:30:00", 0}});
    expectPoints(countdown->money,
                 {{"12/20/2026 14:00:00", 6.25 * days}, {"12/23/2026 08:30:00", 0}});
    EXPECT_EQ(countdown->title,
              "Jordan quits in 2 Days 18 Hours 30 Minutes, on 12/23/2026 at 08:30:00");
    // What is left is 25 x 2.7708 = 69.27 cigarettes, shown rounded up as 70, whereas the money is
    // worked out from the unrounded figure: 6.25 x 2.7708 = 17.32.
    EXPECT_EQ(countdown->costText,
              "Until the quit: 25 cigarettes and $6.25 a day, 70 cigarettes and $17.32 in all");
    EXPECT_EQ(countdownFiguresText(*countdown, at("12/22/2026 08:30:00")),
              "12/22/2026 08:30:00\r\n25 cigarettes until the quit\r\n$6.25 until the quit");
    // After the quit the countdown has no figures, and the text is empty.
    EXPECT_EQ(countdownFiguresText(*countdown, at("12/24/2026 08:30:00")), "");
}

TEST(QuitCountdown, OnlyAQuitStillAheadHasOne) {
    const AppState state = stateWith({{"Jordan", "12/20/2026", "14:00:00", "12.5", "5.00"}});
    const QuitLine line(state.table[0]);
    // The quit must be later than now; at the very second of the quit the countdown is already
    // over.
    EXPECT_FALSE(buildQuitCountdown("Jordan", line, at("12/20/2026 14:00:00")).has_value());
    EXPECT_FALSE(buildQuitCountdown("Jordan", line, at("12/21/2026 14:00:00")).has_value());
    // The time left counts whole minutes, rounded up.
    EXPECT_EQ(buildQuitCountdown("Jordan", line, at("12/17/2026 14:00:03"))->title,
              "Jordan quits in 3 Days, on 12/20/2026 at 14:00:00");
    // A second ahead still counts down; a fraction of a cigarette a day stays as it is.
    const std::optional<QuitCountdown> last =
        buildQuitCountdown("Jordan", line, at("12/20/2026 13:59:59"));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->title, "Jordan quits in 1 Minute, on 12/20/2026 at 14:00:00");
    // For the last second 12.5 / 86400 of a cigarette is left. That is rounded up to 1, in the
    // singular, while its money rounds to 0.00. The 3.13 a day is 12.5 x 0.25 = 3.125 rounded.
    EXPECT_EQ(last->costText, "Until the quit: 12.5 cigarettes and $3.13 a day, 1 cigarette "
                              "and $0.00 in all");
}

// The chart says the number the headline says: what is begun is still to smoke.
TEST(QuitCountdown, CigarettesToComeAreCountedAsTheMainWindowCountsThem) {
    // Any real part of a cigarette counts as a whole one, so 46.25 gives 47 and even 0.0001 gives
    // 1. A remainder as tiny as that of 25.000000000004, of the size floating-point arithmetic
    // leaves behind, must not add another.
    struct Case {
        double left;
        double whole;
    };
    for (const Case c :
         {Case{46.25, 47}, Case{46.0, 46}, Case{25.000000000004, 25}, Case{0.0001, 1}, Case{0, 0}})
        EXPECT_EQ(wholeCigarettesToCome(c.left), c.whole) << c.left;
}

} // namespace
} // namespace larkwell
