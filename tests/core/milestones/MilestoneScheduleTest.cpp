// SPDX-License-Identifier: GPL-3.0-or-later
#include "MilestonesFixture.h"

#include "core/foundation/DisplayStyle.h"
#include "core/milestones/MilestoneSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace larkwell {
namespace {

using testing::at;
using testing::Smoker;
using testing::stateOf;

// Builds the schedule for the smoker with the minutes field's text, at `now`.
MilestoneSchedule scheduleOf(const Smoker &smoker, const std::string &minutes,
                             const std::string &now) {
    const FixedClock clock(at(now));
    const AppState state = stateOf(smoker, clock);
    MilestoneSchedule schedule;
    schedule.build(state, minutes, clock.now());
    return schedule;
}

std::size_t countContaining(const MilestoneSchedule &schedule, const std::string &part) {
    const auto &entries = schedule.visibleEntries();
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const std::string &entry) {
            return entry.find(part) != std::string::npos;
        }));
}

TEST(MilestoneSchedule, CountsFollowWhatCanBeComputed) {
    struct Case {
        const char *what;
        Smoker smoker;
        const char *minutes;
        std::size_t entries;
        bool failed;
    } cases[] = {
        // At 30 minutes a cigarette even 1000 weeks of time / life saved fit a date step.
        {"everything", {.quit = "01/01/1998 09:30:00"}, "30", 471, false},
        // 20 a day at 10 minutes: 1000 weeks need 4,354,560,000 seconds and are left out on
        // their own; 1000000 minutes after them still fit. Leaving one out is no failure.
        {"usual settings", {.quit = "01/01/1998 09:30:00"}, "10", 470, false},
        // At 1 minute, one of the field's own choices, the year, 100 and 1000 weeks, 1000 days
        // and 1000000 minutes lie beyond a step: 33 of the 38 remain.
        {"one minute a cigarette", {.quit = "01/01/1998 09:30:00"}, "1", 433 + 33, false},
        // The factor itself failing still ends all of these groups.
        {"minutes beyond a number", {.quit = "01/01/1998 09:30:00"}, "1e999", 433, true},
        {"skipped", {.quit = "01/01/1998 09:30:00"}, "Skip", 433, false},
        {"minutes typed 0", {.quit = "01/01/1998 09:30:00"}, "0", 433, false},
        // At 1.00 a pack 25,000 and 30,000 saved lie beyond a date step.
        {"cheap packs", {.quit = "01/01/1998 09:30:00", .costPerPack = "1.00"}, "30", 469, true},
        {"no cost", {.quit = "01/01/1998 09:30:00", .costPerPack = "0"}, "30", 428, true},
        {"no cigarettes",
         {.quit = "01/01/1998 09:30:00", .cigarettesPerDay = "0"},
         "10",
         301,
         true},
        {"unreadable quit", {.quit = "13/01/1998 09:30:00"}, "10", 0, true},
        {"no quit date", {.quit = ""}, "10", 0, true},
    };
    for (const Case &c : cases) {
        const MilestoneSchedule schedule = scheduleOf(c.smoker, c.minutes, "01/05/1998 12:00:00");
        EXPECT_EQ(schedule.visibleEntries().size(), c.entries) << c.what;
        EXPECT_EQ(schedule.milestoneEntries().size(), c.entries) << c.what;
        EXPECT_EQ(schedule.failed(), c.failed) << c.what;
        EXPECT_EQ(schedule.caption(), "Ann's Milestones and Statistics as of 01/05/1998 12:00:00")
            << c.what;
    }
    const MilestoneSchedule skipped =
        scheduleOf({.quit = "01/01/1998 09:30:00"}, "Skip", "01/05/1998 12:00:00");
    EXPECT_EQ(countContaining(skipped, "'time / life saved'"), 0U);
    const MilestoneSchedule oneMinute =
        scheduleOf({.quit = "01/01/1998 09:30:00"}, "1", "01/05/1998 12:00:00");
    for (const char *left : {"   1 year 'time", "   100 weeks 'time", "   1000 weeks 'time",
                             "   1000 days 'time", "   1000000 minutes 'time"})
        EXPECT_EQ(countContaining(oneMinute, left), 0U) << left;
    EXPECT_EQ(countContaining(oneMinute, "   1000 hours 'time / life saved' "), 1U);
    EXPECT_EQ(scheduleOf({.quit = "13/01/1998"}, "10", "01/05/1998 12:00:00").selectedEntry(), -1);
}

TEST(MilestoneSchedule, TheWindowsLanguageWritesTheDatesAndAmounts) {
    ASSERT_TRUE(applyDisplayLanguage("de"));
    const MilestoneSchedule schedule = scheduleOf(
        {.quit = "01/01/1998 09:30:00", .currencySymbol = "\x80"}, "10", "01/01/1998 09:30:00");
    applyDisplayLanguage("en");
    const auto &visible = schedule.visibleEntries();
    EXPECT_EQ(visible.front(), "01.01.1998 09:30:01   1 second ");
    EXPECT_EQ(countContaining(schedule, " 100\xA0\x80 saved "), 1U);
    EXPECT_EQ(schedule.caption(), "Ann's Milestones and Statistics as of 01.01.1998 09:30:00");
    // The working entries, which order the list, keep the stored form.
    EXPECT_EQ(schedule.milestoneEntries().front(), "1998/01/01 09:30:01   1 second ");
}

