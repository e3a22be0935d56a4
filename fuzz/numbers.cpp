// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a stored number. toNumber must agree with val wherever it accepts a
// text, and the number texts of any value read must read back as the same value to 15
// significant digits.
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace larkwell;

namespace {

void checkNumberTexts(double value) {
    const std::string plain = plainNumberText(value);
    const std::string withBlank = numberText(value);
    if (withBlank != (value < 0.0 ? plain : " " + plain)) {
        std::abort();
    }
    if (plain.empty() || plain.find_first_not_of("-0123456789.") != std::string::npos ||
        plain.back() == '.' || plain.front() == '.') {
        std::abort();
    }
    if (plain.find('.') != std::string::npos && plain.back() == '0') {
        std::abort(); // trailing zeros after the point
    }
    const double back = toNumber(plain);
    if (std::fabs(back - value) > std::fabs(value) * 1e-14) {
        std::abort();
    }
    if (val(withBlank) != back) {
        std::abort();
    }
    // Any 15-digit decimal survives a trip through a normal double, so the text is stable.
    if (std::fabs(value) >= DBL_MIN && plainNumberText(back) != plain) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    double leading = 0.0;
    bool leadingRead = false;
    try {
        leading = val(text);
        leadingRead = true;
        if (!std::isfinite(leading)) {
            std::abort();
        }
        checkNumberTexts(leading);
    } catch (const CalcError &) {
        if (leadingRead) {
            std::abort(); // a finite value always has number texts
        }
    }
    try {
        const double whole = toNumber(text);
        if (!leadingRead || whole != leading) {
            std::abort();
        }
    } catch (const CalcError &) {
    }
    return 0;
}
