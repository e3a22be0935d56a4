// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/DateText.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/NumberFormat.h"

#include <langinfo.h>

#include <array>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <ctime>

namespace larkwell {

// ---------------------------------------------------------------------------------------------
// Reading dates

namespace {

// Turns stored date and clock texts into checked values and writes such values back as text,
// either in one of four fixed patterns or in the form of the current time locale. Reading moves
// one position through the trimmed text, each small reader advancing it past what it accepts, and
// leaves the calendar range to makeDateTime. Writing looks the pattern up in a table, splits the
// DateTime into date and clock fields and fills a fixed-size stack buffer. The locale route falls
// back to the fixed patterns for a plain C locale or when strftime yields nothing.
bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

[[noreturn]] void throwNotADate(std::string_view text) {
    throw CalcError("Not a date: \"" + std::string(text) + "\"");
}

// Reads a run of digits at `pos`; false unless it has minDigits to maxDigits of them.
bool readDigits(std::string_view text, std::size_t &pos, std::size_t minDigits,
                std::size_t maxDigits, int &value) noexcept {
    std::size_t count = 0;
    value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        // Counting before the digit is added keeps value within maxDigits digits, so the limits of
        // 2 and 4 used here cannot overflow an int. A fifth year digit, as in "1/2/20245", fails
        // here. On failure pos stays after the digits already read; callers give up at once and
        // never reuse it.
        if (++count > maxDigits) {
            return false;
        }
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return count >= minDigits;
}

bool readChar(std::string_view text, std::size_t &pos, char c) noexcept {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Leaves pos after the seconds and does not ask for the end of the text, so each caller must
// compare pos with the size. Fields cannot be negative because a sign is not a digit; only the
// upper limits need a test.
bool readClock(std::string_view text, std::size_t &pos, ClockTime &time) noexcept {
    return readDigits(text, pos, 1, 2, time.hour) && readChar(text, pos, ':') &&
           readDigits(text, pos, 1, 2, time.minute) && readChar(text, pos, ':') &&
           readDigits(text, pos, 1, 2, time.second) && time.hour <= 23 && time.minute <= 59 &&
           time.second <= 59;
}

} // namespace

DateTime parseDateTime(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    std::size_t pos = 0;
    CivilDate date;
    ClockTime time;
    if (!readDigits(t, pos, 1, 2, date.month) || !readChar(t, pos, '/') ||
        !readDigits(t, pos, 1, 2, date.day) || !readChar(t, pos, '/') ||
        !readDigits(t, pos, 4, 4, date.year)) {
        throwNotADate(text);
    }
    // The clock is optional: a text that ends after the year keeps the default 00:00:00. Anything
    // else must be one blank and a complete clock reaching the end, so a second blank or a missing
    // seconds field is refused.
    if (pos < t.size() && (!readChar(t, pos, ' ') || !readClock(t, pos, time) || pos != t.size())) {
        throwNotADate(text);
    }
    // makeDateTime would also refuse 2/30/2024, but testing here lets the message quote the text
    // as it was given.
    if (!isValidCivil(date.year, date.month, date.day)) {
        throwNotADate(text);
    }
    return makeDateTime(date, time); // fails for the years before 100
}

ClockTime parseClockTime(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    std::size_t pos = 0;
    ClockTime time;
    if (!readClock(t, pos, time) || pos != t.size()) {
        throw CalcError("Not a time of day: \"" + std::string(text) + "\"");
    }
    return time;
}

// ---------------------------------------------------------------------------------------------
// Date patterns

namespace {

[[noreturn]] void throwUnknownPattern(std::string_view pattern) {
    throw CalcError("Unknown format \"" + std::string(pattern) + "\"");
}

enum class DatePattern { DateAndTime, YearFirstDateAndTime, DateOnly, TimeOnly };

struct DatePatternEntry {
    std::string_view text;
    DatePattern pattern;
};

constexpr std::array<DatePatternEntry, 4> datePatterns = {{
    {"mm/dd/yyyy hh:mm:ss", DatePattern::DateAndTime},
    {"yyyy/mm/dd hh:mm:ss", DatePattern::YearFirstDateAndTime},
    {"mm/dd/yyyy", DatePattern::DateOnly},
    {"hh:mm:ss", DatePattern::TimeOnly},
}};

// Compares the whole text, case included, so "MM/DD/YYYY" yields null. The pointer refers to the
// constant table and stays valid after the call.
const DatePatternEntry *findDatePattern(std::string_view pattern) noexcept {
    for (const DatePatternEntry &p : datePatterns) {
        if (p.text == pattern) {
            return &p;
        }
    }
    return nullptr;
}

// Needs n in 0 to 99: 100 would give ':' as its first character. Returns the position after the
// two digits so that calls can be chained.
char *writeTwoDigits(char *out, int n) noexcept {
    out[0] = static_cast<char>('0' + n / 10);
    out[1] = static_cast<char>('0' + n % 10);
    return out + 2;
}

char *writeDate(char *out, CivilDate d, bool yearFirst) noexcept {
    // Written as two halves, 2024 becomes 20 and 24, and 476 becomes 04 and 76, which gives four
    // digits for every calendar year.
    const auto writeYear = [](char *p, int year) {
        p = writeTwoDigits(p, year / 100);
        return writeTwoDigits(p, year % 100);
    };
    if (yearFirst) {
        out = writeYear(out, d.year);
        *out++ = '/';
        out = writeTwoDigits(out, d.month);
        *out++ = '/';
        return writeTwoDigits(out, d.day);
    }
    out = writeTwoDigits(out, d.month);
    *out++ = '/';
    out = writeTwoDigits(out, d.day);
    *out++ = '/';
    return writeYear(out, d.year);
}

char *writeTime(char *out, ClockTime t) noexcept {
    out = writeTwoDigits(out, t.hour);
    *out++ = ':';
    out = writeTwoDigits(out, t.minute);
    *out++ = ':';
    return writeTwoDigits(out, t.second);
}

// Longest date form: "yyyy/mm/dd hh:mm:ss".
constexpr std::size_t dateBufferSize = 19;

// `out` must have room for dateBufferSize characters. No terminating zero is written; the returned
// length (19, 10 or 8) is the only mark of the end.
std::size_t writeDateTime(char *out, DateTime value, DatePattern pattern) {
    // Must come before any writing: a year above 9999 would break the two-digit halves.
    requireInCalendar(value);
    const CivilDate date = civilFromDays(value.day);
    const ClockTime time = clockTimeOf(value);
    char *p = out;
    switch (pattern) {
    case DatePattern::DateAndTime:
        p = writeDate(p, date, false);
        *p++ = ' ';
        p = writeTime(p, time);
        break;
    case DatePattern::YearFirstDateAndTime:
        p = writeDate(p, date, true);
        *p++ = ' ';
        p = writeTime(p, time);
        break;
    case DatePattern::DateOnly:
        p = writeDate(p, date, false);
        break;
    case DatePattern::TimeOnly:
        p = writeTime(p, time);
        break;
    }
    return static_cast<std::size_t>(p - out);
}

} // namespace

// `out` is assigned last, so it keeps its old content when the pattern is unknown or the value
// lies outside the calendar.
void formatValueInto(std::string &out, DateTime value, std::string_view pattern) {
    const DatePatternEntry *p = findDatePattern(pattern);
    if (p == nullptr) {
        throwUnknownPattern(pattern);
    }
    std::array<char, dateBufferSize> buffer{};
    const std::size_t len = writeDateTime(buffer.data(), value, p->pattern);
    out.assign(buffer.data(), len);
}

std::string formatValue(DateTime value, std::string_view pattern) {
    std::string out;
    formatValueInto(out, value, pattern);
    return out;
}

std::string formatValue(std::string_view text, std::string_view pattern) {
    if (findDatePattern(pattern) != nullptr) {
        DateTime moment;
        // Only the reading is guarded. A text such as "2/30/2024" comes back unchanged, while an
        // unknown pattern still throws further down.
        try {
            moment = parseDateTime(text);
        } catch (const CalcError &) {
            return std::string(text); // not a date: shown as it stands
        }
        return formatValue(moment, pattern);
    }
    if (!isNumberPattern(pattern)) {
        throwUnknownPattern(pattern);
    }
    return std::string(text);
}

// ---------------------------------------------------------------------------------------------
// The system's date form

namespace {

// The C locale's short date has a two-digit year, which would make the years of this calendar
// ambiguous; C.UTF-8 and its spellings share that date form.
bool isPlainCLocale(std::string_view name) noexcept {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

} // namespace

std::string dateText(DateTime value) {
    requireInCalendar(value);
    const bool midnight = value.second == 0;
    // A null second argument only asks for the current locale. A process that has never set one is
    // in "C" and so takes the fixed patterns.
    const char *locale = std::setlocale(LC_TIME, nullptr);
    if (locale == nullptr || isPlainCLocale(locale)) {
        return formatValue(value, midnight ? "mm/dd/yyyy" : "mm/dd/yyyy hh:mm:ss");
    }
    const CivilDate date = civilFromDays(value.day);
    const ClockTime time = clockTimeOf(value);
    std::tm stamp{};
    // std::tm counts years from 1900 and months from 0: 03/05/2024 is stored as 124, 2 and 5.
    stamp.tm_year = date.year - 1900;
    stamp.tm_mon = date.month - 1;
    stamp.tm_mday = date.day;
    stamp.tm_hour = time.hour;
    stamp.tm_min = time.minute;
    stamp.tm_sec = time.second;
    // strftime does not work out the weekday or the day of the year from the date, so both are
    // filled in for locale forms that print them. The day of the year counts from 0: 03/01/2024
    // gives 60.
    stamp.tm_wday = weekday(value.day);
    stamp.tm_yday = value.day - daysFromCivil(date.year, 1, 1);
    stamp.tm_isdst = 0;
    std::array<char, 256> buffer{};
    const std::size_t len =
        std::strftime(buffer.data(), buffer.size(), midnight ? "%x" : "%x %X", &stamp);
    // Zero means the text did not fit or was empty; the buffer content cannot be relied on then.
    if (len == 0) {
        return formatValue(value, midnight ? "mm/dd/yyyy" : "mm/dd/yyyy hh:mm:ss");
    }
    const std::string_view local(buffer.data(), len);
    // Month names and separators come in the locale's character set; the program's texts are
    // Windows-1252.
    const std::string_view codeset = nl_langinfo(CODESET);
    if (codeset == "UTF-8") {
        return utf8ToCp1252(local);
    }
    return std::string(local);
}

} // namespace larkwell
