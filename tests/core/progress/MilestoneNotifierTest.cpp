// SPDX-License-Identifier: GPL-3.0-or-later
#include "../stats/StatsFixture.h"
#include "RecordedNotifications.h"

#include "core/progress/MilestoneNotifier.h"
#include "core/progress/PersonMilestones.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::stateWith;

// 21 cigarettes a day, so that no cigarette, money or time / life saved milestone falls on the
// second the "2 days" milestone does.
testing::PersonSpec quitAt(std::string name, std::string time) {
    // Only the name and the quit time differ between people, so a quit time some seconds after
    // 10:00:00 moves that person's "2 days" by as many seconds: "10:00:20" reaches it at twoDays
    // plus 20.
    return {std::move(name), "12/01/2026", std::move(time), "21", "2.15", "$", "10"};
}

// Two days after the quit at 10:00:00.
const DateTime twoDays = at("12/03/2026 10:00:00");

// Negative seconds step back: plus(twoDays, -1) is 09:59:59, the last second before the milestone.
DateTime plus(DateTime moment, int seconds) {
    return offsetBySeconds(moment, seconds);
}

// The mechanics of telling, on every milestone of the schedule.
class MilestoneNotifierTest : public ::testing::Test {
  protected:
    // "2 days" is not a major milestone, so under NotificationChoice::Major these tests would see
    // nothing at all.
    MilestoneNotifierTest() { notifier.setChoice(NotificationChoice::Every); }

    // The order of these three matters: members are built in the order they are declared, the
    // recorder is given the list it fills, and the notifier is given the recorder.
    std::vector<testing::Notification> shown;
    testing::RecordedNotifications desktop{shown};
    MilestoneNotifier notifier{desktop};
};

TEST_F(MilestoneNotifierTest, MilestonePassingBetweenTwoChecksGivesExactlyOneNotification) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00")});
    // The first check tells nothing and only sets the moment from which milestones count as news.
    // That is why the tests that expect a notification begin with a check shortly before twoDays.
    notifier.check(state.table, plus(twoDays, -10));
    notifier.check(state.table, plus(twoDays, -1));
    EXPECT_TRUE(shown.empty());

    // The ticks may come late: the check after the milestone finds it however long the gap.
    notifier.check(state.table, plus(twoDays, 5));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Anna: 2 days");
    // The body gives the milestone's own moment, 10:00:00, and not that of the check that found it
    // five seconds later.
    EXPECT_EQ(shown[0].body, "A new milestone, reached on 12/03/2026 10:00:00. Well done!");
    // The subject is the person's row in the table, here the first, together with the name.
    EXPECT_EQ(shown[0].subject, (NotificationSubject{0, "Anna"}));

    notifier.check(state.table, plus(twoDays, 6));
    // Two minutes on, the limit of one notification a minute no longer holds anything back, so
    // silence here means that the milestone is really done with.
    notifier.check(state.table, plus(twoDays, 120));
    EXPECT_EQ(shown.size(), 1u);
}

// A check covers the time after the previous check up to and including its own moment. The
// milestone therefore belongs to the check at twoDays, and the one a second later, which starts
// from there, does not find it again.
TEST_F(MilestoneNotifierTest, MilestoneAtTheCheckItselfIsToldOnce) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, twoDays);
    notifier.check(state.table, plus(twoDays, 1));
    EXPECT_EQ(shown.size(), 1u);
}

// All three fall on the same second and are found by one check, which puts them into one
// notification: the count in the summary, one line for each person in table order in the body.
TEST_F(MilestoneNotifierTest, SeveralReachedAtOnceAreSummedUpInOne) {
    const AppState state = stateWith(
        {quitAt("Anna", "10:00:00"), quitAt("Ben", "10:00:00"), quitAt("Cara", "10:00:00")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, twoDays);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "3 milestones reached");
    EXPECT_EQ(shown[0].body, "Anna: 2 days\r\nBen: 2 days\r\nCara: 2 days");
    EXPECT_EQ(shown[0].subject, NotificationSubject{}); // several people: no one in particular
}

