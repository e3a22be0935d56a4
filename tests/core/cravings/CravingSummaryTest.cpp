// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/CravingSummary.h"
#include "core/cravings/CravingsModel.h"

#include "core/foundation/DateServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkwell {
namespace {

// Builds a record from the fields the summaries use. The row and note keep their defaults, and a
// craving is no slip unless the caller says so.
CravingRecord craving(const char *moment, int intensity, Trigger trigger, bool slip = false) {
    CravingRecord record;
    record.moment = parseDateTime(moment);
    record.intensity = intensity;
    record.trigger = trigger;
    record.slip = slip;
    return record;
}

// A week and a half of an attempt that began on Monday 12/14/2026 at 8:00, looked at on the
// evening of the next Monday, with the cravings at the edges that belong to no week of it.
struct WeekFixture : ::testing::Test {
    // Weeks are counted from this very second, whereas days follow the calendar, so the two divide
    // the cravings differently.
    DateTime quit = parseDateTime("12/14/2026 08:00:00");
    DateTime now = parseDateTime("12/21/2026 20:00:00");
    // Of the twelve records nine count: one lies before the quit, one after now, and the slip at
    // the quit moment itself belongs to the start of the attempt.
    std::vector<CravingRecord> records = {
        craving("12/14/2026 07:59:59", 5, Trigger::Stress),       // before the quit
        craving("12/14/2026 08:00:00", 5, Trigger::Stress, true), // the slip that began it
        craving("12/14/2026 09:00:00", 4, Trigger::WakingUp),     //
        craving("12/14/2026 13:00:00", 5, Trigger::AfterAMeal),   //
        craving("12/15/2026 07:00:00", 3, Trigger::CoffeeOrTea),  //
        craving("12/15/2026 18:00:00", 4, Trigger::Stress, true), //
        craving("12/17/2026 20:00:00", 2, Trigger::Alcohol),      //
        craving("12/20/2026 10:00:00", 3, Trigger::Stress),       //
        craving("12/21/2026 07:59:59", 1, Trigger::Boredom),      // week 1's last second
        craving("12/21/2026 08:00:00", 2, Trigger::Stress),       // week 2's first
        craving("12/21/2026 19:00:00", 2, Trigger::CoffeeOrTea),  //
        craving("12/21/2026 20:00:01", 5, Trigger::Driving),      // after now
    };
};

TEST_F(WeekFixture, CountsEachDayTriggerAndWeekOfTheAttempt) {
    const CravingSummary summary = summarizeCravings(records, quit, now);
    // The later checks index into days and weeks, which are empty for an attempt that has not
    // begun.
    ASSERT_TRUE(summary.begun);
    EXPECT_EQ(summary.cravings, 9);
    EXPECT_EQ(summary.slips, 1);

    std::vector<int> perDay;
    for (const DayCravings &day : summary.days)
        perDay.push_back(day.cravings);
    // Eight calendar days from the 14th to the 21st, empty ones included. The last Monday holds
    // three cravings, one of which still belongs to week 1 because it came before 8:00.
    EXPECT_EQ(perDay, (std::vector<int>{2, 2, 0, 1, 0, 0, 1, 3}));
    EXPECT_EQ(summary.days.front().day, quit.day);
    EXPECT_EQ(summary.days[1].slips, 1);

    // The ten counts add up to the nine cravings; stress has three, as its entries before and at
    // the quit are left out.
    EXPECT_EQ(summary.triggerCounts, (std::array<int, 10>{1, 2, 1, 1, 3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(shareText(summary.triggerCounts[triggerIndex(Trigger::Stress)], summary.cravings),
              "33 %");
    EXPECT_EQ(shareText(2, 9), "22 %");
    // A total of zero gives a share of zero instead of a division by zero.
    EXPECT_EQ(shareText(0, 0), "0 %");

    ASSERT_EQ(summary.weeks.size(), 2U);
    // Seven of the nine fall before 8:00 on the 21st, with intensities 4, 5, 3, 4, 2, 3 and 1,
    // together 22.
    EXPECT_EQ(summary.weeks[0].cravings, 7);
    EXPECT_EQ(meanIntensityText(summary.weeks[0]), "3.1"); // 22 / 7
    EXPECT_EQ(summary.weeks[1].cravings, 2);
    EXPECT_EQ(meanIntensityText(summary.weeks[1]), "2.0");
    // This week is the last one begun, here week 2 with its first twelve hours.
    EXPECT_EQ(thisWeekAgainstFirstText(summary),
              "Cravings this week against the first week: 2 against 7.");
}

TEST_F(WeekFixture, TheFirstWeekAndAnAttemptNotBegunSayWhatTheyAre) {
    // Moving now back to the first evening hides the later records, leaving the intensities 4 and
    // 5 with a mean of 4.5.
    const CravingSummary firstDay =
        summarizeCravings(records, quit, parseDateTime("12/14/2026 20:00:00"));
    EXPECT_EQ(firstDay.days.size(), 1U);
    EXPECT_EQ(meanIntensityText(firstDay.weeks.at(0)), "4.5");
    // With a single week there is nothing to compare, so the line says so instead of setting the
    // week against itself.
    EXPECT_EQ(thisWeekAgainstFirstText(firstDay),
              "Cravings this week against the first week: 2, this is the first week.");

    // A quit date still ahead and no quit date at all must give the same empty summary.
    for (const std::optional<DateTime> &notBegun :
         {std::optional<DateTime>(parseDateTime("12/22/2026 00:00:00")),
          std::optional<DateTime>()}) {
        const CravingSummary summary = summarizeCravings(records, notBegun, now);
        EXPECT_FALSE(summary.begun);
        EXPECT_EQ(summary.cravings, 0);
        EXPECT_TRUE(summary.days.empty());
        EXPECT_EQ(thisWeekAgainstFirstText(summary),
                  "Cravings this week against the first week: the attempt has not begun.");
    }
}

TEST_F(WeekFixture, TheLongestAttemptAndTheTotalCountEndedAttemptsAndTheCurrentOne) {
    const auto ended = [](const char *from, const char *to) {
        // The seconds field is left unset, so the totals below have to come from the two moments.
        QuitAttempt attempt;
        attempt.quitMoment = parseDateTime(from);
        attempt.endMoment = parseDateTime(to);
        return attempt;
    };
    const std::vector<QuitAttempt> attempts = {ended("01/01/2026", "03/01/2026"),
                                               ended("06/01/2026", "06/15/2026")};
    const AttemptSummary summary = summarizeAttempts(attempts, quit, now);
    EXPECT_EQ(summary.attempts, 3);
    // January and February 2026 make 59 days, the June attempt 14, and the current one 7 days and
    // 12 hours.
    EXPECT_EQ(summary.totalSeconds, (59 + 14 + 7) * 86400 + 12 * 3600);
    // The longest attempt is given in calendar months: 59 days from January 1 to March 1 are two
    // full months.
    EXPECT_EQ(longestAttemptText(summary), "Longest attempt: 2 Months (01/01/2026 to 03/01/2026).");
    // The total is laid out as a span ending now. 80 days and 12 hours back from December 21 is
    // October 2; two months lead to December 2, and the remaining 19 days are 2 weeks 5 days.
    EXPECT_EQ(totalSmokeFreeText(summary, now),
              "Total smoke-free time over all attempts: 2 Months 2 Weeks 5 Days 12 Hours.");

    // The ended attempt lasted one day, so the running one of seven and a half days wins and its
    // end is given as now.
    const AttemptSummary current =
        summarizeAttempts({ended("06/01/2026", "06/02/2026")}, quit, now);
    EXPECT_EQ(longestAttemptText(current),
              "Longest attempt: 1 Week 12 Hours (12/14/2026 to now, the current one).");

    // Without ended attempts and without a quit date, both lines fall back to "none yet".
    const AttemptSummary none = summarizeAttempts({}, std::nullopt, now);
    EXPECT_EQ(longestAttemptText(none), "Longest attempt: none yet.");
    EXPECT_EQ(totalSmokeFreeText(none, now), "Total smoke-free time over all attempts: none yet.");
}

// The model is filled by hand: quit moment first, then the summaries computed from it, then the
// lines. Each summary must be made for the same now that is passed to the lines.
TEST(CravingSummaryLines, ALongAttemptShowsTheFirstWeekTheLatestOnesAndEveryWeekWithCravings) {
    CravingsModel model;
    model.quitMoment = parseDateTime("10/12/2026 08:00:00");
    const DateTime now = parseDateTime("12/20/2026 12:00:00"); // in week 10
    const std::vector<CravingRecord> records = {
        craving("10/13/2026 09:00:00", 3, Trigger::Stress),
        craving("12/19/2026 09:00:00", 2, Trigger::Alcohol),
    };
    model.summary = summarizeCravings(records, model.quitMoment, now);
    model.attempts = summarizeAttempts({}, model.quitMoment, now);
    const std::vector<std::string> lines = summaryLines(model, now);
    // The lines are addressed by position below, so their number is settled first.
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[0], "Cravings since the quit on 10/12/2026 08:00:00: 2, 0 slips.");
    // Both the first and the current day count: October 12 to December 20 makes 70, and 2 / 70
    // rounds to 0.0.
    EXPECT_EQ(lines[1], "Cravings per day: 0.0 on average, 0 today."); // 2 over 70 days
    // Equal shares do not follow the records, in which stress came first.
    EXPECT_EQ(lines[2], "Triggers: Alcohol 50 %, Stress 50 %");
    // Week 1 and the latest four, 7 to 10, are listed even when empty; the empty weeks 2 to 6
    // between them are folded into one count.
    EXPECT_EQ(lines[3], "Mean intensity per week: week 1 3.0, (5 weeks without cravings), "
                        "week 7 -, week 8 -, week 9 -, week 10 2.0");
    EXPECT_EQ(lines[4], "Cravings this week against the first week: 1 against 1.");

    // Three years: the cravings of week 6 and week 75 stay in sight between the empty weeks.
    const DateTime threeYears = parseDateTime("10/12/2029 12:00:00"); // in week 157
    const std::vector<CravingRecord> spread = {
        craving("11/17/2026 09:00:00", 4, Trigger::Stress),      // week 6
        craving("03/14/2028 09:00:00", 3, Trigger::Alcohol),     // week 75
        craving("03/15/2028 09:00:00", 2, Trigger::Alcohol),     // week 75
        craving("10/11/2029 20:00:00", 2, Trigger::CoffeeOrTea), // week 157
    };
    // Only the summary is replaced. The attempts still belong to the earlier now, which does no
    // harm as just the weeks' line is read from here on.
    model.summary = summarizeCravings(spread, model.quitMoment, threeYears);
    // The three years hold 1096 days, one of them a leap day, which is 156 full weeks and four
    // days, so week 157 is running.
    ASSERT_EQ(model.summary.weeks.size(), 157U);
    // Each gap is counted on its own: weeks 2 to 5 are 4, weeks 7 to 74 are 68 and weeks 76 to 153
    // are 78. Week 75 averages its 3 and 2 to 2.5.
    EXPECT_EQ(summaryLines(model, threeYears)[3],
              "Mean intensity per week: week 1 -, (4 weeks without cravings), week 6 4.0, "
              "(68 weeks without cravings), week 75 2.5, (78 weeks without cravings), "
              "week 154 -, week 155 -, week 156 -, week 157 2.0");
    // Read out, each week is a sentence: a dash is no figure to speak.
    EXPECT_EQ(summaryLines(model, threeYears, true)[3],
              "Mean intensity per week. Week 1: no cravings. 4 weeks without cravings. Week 6: "
              "mean intensity 4.0. 68 weeks without cravings. Week 75: mean intensity 2.5. 78 "
              "weeks without cravings. Week 154: no cravings. Week 155: no cravings. Week 156: "
              "no cravings. Week 157: mean intensity 2.0.");

    // An attempt of eight weeks or less shows each of them.
    const DateTime eightWeeks = parseDateTime("12/06/2026 12:00:00");
    // The record of December 19 now lies in the future and drops out, so week 8 is empty. Weeks 2
    // to 4 would be folded in a longer attempt.
    model.summary = summarizeCravings(records, model.quitMoment, eightWeeks);
    EXPECT_EQ(summaryLines(model, eightWeeks)[3],
              "Mean intensity per week: week 1 3.0, week 2 -, week 3 -, week 4 -, week 5 -, "
              "week 6 -, week 7 -, week 8 -");
}

// Shares are rounded down first, and the points missing from 100 go to the largest remainders,
// earlier entries first among equals. For 2, 1, 1, 1, 1, 1 the floors 28 and five times 14 make
// 98; the first point goes to 28.57 and the second to the first 14.29.
TEST(CravingSummaryLines, TriggerSharesAddUpToAHundredByTheLargestRemainders) {
    struct Case {
        std::vector<int> counts;
        // Expected shares, in the same positions as the counts.
        std::vector<int> percents;
    };
    const Case cases[] = {
        // Rounded halves up, these would make 104 %.
        {{1, 1, 1, 1, 1, 1, 1, 1}, {13, 13, 13, 13, 12, 12, 12, 12}},
        {{2, 1, 1, 1, 1, 1}, {29, 15, 14, 14, 14, 14}},
        {{1, 1, 1}, {34, 33, 33}},
        {{7, 13}, {35, 65}},
        {{0, 3, 0}, {0, 100, 0}},
        {{0, 0}, {0, 0}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wholePercents(c.counts), c.percents);
        int sum = 0;
        for (const int percent : c.percents)
            sum += percent;
        // A sum of zero is right for the case whose counts are all zero, where there is nothing to
        // share out.
        EXPECT_TRUE(sum == 100 || sum == 0);
    }

    CravingsModel model;
    model.quitMoment = parseDateTime("12/14/2026 08:00:00");
    const DateTime now = parseDateTime("12/14/2026 20:00:00");
    const std::vector<CravingRecord> seven = {
        craving("12/14/2026 09:00:00", 3, Trigger::Stress),
        craving("12/14/2026 10:00:00", 3, Trigger::Stress),
        craving("12/14/2026 11:00:00", 3, Trigger::Boredom),
        craving("12/14/2026 12:00:00", 3, Trigger::Alcohol),
        craving("12/14/2026 13:00:00", 3, Trigger::Driving),
        craving("12/14/2026 14:00:00", 3, Trigger::WakingUp),
        craving("12/14/2026 15:00:00", 3, Trigger::Other),
    };
    model.summary = summarizeCravings(seven, model.quitMoment, now);
    // The same 2 and five 1s as in the table above, now through the whole summary. Waking up gets
    // the spare point although it was recorded sixth, so the order of the records does not decide,
    // and the larger share moves it to second place.
    EXPECT_EQ(summaryLines(model, now)[2], "Triggers: Stress 29 %, Waking up 15 %, Alcohol 14 %, "
                                           "Boredom 14 %, Driving 14 %, Other 14 %");
}

// A slip started an attempt if its moment is exactly the end of an ended attempt or the current
// quit moment.
TEST(CravingSummaryLines, TheSlipThatStartedAnAttemptIsToldFromOtherSlips) {
    CravingsModel model;
    model.quitMoment = parseDateTime("12/20/2026 10:00:00");
    QuitAttempt ended;
    ended.quitMoment = parseDateTime("12/01/2026 08:00:00");
    // This end differs from the current quit moment, so each of the two ways to match is tested on
    // its own.
    ended.endMoment = parseDateTime("12/10/2026 09:30:00");
    model.endedAttempts = {ended};
    struct Case {
        const char *moment;
        bool slip;
        bool began;
    };
    // The first and last cases share a moment and differ only in the slip flag; the third is one
    // second late, which is enough not to match.
    const Case cases[] = {
        {"12/10/2026 09:30:00", true, true},   // ended the first attempt
        {"12/20/2026 10:00:00", true, true},   // began the current one with no attempt to end
        {"12/10/2026 09:30:01", true, false},  // a slip that kept the quit date
        {"12/10/2026 09:30:00", false, false}, // a craving at that moment is no slip
    };
    for (const Case &c : cases)
        EXPECT_EQ(startedNewAttempt(model, craving(c.moment, 3, Trigger::Stress, c.slip)), c.began)
            << c.moment;
}

} // namespace
} // namespace larkwell
