// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace larkwell::ui {

// The program's window icon: the icon theme's `themeName` where the theme has one (so that the
// windows match the menu entry, and an icon theme that restyles it is followed), else the one
// built into the program, which every desktop can draw.
QIcon programIcon(const QString &themeName = QStringLiteral(LARKWELL_APP_ID));

// `icon` as the windows hand it to the window system: every size of it up to 128 pixels. The
// system is sent a copy of each size the icon has, at every window's start, for task bars and
// window lists that draw it at 16 to 96 pixels; the largest picture alone would be two thirds of
// it and only be scaled down.
QIcon windowIconOf(const QIcon &icon);

// Lets the icon theme look in `iconsDir` too (the share/icons of an installation under a prefix
// that the desktop does not search). Does nothing when it is no directory.
void addIconThemeSearchPath(const QString &iconsDir);

} // namespace larkwell::ui
