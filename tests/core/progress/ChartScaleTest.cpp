// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/ChartScale.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Translate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace larkwell {
namespace {

// Checks how a chart chooses the ticks and labels of its axes: numbers and money on the value
// axis, and time on the other, either counted from an origin or placed on the calendar. Tables of
// named cases fix the exact labels for typical ranges. Loops over growing ranges then check the
// general rules: few ticks, in order, and no label twice. The language tests switch a setting
// shared by the whole process and put it back before any check that could leave the test early.
DateTime at(const char *text) {
    return parseDateTime(text);
}

// Keeps the order of the ticks, so comparing the lists also checks the order along the axis.
std::vector<std::string> labelsOf(const ValueScale &scale) {
    std::vector<std::string> labels;
    labels.reserve(scale.ticks.size());
    for (const ValueTick &tick : scale.ticks)
        labels.push_back(tick.label);
    return labels;
}

std::vector<std::string> labelsOf(const TimeScale &scale) {
    std::vector<std::string> labels;
    labels.reserve(scale.ticks.size());
    for (const TimeTick &tick : scale.ticks)
        labels.push_back(tick.label);
    return labels;
}

// Money labels: the symbol (a Windows-1252 byte) before each figure.
std::vector<std::string> withSymbol(const std::string &symbol,
                                    const std::vector<std::string> &figures) {
    std::vector<std::string> labels;
    labels.reserve(figures.size());
    for (const std::string &figure : figures)
        labels.push_back(symbol + figure);
    return labels;
}

struct ValueCase {
    const char *title;
    double low;
    double high;
    const char *currency; // nullptr: a count, not money
    std::vector<std::string> labels;
};

// GoogleTest finds this by the argument's type and uses it to describe the parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const ValueCase &c, std::ostream *os) {
    *os << c.title;
}

class ValueScaleTable : public ::testing::TestWithParam<ValueCase> {};

// One body serves both kinds of scale, with a null currency choosing the plain numbers.
TEST_P(ValueScaleTable, ChoosesNiceTicksWithTheDecimalsTheyNeed) {
    const ValueCase &c = GetParam();
    const ValueScale scale =
        c.currency == nullptr ? numberScale(c.low, c.high) : moneyScale(c.low, c.high, c.currency);
    EXPECT_EQ(labelsOf(scale), c.labels);
    // The axis runs from the first tick to the last, and covers the figures.
    ASSERT_FALSE(scale.ticks.empty());
    // Compared exactly: the ends must be the tick values themselves, not figures worked out again
    // that could differ by rounding.
    EXPECT_EQ(scale.low, scale.ticks.front().value);
    EXPECT_EQ(scale.high, scale.ticks.back().value);
}

