// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

namespace larkwell::ui {

// The program's colours, each in one place.
inline constexpr QColor buttonFace{0xC0, 0xC0, 0xC0};  // buttons and the dialog-like windows
inline constexpr QColor lightGrey{0xE0, 0xE0, 0xE0};   // boxes standing out from the button face
inline constexpr QColor lightOrange{0xFF, 0xE0, 0xC0}; // the totals row, the clipboard preview
inline constexpr QColor linkBlue{0x00, 0x00, 0xC0};    // links
// Basic colours the windows use by name (basicColor() gives any of them by number).
inline constexpr QColor darkRed{0x80, 0x00, 0x00};
inline constexpr QColor purple{0x80, 0x00, 0x80};
inline constexpr QColor teal{0x00, 0x80, 0x80};
inline constexpr QColor blue{0x00, 0x00, 0xFF};
inline constexpr QColor red{0xFF, 0x00, 0x00};

// A colour the core gives as 0xRRGGBB.
[[nodiscard]] QColor rgbColor(std::uint32_t rgb);
// Basic colour `number` (0 to 15) of the core's palette; throws CalcError for any other number.
[[nodiscard]] QColor basicColor(int number);

// The colour of a widget's text. A widget whose colour is already that is not touched, so a
// hover that sets it again repaints nothing.
void setTextColor(QWidget *widget, const QColor &color);
// The colour a widget fills its background with (where it fills it).
void setBackgroundColor(QWidget *widget, const QColor &color);

} // namespace larkwell::ui
