// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/RideItOut.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace larkwell {

Breath breathAt(double elapsedSeconds) noexcept {
    const double cycle = breatheInSeconds + breatheOutSeconds;
    double at = std::fmod(std::max(elapsedSeconds, 0.0), cycle);
    Breath breath;
    breath.breathingIn = at < breatheInSeconds;
    // Half a cosine from one end to the other: slow at the turns, fastest halfway.
    const double part =
        breath.breathingIn ? at / breatheInSeconds : (at - breatheInSeconds) / breatheOutSeconds;
    const double eased = (1.0 - std::cos(std::numbers::pi * part)) / 2.0;
    breath.size = breath.breathingIn ? eased : 1.0 - eased;
    return breath;
}

double fastestBreathChangePerSecond() noexcept {
    // The derivative of the eased half cosine peaks at pi / 2 over the shorter turn.
    return std::numbers::pi / 2.0 / std::min(breatheInSeconds, breatheOutSeconds);
}

std::string countdownClockText(double secondsLeft) {
    const auto whole = static_cast<long>(std::ceil(std::max(secondsLeft, 0.0) - 1e-9));
    const long seconds = whole % 60;
    return std::to_string(whole / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

int minutesBegun(double secondsLeft) noexcept {
    // From the nearest whole second: a tick a moment early or late tells the same minute.
    const auto whole = std::lround(std::max(secondsLeft, 0.0));
    return static_cast<int>((whole + 59) / 60);
}

} // namespace larkwell