// All labels on an axis share the decimals its step needs, hence 0.00 beside 0.02. From 3.2 to
// 17.9, steps of 2 would need eight, so steps of 5 run from 0 to 20. A single figure of 5 gets an
// axis from zero, and an empty or NaN range falls back to 0 to 1. For 0.018 dollars the step is a
// whole cent, though half a cent would also fit in five steps.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ValueScaleTable,
    ::testing::Values(
        // A quit of four minutes at 20 a day, and of one hour at 40 a day.
        ValueCase{"FourMinutes", 0, 0.0556, nullptr, {"0.00", "0.02", "0.04", "0.06"}},
        ValueCase{"OneHour", 0, 1.67, nullptr, {"0.0", "0.5", "1.0", "1.5", "2.0"}},
        ValueCase{"Thousandth",
                  0,
                  0.001,
                  nullptr,
                  {"0.0000", "0.0002", "0.0004", "0.0006", "0.0008", "0.0010"}},
        ValueCase{
            "Millionths", 0, 0.000011, nullptr, {"0.000000", "0.000005", "0.000010", "0.000015"}},
        ValueCase{
            "Billion",
            0,
            1e9,
            nullptr,
            {"0", "200,000,000", "400,000,000", "600,000,000", "800,000,000", "1,000,000,000"}},
        ValueCase{"OffZero", 3.2, 17.9, nullptr, {"0", "5", "10", "15", "20"}},
        ValueCase{"BelowZero", -12, 30, nullptr, {"-20", "-10", "0", "10", "20", "30"}},
        ValueCase{"OneFigure", 5, 5, nullptr, {"0", "1", "2", "3", "4", "5"}},
        ValueCase{"Nothing", 0, 0, nullptr, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        ValueCase{"NotANumber", NAN, 3, nullptr, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        // Money never steps below a cent, and shows cents whenever a step has them.
        ValueCase{"TwoCents", 0, 0.018, "$", {"$0.00", "$0.01", "$0.02"}},
        ValueCase{
            "HalfDollars", 0, 2.2, "$", {"$0.00", "$0.50", "$1.00", "$1.50", "$2.00", "$2.50"}},
        ValueCase{"Pounds", 0, 12345, "\xA3",
                  withSymbol("\xA3", {"0", "5,000", "10,000", "15,000"})},
        ValueCase{"Yen", 0, 1.7e6, "\xA5",
                  withSymbol("\xA5", {"0", "500,000", "1,000,000", "1,500,000", "2,000,000"})},
        ValueCase{"Euros", 0, 3.2, "\x80", withSymbol("\x80", {"0", "1", "2", "3", "4"})},
        ValueCase{"LettersForASymbol",
                  0,
                  3e5,
                  "EUR",
                  {"EUR0", "EUR100,000", "EUR200,000", "EUR300,000"}}));

// Here the axis ends at the figure itself and not at a tick. The last tick is 20, because 25 would
// lie past 23.7.
TEST(ValueScale, WithinKeepsTheRangeAndTheTicksInsideIt) {
    const ValueScale scale = moneyScale(0, 23.7, "$", ScaleFit::Within);
    EXPECT_EQ(scale.low, 0);
    EXPECT_EQ(scale.high, 23.7);
    EXPECT_EQ(labelsOf(scale), (std::vector<std::string>{"$0", "$5", "$10", "$15", "$20"}));
}

// Over every size of range a chart can show, at any offset: the ticks are nice, cover the
// figures in at most five steps, and each label says its own value.
TEST(ValueScale, EveryRangeFromAThousandthToABillionReads) {
    // 0.001 × 1.37^88 passes 10^9: the last span is 10^9 itself.
    for (int step = 0; step <= 88; ++step) {
        // Each span is 37 percent wider than the last, so the loop meets many positions between
        // one power of ten and the next.
        const double span = std::min(0.001 * std::pow(1.37, step), 1e9);
        // The fixed offset is the hard one for small spans: from 1000 to 1000.001 the labels
        // differ only far behind the point.
        for (const double low : {0.0, span * 0.3, -span * 2.1, 1000.0}) {
            const double high = low + span;
            const ValueScale scale = numberScale(low, high);
            SCOPED_TRACE(std::to_string(low) + " to " + std::to_string(high));
            // Two to five steps, which is three to six ticks.
            ASSERT_GE(scale.ticks.size(), 3U);
            ASSERT_LE(scale.ticks.size(), 6U);
            EXPECT_LE(scale.low, low);
            EXPECT_GE(scale.high, high);
            // Divides the step by its power of ten, leaving its leading figure: 200 has the power
            // 100 and gives 2. A nice step gives 1, 2 or 5, within the rounding of the division.
            const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step)));
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                        std::abs(mantissa - 5) < 1e-9)
                << scale.step;
            std::set<std::string> seen;
            // A label must give back its own value to within a millionth of a step, so a label
            // with too few decimals fails here.
            for (const ValueTick &tick : scale.ticks) {
                std::string digits;
                for (const char ch : tick.label) {
                    // The separators have to go first, because stod stops at a comma and would
                    // read 1,500 as 1.
                    if (ch != ',')
                        digits += ch;
                }
                EXPECT_NEAR(std::stod(digits), tick.value, scale.step * 1e-6) << tick.label;
                // The insert reports false for a label already seen on this axis.
                EXPECT_TRUE(seen.insert(tick.label).second) << tick.label;
            }
        }
    }
}

// The number of decimals is the caller's choice and is kept in full, so zero with seven decimals
// shows seven zeros. Small values are written out and not in exponent form.
TEST(TickNumberText, WritesTheDecimalsAskedWithSeparators) {
    EXPECT_EQ(tickNumberText(1500, 0), "1,500");
    EXPECT_EQ(tickNumberText(12000.5, 1), "12,000.5");
    EXPECT_EQ(tickNumberText(0.06, 2), "0.06");
    EXPECT_EQ(tickNumberText(0.004, 3), "0.004");
    EXPECT_EQ(tickNumberText(0.0002, 4), "0.0002");
    EXPECT_EQ(tickNumberText(-0.3, 1), "-0.3");
    EXPECT_EQ(tickNumberText(0.000002, 6), "0.000002");
    EXPECT_EQ(tickNumberText(0, 7), "0.0000000");
}

