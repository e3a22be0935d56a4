// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/foundation/Translate.h"

// "Ride it out": a craving usually passes within a few minutes, so the window counts three of
// them down while a circle guides slow breathing.
namespace larkwell {

inline constexpr int rideItOutSeconds = 180;
inline constexpr double breatheInSeconds = 4.0;
inline constexpr double breatheOutSeconds = 6.0;

// The breathing guide `elapsedSeconds` into the countdown: whether it is breathing in, and the
// circle's size from 0 (smallest) to 1 (largest). The size eases in and out of each turn, as a
// breath does.
struct Breath {
    bool breathingIn = true;
    double size = 0;
};
Breath breathAt(double elapsedSeconds) noexcept;

// The fastest the size changes, per second (the middle of a breath in), so that a window can
// redraw no more often than the circle moves by a pixel.
double fastestBreathChangePerSecond() noexcept;

// "3:00", "2:59" ... "0:00" for the seconds left (rounded up, so the last second shows 0:01).
std::string countdownClockText(double secondsLeft);

// The minutes begun of the seconds left, to the nearest second: 3 from 3:00 down to 2:01, 2 from
// 2:00, 1 from 1:00, 0 at 0:00. A screen reader is told each time it falls, once a minute.
int minutesBegun(double secondsLeft) noexcept;

inline constexpr const char *breatheInText = QT_TRANSLATE_NOOP("cravings", "Breathe in...");
inline constexpr const char *breatheOutText = QT_TRANSLATE_NOOP("cravings", "Breathe out...");
inline constexpr const char *cravingPassedQuestion =
    QT_TRANSLATE_NOOP("cravings", "Did the craving pass?");
// What the answer adds to the craving's note.
inline constexpr const char *passedNote = "Rode it out for 3 minutes: the craving passed.";
inline constexpr const char *notPassedNote =
    "Rode it out for 3 minutes: the craving had not passed.";

} // namespace larkwell
