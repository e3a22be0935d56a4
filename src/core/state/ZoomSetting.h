// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/DataFileRegistry.h"

namespace larkwell {

// How large the windows are drawn, in percent of their natural size, kept from run to run in a
// data file of its own: one line, the percentage. Ctrl+Plus and Ctrl+Minus step through
// zoomSteps; Ctrl+0 goes back to 100.
inline constexpr const char *zoomFileName = zoomFile.pattern.data();
inline constexpr int zoomSteps[] = {100, 110, 125, 150, 175, 200};
inline constexpr int smallestZoom = 100;
inline constexpr int largestZoom = 200;

// 100 unless the file holds a whole number from 100 to 200. Never fails.
[[nodiscard]] int readZoomPercent() noexcept;
// Throws CalcError when the file cannot be written; the previous file then stays as it was.
void writeZoomPercent(int percent);

// The step after `percent` towards larger (`direction` > 0) or smaller windows; the same
// percentage at either end.
[[nodiscard]] int nextZoomStep(int percent, int direction) noexcept;

// How much larger than the program's own text the desktop asks text to be, from the point size
// of the desktop's font: 1 up to the common default sizes (11 points and below), and in
// proportion above them, at most 3. An unknown size (0 or less) is 1.
[[nodiscard]] double desktopTextFactor(double pointSize) noexcept;

} // namespace larkwell
