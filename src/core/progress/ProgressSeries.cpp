// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/ProgressSeries.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/milestones/MilestoneReports.h"
#include "core/stats/QuitFigures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace larkwell {
namespace {

// Turns quit data into chart points: a quit line gives one person's figures at a moment, and the
// builders sample it for the person and group curves, while the pension curves come from a monthly
// saving and a rate. The group is made in two passes, first collecting people, quit moments and
// currencies, then summing at each moment. Money is kept apart by comparing currency text exactly,
// so the symbol is trimmed here, and a blank one becomes "$" and shares the curve of those who
// entered "$".
std::string currencyOf(const PersonRow &row) {
    const std::string_view trimmed = trimBlanks(row.currencySymbol);
    return trimmed.empty() ? std::string("$") : std::string(trimmed);
}

} // namespace

QuitLine::QuitLine(const PersonRow &row)
    : quitMoment_(quitMomentOf(row.quitDate, row.quitTime)),
      cigarettesPerDay_(row.cigarettesPerDay), costPerPack_(val(row.costPerPack)),
      currency_(currencyOf(row)) {
    // A row the tick cannot compute is refused here already, not at the first point.
    (void)at(quitMoment_);
}

// Delegates first, so the quit moment and the cost are set, and the row has proved computable,
// before the price history is used.
QuitLine::QuitLine(const PersonRow &row, const PriceHistory &prices, DateTime now) : QuitLine(row) {
    if (prices.empty())
        return;
    PriceSchedule schedule(&prices, quitMoment_, now, cigarettesPerDay_, costPerPack_);
    // A schedule that reports single() is dropped; at() then goes by the one cost per pack.
    if (!schedule.single())
        prices_ = std::move(schedule);
}

QuitFiguresAt QuitLine::at(DateTime moment) const {
    const double cigarettes =
        cigarettesNotSmoked(dateDiff(DateUnit::Second, quitMoment_, moment), cigarettesPerDay_);
    if (prices_)
        return {cigarettes, prices_->moneyAt(moment)};
    return {cigarettes, moneySaved(cigarettes, costPerPack_)};
}

PersonSeries buildPersonSeries(const PersonRow &row, DateTime now, DateTime until,
                               const PriceHistory *prices) {
    const QuitLine line = prices != nullptr ? QuitLine(row, *prices, now) : QuitLine(row);
    PersonSeries series;
    series.name = row.name;
    series.currency = line.currency();
    series.quitMoment = line.quitMoment();
    series.now = now;
    series.cigarettesSoFar.name = translate("progress", "Cigarettes not smoked");
    series.cigarettesAhead.name = translate("progress", "Cigarettes to the next milestone");
    series.cigarettesSoFar.unit = ChartUnit::Cigarettes;
    series.cigarettesAhead.unit = ChartUnit::Cigarettes;
    series.moneySoFar.name = translate("progress", "Money saved");
    series.moneyAhead.name = translate("progress", "Money to the next milestone");

    const auto add = [&line, &series](DateTime when, bool soFar) {
        const QuitFiguresAt figures = line.at(when);
        (soFar ? series.cigarettesSoFar : series.cigarettesAhead)
            .points.push_back({when, figures.cigarettes});
        (soFar ? series.moneySoFar : series.moneyAhead).points.push_back({when, figures.money});
    };
    const DateTime end = std::max(now, until);
    // A quit at or after now leaves the part so far empty. Now is added to both parts, so the line
    // ahead starts where this one ends.
    if (line.quitMoment() < now) {
        add(line.quitMoment(), true);
        add(now, true);
    }
    // Ahead: from now (the quit moment when it is still to come, the figures counting up to 0
    // there) to the end of the span.
    if (end > now) {
        add(now, false);
        // With now on day 0, the quit on day 3 and the end on day 10, the points ahead lie on days
        // 0, 3 and 10. A quit at or beyond the end adds no point of its own.
        if (line.quitMoment() > now && line.quitMoment() < end)
            add(line.quitMoment(), false);
        add(end, false);
    }
    return series;
}

