// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/CalcError.h"
#include "core/foundation/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace larkwell {
namespace {

// Walks every day of the calendar: each day number must map to the civil date that follows the
// previous day's, and back to the same number. One failure is enough to stop the walk.
TEST(CalendarTest, EveryDayOfTheCalendarRoundTrips) {
    // The walk's own date, starting at the calendar's first day and moved on by counting alone. It
    // does not use the day-number arithmetic under test, so an error there cannot hide itself.
    CivilDate expected{100, 1, 1};
    for (std::int32_t day = firstCalendarDay; day <= lastCalendarDay; ++day) {
        const CivilDate c = civilFromDays(day);
        ASSERT_TRUE(c.year == expected.year && c.month == expected.month && c.day == expected.day)
            << "day " << day << " gave " << c.month << "/" << c.day << "/" << c.year
            << ", expected " << expected.month << "/" << expected.day << "/" << expected.year;
        // The inverse is checked on the same day, so a mistake that cancels out in a plain round
        // trip is still caught by the date comparison above.
        ASSERT_EQ(daysFromCivil(c.year, c.month, c.day), day);
        // The next date by plain counting.
        if (expected.day < daysInMonth(expected.year, expected.month)) {
            // Relies on daysInMonth for the month's end; leap years enter the walk only through
            // it.
            ++expected.day;
        } else if (expected.month < 12) {
            expected = CivilDate{expected.year, expected.month + 1, 1};
        } else {
            expected = CivilDate{expected.year + 1, 1, 1};
        }
    }
    // The date is moved on after the last check too, so it ends one day past the calendar. A loop
    // that stopped early would leave an earlier year here.
    EXPECT_EQ(expected.year, 10000); // the walk ended on 12/31/9999
}

TEST(CalendarTest, KnownDayNumbers) {
    struct Case {
        int year, month, day;
        std::int32_t number;
    };
    // Day 0 is 01/01/1970. For 02/29/2000, 30 years of 365 days plus 7 leap days give 10957 for
    // January 1, and 31 + 28 more give 11016. The day after is 11017, so the leap day takes a
    // number of its own. From 03/01/1600 to 01/01/1601 are 306 days, the length of March to
    // December.
    const Case cases[] = {
        {1970, 1, 1, 0},
        {1969, 12, 31, -1},
        {2000, 3, 1, 11017},
        {2000, 2, 29, 11016},
        {100, 1, 1, firstCalendarDay},
        {9999, 12, 31, lastCalendarDay},
        {1600, 3, 1, -135080},
        {1601, 1, 1, -134774},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(daysFromCivil(c.year, c.month, c.day), c.number)
            << c.month << "/" << c.day << "/" << c.year;
        const CivilDate back = civilFromDays(c.number);
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
    }
}

TEST(CalendarTest, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        bool leap;
    };
    // Years divisible by 100 are leap years only when 400 divides them too: 1900 and 100 are not,
    // 2000 and 400 are.
    const Case years[] = {{1996, true}, {1997, false}, {1900, false}, {2000, true},
                          {100, false}, {400, true},   {9996, true},  {9999, false}};
    for (const Case &c : years) {
        EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(daysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(daysInMonth(1998, month), lengths[month - 1]) << month;
    }
}

TEST(CalendarTest, ValidCivilDates) {
    struct Case {
        int year, month, day;
        bool valid;
    };
    // Months 0 and 13 and day 0 must be answered with false, not with an exception or a length
    // looked up out of range.
    const Case cases[] = {
        {2000, 2, 29, true}, {1900, 2, 29, false}, {1998, 4, 30, true}, {1998, 4, 31, false},
        {1998, 0, 1, false}, {1998, 13, 1, false}, {1998, 1, 0, false}, {1998, 12, 31, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(isValidCivil(c.year, c.month, c.day), c.valid)
            << c.month << "/" << c.day << "/" << c.year;
    }
}

TEST(CalendarTest, SerialSecondsFloorIntoTheDayBefore1970) {
    struct Case {
        std::int64_t serial;
        DateTime moment;
    };
    // C++ division rounds toward zero, so -1 / 86400 would give day 0 with second -1. The split
    // has to round down instead: -1 is the last second of day -1. -86400 divides evenly and must
    // stay at second 0 of day -1, not slip to day -2. The products are widened to 64 bits first
    // because the calendar's ends do not fit in 32 bits as seconds.
    const Case cases[] = {
        {0, {0, 0}},
        {-1, {-1, 86399}},
        {-86400, {-1, 0}},
        {86399, {0, 86399}},
        {std::int64_t{firstCalendarDay} * 86400, {firstCalendarDay, 0}},
        {std::int64_t{lastCalendarDay} * 86400 + 86399, {lastCalendarDay, 86399}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fromSerialSeconds(c.serial), c.moment) << c.serial;
        EXPECT_EQ(toSerialSeconds(c.moment), c.serial);
    }
    // One second before the first day and the first second after the last day are the nearest
    // values outside.
    EXPECT_THROW(fromSerialSeconds(std::int64_t{firstCalendarDay} * 86400 - 1), CalcError);
    EXPECT_THROW(fromSerialSeconds(std::int64_t{lastCalendarDay + 1} * 86400), CalcError);
}

TEST(CalendarTest, MakeDateTimeChecksEveryField) {
    const DateTime t = makeDateTime({1998, 3, 5}, {10, 20, 30});
    EXPECT_EQ(t.day, daysFromCivil(1998, 3, 5));
    EXPECT_EQ(t.second, 10 * 3600 + 20 * 60 + 30);
    const ClockTime c = clockTimeOf(t);
    EXPECT_EQ(c.hour, 10);
    EXPECT_EQ(c.minute, 20);
    EXPECT_EQ(c.second, 30);

    struct Bad {
        CivilDate date;
        ClockTime time;
    };
    // Each row has a single field out of range, mostly by one, so a missing check cannot be
    // covered by another. The date cases leave the time at its default.
    const Bad bad[] = {
        {{99, 12, 31}, {}},         {{10000, 1, 1}, {}},        {{1998, 2, 29}, {}},
        {{1998, 13, 1}, {}},        {{1998, 1, 1}, {24, 0, 0}}, {{1998, 1, 1}, {0, 60, 0}},
        {{1998, 1, 1}, {0, 0, 60}}, {{1998, 1, 1}, {-1, 0, 0}},
    };
    for (const Bad &b : bad) {
        EXPECT_THROW(makeDateTime(b.date, b.time), CalcError)
            << b.date.month << "/" << b.date.day << "/" << b.date.year << " " << b.time.hour << ":"
            << b.time.minute << ":" << b.time.second;
    }
}

TEST(CalendarTest, RangeEndsAreInsideTheCalendar) {
    EXPECT_TRUE(inCalendar({firstCalendarDay, 0}));
    EXPECT_TRUE(inCalendar({lastCalendarDay, 86399}));
    EXPECT_FALSE(inCalendar({firstCalendarDay - 1, 86399}));
    EXPECT_FALSE(inCalendar({lastCalendarDay + 1, 0}));
    // Day 0 is well inside the calendar, so only the second can be refused here; its range is 0 to
    // 86399.
    EXPECT_FALSE(inCalendar({0, 86400}));
    EXPECT_FALSE(inCalendar({0, -1}));
}

} // namespace
} // namespace larkwell
