#include "foundation/DateServices.h"

#include "foundation/CalcError.h"
#include "foundation/Cp1252.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <system_error>

namespace larkwell {

// ---------------------------------------------------------------------------------------------
// Blanks

std::string_view trimLeadingBlanks(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trimTrailingBlanks(std::string_view text) noexcept {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view trimBlanks(std::string_view text) noexcept {
    return trimTrailingBlanks(trimLeadingBlanks(text));
}

// ---------------------------------------------------------------------------------------------
// Reading numbers

namespace {

bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// The longest number at the start of `text`: optional sign, digits with an optional point and
// fraction (at least one digit in all), and an exponent only when digits follow its letter.
// Returns the length read, 0 when no number stands there.
struct NumberScan {
    std::size_t length = 0;
    bool negative = false;
    std::size_t bodyStart = 0; // first character after the sign
};

NumberScan scanNumber(std::string_view text) noexcept {
    NumberScan scan;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        scan.negative = text[i] == '-';
        ++i;
    }
    scan.bodyStart = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return NumberScan{};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    scan.length = i;
    return scan;
}

// Whether an unsigned decimal text such as "0.00123e-4" is at least 1 in magnitude; decides
// whether a value that does not fit a double overflowed or merely underflowed.
bool atLeastOne(std::string_view body) noexcept {
    std::int64_t magnitude = 0; // decimal exponent of the first significant digit
    bool found = false;
    std::size_t i = 0;
    std::int64_t integerDigits = 0;
    while (i < body.size() && isDigit(body[i])) {
        if (found || body[i] != '0') {
            found = true;
            ++integerDigits;
        }
        ++i;
    }
    if (found) {
        magnitude = integerDigits - 1;
    } else if (i < body.size() && body[i] == '.') {
        ++i;
        std::int64_t zeros = 0;
        while (i < body.size() && body[i] == '0') {
            ++zeros;
            ++i;
        }
        if (i >= body.size() || !isDigit(body[i])) {
            return false; // the digits are all zero
        }
        magnitude = -(zeros + 1);
    } else {
        return false;
    }
    const auto e = body.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::size_t j = e + 1;
        const bool negativeExponent = j < body.size() && body[j] == '-';
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) {
            ++j;
        }
        std::int64_t exponent = 0;
        for (; j < body.size(); ++j) {
            // Saturate: the exact size no longer matters once it dwarfs any digit count.
            if (exponent < 1'000'000'000'000) {
                exponent = exponent * 10 + (body[j] - '0');
            }
        }
        magnitude += negativeExponent ? -exponent : exponent;
    }
    return magnitude >= 0;
}

// The short plain numbers that the data files hold ("20", "2.15") read without the general
// parser: at most 15 digits make an exact integer, and dividing it by an exact power of ten
// rounds once, exactly as a full conversion would. Returns false for anything else.
bool readShortDecimal(std::string_view body, double &value) noexcept {
    constexpr std::array<double, 16> powersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    bool point = false;
    for (const char c : body) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c) && digits < 15) {
            mantissa = mantissa * 10 + (c - '0');
            ++digits;
            fractionDigits += point ? 1 : 0;
        } else {
            return false;
        }
    }
    value = static_cast<double>(mantissa) / powersOfTen.at(fractionDigits);
    return true;
}

double convertScanned(std::string_view text, const NumberScan &scan) {
    const std::string_view body = text.substr(scan.bodyStart, scan.length - scan.bodyStart);
    double value = 0.0;
    if (readShortDecimal(body, value))
        return scan.negative ? -value : value;
    const auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (atLeastOne(body)) {
            throw CalcError("The number " + std::string(text.substr(0, scan.length)) +
                            " is too large.");
        }
        value = 0.0; // far below the smallest double: it reads as zero
    } else if (ec != std::errc{} || end != body.data() + body.size()) {
        throw CalcError("Not a number: " + std::string(text));
    }
    return scan.negative ? -value : value;
}

} // namespace

double val(std::string_view text) {
    text = trimLeadingBlanks(text);
    const NumberScan scan = scanNumber(text);
    if (scan.length == 0) {
        return 0.0;
    }
    return convertScanned(text, scan);
}

double toNumber(std::string_view text) {
    text = trimBlanks(text);
    const NumberScan scan = scanNumber(text);
    if (scan.length == 0 || scan.length != text.size()) {
        throw CalcError("Not a number: \"" + std::string(text) + "\"");
    }
    return convertScanned(text, scan);
}

// ---------------------------------------------------------------------------------------------
// Writing numbers