TEST(TickNumberText, FollowsTheWindowsLanguageOnBothAxes) {
    // The language applies to the whole process, not just to this test.
    ASSERT_TRUE(applyDisplayLanguage("de"));
    EXPECT_EQ(tickNumberText(12000.5, 1), "12.000,5");
    std::vector<std::string> labels;
    // The loop keeps the temporary scale alive, because its reference is bound directly to a
    // member of it.
    for (const ValueTick &tick : moneyScale(0, 3000, "\x80", ScaleFit::Within).ticks)
        labels.push_back(tick.label);
    // Back to English before the next ASSERT, which could leave the test early and let German
    // separators into later tests.
    applyDisplayLanguage("en");
    ASSERT_FALSE(labels.empty());
    // German puts the symbol after the figure, with a no-break space (0xA0 in Windows-1252)
    // between them.
    EXPECT_EQ(labels.front(), "0\xA0\x80");
    EXPECT_EQ(labels.back(), "3.000\xA0\x80"); // converted once, not read back as 3 and 000
}

struct ElapsedCase {
    const char *title;
    const char *last; // the quit is at 06/14/2026 08:30:00
    std::vector<std::string> labels;
};

// Gives failures the case's title, as for the value cases.
void PrintTo(const ElapsedCase &c, std::ostream *os) {
    *os << c.title;
}

class ElapsedScaleTable : public ::testing::TestWithParam<ElapsedCase> {};

// The quit is both the origin and the start of the axis, so the first tick has the origin's own
// label and the others count from there.
TEST_P(ElapsedScaleTable, CountsFromTheQuitInAUnitThatSuitsTheSpan) {
    const ElapsedCase &c = GetParam();
    const DateTime quit = at("06/14/2026 08:30:00");
    EXPECT_EQ(labelsOf(elapsedScale(quit, quit, at(c.last), "Quit")), c.labels);
}

// The unit follows the span, and the full span keeps the smaller unit: one minute ends at 60 s,
// one hour at 60 min. The last tick need not meet the end, as in five weeks, where 30 days is the
// last round step within 35. Days, months and years take a plural, while s, min and h do not
// change.
INSTANTIATE_TEST_SUITE_P(
    Spans, ElapsedScaleTable,
    ::testing::Values(
        ElapsedCase{"OneMinute",
                    "06/14/2026 08:31:00",
                    {"Quit", "10 s", "20 s", "30 s", "40 s", "50 s", "60 s"}},
        ElapsedCase{
            "FourMinutes", "06/14/2026 08:34:00", {"Quit", "1 min", "2 min", "3 min", "4 min"}},
        ElapsedCase{"OneHour",
                    "06/14/2026 09:30:00",
                    {"Quit", "10 min", "20 min", "30 min", "40 min", "50 min", "60 min"}},
        ElapsedCase{
            "TenHours", "06/14/2026 18:30:00", {"Quit", "2 h", "4 h", "6 h", "8 h", "10 h"}},
        ElapsedCase{"ThreeDays", "06/17/2026 08:30:00", {"Quit", "1 day", "2 days", "3 days"}},
        ElapsedCase{"FiveWeeks", "07/19/2026 08:30:00", {"Quit", "10 days", "20 days", "30 days"}},
        ElapsedCase{"TwoYears",
                    "06/14/2028 08:30:00",
                    {"Quit", "6 months", "12 months", "18 months", "24 months"}},
        ElapsedCase{"FortyYears",
                    "06/14/2066 08:30:00",
                    {"Quit", "10 years", "20 years", "30 years", "40 years"}}));

TEST(ElapsedScale, MonthsStepOnTheCalendarFromTheOrigin) {
    // From the last day of January, a month on is the last day of February.
    const DateTime origin = at("01/31/2026 12:00:00");
    const TimeScale scale = elapsedScale(origin, origin, at("06/01/2026 00:00:00"), "0");
    // The unit and the number of ticks are fatal checks, as the lines below index the ticks and
    // assume steps of one month.
    ASSERT_EQ(scale.unit, TimeUnit::Month);
    ASSERT_GE(scale.ticks.size(), 3U);
    EXPECT_EQ(scale.ticks[1].when, at("02/28/2026 12:00:00"));
    // Each month is counted from the origin and not from the tick before it; stepping on from
    // 02/28 would give 03/28 here.
    EXPECT_EQ(scale.ticks[2].when, at("03/31/2026 12:00:00"));
    EXPECT_EQ(scale.ticks[1].label, "1 month");
}

