// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace larkwell::ui {

// The file of the plugin that prints the reports.
inline constexpr const char *reportPrinterPlugin = LARKWELL_PRINT_PLUGIN;

// Where the program's plugins are looked for, in order: beside the program (a build), then
// where an installation keeps them.
QStringList programPluginDirectories();

// The root object of the plugin file `fileName` in the first of `directories` that has one that
// loads; null when none does (the reason goes to the log). A loaded plugin is never unloaded:
// its code stays in memory once it has been used.
QObject *loadProgramPlugin(const QStringList &directories, const QString &fileName);

} // namespace larkwell::ui
