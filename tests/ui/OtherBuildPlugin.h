// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/services/ProgramPlugin.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace larkwell::testing {

// The plugin file `built` as another build of the program has it, as an upgrade leaves it beside
// a program that still runs: the build its metadata name changed, to one of the same length so
// that the metadata stay well formed. Empty when the file cannot be read or names no build.
inline QByteArray pluginOfAnotherBuild(const QString &built) {
    QFile file(built);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray plugin = file.readAll();
    const QByteArray build = ui::programBuild().toUtf8();
    if (build.isEmpty() || !plugin.contains(build))
        return {};
    QByteArray other = build;
    other[0] = other[0] == '9' ? '8' : '9';
    return plugin.replace(build, other);
}

} // namespace larkwell::testing