TEST(MilestoneSchedule, EntriesAreChronologicalWithTheGroupsLabels) {
    const MilestoneSchedule schedule = scheduleOf(
        {.quit = "01/01/1998 09:30:00", .currencySymbol = "  "}, "10", "01/01/1998 09:30:00");
    const auto &visible = schedule.visibleEntries();
    ASSERT_EQ(visible.size(), 470U);
    EXPECT_EQ(visible.front(), "01/01/1998 09:30:01   1 second ");
    const auto working = schedule.milestoneEntries();
    EXPECT_EQ(working.front(), "1998/01/01 09:30:01   1 second ");
    EXPECT_TRUE(std::is_sorted(working.begin(), working.end()));
    const auto milestones = schedule.milestones();
    ASSERT_EQ(milestones.size(), working.size());
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const std::string_view w = working[i];
        EXPECT_EQ(visible[i], std::string(w.substr(5, 5)) + "/" + std::string(w.substr(0, 4)) +
                                  " " + std::string(w.substr(11)));
        // The structured entry holds the same moment and label as the text.
        EXPECT_EQ(formatValue(milestones[i].when, "yyyy/mm/dd hh:mm:ss") + "  " +
                      std::string(milestones[i].label),
                  w);
    }
    // Same moment: the text after it decides.
    const auto one =
        std::find(visible.begin(), visible.end(), "01/01/1998 10:42:00   1 cigarette not smoked ");
    ASSERT_NE(one, visible.end());
    EXPECT_EQ(*(one + 1), "01/01/1998 10:42:00   10 minutes 'time / life saved' ");

    for (const char *entry : {
             "01/01/1998 10:30:00   1 hour",
             "01/01/1998 11:30:00   2 hours",
             "01/02/1998 09:30:00   1 day",
             "01/15/1998 09:30:00   2 weeks ",
             "02/01/1998 09:30:00   1 month",
             "01/02/1998 09:30:00   1 pack (20 cigs) not smoked ",
             "01/03/1998 09:30:00   2 packs (40 cigs) not smoked ",
             "01/01/1998 21:30:00   $1 saved ", // a blank symbol shows as "$"
             "01/03/1998 21:30:00   $5 saved ",
             "01/01/1998 16:42:00   1 hour 'time / life saved' ",
             "01/22/1998 23:54:00   3 days 'time / life saved' ",
             "01/12/1998 23:16:40   1000000 seconds ",
             "01/01/2038 09:30:00   40 years ",
             "01/26/2039 09:30:00   15000 days",
         }) {
        EXPECT_NE(std::find(visible.begin(), visible.end(), entry), visible.end()) << entry;
    }
    // Whole weeks and years are not repeated as days and months, nor ten packs as cigarettes.
    for (const char *left :
         {"   7 days", "   14 days", "   28 days", "   12 months", "   96 months", "   200 cigs"})
        EXPECT_EQ(countContaining(schedule, left), 0U) << left;
}

TEST(MilestoneSchedule, SelectsTheNextMilestone) {
    struct Case {
        const char *what;
        const char *quit;
        const char *now;
        const char *selected;
    } cases[] = {
        {"worked example", "12/20/1997 10:00:00", "01/05/1998 12:00:00",
         "01/06/1998 10:00:00   17 days"},
        {"quit ahead", "12/20/2030 10:00:00", "01/05/1998 12:00:00",
         "12/20/2030 10:00:01   1 second "},
        // A milestone at this very second is reached already.
        {"at a milestone", "12/20/1997 10:00:00", "01/06/1998 10:00:00",
         "01/07/1998 10:00:00   18 days"},
    };
    for (const Case &c : cases) {
        const MilestoneSchedule schedule = scheduleOf({.quit = c.quit}, "10", c.now);
        ASSERT_GE(schedule.selectedEntry(), 0) << c.what;
        EXPECT_EQ(schedule.visibleEntries().at(static_cast<std::size_t>(schedule.selectedEntry())),
                  c.selected)
            << c.what;
    }
    // Fifty years on every milestone is past: the last one stays selected.
    const MilestoneSchedule past =
        scheduleOf({.quit = "01/01/1950 00:00:00"}, "10", "01/01/2000 00:00:00");
    EXPECT_EQ(past.selectedEntry(), static_cast<int>(past.visibleEntries().size()) - 1);
}

TEST(MilestoneSchedule, RebuildReplacesEverything) {
    const FixedClock clock(at("01/05/1998 12:00:00"));
    AppState state = stateOf({.quit = "12/20/1997 10:00:00"}, clock);
    MilestoneSchedule schedule;
    schedule.build(state, "10", clock.now());
    state.selectedPerson.cigarettesPerDay = "0";
    schedule.build(state, "10", clock.now());
    EXPECT_EQ(schedule.visibleEntries().size(), 301U);
    EXPECT_EQ(countContaining(schedule, "cigs"), 0U);
    schedule.clear();
    EXPECT_TRUE(schedule.visibleEntries().empty());
    EXPECT_TRUE(schedule.milestoneEntries().empty());
    EXPECT_EQ(schedule.selectedEntry(), -1);
}

} // namespace
} // namespace larkwell
