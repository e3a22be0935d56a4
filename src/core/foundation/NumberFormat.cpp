// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/NumberFormat.h"

#include "core/foundation/CalcError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace larkwell {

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

const NumberPattern *findNumberPattern(std::string_view pattern) noexcept {
    for (const NumberPattern &p : numberPatterns) {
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

} // namespace

bool isNumberPattern(std::string_view pattern) noexcept {
    return findNumberPattern(pattern) != nullptr;
}

void formatValueInto(std::string &out, double value, std::string_view pattern) {
    const NumberPattern *p = findNumberPattern(pattern);
    if (p == nullptr) {
        throwUnknownPattern(pattern);
    }
    std::array<char, numberBufferSize> buffer{};
    const std::size_t len = writeNumber(buffer.data(), value, *p);
    out.assign(buffer.data(), len);
}

std::string formatValue(double value, std::string_view pattern) {
    std::string out;
    formatValueInto(out, value, pattern);
    return out;
}

} // namespace larkwell
