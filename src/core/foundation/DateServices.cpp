#include "foundation/DateServices.h"

#include "foundation/CalcError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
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

double convertScanned(std::string_view text, const NumberScan &scan) {
    const std::string_view body = text.substr(scan.bodyStart, scan.length - scan.bodyStart);
    double value = 0.0;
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
    std::array<char, plainBufferSize> buffer{};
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

} // namespace larkwell