// The summary counts all seven, while the body names five and gives the rest as a number: 7 - 5 =
// 2 more.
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

// Anna's goes out at second 0 and starts the minute. Ben's falls due at second 20 and Cara's at
// second 40; both wait in pending() and then leave together, not one a minute.
TEST_F(MilestoneNotifierTest, AtMostOneNotificationAMinuteTheRestWaits) {
    const AppState state = stateWith(
        {quitAt("Anna", "10:00:00"), quitAt("Ben", "10:00:20"), quitAt("Cara", "10:00:40")});
    notifier.check(state.table, plus(twoDays, -1));
    for (int second = 0; second < 60; ++second)
        notifier.check(state.table, plus(twoDays, second));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Anna: 2 days");
    EXPECT_EQ(notifier.pending().size(), 2u);

    // Exactly 60 seconds after the last notification is late enough; second 59, the last of the
    // loop, was not.
    notifier.check(state.table, plus(twoDays, 60));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].summary, "2 milestones reached");
    EXPECT_EQ(shown[1].body, "Ben: 2 days\r\nCara: 2 days");
}

// Anna's notification at second 0 uses up the minute, so Ben's at second 20 has to wait. Changing
// the choice sifts what waits at once, without a further check.
TEST_F(MilestoneNotifierTest, ANewChoiceDecidesWhetherWhatWaitsStillGoes) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00"), quitAt("Ben", "10:00:20")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, twoDays);
    notifier.check(state.table, plus(twoDays, 20));
    ASSERT_EQ(notifier.pending().size(), 1u); // Ben's "2 days", not a major one
    notifier.setChoice(NotificationChoice::Major);
    EXPECT_TRUE(notifier.pending().empty());
}

// Milestones reached while the choice is None are dropped, not saved up: Anna's passes between the
// checks at -1 and +1 and stays untold after the choice is Every again.
TEST_F(MilestoneNotifierTest, NoneWhileNotificationsAreOffAndNoneOfThoseLater) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00"), quitAt("Ben", "10:00:30")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.setChoice(NotificationChoice::None);
    // Checks go on while notifications are off. This one moves past Anna's milestone, so that the
    // check at +2 looks only at what came after it.
    notifier.check(state.table, plus(twoDays, 1));
    EXPECT_TRUE(shown.empty());

    notifier.setChoice(NotificationChoice::Every);
    notifier.check(state.table, plus(twoDays, 2));
    EXPECT_TRUE(shown.empty());
    // Nothing has been shown before, so no minute has to run out and Ben's milestone of second 30
    // goes out at once.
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
    // With the new quit time "2 days" falls at second 2, between the checks at +1 and +3. By the
    // clock alone it would look newly reached, so the notifier has to notice that the row itself
    // has changed.
    notifier.check(state.table, plus(twoDays, 3));
    EXPECT_TRUE(shown.empty());
    // The edit does not merely delay the milestone; the next check, with the data now unchanged,
    // leaves it alone too.
    notifier.check(state.table, plus(twoDays, 4));
    EXPECT_TRUE(shown.empty());
}

// After the clock goes back to -5 the milestone at 0 lies ahead again, and the check at +100
// passes it a second time. That check comes 99 seconds after the notification, so a repeat would
// not be held back by the limit of one a minute.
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
    // Ben's quit time would give him the same milestone at the same second. Were his row read, the
    // summary would be "2 milestones reached"; were its failure let through, Anna would get
    // nothing.
    state.table[1].quitDate = "not a date";
    notifier.check(state.table, plus(twoDays, -1));
    notifier.check(state.table, plus(twoDays, 1));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Anna: 2 days");
}

