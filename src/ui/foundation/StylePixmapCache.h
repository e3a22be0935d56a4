// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace larkwell::ui {

// Turns off the toolkit's pixmap cache, in which the widget styles keep the pieces of controls
// they have drawn. The styles name each piece after the palette of the control it was drawn
// for, and every window that the program opens brings palettes of its own, so each opening of
// a window adds names; Qt 6.4 keeps the name of every piece that it evicts, and the program's
// memory grows by some kilobytes a window for as long as it runs. Drawing the pieces afresh
// costs less than keeping the cache in order. Call once, after the application object exists.
void disableStylePixmapCache();

} // namespace larkwell::ui
