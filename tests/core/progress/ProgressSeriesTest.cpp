// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartPoints.h"

#include "core/foundation/CalcError.h"
#include "core/milestones/MilestoneReports.h"
#include "core/progress/ProgressModel.h"
#include "core/progress/ProgressSeries.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::Expected;
using testing::expectPoints;
using testing::PersonSpec;
using testing::stateWith;

// One case of the table below: a person, the moment taken as now, the end of the span, and the
// points expected of the curves. The money saved so far has no list of its own; the test only
// compares its number of points with that of the cigarettes.
struct PersonCase {
    const char *title;
    PersonSpec person;
    const char *now;
    // Where this equals now there is nothing ahead, and the curves ahead are expected to be empty.
    const char *until;
    // Empty for someone whose quit still lies ahead; that person's figures are all in the curves
    // ahead.
    std::vector<Expected> cigarettesSoFar;
    std::vector<Expected> cigarettesAhead;
    std::vector<Expected> moneyAhead;
};

// The case prints as its title, so that test names stay the same from run to run.
void PrintTo(const PersonCase &c, std::ostream *os) {
    *os << c.title;
}

// Each case runs as a test of its own, named after its title.
class PersonSeriesTable : public ::testing::TestWithParam<PersonCase> {};

// The curves so far run from the quit to now and those ahead from now to until. Both hold a point
// at now with the same value, so the two parts join without a gap.
TEST_P(PersonSeriesTable, RunFromTheQuitToNowAndOnToTheNextMilestone) {
    const PersonCase &c = GetParam();
    const AppState state = stateWith({c.person});
    const PersonSeries series = buildPersonSeries(state.table[0], at(c.now), at(c.until));
    expectPoints(series.cigarettesSoFar, c.cigarettesSoFar);
    expectPoints(series.cigarettesAhead, c.cigarettesAhead);
    expectPoints(series.moneyAhead, c.moneyAhead);
    // Both curves so far are built over the same moments, so they must have equally many points,
    // none at all when the quit is ahead.
    EXPECT_EQ(series.moneySoFar.points.size(), series.cigarettesSoFar.points.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PersonSeriesTable,
    ::testing::Values(PersonCase{"TenDaysAgo",
                                 {"Anna", "12/10/2026", "08:00:00", "20", "2.00"},
                                 "12/20/2026 08:00:00",
                                 "12/21/2026 08:00:00",
                                 {{"12/10/2026 08:00:00", 0}, {"12/20/2026 08:00:00", 200}},
                                 {{"12/20/2026 08:00:00", 200}, {"12/21/2026 08:00:00", 220}},
                                 {{"12/20/2026 08:00:00", 20}, {"12/21/2026 08:00:00", 22}}},
                      PersonCase{"Today",
                                 {"Ben", "12/20/2026", "06:00:00", "24", "5"},
                                 "12/20/2026 08:00:00",
                                 "12/20/2026 09:00:00",
                                 {{"12/20/2026 06:00:00", 0}, {"12/20/2026 08:00:00", 2}},
                                 {{"12/20/2026 08:00:00", 2}, {"12/20/2026 09:00:00", 3}},
                                 {{"12/20/2026 08:00:00", 0.5}, {"12/20/2026 09:00:00", 0.75}}},
                      // Ahead: the figures count up to 0 at the quit, as the main window's do.
                      PersonCase{"QuitAhead",
                                 {"Cara", "12/21/2026", "08:00:00", "20", "2.00"},
                                 "12/20/2026 08:00:00",
                                 "12/21/2026 08:00:01",
                                 {},
                                 {{"12/20/2026 08:00:00", -20},
                                  {"12/21/2026 08:00:00", 0},
                                  {"12/21/2026 08:00:01", 20.0 / 86400}},
                                 {{"12/20/2026 08:00:00", -2},
                                  {"12/21/2026 08:00:00", 0},
                                  {"12/21/2026 08:00:01", 2.0 / 86400}}},
                      // No milestone left: the span ends now.
                      PersonCase{"FortyYears",
                                 {"Dora", "12/20/1986", "", "10", "4.00"},
                                 "12/20/2026 00:00:00",
                                 "12/20/2026 00:00:00",
                                 {{"12/20/1986 00:00:00", 0}, {"12/20/2026 00:00:00", 146100}},
                                 {},
                                 {}}),
    [](const ::testing::TestParamInfo<PersonCase> &param) {
        // GoogleTest allows only letters, digits and underscores in these names and wants each to
        // be different, so a title must have no spaces and must not repeat.
        return std::string(param.param.title);
    });

// The figures reach the main window as text and the chart as numbers, by two separate
// calculations. Odd times, a fraction of a cigarette a day and a quit one second before midnight
// are there to bring out any difference between them.
TEST(PersonSeries, EndsOnTheFiguresTheMainWindowShows) {
    AppState state = stateWith({{"Anna", "03/05/2019", "08:31:17", "17", "7.35", "EUR"},
                                {"Ben", "11/30/1986", "23:59:59", "21", "4.10"},
                                {"Cara", "12/20/2026", "06:00:00", "3.5", "12"}});
    const FixedClock clock(at("12/20/2026 13:14:15"));
    // This must come before the comparison: it writes the texts of the rows that are read below.
    // The series are then built for the same fixed moment.
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    for (int r = 0; r < 3; ++r) {
        const PersonRow &row = state.table[r];
        const PersonSeries series = buildPersonSeries(row, clock.now(), clock.now());
        const ChartPoint &cigarettes = series.cigarettesSoFar.points.back();
        const ChartPoint &money = series.moneySoFar.points.back();
        // The row shows whole cigarettes, rounded down, while the curve keeps the fraction.
        EXPECT_EQ(std::floor(cigarettes.value), val(row.cigarettesNotSmokedText)) << row.name;
        EXPECT_EQ(series.currency + formatValue(money.value, "##,##0.00"), row.moneySavedText)
            << row.name;
    }
}

// With 0 cigarettes a day the row cannot be used, and buildPersonSeries throws where it might have
// returned empty curves. Its callers must be ready for CalcError; buildProgressModel turns such a
// person into a message instead.
TEST(PersonSeries, UnreadableDataFailsAsTheTickDoes) {
    const AppState state = stateWith({{"Anna", "12/10/2026", "8:00", "0", "2.00"}});
    EXPECT_THROW(
        buildPersonSeries(state.table[0], at("12/20/2026 00:00:00"), at("12/20/2026 00:00:00")),
        CalcError);
}

// Each quit up to now adds a point where the total grows steeper. On 12/15 Anna has 5 days and
// Dora 3, at 20 a day: 100 + 60. On 12/20 they have 10 and 8 days and Ben has 5 at 10 a day: 200 +
// 160 + 50.
TEST(GroupSeries, MixedCurrenciesGetOneMoneyCurveEach) {
    const AppState state = stateWith({{"Anna", "12/10/2026", "", "20", "2.00", "$"},
                                      {"Ben", "12/15/2026", "", "10", "5.00", "DM"},
                                      {"Cara", "12/30/2026", "", "20", "2.00", " $ "},
                                      {"Dora", "12/12/2026", "", "20", "2.00", "  "}});
    const GroupSeries group = buildGroupSeries(state.table, at("12/20/2026 00:00:00"));
    EXPECT_TRUE(group.mixedCurrencies());
    // Cara quits later and adds nothing yet; Dora's blank symbol is the dollar, as in her row.
    expectPoints(group.cigarettes, {{"12/10/2026 00:00:00", 0},
                                    {"12/12/2026 00:00:00", 40},
                                    {"12/15/2026 00:00:00", 100 + 60},
                                    {"12/20/2026 00:00:00", 200 + 160 + 50}});
    ASSERT_EQ(group.money.size(), 2u);
    EXPECT_EQ(group.money[0].name, "$");
    EXPECT_EQ(group.money[1].name, "DM");
    expectPoints(group.money[0], {{"12/10/2026 00:00:00", 0},
                                  {"12/12/2026 00:00:00", 4},
                                  {"12/15/2026 00:00:00", 16},
                                  {"12/20/2026 00:00:00", 36}});
    // A currency's curve has points at all the quits of the group, also at those of people who pay
    // in another one. The DM curve therefore lies at 0 until Ben's quit and then rises by 2.50 a
    // day.
    expectPoints(group.money[1], {{"12/10/2026 00:00:00", 0},
                                  {"12/12/2026 00:00:00", 0},
                                  {"12/15/2026 00:00:00", 0},
                                  {"12/20/2026 00:00:00", 12.5}});
    // Between the points the figures are exact for the moment: 7.5, 5.5 and 2.5 days give 150, 110
    // and 25 cigarettes. The money has the same order as group.money, so index 1 is Ben's 25
    // cigarettes at 0.25.
    const GroupFiguresAt middle = group.at(at("12/17/2026 12:00:00"));
    EXPECT_NEAR(middle.cigarettes, 150 + 110 + 25, 1e-9);
    EXPECT_NEAR(middle.money[1], 6.25, 1e-9);
}

// The two rows are missing for different reasons. Anna's is readable but her quit is ahead, so she
// is not reported; only Ben, whose date cannot be read, is named in leftOut.
TEST(GroupSeries, LeavesOutUnreadableRowsAndIsEmptyWhileNobodyHasQuit) {
    const AppState state =
        stateWith({{"Anna", "12/30/2026", "", "20", "2.00"}, {"Ben", "someday", "", "20", "2.00"}});
    const GroupSeries group = buildGroupSeries(state.table, at("12/20/2026 00:00:00"));
    EXPECT_TRUE(group.cigarettes.points.empty());
    EXPECT_TRUE(group.money.empty());
    EXPECT_EQ(group.leftOut, std::vector<std::string>{"Ben"});
}

TEST(PensionCurves, GrowFromNothingMonthByMonth) {
    const AppState state = stateWith({{"Anna", "12/10/2026", "", "20", "2.00"}});
    const std::vector<ChartCurve> curves =
        buildPensionCurves(state.selectedPerson, at("12/20/2026 00:00:00"), {0, 5});
    ASSERT_EQ(curves.size(), 2u);
    // There is one point for each month and one for the start, so the index of a point is the
    // number of months gone by.
    ASSERT_EQ(curves[0].points.size(), static_cast<std::size_t>(pensionMonths) + 1);
    EXPECT_EQ(curves[0].name, "0 % a year");
    EXPECT_EQ(curves[0].points[0].value, 0);
    EXPECT_EQ(curves[0].points[60].when, at("12/20/2031 00:00:00"));
    // At 0 % the amount is simply what was paid in: 2.00 a day over 365.25 / 12 days makes 60.875
    // a month, so 60 months give 3652.50 and 480 give 29,220.00.
    EXPECT_NEAR(curves[0].points[60].value, 3652.50, 1e-9);
    EXPECT_NEAR(curves[0].points[480].value, 29220.00, 1e-9);
    EXPECT_GT(curves[1].points[480].value, curves[0].points[480].value);
}

TEST(PensionCurves, AgreeWithThePensionReport) {
    const AppState state = stateWith({{"Anna", "12/10/2026", "", "17", "7.35"}});
    const std::vector<ChartCurve> curves =
        buildPensionCurves(state.selectedPerson, at("12/20/2026 00:00:00"), {5});
    const std::vector<std::string> report = pensionReport(state, "5");
    // The loop below goes up to point 480, so a shortened curve has to stop the test here.
    ASSERT_EQ(curves[0].points.size(), static_cast<std::size_t>(pensionMonths) + 1);
    for (int years = 5; years <= 40; years += 5) {
        const std::string amount = formatValue(
            curves[0].points[static_cast<std::size_t>(years) * 12].value, "###,###,##0.00");
        // The report has a line for every five years, the first at index 6: 5 years are 5 + 1, 40
        // years are 5 + 8. A report that is too short makes at() throw.
        const std::string &line = report.at(5 + static_cast<std::size_t>(years) / 5);
        // The amount stands at the end of its line, so only a tail of the same length is compared.
        EXPECT_EQ(line.substr(line.size() - amount.size()), amount) << line;
    }
}

// 1000 % a year is about 83 % a month, and 60.875 paid in monthly passes 1e15 at around month 50.
// The curve stops before that point, so code that reads it must not count on pensionMonths + 1
// points.
TEST(PensionCurves, EndWhereTheAmountsCanNoLongerBeShown) {
    const AppState state = stateWith({{"Anna", "12/10/2026", "", "20", "2.00"}});
    const std::vector<ChartCurve> curves =
        buildPensionCurves(state.selectedPerson, at("12/20/2026 00:00:00"), {1000});
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_LT(curves[0].points.size(), static_cast<std::size_t>(pensionMonths));
    EXPECT_LT(curves[0].points.back().value, 1e15);
}

// Anna, the selected person, has 0 cigarettes a day. The model is still built: everything about
// her stays empty beside the message, and the group goes on with Ben alone, whose curve has two
// points, his quit and now.
TEST(ProgressModel, AnUnreadableSelectedPersonShowsWhyAndKeepsTheGroup) {
    const AppState state = stateWith(
        {{"Anna", "12/10/2026", "", "0", "2.00"}, {"Ben", "12/15/2026", "", "10", "5.00"}});
    const ProgressModel model = buildProgressModel(state, at("12/20/2026 00:00:00"));
    EXPECT_EQ(model.personProblem, unusablePersonText);
    EXPECT_FALSE(model.person);
    EXPECT_FALSE(model.timeline);
    EXPECT_TRUE(model.pension.empty());
    EXPECT_EQ(model.group.leftOut, std::vector<std::string>{"Anna"});
    EXPECT_EQ(model.group.cigarettes.points.size(), 2u);
}

TEST(ProgressModel, MarksTheMilestonesOfTheSpanAndEndsAtTheNextOne) {
    const AppState state = stateWith({{"Anna", "12/10/2026", "08:00:00", "20", "2.00"}});
    const ProgressModel model = buildProgressModel(state, at("12/20/2026 09:00:00"));
    EXPECT_EQ(model.caption, "Anna's Progress as of 12/20/2026 09:00:00");
    EXPECT_EQ(model.personTitle, "Anna, next milestone: 11 days on 12/21/2026 08:00:00");
    ASSERT_TRUE(model.person);
    ASSERT_TRUE(model.nextMilestone);
    EXPECT_GT(model.nextMilestone->when, at("12/20/2026 09:00:00"));
    // The next milestone decides how far the curves reach, so the chart ends exactly on it.
    EXPECT_EQ(model.person->cigarettesAhead.points.back().when, model.nextMilestone->when);
    ASSERT_FALSE(model.markers.empty());
    // The markers run in order of time and include the next milestone, which has not been reached
    // yet, as the last of them.
    EXPECT_EQ(model.markers.back().milestone, *model.nextMilestone);
    for (const MilestoneMarker &marker : model.markers) {
        EXPECT_GE(marker.milestone.when, at("12/10/2026 08:00:00"));
        EXPECT_GE(marker.figures.cigarettes, 0);
    }
    ASSERT_EQ(model.pension.size(), pensionRates.size());
    EXPECT_EQ(model.pensionCurrency, "$");
    ASSERT_TRUE(model.timeline);
}

TEST(ProgressModel, TooltipsTellTheExactFigures) {
    const AppState state = stateWith({{"Anna", "12/10/2026", "08:00:00", "20", "2.00", "EUR"},
                                      {"Ben", "12/15/2026", "08:00:00", "10", "5.00", "DM"}});
    const ProgressModel model = buildProgressModel(state, at("12/20/2026 09:00:00"));
    // 12/17 is 7 days after Anna's quit and 2 after Ben's: 140 cigarettes at 0.10 are 14.00, 20 at
    // 0.25 are 5.00. The person's text has Anna alone; the group's adds the cigarettes to 160 but
    // keeps a line for each currency.
    EXPECT_EQ(personFiguresText(model, at("12/17/2026 08:00:00")),
              "12/17/2026 08:00:00\r\n140 cigarettes not smoked\r\nEUR14.00 saved");
    EXPECT_EQ(groupFiguresText(model, at("12/17/2026 08:00:00")),
              "12/17/2026 08:00:00\r\n160 cigarettes not smoked\r\nEUR14.00 saved\r\n"
              "DM5.00 saved");
    const auto week =
        std::find_if(model.markers.begin(), model.markers.end(),
                     [](const MilestoneMarker &m) { return m.milestone.label == "1 week"; });
    // The marker is dereferenced next, so a label that is not found must end the test here.
    ASSERT_NE(week, model.markers.end());
    EXPECT_EQ(markerText(model, *week), "Anna: 1 week\r\n12/17/2026 08:00:00\r\n"
                                        "140 cigarettes not smoked\r\nEUR14.00 saved");
    // Index 1 is the curve at 5 % and 61 is the month: 5 years and 1 month after 12/20/2026. The
    // payment of 60.875 is passed as a negative number, being money paid out, which makes the
    // resulting amount positive.
    EXPECT_EQ(pensionPointText(model, 1, 61),
              "01/20/2032, after 5 years 1 month at 5 % a year:\r\nEUR" +
                  formatValue(futureValue(0.05 / 12, 61, -60.875, 0), "###,###,##0.00"));
    EXPECT_EQ(pensionPointText(model, 3, 0), "");
}

} // namespace
} // namespace larkwell
