// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a chart's table and its reader show between and at the points of a curve, and how
// they are written.
#include "ChartPoints.h"

#include "core/foundation/Calendar.h"
#include "core/progress/ChartValues.h"
#include "core/progress/ProgressSeries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::stateWith;

const std::vector<CurveSample> rising = {{0, 0}, {10, 100}, {20, 100}, {30, 40}};

TEST(CurveValueAt, ExactAtItsPointsStraightBetweenThemNothingBeyond) {
    const struct {
        double x;
        Between between;
        std::optional<double> value;
    } cases[] = {
        {0, Between::Straight, 0},    {5, Between::Straight, 50},  {10, Between::Straight, 100},
        {15, Between::Straight, 100}, {25, Between::Straight, 70}, {30, Between::Straight, 40},
        {-1, Between::Straight, {}},  {31, Between::Straight, {}}, {5, Between::Nothing, {}},
        {20, Between::Nothing, 100},
    };
    for (const auto &c : cases) {
        const std::optional<double> value = curveValueAt(rising, c.x, c.between);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << "at " << c.x;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << "at " << c.x;
        }
    }
    EXPECT_FALSE(curveValueAt(std::vector<CurveSample>{}, 0).has_value());
}

TEST(CurveValueAt, ACurveOfPartsReadsInThePartThatReachesTheMoment) {
    // The part so far ends where the part ahead begins; each moment has one value.
    const std::vector<std::vector<CurveSample>> parts = {{{0, 0}, {10, 10}}, {{10, 10}, {20, 30}}};
    EXPECT_DOUBLE_EQ(*curveValueAt(parts, 5), 5);
    EXPECT_DOUBLE_EQ(*curveValueAt(parts, 10), 10);
    EXPECT_DOUBLE_EQ(*curveValueAt(parts, 15), 20);
    EXPECT_FALSE(curveValueAt(parts, 21).has_value());
}

// Between two points of a person's curve the value read is the quit's own figure at that
// moment: the cigarettes and the money grow evenly with time.
TEST(CurveValueAt, APersonsCurveReadsTheQuitsFiguresBetweenItsPoints) {
    const AppState state = stateWith({{"Anna", "12/10/2026", "08:00:00", "20", "2.00"}});
    const PersonSeries series =
        buildPersonSeries(state.table[0], at("12/20/2026 08:00:00"), at("12/21/2026 08:00:00"));
    const QuitLine line(state.table[0]);
    const auto samples = [](const ChartCurve &curve) {
        std::vector<CurveSample> out;
        for (const ChartPoint &point : curve.points)
            out.push_back({static_cast<double>(toSerialSeconds(point.when)), point.value});
        return out;
    };
    for (const char *moment : {"12/12/2026 20:00:00", "12/17/2026 03:15:00"}) {
        const double x = static_cast<double>(toSerialSeconds(at(moment)));
        const QuitFiguresAt figures = line.at(at(moment));
        EXPECT_NEAR(*curveValueAt(samples(series.cigarettesSoFar), x), figures.cigarettes, 1e-6)
            << moment;
        EXPECT_NEAR(*curveValueAt(samples(series.moneySoFar), x), figures.money, 1e-6) << moment;
    }
    EXPECT_EQ(series.cigarettesSoFar.unit, ChartUnit::Cigarettes);
    EXPECT_EQ(series.moneySoFar.unit, ChartUnit::Money);
}

TEST(ChartValueText, WholeCigarettesAndMoneyWithTwoPlaces) {
    const struct {
        ChartUnit unit;
        double value;
        const char *text;
    } cases[] = {
        {ChartUnit::Cigarettes, 1234.99, "1234"}, {ChartUnit::Cigarettes, 0, "0"},
        {ChartUnit::Cigarettes, -0.5, "-1"},      {ChartUnit::Money, 1234.5, "1,234.50"},
        {ChartUnit::Money, 0.004, "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chartValueText(c.unit, c.value), c.text) << c.value;
}

} // namespace
} // namespace larkwell
