// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <QString>
#include <QStringList>

class QObject;

namespace larkwell::ui {

// The file of the plugin that prints the reports.
inline constexpr const char *reportPrinterPlugin = LARKWELL_PRINT_PLUGIN;

// Where the program's plugins are looked for, in order: beside the program (a build), then
// where an installation keeps them.
QStringList programPluginDirectories();

// The build of the program, as every plugin of it names it in its metadata ("build").
[[nodiscard]] QString programBuild();

// What looking for a plugin came to.
struct ProgramPluginLoad {
    enum class Outcome {
        Loaded,     // `root` is the plugin's root object
        Missing,    // no such file in any of the directories
        OtherBuild, // a plugin of another version or build of the program: not loaded
        Broken,     // a file that does not load (the reason went to the log)
    };
    Outcome outcome = Outcome::Missing;
    QObject *root = nullptr;
};

// The root object of the plugin file `fileName` in the first of `directories` whose plugin
// implements `interfaceId` and belongs to this build of the program. Another's plugin is never
// loaded: its metadata are read from the file, so none of its code runs. (After an upgrade, the
// program that still runs finds the new version's plugins.) A loaded plugin is never unloaded:
// its code stays in memory once it has been used.
ProgramPluginLoad loadProgramPlugin(const QStringList &directories, const QString &fileName,
                                    const char *interfaceId);

// What the program says when it finds a plugin of another build.
inline constexpr const char *programUpdatedText =
    "Larkwell has been updated. Restart it to open this window.";
inline constexpr const char *restartQuestionText = "Restart Larkwell now?";

// Says that the program was updated and, when the user agrees, restarts it.
void offerRestartAfterUpdate(UiServices &ui);

} // namespace larkwell::ui
