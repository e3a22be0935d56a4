// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <string>
#include <vector>

// The ticks of the progress charts' axes, for any range a quit can show: a few seconds' worth
// of a cigarette up to a pension of billions, a quit of a minute up to one of forty years. Value
// ticks are nice numbers (1, 2 or 5 times a power of ten) with the decimals they need; time
// ticks step in a unit chosen from the span and say it. Labels are Windows-1252 texts, as every
// text of the core.
namespace larkwell {

struct ValueTick {
    double value = 0;
    std::string label;

    friend bool operator==(const ValueTick &, const ValueTick &) = default;
};

// How a value axis meets its figures: widened out to the ticks around them, or kept at the
// range given with the ticks that lie inside it (for an axis that must match another one).
enum class ScaleFit { Widen, Within };

struct ValueScale {
    double low = 0; // the axis range
    double high = 1;
    double step = 1;
    int decimals = 0;
    std::vector<ValueTick> ticks; // ascending
};

// At most this many steps between the ticks of a value axis.
inline constexpr int valueTickSteps = 5;

// Nice ticks for figures from `low` to `high` (in either order). An empty range (one figure)
// gets a range from 0 to it, or 0 to 1; figures that are not finite count as 0 to 1.
[[nodiscard]] ValueScale numberScale(double low, double high, ScaleFit fit = ScaleFit::Widen,
                                     int maxSteps = valueTickSteps);
// The same for a count of whole things (cigarettes): steps of 1 at least, so that no tick says
// "0.02" of something that is counted whole.
[[nodiscard]] ValueScale countScale(double low, double high, ScaleFit fit = ScaleFit::Widen,
                                    int maxSteps = valueTickSteps);
// The same for money: steps of a cent at least, labels as the main window writes money, the
// currency symbol before the figure and thousands separated ("$1,250", "¥40,000", "£0.05").
[[nodiscard]] ValueScale moneyScale(double low, double high, const std::string &currency,
                                    ScaleFit fit = ScaleFit::Widen, int maxSteps = valueTickSteps);

// A tick's figure with `decimals` decimals and thousands separators: "1,500", "0.06".
[[nodiscard]] std::string tickNumberText(double value, int decimals);

enum class TimeUnit { Second, Minute, Hour, Day, Month, Year };

struct TimeTick {
    DateTime when;
    std::string label;

    friend bool operator==(const TimeTick &, const TimeTick &) = default;
};

struct TimeScale {
    TimeUnit unit = TimeUnit::Second;
    int step = 1;                // in `unit`
    std::vector<TimeTick> ticks; // ascending, each label different
    // What the labels leave out, for the axis title: the date of clock times all on one day,
    // the year of day labels ("12/20/2026", "2026", "2025 to 2026"); empty when nothing is.
    std::string context;
};

// At most this many steps between the ticks of a time axis.
inline constexpr int timeTickSteps = 6;

// Ticks from `first` to `last` counted from `origin`: "30 s", "10 min", "2 h", "3 days",
// "6 months", "5 years", the same words before the origin (the time still to go to it), and
// `originLabel` at the origin itself. The unit is the largest one the span holds three times
// over, and the step in it the smallest nice one that keeps to `maxSteps`.
[[nodiscard]] TimeScale elapsedScale(DateTime origin, DateTime first, DateTime last,
                                     const std::string &originLabel, int maxSteps = timeTickSteps);
// Ticks at round moments of the calendar from `first` to `last`: clock times ("14:05", with
// the day when the span holds more than one: "Dec 20 06:00"), days ("Dec 20"), months
// ("Mar 2026") or years ("2026").
[[nodiscard]] TimeScale calendarScale(DateTime first, DateTime last, int maxSteps = timeTickSteps);

} // namespace larkwell
