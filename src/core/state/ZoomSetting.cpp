// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/ZoomSetting.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>
#include <string_view>

namespace larkwell {

namespace {

// The largest desktop font that is still somebody's default: GNOME's 11 points. A larger font
// is a choice of the person, and the windows follow it.
constexpr double defaultDesktopPoints = 11.0;
constexpr double largestTextFactor = 3.0;

} // namespace

int readZoomPercent() noexcept {
    try {
        TextFile file = TextFile::openInput(zoomFileName);
        const std::string line = file.readLine();
        file.commit();
        const std::string_view value = trimBlanks(line);
        int percent = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), percent);
        if (error == std::errc() && end == value.data() + value.size() && percent >= smallestZoom &&
            percent <= largestZoom)
            return percent;
    } catch (const std::exception &) {
        // A setting of comfort: nothing about its file may stop anything.
    }
    return smallestZoom;
}

void writeZoomPercent(int percent) {
    TextFile file = TextFile::openOutput(zoomFileName);
    file.writeLine(std::to_string(std::clamp(percent, smallestZoom, largestZoom)));
    file.commit();
}

int nextZoomStep(int percent, int direction) noexcept {
    if (direction > 0) {
        for (const int step : zoomSteps)
            if (step > percent)
                return step;
        return largestZoom;
    }
    if (direction < 0) {
        for (auto it = std::rbegin(zoomSteps); it != std::rend(zoomSteps); ++it)
            if (*it < percent)
                return *it;
        return smallestZoom;
    }
    return percent;
}

double desktopTextFactor(double pointSize) noexcept {
    if (!(pointSize > defaultDesktopPoints))
        return 1.0;
    return std::min(pointSize / defaultDesktopPoints, largestTextFactor);
}

} // namespace larkwell