// During a pause milestones are still found and kept, unlike under NotificationChoice::None, which
// drops them. Anna's falls at second 0 and Ben's at second 600, and both come out in one
// notification.
TEST_F(MilestoneNotifierTest, APauseHoldsBackWhatFallsDueAndSumsItUpWhenItEnds) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00"), quitAt("Ben", "10:10:00")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.pause(plus(twoDays, -1), plus(twoDays, 3600));
    // Steps of 7 seconds end at second 3598, so the last check of the loop still lies inside the
    // pause.
    for (int second = 0; second < 3600; second += 7)
        notifier.check(state.table, plus(twoDays, second));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(notifier.pausedUntil(), plus(twoDays, 3600));

    notifier.check(state.table, plus(twoDays, 3600)); // the pause ends by itself
    // The pause excludes its end: a check at exactly the second given as the end finds it over and
    // sends what was held.
    EXPECT_FALSE(notifier.pausedUntil());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "2 milestones reached");
    EXPECT_EQ(shown[0].body, "Anna: 2 days\r\nBen: 2 days");
}

// Two early ends of a pause are tried in turn. resume() lets Anna's go by the next check; then a
// second pause, running from second 100, ends because a check comes at second 90, before the pause
// began.
TEST_F(MilestoneNotifierTest, APauseEndsOnResumeOrWhenTheClockGoesBackBeforeIt) {
    const AppState state = stateWith({quitAt("Anna", "10:00:00"), quitAt("Ben", "10:02:00")});
    notifier.check(state.table, plus(twoDays, -1));
    notifier.pause(plus(twoDays, -1), plus(twoDays, 3600));
    notifier.check(state.table, plus(twoDays, 1));
    EXPECT_TRUE(shown.empty());
    notifier.resume();
    notifier.check(state.table, plus(twoDays, 2));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, "Anna: 2 days");

    notifier.pause(plus(twoDays, 100), plus(twoDays, 3700));
    notifier.check(state.table, plus(twoDays, 121)); // Ben's, held
    EXPECT_EQ(shown.size(), 1u);
    notifier.check(state.table, plus(twoDays, 90)); // the clock is set back before the pause
    EXPECT_FALSE(notifier.pausedUntil());
    // Ben's goes out in the very check that ends the pause. The last notification was at second 2,
    // so by second 90 the limit of one a minute has run out as well.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].summary, "Ben: 2 days");
}

// In the units that can be major, a count is major when it is 1, 10, 100 and so on, so 20 or 5000
// is not. Years are major at any count from 1, as 7 shows. Seconds, lived or saved, are not major
// even at 1 or 1000, and neither is a count of 0.
TEST(MajorMilestones, TheFirstOfEachUnitThePowersOfTenAndEveryYear) {
    struct Case {
        MilestoneUnit unit;
        std::int64_t count;
        bool major;
    };
    using enum MilestoneUnit;
    for (const Case c :
         {Case{Minute, 1, true},      Case{Minute, 100, true},      Case{Minute, 1000000, true},
          Case{Hour, 2, false},       Case{Hour, 10, true},         Case{Hour, 20000, false},
          Case{Day, 30, false},       Case{Day, 100, true},         Case{Week, 1, true},
          Case{Week, 52, false},      Case{Month, 6, false},        Case{Month, 10, true},
          Case{Year, 1, true},        Case{Year, 7, true},          Case{Cigarette, 1, true},
          Case{Cigarette, 19, false}, Case{Cigarette, 10000, true}, Case{Pack, 1, true},
          Case{Pack, 2, false},       Case{Pack, 10, true},         Case{Money, 1, true},
          Case{Money, 20, false},     Case{Money, 1000, true},      Case{Money, 5000, false},
          Case{LifeMinute, 5, false}, Case{LifeMinute, 10, true},   Case{LifeWeek, 1, true},
          Case{LifeYear, 1, true},    Case{Second, 1, false},       Case{Second, 1000, false},
          Case{LifeSecond, 1, false}, Case{Day, 0, false}}) {
        EXPECT_EQ(isMajorMilestone(c.unit, c.count), c.major)
            << static_cast<int>(c.unit) << ' ' << c.count;
    }
}