// Ticks ahead of the origin show how long is left, without a sign, and the origin's label comes
// last.
TEST(ElapsedScale, BeforeTheOriginTheTicksCountTheTimeToIt) {
    // A quit three days ahead, the axis running from now to it.
    const DateTime quit = at("12/23/2026 08:30:00");
    // The arguments are the origin, the two ends of the axis and the origin's label, so the origin
    // may also be the later end.
    const TimeScale scale = elapsedScale(quit, at("12/20/2026 08:30:00"), quit, "Quit");
    EXPECT_EQ(labelsOf(scale), (std::vector<std::string>{"3 days", "2 days", "1 day", "Quit"}));
    EXPECT_EQ(scale.ticks.front().when, at("12/20/2026 08:30:00"));
    // An origin outside the span gives no tick of its own.
    const TimeScale later = elapsedScale(at("01/01/2026 00:00:00"), at("01/01/2026 00:10:00"),
                                         at("01/01/2026 00:14:00"), "Quit");
    // The count still runs from the origin ten minutes earlier, so the first label is 10 min and
    // not Quit.
    EXPECT_EQ(labelsOf(later),
              (std::vector<std::string>{"10 min", "11 min", "12 min", "13 min", "14 min"}));
}

struct CalendarCase {
    const char *title;
    const char *first;
    const char *last;
    std::vector<std::string> labels;
    // What the labels leave out, such as the day for times or the year for days; empty when they
    // already say it all.
    const char *context;
};

void PrintTo(const CalendarCase &c, std::ostream *os) {
    *os << c.title;
}

class CalendarScaleTable : public ::testing::TestWithParam<CalendarCase> {};

// The last argument limits the number of steps and is given here so that the tables do not depend
// on the default.
TEST_P(CalendarScaleTable, PutsTicksOnRoundMoments) {
    const CalendarCase &c = GetParam();
    const TimeScale scale = calendarScale(at(c.first), at(c.last), 5);
    EXPECT_EQ(labelsOf(scale), c.labels);
    EXPECT_EQ(scale.context, c.context);
}

// Ticks sit on round moments of the calendar, not at the start of the span. From 20:00, six-hour
// ticks begin at midnight, since 18:00 is already past. The month ending on Dec 20 stops at Dec
// 11, because Dec 21 lies outside. Days over New Year need both years in the context, while labels
// with a year need none. A span that starts and ends on a round moment has ticks on both ends.
INSTANTIATE_TEST_SUITE_P(
    Spans, CalendarScaleTable,
    ::testing::Values(CalendarCase{"Minutes",
                                   "12/20/2026 13:58:20",
                                   "12/20/2026 14:03:00",
                                   {"13:59", "14:00", "14:01", "14:02", "14:03"},
                                   "12/20/2026"},
                      CalendarCase{"HoursOverMidnight",
                                   "12/19/2026 20:00:00",
                                   "12/20/2026 14:00:00",
                                   {"Dec 20 00:00", "Dec 20 06:00", "Dec 20 12:00"},
                                   "2026"},
                      CalendarCase{"LastMonth",
                                   "11/20/2026 14:00:00",
                                   "12/20/2026 14:00:00",
                                   {"Nov 21", "Dec 1", "Dec 11"},
                                   "2026"},
                      CalendarCase{"DaysOverNewYear",
                                   "12/28/2025 09:00:00",
                                   "01/04/2026 09:00:00",
                                   {"Dec 30", "Jan 1", "Jan 3"},
                                   "2025 to 2026"},
                      CalendarCase{"LastYear",
                                   "12/20/2025 14:00:00",
                                   "12/20/2026 14:00:00",
                                   {"Jan 2026", "Apr 2026", "Jul 2026", "Oct 2026"},
                                   ""},
                      CalendarCase{"FortyYears",
                                   "12/20/1986 14:00:00",
                                   "12/20/2026 14:00:00",
                                   {"1990", "2000", "2010", "2020"},
                                   ""},
                      CalendarCase{"FromTheFirstOfTheYear",
                                   "01/01/2020 00:00:00",
                                   "01/01/2026 00:00:00",
                                   {"2020", "2022", "2024", "2026"},
                                   ""}));

