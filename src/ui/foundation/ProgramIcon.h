// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace larkwell::ui {

// The program's window icon: the icon theme's `themeName` where the theme has one (so that the
// windows match the menu entry, and an icon theme that restyles it is followed), else the one
// built into the program, which every desktop can draw.
QIcon programIcon(const QString &themeName = QStringLiteral(LARKWELL_APP_ID));

// Lets the icon theme look in `iconsDir` too (the share/icons of an installation under a prefix
// that the desktop does not search). Does nothing when it is no directory.
void addIconThemeSearchPath(const QString &iconsDir);

} // namespace larkwell::ui
