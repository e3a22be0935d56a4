// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/ChartScale.h"
#include "core/foundation/DisplayStyle.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/DateText.h"
#include "core/foundation/NumberFormat.h"
#include "core/foundation/Translate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace larkwell {
namespace {

// A nice step: mantissa × 10^exponent, the mantissa 1, 2 or 5.
struct NiceStep {
    int mantissa = 1;
    int exponent = 0;

    [[nodiscard]] double value() const { return times(1); }
    // k steps, as exactly as a double holds it: 6 × 0.01 is the double nearest 0.06.
    [[nodiscard]] double times(double k) const {
        const double count = k * mantissa;
        return exponent >= 0 ? count * std::pow(10.0, exponent) : count / std::pow(10.0, -exponent);
    }
    [[nodiscard]] NiceStep next() const {
        switch (mantissa) {
        case 1:
            return {2, exponent};
        case 2:
            return {5, exponent};
        default:
            return {1, exponent + 1};
        }
    }
};

// Ratios a hair off a whole number are the whole number (0.06 / 0.01 is 5.999999999999999).
constexpr double wholeTolerance = 1e-9;

double floorNear(double x) {
    return std::floor(x + wholeTolerance);
}

double ceilNear(double x) {
    return std::ceil(x - wholeTolerance);
}

// The first and last step counts of the ticks a scale with this step would have.
struct StepRange {
    double first = 0;
    double last = 0;
};

StepRange stepRange(double low, double high, double step, ScaleFit fit) {
    if (fit == ScaleFit::Widen)
        return {floorNear(low / step), ceilNear(high / step)};
    return {ceilNear(low / step), floorNear(high / step)};
}

ValueScale niceScale(double low, double high, ScaleFit fit, int maxSteps, NiceStep smallest) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    if (high < low)
        std::swap(low, high);
    if (high == low) {
        // One figure: from 0 to it, so that the axis still says how large it is.
        if (low > 0)
            low = 0;
        else if (high < 0)
            high = 0;
        else
            high = 1;
    }
    maxSteps = std::max(1, maxSteps);
    const double span = high - low;
    if (!std::isfinite(span))
        throw CalcError("The figures are too large for a chart.");

    // Start a little below the step that fills the axis exactly and take the first that fits.
    NiceStep step{1, static_cast<int>(std::floor(std::log10(span / maxSteps)))};
    if (step.exponent < smallest.exponent ||
        (step.exponent == smallest.exponent && step.mantissa < smallest.mantissa))
        step = smallest;
    StepRange range = stepRange(low, high, step.value(), fit);
    while (range.last - range.first > maxSteps) {
        step = step.next();
        range = stepRange(low, high, step.value(), fit);
    }

    ValueScale scale;
    scale.step = step.value();
    scale.decimals = std::max(0, -step.exponent);
    const auto steps = static_cast<int>(range.last - range.first);
    for (int i = 0; i <= steps; ++i)
        scale.ticks.push_back({step.times(range.first + i), {}});
    if (fit == ScaleFit::Widen) {
        scale.low = scale.ticks.front().value;
        scale.high = scale.ticks.back().value;
    } else {
        scale.low = low;
        scale.high = high;
    }
    return scale;
}

} // namespace

namespace {

// The tick's figure in the stored form ("1,500.5").
std::string storedTickText(double value, int decimals) {
    // The program's own patterns give 0, 2 and 5 decimals with separators; a tick is a whole
    // number of its step, so the digits past its decimals are zeros that can go.
    switch (decimals) {
    case 0:
        return formatValue(value, "##,##0");
    case 1:
    case 2: {
        std::string text = formatValue(value, "##,##0.00");
        text.resize(text.size() - static_cast<std::size_t>(2 - decimals));
        return text;
    }
    case 3:
    case 4:
    case 5: {
        std::string text = formatValue(value, "##,##0.00000");
        text.resize(text.size() - static_cast<std::size_t>(5 - decimals));
        return text;
    }
    default:
        break;
    }
    // Smaller steps than 0.00001 only come with figures below 1: no separators needed.
    std::string text = plainNumberText(value);
    const std::size_t point = text.find('.');
    const std::size_t have = point == std::string::npos ? 0 : text.size() - point - 1;
    if (point == std::string::npos)
        text += '.';
    if (have < static_cast<std::size_t>(decimals))
        text.append(static_cast<std::size_t>(decimals) - have, '0');
    return text;
}

} // namespace

