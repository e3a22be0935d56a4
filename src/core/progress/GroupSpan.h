// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/ProgressSeries.h"

#include <string>

// How far back the group chart looks: the whole time since the first quit, or only the last
// year or month of it.
namespace larkwell {

enum class GroupSpan { All, LastYear, LastMonth };

// The group's totals over the span that ends at `now`: the same running totals as `all` (the
// series from buildGroupSeries at `now`), starting at the figures the span begins with and
// keeping every quit moment inside it. A group whose first quit lies inside the span is shown
// whole.
[[nodiscard]] GroupSeries groupSeriesOver(const GroupSeries &all, GroupSpan span, DateTime now);

// The words for the span in a chart title: "", "last year", "last month".
[[nodiscard]] std::string groupSpanWords(GroupSpan span);

} // namespace larkwell