namespace {

// Long enough for the widest value written in full: the smallest subnormal double has 323
// zeros after the point before its 15 significant digits; the largest double has 309 digits.
constexpr std::size_t plainBufferSize = 400;

// Writes `n` rounded to 15 significant digits in plain decimal notation; returns the length.
std::size_t writePlain(char *out, double n) {
    if (!std::isfinite(n)) {
        throw CalcError("The result is not a finite number.");
    }
    if (n == 0.0) {
        out[0] = '0';
        return 1;
    }
    // Whole numbers below 10^15 have at most 15 digits, which the rounding leaves as they are;
    // the statistics write one for every row on every tick.
    if (std::abs(n) < 1e15 && n == std::trunc(n)) {
        const auto res = std::to_chars(out, out + 17, static_cast<std::int64_t>(n));
        return static_cast<std::size_t>(res.ptr - out);
    }
    // Scientific form with 14 decimals: "-d.ddddddddddddddde+XXX", rounded on the exact value.
    std::array<char, 32> sci{};
    const auto res =
        std::to_chars(sci.data(), sci.data() + sci.size(), n, std::chars_format::scientific, 14);
    const char *p = sci.data();
    const char *const end = res.ptr;
    std::size_t len = 0;
    if (*p == '-') {
        out[len++] = '-';
        ++p;
    }
    std::array<char, 15> digits{};
    std::size_t count = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') {
            digits[count++] = *p;
        }
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    while (count > 1 && digits[count - 1] == '0') {
        --count; // no trailing zeros after the point
    }
    const int digitCount = static_cast<int>(count);
    if (exponent < 0) {
        out[len++] = '0';
        out[len++] = '.';
        for (int i = 0; i < -exponent - 1; ++i) {
            out[len++] = '0';
        }
        for (std::size_t i = 0; i < count; ++i) {
            out[len++] = digits[i];
        }
        return len;
    }
    // exponent + 1 digits before the point, padded with zeros when the digits run out.
    for (int i = 0; i <= exponent; ++i) {
        out[len++] = i < digitCount ? digits[static_cast<std::size_t>(i)] : '0';
    }
    if (digitCount > exponent + 1) {
        out[len++] = '.';
        for (int i = exponent + 1; i < digitCount; ++i) {
            out[len++] = digits[static_cast<std::size_t>(i)];
        }
    }
    return len;
}

} // namespace

void plainNumberTextInto(std::string &out, double n) {
    std::array<char, plainBufferSize> buffer; // NOLINT: written before it is read
    const std::size_t len = writePlain(buffer.data(), n);
    out.assign(buffer.data(), len);
}

std::string plainNumberText(double n) {
    std::string out;
    plainNumberTextInto(out, n);
    return out;
}

std::string numberText(double n) {
    std::array<char, plainBufferSize + 1> buffer{};
    std::size_t len = 0;
    if (!(n < 0.0)) {
        buffer[len++] = ' ';
    }
    len += writePlain(buffer.data() + len, n);
    return std::string(buffer.data(), len);
}

// ---------------------------------------------------------------------------------------------
// Arithmetic and colours

double checkedFinite(double value) {
    if (!std::isfinite(value)) {
        throw CalcError("The result is not a finite number.");
    }
    return value;
}

double checkedDivide(double numerator, double denominator) {
    if (denominator == 0.0) {
        throw CalcError("Division by zero.");
    }
    return checkedFinite(numerator / denominator);
}

double futureValue(double rate, double periods, double payment, double presentValue) {
    if (rate == 0.0) {
        return checkedFinite(-(presentValue + payment * periods));
    }
    // (1 + rate)^periods - 1 through log1p and expm1: forming 1 + rate first would lose a small
    // rate's digits, down to a whole balance of 0 for a rate below 1e-16.
    const double gain =
        rate > -1.0 ? std::expm1(periods * std::log1p(rate)) : std::pow(1.0 + rate, periods) - 1.0;
    return checkedFinite(-(presentValue * (gain + 1.0) + payment * gain / rate));
}

std::uint32_t colorOf(int n) {
    constexpr std::array<std::uint32_t, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    if (n < 0 || n > 15) {
        throw CalcError("There is no basic colour number " + std::to_string(n) + ".");
    }
    return palette[static_cast<std::size_t>(n)];
}

// ---------------------------------------------------------------------------------------------
// Reading dates

