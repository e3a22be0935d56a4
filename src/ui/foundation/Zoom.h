// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace larkwell::ui {

// The windows' zoom: the desktop's text size (a font larger than the common defaults) times the
// person's own zoom (Ctrl+Plus, Ctrl+Minus, Ctrl+0, 100 % to 200 %). It acts as a scale factor
// does, on twips and fonts together, so that a window keeps its layout and nothing clips.

// The desktop's text size, as a factor of the program's own (1 for the usual font sizes). Read
// it from the application font before the program sets its own.
void setDesktopTextFactor(double factor);
// The person's zoom as a factor, 1 to 2.
void setUserZoom(double factor);
[[nodiscard]] double userZoom();
// Both together: how much larger than their natural size the windows are drawn.
[[nodiscard]] double windowZoom();

// Makes the zoom take effect: before any window exists, for the windows to come; afterwards,
// every window of the program is drawn again at the new size, where it was.
void applyZoom();

// Ctrl+Plus (or Ctrl+=), Ctrl+Minus and Ctrl+0 in any window of the program change the zoom,
// apply it and store it in the zoom file of the working directory. Installed on the application.
[[nodiscard]] QObject *installZoomKeys(QObject *application);

} // namespace larkwell::ui
