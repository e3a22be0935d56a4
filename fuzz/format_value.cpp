// SPDX-License-Identifier: GPL-3.0-or-later
// Formats a double taken from the input with every number pattern, a moment taken from the
// input with every date pattern, and the input itself as a text with every pattern. Number
// results are checked against a slow reference: the exact decimal expansion of the double,
// rounded half away from zero as a digit string.
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace larkwell;

namespace {

struct NumberPattern {
    const char *text;
    int decimals;
    bool grouping;
    bool percent;
};

constexpr NumberPattern numberPatterns[] = {
    {"##,##0", 0, true, false},         {"##,##0.00", 2, true, false},
    {"##,##0.00000", 5, true, false},   {"###0.0000", 4, false, false},
    {"###,###,##0.00", 2, true, false}, {"#0.00", 2, false, false},
    {"##,##0.00%", 2, true, true},
};

constexpr const char *datePatterns[] = {"mm/dd/yyyy hh:mm:ss", "yyyy/mm/dd hh:mm:ss", "mm/dd/yyyy",
                                        "hh:mm:ss"};

// What the pattern should give, built the slow way from every digit of the double.
std::string reference(double value, const NumberPattern &p) {
    // 1074 places hold every fraction a double can have, so this expansion is exact.
    std::array<char, 1500> buffer{};
    const auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::fixed, 1100);
    if (res.ec != std::errc{}) {
        std::abort();
    }
    const std::string exact(buffer.data(), res.ptr);
    const std::size_t point = exact.find('.');
    const int places = p.decimals + (p.percent ? 2 : 0);
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, std::size_t(places));
    if (exact[point + 1 + std::size_t(places)] >= '5') {
        // Add one unit in the last kept place, carrying to the left.
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    std::string whole = digits.substr(0, digits.size() - std::size_t(p.decimals));
    const std::string fraction = digits.substr(digits.size() - std::size_t(p.decimals));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    if (p.grouping) {
        for (std::size_t i = whole.size(); i > 3; i -= 3) {
            whole.insert(i - 3, ",");
        }
    }
    std::string out = value < 0.0 ? "-" : "";
    out += whole;
    if (p.decimals > 0) {
        out += "." + fraction;
    }
    if (p.percent) {
        out += "%";
    }
    return out;
}

void checkNumber(double value) {
    std::string into;
    for (const NumberPattern &p : numberPatterns) {
        if (!std::isfinite(value)) {
            try {
                (void)formatValue(value, p.text);
            } catch (const CalcError &) {
                continue;
            }
            std::abort(); // an infinity or NaN must never be shown as a number
        }
        const std::string shown = formatValue(value, p.text);
        if (shown != reference(value, p)) {
            std::abort();
        }
        formatValueInto(into, value, p.text);
        if (into != shown) {
            std::abort();
        }
    }
}

void checkMoment(std::int64_t serial) {
    DateTime moment;
    try {
        moment = fromSerialSeconds(serial);
    } catch (const CalcError &) {
        return;
    }
    for (const char *pattern : datePatterns) {
        const std::string shown = formatValue(moment, pattern);
        if (shown.size() != std::strlen(pattern)) {
            std::abort();
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool digit = shown[i] >= '0' && shown[i] <= '9';
            const bool literal = pattern[i] == '/' || pattern[i] == ':' || pattern[i] == ' ';
            if (literal ? shown[i] != pattern[i] : !digit) {
                std::abort();
            }
        }
    }
    if (parseDateTime(formatValue(moment, "mm/dd/yyyy hh:mm:ss")) != moment ||
        dateText(moment).empty()) {
        std::abort();
    }
}

void checkText(std::string_view text) {
    bool isDate = true;
    try {
        (void)parseDateTime(text);
    } catch (const CalcError &) {
        isDate = false;
    }
    for (const char *pattern : datePatterns) {
        const std::string shown = formatValue(text, pattern);
        if (!isDate && shown != text) {
            std::abort();
        }
        if (isDate && shown.size() != std::strlen(pattern)) {
            std::abort();
        }
    }
    for (const NumberPattern &p : numberPatterns) {
        if (formatValue(text, p.text) != text) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        checkNumber(value);
        std::int64_t serial = 0;
        std::memcpy(&serial, data, sizeof serial);
        // Fold the 64-bit count onto a little more than the calendar, so most inputs land in it.
        constexpr std::int64_t span = std::int64_t{4'000'000} * 86400;
        checkMoment(serial % span - std::int64_t{700'000} * 86400);
    }
    // Short inputs as numbers too: a few bytes read as a small integer or fraction.
    if (size > 0 && size < sizeof(double)) {
        std::int64_t small = 0;
        std::memcpy(&small, data, size);
        checkNumber(static_cast<double>(small) / 1000.0);
    }
    checkText(std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
