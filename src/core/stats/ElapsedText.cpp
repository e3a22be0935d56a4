// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/ElapsedText.h"

#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace larkwell {
namespace {

// Builds a text of at most seven parts on the stack, so that writing it into a row's buffer is
// one copy and, once the buffer has grown, no allocation.
class PartWriter {
  public:
    // The count, then the word, then "s " for a plural or " " for a single unit.
    void part(std::int64_t count, std::string_view word, bool plural) {
        auto [end, error] = std::to_chars(next_, text_.data() + text_.size(), count);
        (void)error; // 20 characters hold every 64-bit number
        next_ = std::copy(word.begin(), word.end(), end);
        *next_++ = plural ? 's' : ' ';
        if (plural)
            *next_++ = ' ';
    }
    void positive(std::int64_t count, std::string_view word) {
        if (count > 0)
            part(count, word, count > 1);
    }
    void writeTo(std::string &out) const {
        out.assign(text_.data(), static_cast<std::size_t>(next_ - text_.data()));
    }

  private:
    // Seven parts of a 20-digit count, a word of at most 7 characters and "s ".
    static constexpr std::size_t capacity = std::size_t{7} * 29;
    std::array<char, capacity> text_;
    char *next_ = text_.data();
};

// Unit words from years down to seconds.
using UnitWords = std::array<std::string_view, 7>;
constexpr UnitWords longWords = {" Year", " Month", " Week", " Day", " Hour", " Minute", " Second"};
constexpr UnitWords shortWords = {" Yr", " Mo", " Wk", " Day", " Hr", " Min", " Sec"};

// The same words in the shown language, a numerus form each, from years down to seconds.
using CountTexts = std::array<const char *, 7>;
constexpr CountTexts longCounts = {
    QT_TRANSLATE_N_NOOP("stats", "%n Year(s)"),  QT_TRANSLATE_N_NOOP("stats", "%n Month(s)"),
    QT_TRANSLATE_N_NOOP("stats", "%n Week(s)"),  QT_TRANSLATE_N_NOOP("stats", "%n Day(s)"),
    QT_TRANSLATE_N_NOOP("stats", "%n Hour(s)"),  QT_TRANSLATE_N_NOOP("stats", "%n Minute(s)"),
    QT_TRANSLATE_N_NOOP("stats", "%n Second(s)")};
constexpr CountTexts shortCounts = {
    QT_TRANSLATE_N_NOOP("stats", "%n Yr(s)"), QT_TRANSLATE_N_NOOP("stats", "%n Mo(s)"),
    QT_TRANSLATE_N_NOOP("stats", "%n Wk(s)"), QT_TRANSLATE_N_NOOP("stats", "%n Day(s)"),
    QT_TRANSLATE_N_NOOP("stats", "%n Hr(s)"), QT_TRANSLATE_N_NOOP("stats", "%n Min(s)"),
    QT_TRANSLATE_N_NOOP("stats", "%n Sec(s)")};

// One part in the shown language where it has its own form of the count, else in English. Each
// part ends in a blank, as the English parts do.
void appendPart(std::string &out, std::int64_t count, const char *countText,
                std::string_view englishWord) {
    if (std::optional<std::string> shown = translateCount("stats", countText, count)) {
        out += *shown;
        out += ' ';
        return;
    }
    out += std::to_string(count);
    out += englishWord;
    out += count < -1 || count > 1 ? "s " : " ";
}

// The counts above 0 of a span, each with its word.
void writePositiveParts(std::string &out, const CalendarSpan &span, const UnitWords &words,
                        const CountTexts &countTexts) {
    const std::array<std::int64_t, 7> counts = {span.years, span.months,  span.weeks,  span.days,
                                                span.hours, span.minutes, span.seconds};
    if (hasTranslationHook()) {
        out.clear();
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] > 0)
                appendPart(out, counts[i], countTexts[i], words[i]);
        return;
    }
    PartWriter text;
    for (std::size_t i = 0; i < counts.size(); ++i)
        text.positive(counts[i], words[i]);
    text.writeTo(out);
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

DateTime onDate(const CivilDate &date, std::int32_t second) {
    return {daysFromCivil(date.year, date.month, date.day), second};
}

// Whole months (or years, as twelve months) from `from` that fit before `now`, with `from`
// moved on by them. The first guess counts calendar boundaries and is at most one too many.
// Every date tried lies between start and now, so it stays in the calendar.
std::int64_t wholeMonths(CivilDate &from, std::int32_t second, DateTime now, std::int64_t guess,
                         std::int64_t monthsPerUnit) {
    CivilDate next = addMonths(from, guess * monthsPerUnit).value();
    if (onDate(next, second) > now) {
        --guess;
        next = addMonths(from, guess * monthsPerUnit).value();
    }
    from = next;
    return guess;
}

} // namespace

CalendarSpan calendarSpan(DateTime start, DateTime now) {
    CalendarSpan span;
    if (start <= now) {
        // Years and months step on the calendar (from its two civil dates, not a conversion per
        // step: this runs for every row on every tick); below a month, weeks, days, hours and
        // minutes have fixed lengths, so the whole units that fit are plain quotients, exactly as
        // stepping unit by unit would find them.
        const CivilDate to = civilFromDays(now.day);
        CivilDate t = civilFromDays(start.day);
        span.years = wholeMonths(t, start.second, now, to.year - t.year, 12);
        span.months =
            wholeMonths(t, start.second, now, (to.year - t.year) * 12 + (to.month - t.month), 1);
        const std::int64_t rest = toSerialSeconds(now) - toSerialSeconds(onDate(t, start.second));
        span.weeks = rest / secondsPerWeek;
        span.days = rest % secondsPerWeek / secondsPerDay;
        span.hours = rest % secondsPerDay / secondsPerHour;
        span.minutes = rest % secondsPerHour / secondsPerMinute;
        span.seconds = rest % secondsPerMinute;
        return span;
    }
    // A start after now steps unit by unit into counts that describe no real span.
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
    writePositiveParts(out, span, longWords, longCounts);
}

std::string elapsedText(DateTime start, DateTime now) {
    std::string text;
    elapsedTextInto(text, start, now);
    return text;
}

void countdownTextInto(std::string &out, std::int64_t secondsAhead) {
    constexpr std::int64_t secondsPerYear = 31557600; // 365.25 days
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

    const std::array<std::int64_t, 6> counts = {years, weeks, days, hours, minutes, seconds};
    constexpr std::array<std::size_t, 6> units = {0, 2, 3, 4, 5, 6}; // no months
    if (hasTranslationHook()) {
        out.clear();
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] != 0)
                appendPart(out, counts[i], longCounts[units[i]], longWords[units[i]]);
        return;
    }
    PartWriter text;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] != 0)
            text.part(counts[i], longWords[units[i]], counts[i] < -1 || counts[i] > 1);
    text.writeTo(out);
}

std::string countdownText(std::int64_t secondsAhead) {
    std::string text;
    countdownTextInto(text, secondsAhead);
    return text;
}

void shortSpanTextInto(std::string &out, const CalendarSpan &span) {
    writePositiveParts(out, span, shortWords, shortCounts);
}

} // namespace larkwell
