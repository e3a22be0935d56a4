// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/PersonTable.h"
#include "core/foundation/DateTime.h"
#include "core/prices/PriceHistory.h"
#include "core/progress/ChartValues.h"

#include <array>

#include <optional>
#include <string>
#include <vector>

// The figures of the progress charts: what a quit has brought so far and up to the next
// milestone, for one person and for the group, and what the money saved would grow to. Every
// curve is exact at its points; between them the figures change linearly (the cigarettes and the
// money of a quit grow evenly with time), except for the pension curves, which have one point a
// month.
namespace larkwell {

struct ChartPoint {
    DateTime when;
    double value = 0;

    friend bool operator==(const ChartPoint &, const ChartPoint &) = default;
};

struct ChartCurve {
    std::string name; // what the legend shows
    std::vector<ChartPoint> points;
    ChartUnit unit = ChartUnit::Money; // what it counts, which says how its values are written
};

// What one person's quit has brought at a given moment: the unrounded figures of the main
// window's row (negative before the quit moment).
struct QuitFiguresAt {
    double cigarettes = 0;
    double money = 0;
};

// A person's quit as the charts read it. Throws CalcError when the row's texts cannot be read
// (the main window then says "Unable to calculate" for the same row).
class QuitLine {
  public:
    explicit QuitLine(const PersonRow &row);
    // With the row's price history as it counts at `now`: the money of each period at its cost.
    QuitLine(const PersonRow &row, const PriceHistory &prices, DateTime now);

    [[nodiscard]] DateTime quitMoment() const noexcept { return quitMoment_; }
    // The money texts' symbol: the stored one without blanks at its ends, "$" when blank.
    [[nodiscard]] const std::string &currency() const noexcept { return currency_; }
    [[nodiscard]] QuitFiguresAt at(DateTime moment) const;

  private:
    DateTime quitMoment_;
    std::string cigarettesPerDay_;
    double costPerPack_ = 0;
    std::string currency_;
    std::optional<PriceSchedule> prices_; // only for a history with entries that count
};

// The selected person's two charts. The span runs from the quit moment (or from now, for a quit
// still ahead) to the later of now and `until`, normally the next milestone; the "so far"
// curves end at now and the "ahead" curves start there.
struct PersonSeries {
    std::string name;
    std::string currency;
    DateTime quitMoment;
    DateTime now;
    ChartCurve cigarettesSoFar;
    ChartCurve cigarettesAhead;
    ChartCurve moneySoFar;
    ChartCurve moneyAhead;
};

// Throws CalcError when the row's texts cannot be read.
PersonSeries buildPersonSeries(const PersonRow &row, DateTime now, DateTime until,
                               const PriceHistory *prices = nullptr);

// The group's totals over time for every named person: the cigarettes of all of them, and the
// money saved in one curve per currency (amounts of different currencies are never added up).
// A person counts from their own quit moment on; before it, and for a quit still ahead, they add
// nothing. The curves run from the earliest quit moment to now, with a point at each quit
// moment in between; they are empty when nobody has quit yet. People whose texts cannot be read
// are left out and named in `leftOut`.
struct GroupFiguresAt {
    double cigarettes = 0;
    std::vector<double> money; // in the order of GroupSeries::money
};

struct GroupSeries {
    ChartCurve cigarettes;
    std::vector<ChartCurve> money; // the curve's name is its currency symbol
    std::vector<std::string> leftOut;
    std::vector<QuitLine> people; // the people the curves add up

    [[nodiscard]] bool mixedCurrencies() const noexcept { return money.size() > 1; }
    // The totals at one moment, added up as the curves are (for the tooltips).
    [[nodiscard]] GroupFiguresAt at(DateTime moment) const;
};

GroupSeries buildGroupSeries(const PersonTable &table, DateTime now,
                             const std::array<PriceHistory, personCount> *prices = nullptr);

// What the money the person no longer spends would grow to, paid in every month from now on, at
// each of the rates (percent a year): one point a month for 40 years. A curve ends early where
// its amounts can no longer be represented.
inline constexpr int pensionMonths = 480;
std::vector<ChartCurve> buildPensionCurves(const SelectedPerson &person, DateTime now,
                                           const std::vector<double> &ratesPercent);

} // namespace larkwell
