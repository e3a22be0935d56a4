// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/GroupSpan.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Translate.h"

#include <cstddef>

namespace larkwell {

// Cuts running totals down to a window by giving it an opening point with the totals reached at
// its start, then copying the later points unchanged, so the figures never restart from zero. The
// cigarettes curve leads: its moments decide what is kept, and the money curves are read at the
// same index, so each needs a point for every one of its points.
GroupSeries groupSeriesOver(const GroupSeries &all, GroupSpan span, DateTime now) {
    if (span == GroupSpan::All || all.cigarettes.points.empty())
        return all;
    DateTime start;
    try {
        start = dateAdd(span == GroupSpan::LastYear ? DateUnit::Year : DateUnit::Month, -1, now);
    } catch (const CalcError &) {
        return all; // a year before the calendar begins: the whole of it is shorter
    }
    // With the first point on 10 March, a window from 1 March would cut nothing off.
    if (start <= all.cigarettes.points.front().when)
        return all;

    GroupSeries series;
    series.cigarettes.name = all.cigarettes.name;
    series.leftOut = all.leftOut;
    series.people = all.people;
    // Empty curves in the same order as the source, so that figures.money[i] belongs to
    // series.money[i].
    for (const ChartCurve &curve : all.money)
        series.money.push_back({curve.name, {}});
    const auto add = [&series](DateTime moment, const GroupFiguresAt &figures) {
        series.cigarettes.points.push_back({moment, figures.cigarettes});
        for (std::size_t i = 0; i < series.money.size(); ++i)
            series.money[i].points.push_back({moment, figures.money[i]});
    };
    add(start, all.at(start));
    for (std::size_t p = 0; p < all.cigarettes.points.size(); ++p) {
        const DateTime moment = all.cigarettes.points[p].when;
        // The opening point already covers this moment; a point exactly at the start would
        // otherwise appear twice.
        if (moment <= start)
            continue;
        GroupFiguresAt figures;
        figures.cigarettes = all.cigarettes.points[p].value;
        for (const ChartCurve &curve : all.money)
            figures.money.push_back(curve.points[p].value);
        add(moment, figures);
    }
    return series;
}

std::string groupSpanWords(GroupSpan span) {
    switch (span) {
    case GroupSpan::LastYear:
        return translate("progress", "last year");
    case GroupSpan::LastMonth:
        return translate("progress", "last month");
    case GroupSpan::All:
        break;
    }
    return {};
}

} // namespace larkwell
