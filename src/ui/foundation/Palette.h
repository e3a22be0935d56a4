// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <cstdint>

class QPalette;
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
// Deeper shades for text on the button face, where red and teal themselves read too faintly
// (below 4.5 to 1).
inline constexpr QColor deepRed{0xA0, 0x00, 0x00};
inline constexpr QColor darkTeal{0x00, 0x40, 0x40};

// A colour the core gives as 0xRRGGBB.
[[nodiscard]] QColor rgbColor(std::uint32_t rgb);
// Basic colour `number` (0 to 15) of the core's palette; throws CalcError for any other number.
[[nodiscard]] QColor basicColor(int number);

// The colour of a widget's text. A widget whose colour is already that is not touched, so a
// hover that sets it again repaints nothing.
void setTextColor(QWidget *widget, const QColor &color);
// The colour a widget fills its background with (where it fills it). The text drawn on it, the
// widget's own and its children's, gets a colour readable on it too, unless setTextColor chose
// one: a fixed background under the desktop's text colour vanishes on a dark desktop, whose
// text is light.
void setBackgroundColor(QWidget *widget, const QColor &color);

// Black or white, whichever reads better on `background`.
[[nodiscard]] QColor readableTextOn(const QColor &background);
// `wanted`, or the nearest shade of its hue that reads on `background` (a contrast of at least
// `contrast`; small or thin text wants more than 4.5, since its edges blend with the ground):
// darker on a light ground, lighter on a dark one, so a colour that means something keeps its
// hue on any desktop.
[[nodiscard]] QColor readableShadeOn(const QColor &wanted, const QColor &background,
                                     double contrast = 4.5);
// The contrast of two colours as the accessibility guidelines measure it, 1 to 21.
[[nodiscard]] double contrastRatio(const QColor &first, const QColor &second);

// A dark desktop's palette (light text on dark grounds), for trying the windows as such a
// desktop shows them.
[[nodiscard]] QPalette darkDesktopPalette();

} // namespace larkwell::ui
