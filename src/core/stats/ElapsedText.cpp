#include "stats/ElapsedText.h"

#include "foundation/DateServices.h"

#include <array>
#include <charconv>
#include <string_view>

namespace larkwell {
namespace {

// Appends the count, a blank, the word and "s " for a plural or " " for a single unit.
void appendPart(std::string &out, std::int64_t count, std::string_view word, bool plural) {
    std::array<char, 24> digits{};
    auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), count);
    (void)error; // 24 characters hold every 64-bit number
    out.append(digits.data(), end);
    out += word;
    out += plural ? "s " : " ";
}

void appendPositive(std::string &out, std::int64_t count, std::string_view word) {
    if (count > 0)
        appendPart(out, count, word, count > 1);
}

// One calendar unit stepped from t towards now: dateDiff counts boundaries passed, so it can be
// one more than the whole units that fit.
std::int64_t wholeUnits(DateUnit unit, DateTime &t, DateTime now) {
    std::int64_t n = dateDiff(unit, t, now);
    DateTime next = dateAdd(unit, static_cast<double>(n), t);
    if (next > now) {
        --n;
        next = dateAdd(unit, static_cast<double>(n), t);
    }
    t = next;
    return n;
}

} // namespace

CalendarSpan calendarSpan(DateTime start, DateTime now) {
    CalendarSpan span;
    DateTime t = start;
    span.years = wholeUnits(DateUnit::Year, t, now);
    span.months = wholeUnits(DateUnit::Month, t, now);
    span.weeks = wholeUnits(DateUnit::Week, t, now);
    span.days = wholeUnits(DateUnit::Day, t, now);
    span.hours = wholeUnits(DateUnit::Hour, t, now);
    span.minutes = wholeUnits(DateUnit::Minute, t, now);
    span.seconds = dateDiff(DateUnit::Second, t, now);
    return span;
}

void elapsedTextInto(std::string &out, DateTime start, DateTime now) {
    CalendarSpan span = calendarSpan(start, now);
    if (span.seconds == 60) {
        span.seconds = 0;
        ++span.minutes;
    }
    if (span.minutes == 60) {
        span.minutes = 0;
        ++span.hours;
    }
    if (span.hours == 24) {
        span.hours = 0;
        ++span.days;
    }
    out.clear();
    appendPositive(out, span.years, " Year");
    appendPositive(out, span.months, " Month");
    appendPositive(out, span.weeks, " Week");
    appendPositive(out, span.days, " Day");
    appendPositive(out, span.hours, " Hour");
    appendPositive(out, span.minutes, " Minute");
    appendPositive(out, span.seconds, " Second");
}

std::string elapsedText(DateTime start, DateTime now) {
    std::string text;
    elapsedTextInto(text, start, now);
    return text;
}

void countdownTextInto(std::string &out, std::int64_t secondsAhead) {
    constexpr std::int64_t secondsPerYear = 31557600; // 365.25 days
    constexpr std::int64_t secondsPerWeek = 604800;
    // The counts are negative: the time still to go before the quit. Division gives the same
    // counts as subtracting one unit at a time.
    std::int64_t rest = secondsAhead;
    std::int64_t years = -(rest / secondsPerYear);
    rest %= secondsPerYear;
    std::int64_t weeks = -(rest / secondsPerWeek);
    rest %= secondsPerWeek;
    std::int64_t minutes = -(rest / 60);
    const std::int64_t seconds = -(rest % 60);
    std::int64_t hours = -(-minutes / 60);
    minutes = -(-minutes % 60);
    std::int64_t days = -(-hours / 24);
    hours = -(-hours % 24);
    weeks += -(-days / 7);
    days = -(-days % 7);
    years += -(-weeks / 52);
    weeks = -(-weeks % 52);

    out.clear();
    const auto appendNonZero = [&out](std::int64_t count, std::string_view word) {
        if (count != 0)
            appendPart(out, count, word, count < -1 || count > 1);
    };
    appendNonZero(years, " Year");
    appendNonZero(weeks, " Week");
    appendNonZero(days, " Day");
    appendNonZero(hours, " Hour");
    appendNonZero(minutes, " Minute");
    appendNonZero(seconds, " Second");
}

std::string countdownText(std::int64_t secondsAhead) {
    std::string text;
    countdownTextInto(text, secondsAhead);
    return text;
}

void shortSpanTextInto(std::string &out, const CalendarSpan &span) {
    out.clear();
    appendPositive(out, span.years, " Yr");
    appendPositive(out, span.months, " Mo");
    appendPositive(out, span.weeks, " Wk");
    appendPositive(out, span.days, " Day");
    appendPositive(out, span.hours, " Hr");
    appendPositive(out, span.minutes, " Min");
    appendPositive(out, span.seconds, " Sec");
}

} // namespace larkwell
