// SPDX-License-Identifier: GPL-3.0-or-later
#include "../stats/StatsFixture.h"
#include "RecordedNotifications.h"

#include "core/progress/MilestoneNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::stateWith;

// 21 cigarettes a day, so that no cigarette, money or time / life saved milestone falls on the
// second the "2 days" milestone does.
testing::PersonSpec quitAt(std::string name, std::string time) {
    return {std::move(name), "12/01/2026", std::move(time), "21", "2.15", "$", "10"};
}

// Two days after the quit at 10:00:00.
const DateTime twoDays = at("12/03/2026 10:00:00");

DateTime plus(DateTime moment, int seconds) {
    return offsetBySeconds(moment, seconds);
}

class MilestoneNotifierTest : public ::testing::Test {
  protected:
    std::vector<testing::Notification> shown;
    testing::RecordedNotifications desktop{shown};
    MilestoneNotifier notifier{desktop};
};

TEST_F(MilestoneNotifierTest, MilestonePassingBetweenTwoChecksGivesExactlyOneNotification) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00")});
    notifier.check(state.table, plus(twoDays, -10));
    notifier.check(state.table, plus(twoDays, -1));
    EXPECT_TRUE(shown.empty());

    // The ticks may come late: the check after the milestone finds it however long the gap.
    notifier.check(state.table, plus(twoDays, 5));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Anna: 2 days");
    EXPECT_EQ(shown[0].body, "A new milestone, reached on 12/03/2026 10:00:00. Well done!");

    notifier.check(state.table, plus(twoDays, 6));
    notifier.check(state.table, plus(twoDays, 120));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MilestoneNotifierTest, MilestoneAtTheCheckItselfIsToldOnce) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, twoDays);
    notifier.check(state.table, plus(twoDays, 1));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MilestoneNotifierTest, SeveralReachedAtOnceAreSummedUpInOne) {
    const AppState state = stateWith(
        {quitAt("Anna", "10:00:00"), quitAt("Ben", "10:00:00"), quitAt("Cara", "10:00:00")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, twoDays);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "3 milestones reached");
    EXPECT_EQ(shown[0].body, "Anna: 2 days\r\nBen: 2 days\r\nCara: 2 days");
}

TEST_F(MilestoneNotifierTest, ALongSummaryCountsWhatItDoesNotList) {
    const AppState state =
        stateWith({quitAt("P1", "10:00:00"), quitAt("P2", "10:00:00"), quitAt("P3", "10:00:00"),
                   quitAt("P4", "10:00:00"), quitAt("P5", "10:00:00"), quitAt("P6", "10:00:00"),
                   quitAt("P7", "10:00:00")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, twoDays);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "7 milestones reached");
    EXPECT_EQ(shown[0].body,
              "P1: 2 days\r\nP2: 2 days\r\nP3: 2 days\r\nP4: 2 days\r\nP5: 2 days\r\nand 2 more");
}

TEST_F(MilestoneNotifierTest, AtMostOneNotificationAMinuteTheRestWaits) {
    const AppState state = stateWith(
        {quitAt("Anna", "10:00:00"), quitAt("Ben", "10:00:20"), quitAt("Cara", "10:00:40")});
    notifier.check(state.table, plus(twoDays, -1));
    for (int second = 0; second < 60; ++second)
        notifier.check(state.table, plus(twoDays, second));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Anna: 2 days");
    EXPECT_EQ(notifier.pending().size(), 2u);

    notifier.check(state.table, plus(twoDays, 60));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].summary, "2 milestones reached");
    EXPECT_EQ(shown[1].body, "Ben: 2 days\r\nCara: 2 days");
}

TEST_F(MilestoneNotifierTest, NoneWhileNotificationsAreOffAndNoneOfThoseLater) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00"), quitAt("Ben", "10:00:30")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.setEnabled(false);
    notifier.check(state.table, plus(twoDays, 1));
    EXPECT_TRUE(shown.empty());

    notifier.setEnabled(true);
    notifier.check(state.table, plus(twoDays, 2));
    EXPECT_TRUE(shown.empty());
    notifier.check(state.table, plus(twoDays, 31)); // Ben's, reached while on
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Ben: 2 days");
}

TEST_F(MilestoneNotifierTest, WhatLayBeforeTheFirstCheckOrCameWithNewDataIsNoNews) {
    AppState state = stateWith({quitAt("Anna", "10:00:00")});
    notifier.check(state.table, plus(twoDays, 1)); // the program starts just after it
    EXPECT_TRUE(shown.empty());

    // A changed quit time moves "2 days" to just before this check: an edit is not a milestone.
    state.table[0].quitTime = "10:00:02";
    notifier.check(state.table, plus(twoDays, 3));
    EXPECT_TRUE(shown.empty());
    notifier.check(state.table, plus(twoDays, 4));
    EXPECT_TRUE(shown.empty());
}

TEST_F(MilestoneNotifierTest, AClockThatGoesBackTellsNothingTwice) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, plus(twoDays, 1));
    notifier.check(state.table, plus(twoDays, -5)); // the clock is set back
    notifier.check(state.table, plus(twoDays, 100));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MilestoneNotifierTest, FreeAndUnreadableRowsAreSkipped) {
    AppState state = stateWith({quitAt("Anna", "10:00:00"), quitAt("Ben", "10:00:00")});
    state.table[1].quitDate = "not a date";
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, plus(twoDays, 1));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Anna: 2 days");
}

} // namespace
} // namespace larkwell
