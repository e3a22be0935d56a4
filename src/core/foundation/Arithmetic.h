// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Arithmetic that fails where a plain double would go on with an infinity or a NaN, as the
// program's figures must.
namespace larkwell {

double checkedDivide(double numerator, double denominator);
double checkedFinite(double value);

// Value at the end of `periods` payments made at the end of each period.
double futureValue(double rate, double periods, double payment, double presentValue);

} // namespace larkwell
