// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

// The figures a chart's curve gives between and at its points, and how they are written, so
// that the chart's table and its reader show one and the same value at a moment.
namespace larkwell {

// What a curve counts, which says how its values are written.
enum class ChartUnit {
    Cigarettes, // whole cigarettes, as the main window counts them
    Money,      // two decimal places with thousands separators
};

// One point of a drawn curve: `x` on the chart's time axis, `y` the value there.
struct CurveSample {
    double x = 0;
    double y = 0;
};

// What a curve is between its samples: a line drawn straight from one to the next, or nothing
// (a row of markers, which has values only where they are).
enum class Between { Straight, Nothing };

// The value of a curve at `x`, its samples in the order of x: exact at a sample, on the line
// between the two around `x` when it is drawn straight, none before the first sample or after
// the last.
[[nodiscard]] std::optional<double> curveValueAt(std::span<const CurveSample> samples, double x,
                                                 Between between = Between::Straight);

// The value of a curve of several parts at `x`: the first part that has one there.
[[nodiscard]] std::optional<double> curveValueAt(const std::vector<std::vector<CurveSample>> &parts,
                                                 double x, Between between = Between::Straight);

// A value as the chart's table writes it: cigarettes rounded down to whole ones ("1234"),
// money as "1,234.50".
[[nodiscard]] std::string chartValueText(ChartUnit unit, double value);

} // namespace larkwell
