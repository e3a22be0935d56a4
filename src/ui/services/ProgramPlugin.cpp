// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/ProgramPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <array>

namespace larkwell::ui {

// Tries the directories in turn for one plugin file and creates its root object only when the
// metadata match this program's interface and build. A file that fails is logged and passed over,
// so a damaged copy in one directory does not hide a good one in the next. When none loads, the
// result keeps the most telling failure: OtherBuild over Broken over Missing.
QStringList programPluginDirectories() {
    const QString programDir = QCoreApplication::applicationDirPath();
    // A relative LARKWELL_PLUGIN_DIR is resolved against the program's directory; filePath()
    // returns an absolute one unchanged.
    return {programDir, QDir(programDir).filePath(QStringLiteral(LARKWELL_PLUGIN_DIR))};
}

QString programBuild() {
    return QStringLiteral(LARKWELL_PLUGIN_BUILD);
}

ProgramPluginLoad loadProgramPlugin(const QStringList &directories, const QString &fileName,
                                    const char *interfaceId) {
    ProgramPluginLoad found;
    for (const QString &directory : directories) {
        const QString file = QDir(directory).filePath(fileName);
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        // Read from the file itself: nothing of the plugin is loaded yet.
        const QJsonObject metaData = loader.metaData();
        if (metaData.isEmpty()) {
            qWarning("larkwell: %s is not a plugin: %s", qPrintable(file),
                     qPrintable(loader.errorString()));
            if (found.outcome == ProgramPluginLoad::Outcome::Missing)
                found.outcome = ProgramPluginLoad::Outcome::Broken;
            continue;
        }
        const QString build = metaData.value(QStringLiteral("MetaData"))
                                  .toObject()
                                  .value(QStringLiteral("build"))
                                  .toString();
        // A plugin without a "build" entry yields an empty string here and counts as another build
        // unless programBuild() is empty too.
        if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(interfaceId) ||
            build != programBuild()) {
            qWarning("larkwell: %s belongs to Larkwell %s, this is %s: not loaded",
                     qPrintable(file),
                     qPrintable(build.isEmpty() ? QStringLiteral("(unknown)") : build),
                     qPrintable(programBuild()));
            // Set unconditionally: Broken from the first directory and another build in the second
            // end as OtherBuild, and a later Broken does not replace it.
            found.outcome = ProgramPluginLoad::Outcome::OtherBuild;
            continue;
        }
        // The loader's destructor does not unload the plugin, so the root stays valid after this
        // return.
        if (QObject *root = loader.instance())
            return {ProgramPluginLoad::Outcome::Loaded, root};
        qWarning("larkwell: %s", qPrintable(loader.errorString()));
        if (found.outcome == ProgramPluginLoad::Outcome::Missing)
            found.outcome = ProgramPluginLoad::Outcome::Broken;
    }
    return found;
}

void offerRestartAfterUpdate(UiServices &ui) {
    constexpr std::array paragraphs{programUpdatedText, restartQuestionText};
    if (ui.messageBox(messageOfParagraphs(paragraphs), {Buttons::YesNo, Icon::Information}) ==
        Answer::Yes)
        ui.restartProgram();
}

} // namespace larkwell::ui