// Over every span from a minute to forty years, both kinds of time axis keep to the span, in
// order, with a few ticks whose labels all differ (a chart's labels must be unique).
TEST(TimeScale, EverySpanFromAMinuteToFortyYearsReads) {
    // Half a minute before midnight near the end of a month, so the start is on no round moment
    // and even short spans cross into the next day.
    const DateTime first = at("03/30/1986 23:59:30");
    // 60 s × 1.21^89 passes forty years: the last span is forty years itself.
    for (int step = 0; step <= 89; ++step) {
        // The seconds grow by 21 percent a step, which takes the axis through every unit from
        // seconds to years without a long loop.
        const double seconds = std::min(60 * std::pow(1.21, step), 40 * 365.25 * secondsPerDay);
        const DateTime last = offsetBySeconds(first, seconds);
        for (const bool elapsed : {true, false}) {
            const TimeScale scale =
                elapsed ? elapsedScale(first, first, last, "Quit") : calendarScale(first, last);
            SCOPED_TRACE(std::to_string(seconds) + (elapsed ? " elapsed" : " calendar"));
            // The elapsed axis has a tick at its origin, which is the start here. The calendar
            // axis has to wait for its first round moment, so it may have one tick fewer.
            ASSERT_GE(scale.ticks.size(), elapsed ? 3U : 2U);
            // The limit is in steps, and a row of ticks has one more tick than steps.
            ASSERT_LE(scale.ticks.size(), static_cast<std::size_t>(timeTickSteps + 1));
            std::set<std::string> seen;
            for (std::size_t i = 0; i < scale.ticks.size(); ++i) {
                EXPECT_GE(scale.ticks[i].when, first);
                EXPECT_LE(scale.ticks[i].when, last);
                if (i > 0) {
                    // Strictly earlier, so two ticks on the same moment fail as well.
                    EXPECT_LT(scale.ticks[i - 1].when, scale.ticks[i].when);
                }
                // A label that leaves out too much would turn up twice, for example a bare day and
                // month on an axis longer than a year.
                EXPECT_TRUE(seen.insert(scale.ticks[i].label).second) << scale.ticks[i].label;
            }
        }
    }
}

// The words of the time axes come from the shown language: units with their plural forms, the
// months, and the years the labels leave out.
std::optional<std::string> axisHook(const char *context, const char *source, int n) {
    // Compares the text, because equal literals need not have the same address. Words from other
    // contexts are left untranslated.
    if (std::strcmp(context, "progress") != 0)
        return std::nullopt;
    const std::string text = source;
    // Only the plural form is chosen here. The %n stays in the result for the caller to fill,
    // which gives 1 Tag and 2 Tage.
    if (text == "%n day(s)")
        return n == 1 ? "%n Tag" : "%n Tage";
    if (text == "Dec")
        return "Dez";
    // The places for the two years stay in the text, so a language may put them in another order.
    if (text == "%1 to %2")
        return "%1 bis %2";
    return std::nullopt;
}

TEST(TimeScaleWords, ComeFromTheShownLanguage) {
    // The hook is shared by the whole process, so both scales are built before it is taken away
    // again.
    setTranslationHook(&axisHook);
    const DateTime quit = at("06/14/2026 08:30:00");
    const TimeScale elapsed = elapsedScale(quit, quit, at("06/17/2026 08:30:00"), "Rauchstopp");
    const TimeScale days = calendarScale(at("12/28/2025 00:00:00"), at("01/03/2026 00:00:00"), 5);
    // Removed before the first check, so that a failing ASSERT cannot leave the German words to
    // later tests.
    setTranslationHook(nullptr);
    // The origin's label is the caller's own text and is shown as given; only the units go through
    // the hook.
    EXPECT_EQ(labelsOf(elapsed),
              (std::vector<std::string>{"Rauchstopp", "1 Tag", "2 Tage", "3 Tage"}));
    ASSERT_FALSE(days.ticks.empty());
    // Only the month is compared, which leaves the choice of the first day to the scale.
    EXPECT_EQ(days.ticks.front().label.substr(0, 3), "Dez");
    EXPECT_EQ(days.context, "2025 bis 2026");
}

} // namespace
} // namespace larkwell
