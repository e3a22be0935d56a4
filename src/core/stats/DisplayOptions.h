// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Translate.h"
#include "core/state/AppState.h"

#include <cstdint>
#include <string>
#include <string_view>

// The main window's settings that change only how things look: the decimal places of the live
// figures and the background colour (the only one kept from run to run, in bvcolor.dat).
namespace larkwell {

// Captions of the decimal-places link: the first is the design caption, the second is shown
// while more decimals are on, the third after they were switched off again.
inline constexpr const char *moreDecimalsFirstCaption =
    QT_TRANSLATE_NOOP("stats", "Feeling Desperate? More Decimal Points!");
inline constexpr const char *lessDecimalsCaption =
    QT_TRANSLATE_NOOP("stats", "Less Decimal Points");
inline constexpr const char *moreDecimalsCaption =
    QT_TRANSLATE_NOOP("stats", "Feeling Desperate? More Decimal Points");

// The answer of "Why no cloud background?": where the program looks for the picture (the data
// folder, by its full path) and what to do.
std::string cloudExplanationText(std::string_view dataFolder);

// The message at start-up when clouds.bmp is not in the data folder: the file as it is named on
// disk and the folder, by its full path, where the person can put it.
std::string pictureMissingText(std::string_view dataFolder);
inline constexpr const char *pictureMissingTitle = QT_TRANSLATE_NOOP("stats", "File Not Found");

// Why clouds.bmp, which is there, is not used, for the message at start-up.
enum class PictureRefusal { NotAFile, TooLarge, Unreadable };
std::string pictureRefusedText(PictureRefusal why);
inline constexpr const char *pictureRefusedTitle = QT_TRANSLATE_NOOP("stats", "Picture Not Used");

// Switches decimalMode between 0 and 1 and returns the link's new caption.
const char *toggleDecimalMode(AppState &state) noexcept;

// The background colour cycle: light grey, dark grey, light cyan, white, cyan, brown and back
// (7, 8, 11, 15, 3, 6, 7). Every other basic-colour number (0..16) goes to 8. Throws CalcError
// for a number outside 0..16, which no colour has.
int nextBackgroundColor(int current);

// One click of the colour link: moves backgroundColorNumber on in the cycle and writes it to
// bvcolor.dat. Throws CalcError when the number has no successor (backgroundColorNumber then
// stays) or the file cannot be written (the new number stays, the old file too).
void changeBackgroundColor(AppState &state);

// At start-up: the number stored in bvcolor.dat, 0 taken as 7. A missing file or a number that
// no colour has leaves 7, so the colour link always works from a known colour.
void loadBackgroundColor(AppState &state) noexcept;

// The colour (0xRRGGBB) that the window shows for the state's background number; light grey
// when the number has none.
std::uint32_t backgroundColorOf(const AppState &state) noexcept;

} // namespace larkwell
