// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/Arithmetic.h"

#include "core/foundation/CalcError.h"

#include <cmath>

namespace larkwell {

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

} // namespace larkwell
