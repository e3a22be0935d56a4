// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/NumberReading.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace larkwell {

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

enum class TooLarge { Throw, Infinity };

double convertScanned(std::string_view text, const NumberScan &scan,
                      TooLarge tooLarge = TooLarge::Throw) {
    const std::string_view body = text.substr(scan.bodyStart, scan.length - scan.bodyStart);
    double value = 0.0;
    if (readShortDecimal(body, value))
        return scan.negative ? -value : value;
    const auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (atLeastOne(body)) {
            if (tooLarge == TooLarge::Infinity) {
                constexpr double infinity = std::numeric_limits<double>::infinity();
                return scan.negative ? -infinity : infinity;
            }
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

double valOrInfinity(std::string_view text) {
    text = trimLeadingBlanks(text);
    const NumberScan scan = scanNumber(text);
    if (scan.length == 0) {
        return 0.0;
    }
    return convertScanned(text, scan, TooLarge::Infinity);
}

double toNumber(std::string_view text) {
    text = trimBlanks(text);
    const NumberScan scan = scanNumber(text);
    if (scan.length == 0 || scan.length != text.size()) {
        throw CalcError("Not a number: \"" + std::string(text) + "\"");
    }
    return convertScanned(text, scan);
}

} // namespace larkwell
