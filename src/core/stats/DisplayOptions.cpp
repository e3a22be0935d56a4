// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/DisplayOptions.h"
#include "core/foundation/Translate.h"

#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

#include <string>

namespace larkwell {

// Builds the messages about the cloud picture and manages the two display settings held in
// AppState, decimal mode and background colour. The colour number is loaded at start-up, moved
// along a fixed cycle and saved with each change, and turned into a colour for drawing; light grey
// is the fallback throughout.
std::string cloudExplanationText(std::string_view dataFolder) {
    return withArgs(translate("stats", "Larkwell draws its cloud background from a picture called "
                                       "clouds.bmp in its data folder:\r\r%1\r\rThe program "
                                       "comes with one. Put a copy of clouds.bmp in that folder "
                                       "and the classic cloud background appears the next time "
                                       "Larkwell starts."),
                    {dataFolder});
}

std::string pictureMissingText(std::string_view dataFolder) {
    return withArgs(
        translate("stats", "The file 'clouds.bmp' was not found in the data folder:\r\r%1"),
        {dataFolder});
}

std::string pictureRefusedText(PictureRefusal why) {
    switch (why) {
    case PictureRefusal::NotAFile:
        return translate("stats", "The file 'clouds.bmp' in the data folder is not a regular file, "
                                  "so the background colour is used instead.");
    case PictureRefusal::TooLarge:
        return translate("stats", "The file 'clouds.bmp' in the data folder is too large for a "
                                  "background picture, so the background colour is used instead.");
    // Leaves the switch for the text below it, which also serves any value without a case, so
    // every path returns a message.
    case PictureRefusal::Unreadable:
        break;
    }
    return translate("stats", "The file 'clouds.bmp' in the data folder is not a BMP picture that "
                              "can be read, so the background colour is used instead.");
}

namespace {

// Must keep its own case in nextBackgroundColor, which calls itself with this number, and must be
// one that colorOf accepts.
constexpr int defaultBackgroundColor = 7; // light grey

} // namespace

const char *toggleDecimalMode(AppState &state) noexcept {
    // The caption returned offers the opposite of the mode just set. Any value other than 1 counts
    // as off and becomes 1.
    if (state.decimalMode == 1) {
        state.decimalMode = 0;
        return moreDecimalsCaption;
    }
    state.decimalMode = 1;
    return lessDecimalsCaption;
}

int nextBackgroundColor(int current) {
    switch (current) {
    case 7:
        return 8;
    case 8:
        return 11;
    case 11:
        return 15;
    case 15:
        return 3;
    case 3:
        return 6;
    case 6:
        return 7;
    default:
        break;
    }
    // Only numbers outside the cycle get here: 17 or -1 throws, while 0 or 12 continues below and
    // yields 8.
    if (current < 0 || current > 16) {
        throw CalcError("no background colour " + std::to_string(current));
    }
    // Any other basic colour restarts the cycle as if it were light grey.
    return nextBackgroundColor(defaultBackgroundColor);
}

void changeBackgroundColor(AppState &state) {
    state.backgroundColorNumber = nextBackgroundColor(state.backgroundColorNumber);
    writeColorFile(state.backgroundColorNumber);
}

void loadBackgroundColor(AppState &state) noexcept {
    // Set before anything is read, so the state holds a usable number whichever way the check
    // below ends.
    state.backgroundColorNumber = defaultBackgroundColor;
    int stored = readColorNumber();
    if (stored == 0) {
        stored = defaultBackgroundColor;
    }
    try {
        // The colour itself is discarded; the call only tests the number, and a throw skips the
        // assignment after it.
        static_cast<void>(colorOf(stored));
        state.backgroundColorNumber = stored;
    } catch (const CalcError &) {
        // Keeps light grey: a number that no colour has would also stop the colour link.
    }
}

std::uint32_t backgroundColorOf(const AppState &state) noexcept {
    try {
        return colorOf(state.backgroundColorNumber);
    } catch (const CalcError &) {
        // This lookup is outside the try block of a noexcept function, so an exception from it
        // would end the program.
        return colorOf(defaultBackgroundColor);
    }
}

} // namespace larkwell