namespace {

[[noreturn]] void throwNotADate(std::string_view text) {
    throw CalcError("Not a date: \"" + std::string(text) + "\"");
}

// Reads a run of digits at `pos`; false unless it has minDigits to maxDigits of them.
bool readField(std::string_view text, std::size_t &pos, std::size_t minDigits,
               std::size_t maxDigits, int &value) noexcept {
    std::size_t count = 0;
    value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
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

bool readClock(std::string_view text, std::size_t &pos, ClockTime &time) noexcept {
    return readField(text, pos, 1, 2, time.hour) && readChar(text, pos, ':') &&
           readField(text, pos, 1, 2, time.minute) && readChar(text, pos, ':') &&
           readField(text, pos, 1, 2, time.second) && time.hour <= 23 && time.minute <= 59 &&
           time.second <= 59;
}

} // namespace

DateTime parseDateTime(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    std::size_t pos = 0;
    CivilDate date;
    ClockTime time;
    if (!readField(t, pos, 1, 2, date.month) || !readChar(t, pos, '/') ||
        !readField(t, pos, 1, 2, date.day) || !readChar(t, pos, '/') ||
        !readField(t, pos, 4, 4, date.year)) {
        throwNotADate(text);
    }
    if (pos < t.size() && (!readChar(t, pos, ' ') || !readClock(t, pos, time) || pos != t.size())) {
        throwNotADate(text);
    }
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
// Calendar arithmetic

namespace {

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Weeks start on Sunday; 01/01/1970 (day 0) was a Thursday, four days after a week start.
constexpr std::int64_t weekIndex(std::int32_t day) noexcept {
    return floorDiv(std::int64_t{day} + 4, 7);
}

[[noreturn]] void throwOutsideCalendar() {
    throw CalcError("The date lies outside the calendar (01/01/0100 to 12/31/9999).");
}

void requireInCalendar(DateTime t) {
    if (!inCalendar(t)) {
        throwOutsideCalendar();
    }
}

// Nearest whole number, an exact half going to the even neighbour.
double roundHalfEven(double x) noexcept {
    const double whole = std::trunc(x);
    if (std::fabs(x - whole) == 0.5) {
        return 2.0 * std::round(x / 2.0);
    }
    return std::round(x);
}

DateTime addDays(DateTime date, std::int64_t days) {
    const std::int64_t day = std::int64_t{date.day} + days;
    if (day < firstCalendarDay || day > lastCalendarDay) {
        throwOutsideCalendar();
    }
    return DateTime{static_cast<std::int32_t>(day), date.second};
}

DateTime addMonths(DateTime date, std::int64_t months) {
    const CivilDate civil = civilFromDays(date.day);
    const std::int64_t total = std::int64_t{civil.year} * 12 + (civil.month - 1) + months;
    const std::int64_t year = floorDiv(total, 12);
    if (year < 100 || year > 9999) {
        throwOutsideCalendar();
    }
    const int y = static_cast<int>(year);
    const int m = static_cast<int>(total - year * 12) + 1;
    const int d = std::min(civil.day, daysInMonth(y, m));
    return DateTime{daysFromCivil(y, m, d), date.second};
}

} // namespace

std::int64_t dateDiff(DateUnit unit, DateTime from, DateTime to) noexcept {
    switch (unit) {
    case DateUnit::Year:
        return civilFromDays(to.day).year - civilFromDays(from.day).year;
    case DateUnit::Month: {
        const CivilDate a = civilFromDays(from.day);
        const CivilDate b = civilFromDays(to.day);
        return std::int64_t{b.year - a.year} * 12 + (b.month - a.month);
    }
    case DateUnit::Week:
        return weekIndex(to.day) - weekIndex(from.day);
    case DateUnit::Day:
        return std::int64_t{to.day} - from.day;
    case DateUnit::Hour:
        return floorDiv(toSerialSeconds(to), 3600) - floorDiv(toSerialSeconds(from), 3600);
    case DateUnit::Minute:
        return floorDiv(toSerialSeconds(to), 60) - floorDiv(toSerialSeconds(from), 60);
    case DateUnit::Second:
        break;
    }
    return toSerialSeconds(to) - toSerialSeconds(from);
}

DateTime dateAdd(DateUnit unit, double count, DateTime date) {
    if (!std::isfinite(count)) {
        throw CalcError("The count of a date step is not a finite number.");
    }
    const double rounded = roundHalfEven(count);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        throw CalcError("The count of a date step is outside the 32-bit range.");
    }
    requireInCalendar(date);
    const auto n = static_cast<std::int64_t>(rounded);
    switch (unit) {
    case DateUnit::Year:
        return addMonths(date, n * 12);
    case DateUnit::Month:
        return addMonths(date, n);
    case DateUnit::Week:
        return addDays(date, n * 7);
    case DateUnit::Day:
        return addDays(date, n);
    case DateUnit::Hour:
        return fromSerialSeconds(toSerialSeconds(date) + n * 3600);
    case DateUnit::Minute:
        return fromSerialSeconds(toSerialSeconds(date) + n * 60);
    case DateUnit::Second:
        break;
    }
    return fromSerialSeconds(toSerialSeconds(date) + n);
}

DateTime offsetBySeconds(DateTime date, double seconds) {
    if (!std::isfinite(seconds)) {
        throw CalcError("The span of seconds is not a finite number.");
    }
    requireInCalendar(date);
    // The whole calendar spans about 3.2e11 seconds; anything far beyond cannot land inside it
    // and would not fit the 64-bit count below.
    const double rounded = roundHalfEven(seconds);
    if (std::fabs(rounded) > 1e15) {
        throwOutsideCalendar();
    }
    return fromSerialSeconds(toSerialSeconds(date) + static_cast<std::int64_t>(rounded));
}

// ---------------------------------------------------------------------------------------------
// Formats

namespace {

struct NumberPattern {
    std::string_view text;
    int decimals;
    bool grouping;
    bool percent;
};

constexpr std::array<NumberPattern, 7> numberPatterns = {{
    {"##,##0", 0, true, false},
    {"##,##0.00", 2, true, false},
    {"##,##0.00000", 5, true, false},
    {"###0.0000", 4, false, false},
    {"###,###,##0.00", 2, true, false},
    {"#0.00", 2, false, false},
    {"##,##0.00%", 2, true, true},
}};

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

const NumberPattern *findNumberPattern(std::string_view pattern) noexcept {
    for (const NumberPattern &p : numberPatterns) {
        if (p.text == pattern) {
            return &p;
        }
    }
    return nullptr;
}

const DatePatternEntry *findDatePattern(std::string_view pattern) noexcept {
    for (const DatePatternEntry &p : datePatterns) {
        if (p.text == pattern) {
            return &p;
        }
    }
    return nullptr;
}

[[noreturn]] void throwUnknownPattern(std::string_view pattern) {
    throw CalcError("Unknown format \"" + std::string(pattern) + "\"");
}

// 128-bit arithmetic keeps the rounding exact: a fraction of at most 53 significant bits times
// 10^5 needs up to 70 bits.
__extension__ typedef unsigned __int128 Wide;

// Sign, up to 309 integer digits with 103 separators, the point, the decimals and "%".
constexpr std::size_t numberBufferSize = 512;

// The magnitude of `value` rounded to `decimals` places, ties away from zero, decided on the
// exact binary value: the whole part and the decimals as a count of 10^-decimals units.
struct RoundedMagnitude {
    std::array<char, 320> whole{};
    std::size_t wholeLength = 0;
    std::uint64_t units = 0;
};

RoundedMagnitude roundMagnitude(double magnitude, int decimals) {
    RoundedMagnitude r;
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    constexpr double exactIntegers = 9007199254740992.0; // 2^53: from here every double is whole
    if (magnitude >= exactIntegers) {
        const auto res = std::to_chars(r.whole.data(), r.whole.data() + r.whole.size(), magnitude,
                                       std::chars_format::fixed, 0);
        r.wholeLength = static_cast<std::size_t>(res.ptr - r.whole.data());
        return r;
    }
    const double wholePart = std::trunc(magnitude);
    const double fraction = magnitude - wholePart; // exact
    auto whole = static_cast<std::uint64_t>(wholePart);
    if (fraction > 0.0) {
        int exponent = 0;
        const double mantissa = std::frexp(fraction, &exponent); // fraction = mantissa * 2^exponent
        const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
        const int shift = 53 - exponent; // fraction = bits / 2^shift, shift >= 54
        const Wide product = Wide{bits} * scale;
        std::uint64_t units = 0;
        bool up = false;
        if (shift < 128) {
            const auto s = static_cast<unsigned>(shift);
            units = static_cast<std::uint64_t>(product >> s);
            const Wide rest = product - (Wide{units} << s);
            up = rest >= (Wide{1} << (s - 1));
        }
        // Otherwise the product (below 2^70) is less than half a unit: it rounds to 0.
        units += up ? 1 : 0;
        if (units == scale) {
            units = 0;
            ++whole;
        }
        r.units = units;
    }
    const auto res = std::to_chars(r.whole.data(), r.whole.data() + r.whole.size(), whole);
    r.wholeLength = static_cast<std::size_t>(res.ptr - r.whole.data());
    return r;
}

std::size_t writeNumber(char *out, double value, const NumberPattern &pattern) {
    if (!std::isfinite(value)) {
        throw CalcError("The value to format is not a finite number.");
    }
    // "%" scales by 100 exactly: the value is rounded to two more places and the point moves.
    const int places = pattern.decimals + (pattern.percent ? 2 : 0);
    const RoundedMagnitude r = roundMagnitude(std::fabs(value), places);

    std::array<char, 8> fraction{};
    std::uint64_t units = r.units;
    for (int i = places - 1; i >= 0; --i) {
        fraction[static_cast<std::size_t>(i)] = static_cast<char>('0' + units % 10);
        units /= 10;
    }

    // The integer digits: the whole part, plus the two moved places for "%".
    std::array<char, 330> digits{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < r.wholeLength; ++i) {
        digits[count++] = r.whole[i];
    }
    const std::size_t moved = pattern.percent ? 2 : 0;
    for (std::size_t i = 0; i < moved; ++i) {
        digits[count++] = fraction[i];
    }
    // "#" shows significant digits only; the one "0" before the point always shows.
    std::size_t first = 0;
    while (first + 1 < count && digits[first] == '0') {
        ++first;
    }

    std::size_t len = 0;
    if (value < 0.0) {
        out[len++] = '-';
    }
    const std::size_t shown = count - first;
    for (std::size_t i = 0; i < shown; ++i) {
        if (pattern.grouping && i > 0 && (shown - i) % 3 == 0) {
            out[len++] = ',';
        }
        out[len++] = digits[first + i];
    }
    if (pattern.decimals > 0) {
        out[len++] = '.';
        for (std::size_t i = moved; i < static_cast<std::size_t>(places); ++i) {
            out[len++] = fraction[i];
        }
    }
    if (pattern.percent) {
        out[len++] = '%';
    }
    return len;
}

char *writeTwoDigits(char *out, int n) noexcept {
    out[0] = static_cast<char>('0' + n / 10);
    out[1] = static_cast<char>('0' + n % 10);
    return out + 2;
}

char *writeDate(char *out, CivilDate d, bool yearFirst) noexcept {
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

std::size_t writeDateTime(char *out, DateTime value, DatePattern pattern) {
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

void formatValueInto(std::string &out, double value, std::string_view pattern) {
    const NumberPattern *p = findNumberPattern(pattern);
    if (p == nullptr) {
        throwUnknownPattern(pattern);
    }
    std::array<char, numberBufferSize> buffer{};
    const std::size_t len = writeNumber(buffer.data(), value, *p);
    out.assign(buffer.data(), len);
}

void formatValueInto(std::string &out, DateTime value, std::string_view pattern) {
    const DatePatternEntry *p = findDatePattern(pattern);
    if (p == nullptr) {
        throwUnknownPattern(pattern);
    }
    std::array<char, dateBufferSize> buffer{};
    const std::size_t len = writeDateTime(buffer.data(), value, p->pattern);
    out.assign(buffer.data(), len);
}

std::string formatValue(double value, std::string_view pattern) {
    std::string out;
    formatValueInto(out, value, pattern);
    return out;
}

std::string formatValue(DateTime value, std::string_view pattern) {
    std::string out;
    formatValueInto(out, value, pattern);
    return out;
}

std::string formatValue(std::string_view text, std::string_view pattern) {
    if (findDatePattern(pattern) != nullptr) {
        DateTime moment;
        try {
            moment = parseDateTime(text);
        } catch (const CalcError &) {
            return std::string(text); // not a date: shown as it stands
        }
        return formatValue(moment, pattern);
    }
    if (findNumberPattern(pattern) == nullptr) {
        throwUnknownPattern(pattern);
    }
    return std::string(text);
}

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
    const char *locale = std::setlocale(LC_TIME, nullptr);
    if (locale == nullptr || isPlainCLocale(locale)) {
        return formatValue(value, midnight ? "mm/dd/yyyy" : "mm/dd/yyyy hh:mm:ss");
    }
    const CivilDate date = civilFromDays(value.day);
    const ClockTime time = clockTimeOf(value);
    std::tm stamp{};
    stamp.tm_year = date.year - 1900;
    stamp.tm_mon = date.month - 1;
    stamp.tm_mday = date.day;
    stamp.tm_hour = time.hour;
    stamp.tm_min = time.minute;
    stamp.tm_sec = time.second;
    stamp.tm_wday = static_cast<int>(std::int64_t{value.day} + 4 - weekIndex(value.day) * 7);
    stamp.tm_yday = value.day - daysFromCivil(date.year, 1, 1);
    stamp.tm_isdst = 0;
    std::array<char, 256> buffer{};
    const std::size_t len =
        std::strftime(buffer.data(), buffer.size(), midnight ? "%x" : "%x %X", &stamp);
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
