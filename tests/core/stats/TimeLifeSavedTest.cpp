// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatsFixture.h"

#include "TempWorkDir.h"
#include "core/foundation/CalcError.h"
#include "core/stats/ElapsedText.h"
#include "core/stats/Statistics.h"
#include "core/stats/TimeLifeSaved.h"

#include <gtest/gtest.h>

namespace larkwell {
namespace {

using testing::at;
using testing::PersonSpec;
using testing::stateWith;

// Checks how the regained time is worked out, worded and stored, and how a new number of minutes
// per cigarette is saved. buildTimeLifeSavedText multiplies the cigarettes not smoked by the row's
// minutes and words the result as a calendar span ending now. It replaces the text in the state
// only when it succeeds, so the tests plant an old text first and look at what became of it. The
// saving tests work in a temporary directory and compare the whole data file.
TEST(TimeLifeSaved, BuildsShortUnitText) {
    // The regained time is counted back from now and then split by the calendar. In "months", 455
    // days make 9100 cigarettes or 91000 minutes, which is 63 days 4:40. That leads back from
    // 03/31/2020 to 01/27 19:20. Two months lead to 03/27 19:20, and 3 days 4:40 remain. In "a
    // year", 365.25 days before 01/02/2020 is 01/01/2019 18:00, hence one year and 6 hours.
    struct Case {
        const char *what;
        const char *quit;
        const char *minutes;
        const char *now;
        const char *text;
    } cases[] = {
        // 20 cigarettes not smoked at 10 minutes each.
        {"one day", "01/01/2020 00:00:00", "10", "01/02/2020 00:00:00", "3 Hrs 20 Mins "},
        {"minutes with blanks", "01/01/2020 00:00:00", " 10 ", "01/02/2020 00:00:00",
         "3 Hrs 20 Mins "},
        {"skipped", "01/01/2020 00:00:00", "0", "01/02/2020 00:00:00", ""},
        {"quit now", "01/02/2020 00:00:00", "10", "01/02/2020 00:00:00", ""},
        {"quit ahead", "01/03/2020 00:00:00", "10", "01/02/2020 00:00:00", ""},
        {"months", "01/01/2019 00:00:00", "10", "03/31/2020 00:00:00",
         "2 Mos 3 Days 4 Hrs 40 Mins "},
        // 20 cigarettes worth 365.25 days in all.
        {"a year", "01/01/2020 00:00:00", "26298", "01/02/2020 00:00:00", "1 Yr 6 Hrs "},
    };
    for (const Case &c : cases) {
        AppState state = stateWith({{"Ann", "", "", "20", "2.15", "$", c.minutes}});
        DateTime quit = at(c.quit);
        // Written after the row was selected, so the selection still has an empty date. The build
        // takes the quit moment from the table row.
        state.table[0].quitDate = formatValue(quit, "mm/dd/yyyy");
        state.table[0].quitTime = formatValue(quit, "hh:mm:ss");
        // Shows that an empty result is really written and doesn't just leave the old text.
        state.timeLifeSavedText = "stale";
        FixedClock clock(at(c.now));
        buildTimeLifeSavedText(state, clock);
        EXPECT_EQ(state.timeLifeSavedText, c.text) << c.what;
    }
}

// A name made of blanks counts as no name. The zero cigarettes per day would otherwise throw, as
// the next test shows.
TEST(TimeLifeSaved, LeavesTextAloneWithoutSelectedName) {
    AppState state = stateWith({{"  ", "01/01/2020", "00:00:00", "0"}});
    state.timeLifeSavedText = "kept ";
    FixedClock clock(at("01/02/2020 00:00:00"));
    buildTimeLifeSavedText(state, clock); // the broken row is not even read
    EXPECT_EQ(state.timeLifeSavedText, "kept ");
}

TEST(TimeLifeSaved, FailureKeepsPreviousText) {
    AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00", "0"}});
    state.timeLifeSavedText = "kept ";
    FixedClock clock(at("01/02/2020 00:00:00"));
    // Zero cigarettes per day end in a division by zero, reported as CalcError before the stored
    // text is touched.
    EXPECT_THROW(buildTimeLifeSavedText(state, clock), CalcError);
    EXPECT_EQ(state.timeLifeSavedText, "kept ");
}

// Nothing has been regained before the quit, so texts that only the counting reads must not
// make the build fail for a quit still ahead.
TEST(TimeLifeSaved, QuitAheadIsEmptyBeforeAnythingElseIsRead) {
    const PersonSpec ahead[] = {
        {"Ann", "01/03/2020", "00:00:00", "20", "2.15", "$", "1e999"}, // minutes unreadable
        {"Ann", "01/03/2020", "00:00:00", "0"},                        // division by zero
        {"Ann", "01/03/2020", "00:00:00", "1e999"},
    };
    for (const PersonSpec &person : ahead) {
        AppState state = stateWith({person});
        state.timeLifeSavedText = "stale";
        FixedClock clock(at("01/02/2020 00:00:00"));
        ASSERT_NO_THROW(buildTimeLifeSavedText(state, clock)) << person.cigarettesPerDay;
        EXPECT_EQ(state.timeLifeSavedText, "");
    }
}

// The tick builds the text too: a quit ahead with an unreadable minutes value is no failure.
TEST(TimeLifeSaved, QuitAheadWithUnreadableMinutesDoesNotFailTheTick) {
    AppState state = stateWith({{"Ann", "01/03/2020", "00:00:00", "20", "2.15", "$", "1e999"}});
    FixedClock clock(at("01/02/2020 00:00:00"));
    EXPECT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.timeLifeSavedText, "");
}

TEST(TimeLifeSaved, SingularWordsForCountsOfOne) {
    // The values run from years down to seconds, as in the text.
    CalendarSpan span{1, 1, 1, 1, 1, 1, 1};
    std::string text;
    shortSpanTextInto(text, span);
    EXPECT_EQ(text, "1 Yr 1 Mo 1 Wk 1 Day 1 Hr 1 Min 1 Sec ");
    // Reuses the filled string: the function replaces its content and doesn't append.
    shortSpanTextInto(text, CalendarSpan{2, 1, 0, 3, 0, 0, 5});
    EXPECT_EQ(text, "2 Yrs 1 Mo 3 Days 5 Secs ");
}

// From 01/31/2020 13:00 a year leads to 01/31/2021. Two months would end an hour after now, so one
// is taken, to 02/28. Then 4 weeks, 2 days and 23 hours reach 03/31/2021 12:00.
TEST(TimeLifeSaved, SpanStepsBackToNowAcrossMonthEnds) {
    const DateTime now = at("03/31/2021 12:00:00");
    for (const char *start : {"01/31/2020 13:00:00", "02/29/2020 23:59:59", "12/31/2019 00:00:01",
                              "03/30/2021 12:00:00", "08/31/2000 06:30:15"}) {
        const CalendarSpan span = calendarSpan(at(start), now);
        DateTime t = at(start);
        // The units must be added from the largest to the smallest. Month ends cut off days, so
        // another order can arrive at another moment.
        t = dateAdd(DateUnit::Year, static_cast<double>(span.years), t);
        t = dateAdd(DateUnit::Month, static_cast<double>(span.months), t);
        t = dateAdd(DateUnit::Week, static_cast<double>(span.weeks), t);
        t = dateAdd(DateUnit::Day, static_cast<double>(span.days), t);
        t = dateAdd(DateUnit::Hour, static_cast<double>(span.hours), t);
        t = dateAdd(DateUnit::Minute, static_cast<double>(span.minutes), t);
        t = dateAdd(DateUnit::Second, static_cast<double>(span.seconds), t);
        EXPECT_EQ(t, now) << start;
        // Larger units take all they can: 12 months would be a year and 7 days a week.
        EXPECT_GE(span.months, 0);
        EXPECT_LT(span.months, 12);
        EXPECT_LT(span.days, 7);
    }
}

TEST(SaveMinutesPerCigarette, StoresPlainNumberAndRewritesAllRows) {
    testing::TempWorkDir dir;
    struct Case {
        const char *typed;
        const char *stored;
    } cases[] = {{"Skip", "0"}, {"12.5", "12.5"}, {"7 min", "7"}, {" 20", "20"}};
    for (const Case &c : cases) {
        AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00"}});
        // The odd blanks must reach the file unchanged, since a save converts only the typed value
        // and writes the other rows as they stand.
        state.table[1].minutesPerCigarette = " 10 ";
        saveMinutesPerCigarette(state, c.typed);
        EXPECT_EQ(state.table[0].minutesPerCigarette, c.stored);
        std::string expected = std::string(c.stored) + "\r\n \x31\x30 \r\n";
        // Rows that stateWith didn't fill have the default of 10 and still get a line each, so the
        // file has one line per table row.
        for (int r = 2; r < personCount; ++r)
            expected += "10\r\n";
        EXPECT_EQ(dir.read("bvls.dat"), expected) << c.typed;
    }
}

TEST(SaveMinutesPerCigarette, UnwritableFileFailsButKeepsValue) {
    testing::TempWorkDir dir;
    // Has to happen before the save, which then fails on writing.
    dir.blockFile("bvls.dat");
    AppState state = stateWith({{"Ann", "01/01/2020", "00:00:00"}});
    EXPECT_THROW(saveMinutesPerCigarette(state, "5"), CalcError);
    // The new value goes into the row before the file is written and isn't taken back on failure.
    EXPECT_EQ(state.table[0].minutesPerCigarette, "5");
}

} // namespace
} // namespace larkwell