std::string tickNumberText(double value, int decimals) {
    return shownNumber(storedTickText(value, decimals));
}

ValueScale numberScale(double low, double high, ScaleFit fit, int maxSteps) {
    // The smallest step is far below any figure a chart shows; it only bounds the search.
    ValueScale scale = niceScale(low, high, fit, maxSteps, {1, -300});
    for (ValueTick &tick : scale.ticks)
        tick.label = tickNumberText(tick.value, scale.decimals);
    return scale;
}

ValueScale countScale(double low, double high, ScaleFit fit, int maxSteps) {
    ValueScale scale = niceScale(low, high, fit, maxSteps, {1, 0});
    scale.decimals = 0;
    for (ValueTick &tick : scale.ticks)
        tick.label = tickNumberText(tick.value, 0);
    return scale;
}

ValueScale moneyScale(double low, double high, const std::string &currency, ScaleFit fit,
                      int maxSteps) {
    // Money is counted in cents: a step of half a dollar shows "$0.50", not "$0.5".
    ValueScale scale = niceScale(low, high, fit, maxSteps, {1, -2});
    scale.decimals = scale.decimals > 0 ? 2 : 0;
    for (ValueTick &tick : scale.ticks)
        tick.label = shownMoney(currency, storedTickText(tick.value, scale.decimals));
    return scale;
}

namespace {

// The short month names of the axis, in the shown language where it has its own.
constexpr std::array<const char *, 12> monthNames = {
    QT_TRANSLATE_NOOP("progress", "Jan"), QT_TRANSLATE_NOOP("progress", "Feb"),
    QT_TRANSLATE_NOOP("progress", "Mar"), QT_TRANSLATE_NOOP("progress", "Apr"),
    QT_TRANSLATE_NOOP("progress", "May"), QT_TRANSLATE_NOOP("progress", "Jun"),
    QT_TRANSLATE_NOOP("progress", "Jul"), QT_TRANSLATE_NOOP("progress", "Aug"),
    QT_TRANSLATE_NOOP("progress", "Sep"), QT_TRANSLATE_NOOP("progress", "Oct"),
    QT_TRANSLATE_NOOP("progress", "Nov"), QT_TRANSLATE_NOOP("progress", "Dec")};

// The mean lengths of the calendar, 365.2425 days a year, to choose a unit and a step.
constexpr double secondsPerMonth = 30.436875 * secondsPerDay;
constexpr double secondsPerYear = 365.2425 * secondsPerDay;

double unitSeconds(TimeUnit unit) {
    switch (unit) {
    case TimeUnit::Second:
        return 1;
    case TimeUnit::Minute:
        return secondsPerMinute;
    case TimeUnit::Hour:
        return secondsPerHour;
    case TimeUnit::Day:
        return secondsPerDay;
    case TimeUnit::Month:
        return secondsPerMonth;
    case TimeUnit::Year:
        break;
    }
    return secondsPerYear;
}

// The steps of each unit that divide the next unit evenly (a day holds four 6-hour steps),
// so that calendar ticks land on round moments. Years step on in nice numbers.
std::span<const int> unitSteps(TimeUnit unit) {
    static constexpr std::array<int, 6> sixty = {1, 2, 5, 10, 15, 30};
    static constexpr std::array<int, 5> hours = {1, 2, 3, 6, 12};
    static constexpr std::array<int, 5> days = {1, 2, 5, 10, 15};
    static constexpr std::array<int, 4> months = {1, 2, 3, 6};
    switch (unit) {
    case TimeUnit::Second:
    case TimeUnit::Minute:
        return sixty;
    case TimeUnit::Hour:
        return hours;
    case TimeUnit::Day:
        return days;
    case TimeUnit::Month:
        return months;
    case TimeUnit::Year:
        break;
    }
    return {};
}

constexpr std::array<TimeUnit, 6> units = {TimeUnit::Second, TimeUnit::Minute, TimeUnit::Hour,
                                           TimeUnit::Day,    TimeUnit::Month,  TimeUnit::Year};

struct TimeStep {
    TimeUnit unit = TimeUnit::Second;
    int step = 1;
};

TimeStep chooseStep(double spanSeconds, int maxSteps) {
    maxSteps = std::max(1, maxSteps);
    // The largest unit the span holds three times: "3 days" rather than "72 h".
    std::size_t first = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (spanSeconds >= 3 * unitSeconds(units[i]))
            first = i;
    }
    for (std::size_t i = first; i < units.size(); ++i) {
        const double unit = unitSeconds(units[i]);
        for (const int step : unitSteps(units[i])) {
            if (spanSeconds / (step * unit) <= maxSteps + wholeTolerance)
                return {units[i], step};
        }
    }
    // Years: 1, 2, 5, 10, 20, 50, ... as far as the span needs.
    NiceStep step{1, 0};
    while (spanSeconds / (step.value() * secondsPerYear) > maxSteps + wholeTolerance)
        step = step.next();
    return {TimeUnit::Year, static_cast<int>(std::min(step.value(), 1e9))};
}