// A heavy smoker: 60 a day at $10 a pack, 11 minutes a cigarette, checked every second from
// just before the quit for `seconds`, as the program's tick does.
std::vector<testing::Notification> heavySmokersNotifications(NotificationChoice choice,
                                                             int seconds) {
    // At 60 a day a cigarette falls due every 24 minutes. It is worth $0.50, a twentieth of the
    // pack, and 11 minutes of life.
    const AppState state = stateWith({{"Ann", "12/01/2026", "10:00:00", "60", "10.00", "$", "11"}});
    std::vector<testing::Notification> shown;
    testing::RecordedNotifications desktop{shown};
    MilestoneNotifier notifier{desktop};
    notifier.setChoice(choice);
    const DateTime quit = at("12/01/2026 10:00:00");
    // The check at -1 sets the starting moment, so the milestones from the quit on are news. The
    // loop includes its last second, without which "1 hour" at second 3600 and "1 day" at second
    // 86400 would be missed.
    for (int second = -1; second <= seconds; ++second)
        notifier.check(state.table, plus(quit, second));
    return shown;
}

// Every milestone made 12 notifications in the first hour (13 milestones, 8 of them in the first
// 17 minutes) and 68 in the first day.
TEST(MajorMilestones, AHeavySmokersFirstHourAndDayAreQuieter) {
    constexpr int hour = 3600;
    EXPECT_EQ(heavySmokersNotifications(NotificationChoice::Every, hour).size(), 12u);
    // The order follows from the rates: 1 minute of life is saved after 24 / 11, about 2.2
    // minutes, 10 minutes of life after about 21.8, the first cigarette at 24 and the first
    // dollar, two cigarettes, at 48.
    EXPECT_EQ(
        testing::summariesOf(heavySmokersNotifications(NotificationChoice::Major, hour)),
        (std::vector<std::string>{"Ann: 1 minute", "Ann: 1 minute 'time / life saved'",
                                  "Ann: 10 minutes 'time / life saved'",
                                  "Ann: 1 cigarette not smoked", "Ann: $1 saved", "Ann: 1 hour"}));

    EXPECT_EQ(heavySmokersNotifications(NotificationChoice::Every, 24 * hour).size(), 68u);
    const std::vector<testing::Notification> day =
        heavySmokersNotifications(NotificationChoice::Major, 24 * hour);
    EXPECT_EQ(day.size(), 15u);
    // Reached at the last check of the run and told there, so it is the last entry.
    EXPECT_EQ(day.back().summary, "Ann: 1 day");
    // A summary of one person's milestones is still about that person.
    EXPECT_EQ(day.at(10).summary, "2 milestones reached");
    EXPECT_EQ(day.at(10).subject, (NotificationSubject{0, "Ann"}));
    // Both fall on the same second: 20 cigarettes at 24 minutes each are 8 hours, and 20 at $0.50
    // are $10.
    EXPECT_EQ(day.at(10).body, "Ann: $10 saved\r\nAnn: 1 pack (20 cigarettes) not smoked");
    EXPECT_TRUE(heavySmokersNotifications(NotificationChoice::None, hour).empty());
}

// The progress features write counts as their axes do, whatever the schedule's list says.
TEST(ProgressMilestoneLabel, CountsAreGroupedAndCigsSpelledOut) {
    // Numbers of four digits or more get commas wherever they stand, in brackets and after a
    // currency sign too. "cigs" becomes "cigarettes", while a label that already has the full
    // word, or a short number, comes back unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"15000 cigs not smoked", "15,000 cigarettes not smoked"},
        {"1 pack (20 cigs) not smoked", "1 pack (20 cigarettes) not smoked"},
        {"50 packs (1000 cigs) not smoked", "50 packs (1,000 cigarettes) not smoked"},
        {"$1000000 saved", "$1,000,000 saved"},
        {"1 cigarette not smoked", "1 cigarette not smoked"},
        {"100 years", "100 years"},
    };
    for (const auto &[label, words] : cases)
        EXPECT_EQ(progressMilestoneLabel(label), words) << label;
}

} // namespace
} // namespace larkwell
