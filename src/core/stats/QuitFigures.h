// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// The figures of one person's quit that the statistics tick and the time / life saved estimate
// both start from, so that the two always agree.
namespace larkwell {

// The cost the user enters is for a pack of this many cigarettes.
inline constexpr int cigarettesPerPack = 20;

// The quit moment of a row: the date of quitDate at the time of day quitTime (blank: midnight).
// Throws CalcError when either text cannot be read.
DateTime quitMomentOf(const std::string &quitDate, const std::string &quitTime);

// The cigarettes not smoked in `elapsedSeconds` (negative for a quit still ahead), unrounded:
// first the seconds per cigarette, then the elapsed seconds divided by them. In the other order
// the whole-number figure can differ by one at exact day boundaries. Throws CalcError when
// val(cigarettesPerDay) is 0 or a result is not finite.
double cigarettesNotSmoked(std::int64_t elapsedSeconds, std::string_view cigarettesPerDay);

// The money those cigarettes would have cost at `costPerPack` (the val() of the stored cost of a
// pack of 20), unrounded. Throws CalcError when the result is not finite.
double moneySaved(double cigarettes, double costPerPack);

} // namespace larkwell