std::int64_t serial(DateTime moment) {
    return toSerialSeconds(moment);
}

// The moment `count` units after `origin`; nothing when it lies outside the calendar.
std::optional<DateTime> stepped(DateTime origin, TimeUnit unit, std::int64_t count) {
    try {
        switch (unit) {
        case TimeUnit::Month:
            return dateAdd(DateUnit::Month, static_cast<double>(count), origin);
        case TimeUnit::Year:
            return dateAdd(DateUnit::Year, static_cast<double>(count), origin);
        default:
            return fromSerialSeconds(serial(origin) +
                                     count * static_cast<std::int64_t>(unitSeconds(unit)));
        }
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

std::string unitWords(TimeUnit unit, std::int64_t count) {
    std::string text = std::to_string(count);
    const bool one = count == 1;
    switch (unit) {
    case TimeUnit::Second:
        return text + " s";
    case TimeUnit::Minute:
        return text + " min";
    case TimeUnit::Hour:
        return text + " h";
    case TimeUnit::Day:
        return translateCount("progress", QT_TRANSLATE_N_NOOP("progress", "%n day(s)"), count,
                              text + (one ? " day" : " days"));
    case TimeUnit::Month:
        return translateCount("progress", QT_TRANSLATE_N_NOOP("progress", "%n month(s)"), count,
                              text + (one ? " month" : " months"));
    case TimeUnit::Year:
        break;
    }
    return translateCount("progress", QT_TRANSLATE_N_NOOP("progress", "%n year(s)"), count,
                          text + (one ? " year" : " years"));
}

std::string twoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

std::string dayText(const CivilDate &date) {
    return translate("progress", monthNames.at(static_cast<std::size_t>(date.month - 1))) + " " +
           std::to_string(date.day);
}

std::string clockText(DateTime moment, bool withSeconds) {
    const ClockTime time = clockTimeOf(moment);
    std::string text = twoDigits(time.hour) + ":" + twoDigits(time.minute);
    if (withSeconds)
        text += ":" + twoDigits(time.second);
    return text;
}

std::string yearsText(int from, int to) {
    if (from == to)
        return std::to_string(from);
    return withArgs(translate("progress", QT_TRANSLATE_NOOP("progress", "%1 to %2")),
                    {std::to_string(from), std::to_string(to)});
}

} // namespace

TimeScale elapsedScale(DateTime origin, DateTime first, DateTime last,
                       const std::string &originLabel, int maxSteps) {
    if (last < first)
        std::swap(first, last);
    const TimeStep choice = chooseStep(static_cast<double>(serial(last) - serial(first)), maxSteps);
    TimeScale scale;
    scale.unit = choice.unit;
    scale.step = choice.step;
    // The step counts that can reach the span, one more on either side for the months and
    // years, whose lengths vary; the moments outside the span are left out.
    const double perStep = choice.step * unitSeconds(choice.unit);
    const auto from = static_cast<std::int64_t>(
        std::floor(static_cast<double>(serial(first) - serial(origin)) / perStep) - 1);
    const auto to = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(serial(last) - serial(origin)) / perStep) + 1);
    for (std::int64_t k = from; k <= to; ++k) {
        const std::int64_t count = k * choice.step;
        const std::optional<DateTime> when = stepped(origin, choice.unit, count);
        if (!when || *when < first || *when > last)
            continue;
        scale.ticks.push_back(
            {*when, count == 0 ? originLabel : unitWords(choice.unit, count < 0 ? -count : count)});
    }
    return scale;
}

