// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/ProgramIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <array>

namespace larkwell::ui {

namespace {

QIcon builtInIcon() {
    QIcon icon;
    for (const int size : std::array{16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/larkwell/icons/larkwell-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace

QIcon programIcon(const QString &themeName) {
    // A theme entry counts only when it can be drawn: without the SVG icon engine a theme that
    // holds only the scalable icon yields nothing, and the built-in pictures stand in.
    return QIcon::fromTheme(themeName, builtInIcon());
}

void addIconThemeSearchPath(const QString &iconsDir) {
    const QFileInfo info(iconsDir);
    if (!info.isDir())
        return;
    const QString path = info.canonicalFilePath();
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(path)) {
        paths.append(path);
        QIcon::setThemeSearchPaths(paths);
    }
}

} // namespace larkwell::ui
