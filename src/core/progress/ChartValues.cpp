// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/ChartValues.h"
#include "core/foundation/DisplayStyle.h"

#include "core/foundation/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace larkwell {

// Looks values up in samples that must be sorted by x: a binary search finds the first sample not
// left of x, an exact hit wins, and otherwise the line between its two neighbours answers. The
// overload for parts asks them in turn.
std::optional<double> curveValueAt(std::span<const CurveSample> samples, double x,
                                   Between between) {
    const auto after = std::lower_bound(samples.begin(), samples.end(), x,
                                        [](const CurveSample &s, double v) { return s.x < v; });
    if (after != samples.end() && after->x == x)
        return after->y;
    // Past these tests a sample exists on both sides, so stepping back by one stays in range.
    if (between == Between::Nothing || after == samples.begin() || after == samples.end())
        return std::nullopt;
    const CurveSample &a = *(after - 1);
    const CurveSample &b = *after;
    // Here a.x < x < b.x, so the divisor is above zero. From (10, 4) to (20, 8), x = 15 gives 4 +
    // 0.5 * 4 = 6.
    return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
}

std::optional<double> curveValueAt(const std::vector<std::vector<CurveSample>> &parts, double x,
                                   Between between) {
    for (const std::vector<CurveSample> &part : parts) {
        if (const std::optional<double> value = curveValueAt(part, x, between))
            return value;
    }
    return std::nullopt;
}

std::string chartValueText(ChartUnit unit, double value) {
    return shownNumber(unit == ChartUnit::Cigarettes ? plainNumberText(std::floor(value))
                                                     : formatValue(value, "##,##0.00"));
}

} // namespace larkwell
