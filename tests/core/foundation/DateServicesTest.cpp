// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/DateServices.h"
#include "core/foundation/CalcError.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace larkwell {

// Failures show moments as the program writes them. Internal linkage: other suites of the same
// binary may print dates their own way.
static void PrintTo(const DateTime &t, std::ostream *os) {
    // formatValue throws CalcError for a moment outside the calendar, so such a value is shown as
    // its raw pair. Without this branch a failing assertion would end in an exception of its own
    // instead of showing the bad value.
    if (inCalendar(t)) {
        *os << formatValue(t, "mm/dd/yyyy hh:mm:ss");
    } else {
        *os << "{day " << t.day << ", second " << t.second << "}";
    }
}

namespace {

// Builds a moment from civil fields, with midnight as the default time. It goes through
// makeDateTime, so expected values rest on the same calendar conversion as the code under test;
// the rows built directly from firstCalendarDay and lastCalendarDay tie that conversion to the raw
// day numbers.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return makeDateTime({year, month, day}, {hour, minute, second});
}

// NaN is unequal even to itself, so the tests below use it only as an input that has to throw,
// never as an expected result.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------------
// parseDateTime and parseClockTime

TEST(ParseDateTimeTest, AcceptsOneOrTwoDigitFieldsAndAFourDigitYear) {
    struct Case {
        const char *text;
        DateTime expected;
    };
    // A missing time means midnight, and blanks around the whole text are ignored. The last two
    // rows are the first and last moments of the calendar, with second 0 and second 86399 of their
    // days.
    const Case cases[] = {
        {"03/17/1991 00:00:01", at(1991, 3, 17, 0, 0, 1)},
        {"3/7/1991", at(1991, 3, 7)},
        {"1/1/1998 8:30:00", at(1998, 1, 1, 8, 30, 0)},
        {"12/31/1998 23:59:59", at(1998, 12, 31, 23, 59, 59)},
        {"2/29/2000", at(2000, 2, 29)},
        {"  02/03/2004 5:6:7  ", at(2004, 2, 3, 5, 6, 7)},
        {"1/1/1998 ", at(1998, 1, 1)},
        {"01/01/0100 00:00:00", DateTime{firstCalendarDay, 0}},
        {"12/31/9999 23:59:59", DateTime{lastCalendarDay, 86399}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(parseDateTime(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Nearly every row departs from an accepted text in one respect, so a failure points at the rule
// that was lost. 2/29/1900 fails because a century year is a leap year only when 400 divides it,
// which is why 2/29/2000 is accepted above. 12/31/0099 23:59:59 is one second before the earliest
// accepted moment.
TEST(ParseDateTimeTest, RejectsEverythingElse) {
    const char *const cases[] = {
        "",
        "   ",
        "1998-01-01",
        "1/1/98",
        "1/1/19980",
        "001/1/1998",
        "1/001/1998",
        "13/1/1998",
        "0/1/1998",
        "1/0/1998",
        "2/29/1900",
        "4/31/1998",
        "12/31/0099 23:59:59",
        "1/1/0000",
        "1/1/1998  8:30:00", // two blanks between date and time
        "1/1/1998\t8:30:00", // only a blank separates them
        "1/1/1998 8:30",     // the seconds are required
        "1/1/1998 24:00:00",
        "1/1/1998 8:60:00",
        "1/1/1998 8:30:60",
        "1/1/1998 008:30:00",
        "1/1/1998 8:30:00 x",
        "1/1/1998 8:30:00:00",
        "+1/1/1998",
        "1/ 1/1998",
        "1/1/1998x",
        "\xB2/1/1998", // a superscript two is not a digit
        "8:30:00",
    };
    for (const char *text : cases) {
        // The exception type matters: EXPECT_THROW also fails when something other than CalcError
        // is thrown, for instance by a standard library conversion.
        EXPECT_THROW(parseDateTime(text), CalcError) << '"' << text << '"';
    }
}

// The clock parser follows the rules of the time part of a date: one or two digits a field, all
// three fields required, outer blanks ignored.
TEST(ParseClockTimeTest, ReadsHoursMinutesSeconds) {
    const ClockTime t = parseClockTime(" 8:05:9 ");
    EXPECT_EQ(t.hour, 8);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 9);
    const ClockTime last = parseClockTime("23:59:59");
    // 23 * 3600 + 59 * 60 + 59 = 86399, the largest second of the day that a DateTime in this
    // suite carries when it is inside the calendar.
    EXPECT_EQ(last.hour * 3600 + last.minute * 60 + last.second, 86399);
    // 24, 60 and 60 are the first values too large for their fields. The other texts break the
    // form: a missing or empty field, letters, a sign, a third digit or something after the
    // seconds.
    for (const char *bad : {"", "8:30", "24:00:00", "8:60:00", "8:00:60", "8:00:00 x", "a:b:c",
                            "8::00", "-1:00:00", "100:00:00"}) {
        EXPECT_THROW(parseClockTime(bad), CalcError) << '"' << bad << '"';
    }
}

// ---------------------------------------------------------------------------------------------
// dateDiff

struct DiffCase {
    DateUnit unit;
    DateTime from;
    DateTime to;
    // Signed: negative when the second moment is the earlier one. 64 bits are needed because the
    // whole calendar spans 3615899 * 86400 + 86399 = 312413759999 seconds, far beyond a 32-bit
    // integer.
    std::int64_t expected;
};

// The result is the number of unit starts crossed, not the time elapsed: one second over New Year
// is a whole year, while nearly twelve months inside 1998 are none. Months go by number, so
// November 1997 to February 1999 is 2 * 12 + 2 - 11 = 15. Weeks begin on Sunday. The rows around
// 1970 need rounding toward the past: a count of hours from 1970 that truncated toward zero would
// put 23:59:59 and the following midnight in the same hour and give 0 instead of 1.
TEST(DateDiffTest, CountsBoundariesPassed) {
    // 01/03/1998 was a Saturday, 01/04/1998 a Sunday; 12/28/1969 a Sunday.
    const DiffCase cases[] = {
        {DateUnit::Year, at(1997, 12, 31, 23, 59, 59), at(1998, 1, 1), 1},
        {DateUnit::Year, at(1998, 1, 1), at(1998, 12, 31, 23, 59, 59), 0},
        {DateUnit::Year, at(1998, 1, 1), at(1997, 12, 31, 23, 59, 59), -1},
        {DateUnit::Year, DateTime{firstCalendarDay, 0}, DateTime{lastCalendarDay, 86399}, 9899},
        {DateUnit::Month, at(1998, 1, 31), at(1998, 2, 1), 1},
        {DateUnit::Month, at(1997, 11, 15), at(1999, 2, 1), 15},
        {DateUnit::Month, at(1999, 2, 1), at(1997, 11, 15), -15},
        {DateUnit::Month, at(1998, 1, 1), at(1998, 1, 31, 23, 59, 59), 0},
        {DateUnit::Week, at(1998, 1, 3), at(1998, 1, 4), 1},
        {DateUnit::Week, at(1998, 1, 4), at(1998, 1, 10, 23, 59, 59), 0},
        {DateUnit::Week, at(1998, 1, 4), at(1998, 1, 11), 1},
        {DateUnit::Week, at(1998, 1, 3), at(1998, 1, 11), 2},
        {DateUnit::Week, at(1998, 1, 11), at(1998, 1, 3), -2},
        {DateUnit::Week, at(1969, 12, 27), at(1969, 12, 28), 1},
        {DateUnit::Week, at(1969, 12, 28), at(1970, 1, 3), 0},
        {DateUnit::Day, at(1998, 1, 1, 23, 59, 59), at(1998, 1, 2), 1},
        {DateUnit::Day, at(1998, 1, 2), at(1998, 1, 2, 23, 59, 59), 0},
        {DateUnit::Day, at(1998, 3, 1), at(1998, 2, 28, 12), -1},
        {DateUnit::Hour, at(1998, 1, 1, 10, 59, 59), at(1998, 1, 1, 11), 1},
        {DateUnit::Hour, at(1998, 1, 1, 10), at(1998, 1, 1, 10, 59, 59), 0},
        {DateUnit::Hour, at(1969, 12, 31, 23, 59, 59), at(1970, 1, 1), 1},
        {DateUnit::Hour, at(1970, 1, 1), at(1969, 12, 31, 23, 59, 59), -1},
        {DateUnit::Hour, at(1998, 1, 1), at(1998, 1, 3, 8), 56},
        {DateUnit::Minute, at(1998, 1, 1, 10, 0, 59), at(1998, 1, 1, 10, 1), 1},
        {DateUnit::Minute, at(1998, 1, 1, 10, 1), at(1998, 1, 1, 10, 1, 59), 0},
        {DateUnit::Minute, at(1950, 6, 1, 0, 0, 30), at(1950, 5, 31, 23, 59, 30), -1},
        {DateUnit::Second, at(1998, 1, 1, 10, 0, 59), at(1998, 1, 1, 10, 1), 1},
        {DateUnit::Second, at(1998, 1, 2), at(1998, 1, 1), -86400},
        {DateUnit::Second, DateTime{firstCalendarDay, 0}, DateTime{lastCalendarDay, 86399},
         std::int64_t{3615899} * 86400 + 86399},
    };
    for (const DiffCase &c : cases) {
        // EXPECT_EQ prints only the two counts, so the inputs are added here. PrintToString finds
        // the PrintTo overload at the top through the namespace of DateTime; the unit is shown as
        // its underlying number.
        EXPECT_EQ(dateDiff(c.unit, c.from, c.to), c.expected)
            << "unit " << static_cast<int>(c.unit) << " from " << testing::PrintToString(c.from)
            << " to " << testing::PrintToString(c.to);
    }
}

// ---------------------------------------------------------------------------------------------
// dateAdd and offsetBySeconds

struct AddCase {
    DateUnit unit;
    // A double, because dateAdd accepts fractional counts and rounds them itself; it also lets the
    // failure table hold NaN, infinities and counts beyond 32 bits.
    double count;
    DateTime date;
    // Left empty in the table of failing calls, where it is not read.
    DateTime expected;
};

// Month and year steps keep the day number where the target month has it and otherwise take that
// month's last day: 1/31/1998 plus one month is 2/28. Going back 14 months from February 1998
// gives December 1996, so the year must borrow correctly for negative counts. Hours, minutes and
// seconds move the moment itself and carry over midnight: 23:00 plus 90 minutes is 00:30 the next
// day.
TEST(DateAddTest, StepsKeepTheTimeOfDayAndClampToTheMonthEnd) {
    const AddCase cases[] = {
        {DateUnit::Month, 1, at(1998, 1, 31), at(1998, 2, 28)},
        {DateUnit::Month, 1, at(2000, 1, 31, 13, 14, 15), at(2000, 2, 29, 13, 14, 15)},
        {DateUnit::Month, -1, at(1998, 3, 31), at(1998, 2, 28)},
        {DateUnit::Month, 11, at(1998, 2, 15), at(1999, 1, 15)},
        {DateUnit::Month, -14, at(1998, 2, 15), at(1996, 12, 15)},
        {DateUnit::Year, 1, at(2000, 2, 29, 6), at(2001, 2, 28, 6)},
        {DateUnit::Year, 4, at(2000, 2, 29), at(2004, 2, 29)},
        {DateUnit::Year, -1900, at(2000, 7, 4), at(100, 7, 4)},
        {DateUnit::Week, 1, at(1998, 12, 28, 1, 2, 3), at(1999, 1, 4, 1, 2, 3)},
        {DateUnit::Week, -2, at(1970, 1, 10), at(1969, 12, 27)},
        {DateUnit::Day, 1, at(1998, 2, 28, 23, 59, 59), at(1998, 3, 1, 23, 59, 59)},
        {DateUnit::Hour, -1, at(1998, 1, 1, 0, 30), at(1997, 12, 31, 23, 30)},
        {DateUnit::Minute, 90, at(1998, 1, 1, 23), at(1998, 1, 2, 0, 30)},
        {DateUnit::Second, -1, at(1970, 1, 1), at(1969, 12, 31, 23, 59, 59)},
        {DateUnit::Second, 2147483647, at(1970, 1, 1), at(2038, 1, 19, 3, 14, 7)},
        {DateUnit::Second, -2147483648.0, at(1970, 1, 1), at(1901, 12, 13, 20, 45, 52)},
        {DateUnit::Month, 1, at(9999, 11, 30, 23, 59, 59), at(9999, 12, 30, 23, 59, 59)},
    };
    for (const AddCase &c : cases) {
        // Comparing whole DateTime values also checks the second of the day, so a step that lost
        // the time would fail even when its date is right.
        EXPECT_EQ(dateAdd(c.unit, c.count, c.date), c.expected)
            << "unit " << static_cast<int>(c.unit) << " count " << c.count << " date "
            << testing::PrintToString(c.date);
    }
}

TEST(DateAddTest, RoundsTheCountToNearestTiesToEven) {
    const struct {
        double count;
        int days;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.49, 0},
        {0.51, 1},
        {2.6, 3},
        {-2.6, -3},
        {1e-300, 0},
        {-0.0, 0},
        {3.4999999999999996, 3},
    };
    // Noon in the middle of a month leaves room for the small steps in both directions. Only the
    // day number is compared, so 2.5 has to give start.day + 2.
    const DateTime start = at(1998, 6, 15, 12);
    for (const auto &c : cases) {
        EXPECT_EQ(dateAdd(DateUnit::Day, c.count, start).day, start.day + c.days) << c.count;
    }
}

// Rounding comes before the range check. 2147483647.4 becomes 2147483647 and still fits;
// -2147483648.5 is a tie that goes to the even -2147483648, which fits too. 2147483647.5 goes up
// to 2147483648 and fails.
TEST(DateAddTest, FailsOutsideThe32BitCountOrTheCalendar) {
    // From here even the 32-bit limits in seconds stay inside the calendar, in 2038 and 1901. The
    // rows just past those limits therefore fail on the count and not on the resulting date.
    const DateTime epoch = at(1970, 1, 1);
    EXPECT_EQ(dateAdd(DateUnit::Second, 2147483647.4, epoch), at(2038, 1, 19, 3, 14, 7));
    EXPECT_EQ(dateAdd(DateUnit::Second, -2147483648.5, epoch), at(1901, 12, 13, 20, 45, 52));
    // Two causes are mixed here: a count that is no 32-bit integer after rounding, and a result
    // outside years 100 to 9999. 1970 + 8030 is 10000, the first year too late; 00:00:59 on the
    // first day less one minute is one second too early. NaN compares false with both limits, so a
    // check that only asks whether the count is below or above them would let it through.
    const AddCase failing[] = {
        {DateUnit::Second, 2147483647.5, epoch, {}}, // rounds to 2^31
        {DateUnit::Second, 2147483648.0, epoch, {}},
        {DateUnit::Second, -2147483649.0, epoch, {}},
        {DateUnit::Day, 1e300, epoch, {}},
        {DateUnit::Day, nan, epoch, {}},
        {DateUnit::Day, inf, epoch, {}},
        {DateUnit::Day, -inf, epoch, {}},
        {DateUnit::Day, 1, at(9999, 12, 31), {}},
        {DateUnit::Second, 1, at(9999, 12, 31, 23, 59, 59), {}},
        {DateUnit::Second, -1, at(100, 1, 1), {}},
        {DateUnit::Minute, -1, at(100, 1, 1, 0, 0, 59), {}},
        {DateUnit::Hour, 2147483647, epoch, {}},
        {DateUnit::Week, -2147483648.0, epoch, {}},
        {DateUnit::Month, 1, at(9999, 12, 15), {}},
        {DateUnit::Month, -2147483648.0, epoch, {}},
        {DateUnit::Year, -1, at(100, 6, 1), {}},
        {DateUnit::Year, 2147483647, epoch, {}},
        {DateUnit::Year, 8030, epoch, {}},
    };
    for (const AddCase &c : failing) {
        EXPECT_THROW(dateAdd(c.unit, c.count, c.date), CalcError)
            << "unit " << static_cast<int>(c.unit) << " count " << c.count << " date "
            << testing::PrintToString(c.date);
    }
    // A moment that is not inside the calendar is never a starting point.
    EXPECT_THROW(dateAdd(DateUnit::Day, 0, DateTime{lastCalendarDay + 1, 0}), CalcError);
}

// Uses the same rounding to even as dateAdd, but the calendar is the only limit. 3e9 seconds are
// 34722 days and 19200 seconds, hence 05:20:00; for -3e9 the day is rounded down and 86400 - 19200
// = 67200 seconds remain, hence 18:40:00.
TEST(OffsetBySecondsTest, GoesBeyondThe32BitCountButNotBeyondTheCalendar) {
    const DateTime epoch = at(1970, 1, 1);
    EXPECT_EQ(offsetBySeconds(epoch, 3e9), at(2065, 1, 24, 5, 20, 0));
    EXPECT_EQ(offsetBySeconds(epoch, -3e9), at(1874, 12, 7, 18, 40, 0));
    EXPECT_EQ(offsetBySeconds(at(1998, 1, 1), 5e9), at(2156, 6, 11, 8, 53, 20));
    EXPECT_EQ(offsetBySeconds(epoch, 0.5), epoch);
    EXPECT_EQ(offsetBySeconds(epoch, 1.5), at(1970, 1, 1, 0, 0, 2));
    EXPECT_EQ(offsetBySeconds(epoch, -2.5), at(1969, 12, 31, 23, 59, 58));
    const DateTime first{firstCalendarDay, 0};
    const DateTime last{lastCalendarDay, 86399};
    // The longest possible step, from the first moment to the last. Its 312413759999 seconds are
    // well below 2^53, so the conversion to double loses nothing and the last moment must be hit
    // exactly.
    EXPECT_EQ(
        offsetBySeconds(first, static_cast<double>(toSerialSeconds(last) - toSerialSeconds(first))),
        last);
    // -1 is just one second too early. 1e300 fits no 64-bit integer, and converting such a double
    // is undefined behaviour in C++, so the range has to be settled while the value is still a
    // double.
    for (double bad : {-1.0, 1e15, 1e300, -1e300, nan, inf}) {
        EXPECT_THROW(offsetBySeconds(first, bad), CalcError) << bad;
    }
    // One second past the end fails, the counterpart of -1 from the first moment.
    EXPECT_THROW(offsetBySeconds(last, 1), CalcError);
}

// ---------------------------------------------------------------------------------------------
// formatValue

struct NumberFormatCase {
    double value;
    // Has to be one of the patterns the formatter knows; UnknownPatternsAndNonFiniteValuesFail
    // shows that similar ones such as "0.00" are refused.
    const char *pattern;
    const char *expected;
};

TEST(FormatValueTest, NumberPatterns) {
    const NumberFormatCase cases[] = {
        {1234567, "##,##0", "1,234,567"},
        {0, "##,##0", "0"},
        {999.5, "##,##0", "1,000"},
        {0.5, "##,##0", "1"},
        {-0.5, "##,##0", "-1"},
        {-0.4, "##,##0", "-0"},
        {123, "##,##0", "123"},
        {1e20, "##,##0", "100,000,000,000,000,000,000"},
        {1234.567, "##,##0.00", "1,234.57"},
        {0, "##,##0.00", "0.00"},
        {-0.001, "##,##0.00", "-0.00"},
        {-0.0, "##,##0.00", "0.00"},
        {-1234.5, "##,##0.00", "-1,234.50"},
        {999999.995, "##,##0.00", "999,999.99"}, // 999999.99499999999534...
        {999999.999, "##,##0.00", "1,000,000.00"},
        {2.15, "##,##0.00", "2.15"},
        {0.12345678, "##,##0.00000", "0.12346"},
        {-3.2, "##,##0.00000", "-3.20000"},
        {1234567.000005, "##,##0.00000", "1,234,567.00001"},
        {-0.5, "###0.0000", "-0.5000"},
        {12345.67891, "###0.0000", "12345.6789"},
        {246.91335, "###0.0000", "246.9134"},
        {1234567.891, "###,###,##0.00", "1,234,567.89"},
        {29220, "###,###,##0.00", "29,220.00"},
        {0.5, "#0.00", "0.50"},
        {0.125, "#0.00", "0.13"}, // an exact tie goes away from zero
        {-0.125, "#0.00", "-0.13"},
        {2.675, "#0.00", "2.67"}, // the double lies just below 2.675
        {1.005, "#0.00", "1.00"}, // likewise just below 1.005
        {0.015, "#0.00", "0.01"}, // 0.01499999999999999944...
        {1234.5, "#0.00", "1234.50"},
        {5, "#0.00", "5.00"},
        {0.1234, "##,##0.00%", "12.34%"},
        {0.5, "##,##0.00%", "50.00%"},
        {123.456, "##,##0.00%", "12,345.60%"},
        {-0.00001, "##,##0.00%", "-0.00%"},
        {0.000125, "##,##0.00%", "0.01%"}, // 0.000125000000000000003 is above the tie
        {0, "##,##0.00%", "0.00%"},
        {4.9e-324, "#0.00", "0.00"},
        {0.995, "#0.00", "0.99"}, // 0.99499999999999999556
        {0.375, "##,##0.00", "0.38"},
        {9007199254740993.0, "##,##0", "9,007,199,254,740,992"},
        {4503599627370495.5, "##,##0", "4,503,599,627,370,496"},
        {4503599627370495.5, "#0.00", "4503599627370495.50"},
    };
    for (const NumberFormatCase &c : cases) {
        EXPECT_EQ(formatValue(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << '"';
    }
}

// The largest double has 309 digits before the point, so a fixed buffer sized for everyday amounts
// would not hold it.
TEST(FormatValueTest, WidestNumbersFit) {
    const std::string largest = formatValue(-1.7976931348623157e308, "###,###,##0.00");
    EXPECT_EQ(largest.substr(0, 16), "-179,769,313,486");
    EXPECT_EQ(largest.substr(largest.size() - 7), ",368.00");
    // One sign, 309 digits, 102 commas, since (309 - 1) / 3 rounds down to 102, and three
    // characters for ".00".
    EXPECT_EQ(largest.size(), 1 + 309 + 102 + 3);
    // A hundred times this value overflows a double, so the percent pattern cannot multiply first.
    // The exact integer ends in 368; with two zeros appended it ends in 36,800.
    const std::string percent = formatValue(1.7976931348623157e308, "##,##0.00%");
    EXPECT_EQ(percent.substr(percent.size() - 8), ",800.00%");
}

TEST(FormatValueTest, DatePatterns) {
    // Each field after the year has one digit and a value of its own, so a missing leading zero or
    // two swapped fields, such as month and minute, which share the letters mm, would show.
    const DateTime t = at(1998, 3, 5, 7, 8, 9);
    const struct {
        DateTime value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {t, "mm/dd/yyyy hh:mm:ss", "03/05/1998 07:08:09"},
        {t, "yyyy/mm/dd hh:mm:ss", "1998/03/05 07:08:09"},
        {t, "mm/dd/yyyy", "03/05/1998"},
        {t, "hh:mm:ss", "07:08:09"},
        {DateTime{firstCalendarDay, 0}, "yyyy/mm/dd hh:mm:ss", "0100/01/01 00:00:00"},
        {DateTime{lastCalendarDay, 86399}, "mm/dd/yyyy hh:mm:ss", "12/31/9999 23:59:59"},
        {at(1969, 12, 31, 23, 59, 59), "yyyy/mm/dd hh:mm:ss", "1969/12/31 23:59:59"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(formatValue(c.value, c.pattern), c.expected) << c.pattern;
    }
}

// The text overload formats only what reads as a full date under the rules of parseDateTime; a
// time alone does not, so "8:30:00" keeps its single-digit hour. Anything else comes back
// unchanged, and numeric text is not turned into a number. A date text under a number pattern also
// stays as it is, although a DateTime under that pattern throws.
TEST(FormatValueTest, TextsThatReadAsDatesAreFormattedOthersStayAsTheyAre) {
    const struct {
        const char *text;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {"3/17/1991 0:0:1", "mm/dd/yyyy hh:mm:ss", "03/17/1991 00:00:01"},
        {" 1/2/1998 ", "yyyy/mm/dd hh:mm:ss", "1998/01/02 00:00:00"},
        {"1/2/1998 8:30:00", "hh:mm:ss", "08:30:00"},
        {"not a date", "mm/dd/yyyy hh:mm:ss", "not a date"},
        {"8:30:00", "hh:mm:ss", "8:30:00"},
        {"", "mm/dd/yyyy", ""},
        {"2/30/1998", "mm/dd/yyyy", "2/30/1998"},
        {"12.5", "#0.00", "12.5"},
        {"1/2/1998", "##,##0", "1/2/1998"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(formatValue(std::string_view(c.text), c.pattern), c.expected)
            << '"' << c.text << "\" with \"" << c.pattern << '"';
    }
}

TEST(FormatValueTest, UnknownPatternsAndNonFiniteValuesFail) {
    // Patterns are matched whole: one trailing blank or a two-digit year is enough to fail. The
    // loop tries all three overloads because each has to refuse an unknown pattern.
    for (const char *pattern : {"", "0.00", "#,##0.00", "mm/dd/yy", "##,##0.00 ", "dd/mm/yyyy"}) {
        EXPECT_THROW(formatValue(1.0, pattern), CalcError) << pattern;
        EXPECT_THROW(formatValue(at(1998, 1, 1), pattern), CalcError) << pattern;
        EXPECT_THROW(formatValue(std::string_view("1/1/1998"), pattern), CalcError) << pattern;
    }
    // A number pattern for a date and a date pattern for a number make no sense either.
    EXPECT_THROW(formatValue(at(1998, 1, 1), "##,##0.00"), CalcError);
    EXPECT_THROW(formatValue(1.0, "mm/dd/yyyy"), CalcError);
    for (double bad : {nan, inf, -inf}) {
        EXPECT_THROW(formatValue(bad, "##,##0.00"), CalcError) << bad;
    }
    EXPECT_THROW(formatValue(DateTime{lastCalendarDay + 1, 0}, "mm/dd/yyyy"), CalcError);
    // Seconds of the day run from 0 to 86399, so 86400 fails instead of being carried into the
    // next day.
    EXPECT_THROW(formatValue(DateTime{0, 86400}, "hh:mm:ss"), CalcError);
}

TEST(FormatValueTest, IntoReplacesTheContentInTheSameBuffer) {
    std::string out = "previous content that is long";
    // Reserving comes before the pointer is taken, because a reallocation would change it. 64
    // characters hold both results, so an unchanged pointer at the end shows that the existing
    // storage was reused.
    out.reserve(64);
    const char *const buffer = out.data();
    formatValueInto(out, 1234.5, "##,##0.00");
    EXPECT_EQ(out, "1,234.50");
    formatValueInto(out, at(1998, 3, 5, 7, 8, 9), "yyyy/mm/dd hh:mm:ss");
    EXPECT_EQ(out, "1998/03/05 07:08:09");
    EXPECT_EQ(out.data(), buffer);
}

// ---------------------------------------------------------------------------------------------
// dateText

class DateTextTest : public testing::Test {
  protected:
    void SetUp() override {
        // With a null second argument setlocale only reports the current name. The returned string
        // may be overwritten by later setlocale calls, so it is copied into saved_.
        const char *current = std::setlocale(LC_TIME, nullptr);
        saved_ = current != nullptr ? current : "C";
    }
    // The locale belongs to the whole process; without this step the last one set by a test would
    // carry over into the tests that run after it.
    void TearDown() override { std::setlocale(LC_TIME, saved_.c_str()); }

  private:
    std::string saved_;
};

TEST_F(DateTextTest, CLocaleWritesMonthFirstWithAFourDigitYear) {
    // C.UTF-8 shares the C locale's two-digit short date, so it gets the same form.
    for (const char *locale : {"C", "POSIX", "C.UTF-8"}) {
        // A null result means the locale is unavailable and the current one was left unchanged.
        // "C" exists everywhere, so the checks below run at least once.
        if (std::setlocale(LC_TIME, locale) == nullptr) {
            continue; // not installed here
        }
        EXPECT_EQ(dateText(at(1997, 12, 31, 23, 59, 59)), "12/31/1997 23:59:59") << locale;
        // Midnight is written as a date alone; a single second after it, as in the next check,
        // brings back the full time.
        EXPECT_EQ(dateText(at(1998, 1, 1)), "01/01/1998") << locale;
        EXPECT_EQ(dateText(at(1998, 1, 1, 0, 0, 1)), "01/01/1998 00:00:01") << locale;
        EXPECT_EQ(dateText(DateTime{firstCalendarDay, 0}), "01/01/0100") << locale;
    }
    EXPECT_THROW(dateText(DateTime{firstCalendarDay - 1, 0}), CalcError);
}

} // namespace
} // namespace larkwell