GroupFiguresAt GroupSeries::at(DateTime moment) const {
    GroupFiguresAt figures;
    // The sums follow the money curves index by index, so buildGroupSeries sets up those curves
    // before its first call.
    figures.money.assign(money.size(), 0.0);
    for (const QuitLine &person : people) {
        // Before the quit a person's figures count up towards 0 and would lower the group's sum.
        if (person.quitMoment() >= moment)
            continue; // nothing saved yet
        const QuitFiguresAt own = person.at(moment);
        figures.cigarettes += own.cigarettes;
        for (std::size_t i = 0; i < money.size(); ++i) {
            if (money[i].name == person.currency())
                figures.money[i] += own.money;
        }
    }
    return figures;
}

GroupSeries buildGroupSeries(const PersonTable &table, DateTime now,
                             const std::array<PriceHistory, personCount> *prices) {
    GroupSeries series;
    series.cigarettes.name = translate("progress", "Cigarettes not smoked");
    series.cigarettes.unit = ChartUnit::Cigarettes;
    std::vector<DateTime> moments;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const PersonRow &row = table.rows[r];
        if (row.isFree())
            continue;
        try {
            if (prices != nullptr)
                series.people.emplace_back(row, prices->at(r), now);
            else
                series.people.emplace_back(row);
        } catch (const CalcError &) {
            series.leftOut.push_back(row.name);
            continue;
        }
        const QuitLine &person = series.people.back();
        // The person stays in `people` but adds neither a moment nor a currency, so no money curve
        // is opened for a quit still to come.
        if (person.quitMoment() >= now)
            continue; // nothing to show before now
        moments.push_back(person.quitMoment());
        const bool known = std::any_of(
            series.money.begin(), series.money.end(),
            [&person](const ChartCurve &curve) { return curve.name == person.currency(); });
        if (!known)
            series.money.push_back({person.currency(), {}});
    }
    if (moments.empty())
        return series;
    // People who quit at the same moment share one point. Now can be appended without sorting
    // again, since the moments kept are all earlier.
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    moments.push_back(now);
    // The sums change their slope where somebody quits, so each quit needs a point. With quits on
    // days 2 and 5 and now on day 9, the points lie on days 2, 5 and 9, and on day 5 only the
    // first person counts.
    for (const DateTime moment : moments) {
        const GroupFiguresAt figures = series.at(moment);
        series.cigarettes.points.push_back({moment, figures.cigarettes});
        for (std::size_t i = 0; i < series.money.size(); ++i)
            series.money[i].points.push_back({moment, figures.money[i]});
    }
    return series;
}

std::vector<ChartCurve> buildPensionCurves(const SelectedPerson &person, DateTime now,
                                           const std::vector<double> &ratesPercent) {
    std::vector<ChartCurve> curves;
    double monthlySaving = 0;
    try {
        monthlySaving = monthlySavingOf(person);
    } catch (const CalcError &) {
        return curves; // a saving beyond any number has no curve
    }
    for (const double rate : ratesPercent) {
        ChartCurve curve;
        curve.name = shownNumber(plainNumberText(rate)) + " % a year";
        // Both ends are included, so a full curve has pensionMonths + 1 points, the first of them
        // at now.
        for (int month = 0; month <= pensionMonths; ++month) {
            const std::optional<double> amount = bankValue(monthlySaving, month, rate);
            // Stops instead of skipping, because a point's index must stay its number of months;
            // pensionPointText counts on that.
            if (!amount)
                break;
            try {
                // Counted from now rather than from the point before, so an adjustment in one
                // month cannot carry over into the next.
                curve.points.push_back({dateAdd(DateUnit::Month, month, now), *amount});
            } catch (const CalcError &) {
                break; // past the end of the calendar
            }
        }
        // A curve cut short is kept too, so the curves match the rates in order and number.
        curves.push_back(std::move(curve));
    }
    return curves;
}

} // namespace larkwell