TimeScale calendarScale(DateTime first, DateTime last, int maxSteps) {
    if (last < first)
        std::swap(first, last);
    const TimeStep choice = chooseStep(static_cast<double>(serial(last) - serial(first)), maxSteps);
    TimeScale scale;
    scale.unit = choice.unit;
    scale.step = choice.step;
    const CivilDate firstDate = civilFromDays(first.day);
    const CivilDate lastDate = civilFromDays(last.day);

    switch (choice.unit) {
    case TimeUnit::Second:
    case TimeUnit::Minute:
    case TimeUnit::Hour: {
        // Every step divides a day, so multiples of it from 1970 on fall on round clock times.
        const auto perStep = static_cast<std::int64_t>(choice.step * unitSeconds(choice.unit));
        const bool oneDay = first.day == last.day;
        for (std::int64_t s = floorDiv(serial(first) + perStep - 1, perStep) * perStep;
             s <= serial(last); s += perStep) {
            const DateTime when = fromSerialSeconds(s);
            std::string label = clockText(when, choice.unit == TimeUnit::Second);
            if (!oneDay)
                label.insert(0, dayText(civilFromDays(when.day)) + ' ');
            scale.ticks.push_back({when, std::move(label)});
        }
        scale.context =
            oneDay ? shownValue(first, "mm/dd/yyyy") : yearsText(firstDate.year, lastDate.year);
        break;
    }
    case TimeUnit::Day: {
        // Steps of a day or two run on evenly; longer ones start again on the 1st of each month
        // (the 1st, 11th and 21st), leaving out a last tick too close to the next 1st.
        const bool monthly = choice.step >= 5;
        for (std::int32_t day = first.second == 0 ? first.day : first.day + 1; day <= last.day;
             ++day) {
            const CivilDate date = civilFromDays(day);
            const bool tick = monthly ? (date.day - 1) % choice.step == 0 &&
                                            2 * (date.day - 1) + choice.step <
                                                2 * daysInMonth(date.year, date.month)
                                      : floorDiv(day, choice.step) * choice.step == day;
            if (tick)
                scale.ticks.push_back({DateTime{day, 0}, dayText(date)});
        }
        scale.context = yearsText(firstDate.year, lastDate.year);
        break;
    }
    case TimeUnit::Month:
    case TimeUnit::Year: {
        const bool months = choice.unit == TimeUnit::Month;
        // Count months (or years) from year 0; the first tick is the first 1st of a month (of
        // January) from `first` on whose count the step divides.
        std::int64_t index =
            months ? std::int64_t{firstDate.year} * 12 + firstDate.month - 1 : firstDate.year;
        const bool atStart =
            first.second == 0 && firstDate.day == 1 && (months || firstDate.month == 1);
        if (!atStart)
            ++index;
        index = floorDiv(index + choice.step - 1, choice.step) * choice.step;
        for (;; index += choice.step) {
            const auto year = static_cast<int>(months ? floorDiv(index, 12) : index);
            const int month = months ? static_cast<int>(index - std::int64_t{year} * 12) + 1 : 1;
            if (!isValidCivil(year, month, 1) || year > 9999)
                break;
            const DateTime when{daysFromCivil(year, month, 1), 0};
            if (when > last)
                break;
            scale.ticks.push_back(
                {when, months ? translate("progress",
                                          monthNames.at(static_cast<std::size_t>(month - 1))) +
                                    " " + std::to_string(year)
                              : std::to_string(year)});
        }
        break;
    }
    }
    return scale;
}

} // namespace larkwell
