// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/ProgramPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace larkwell::ui {

QStringList programPluginDirectories() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir(programDir).filePath(QStringLiteral(LARKWELL_PLUGIN_DIR))};
}

QObject *loadProgramPlugin(const QStringList &directories, const QString &fileName) {
    for (const QString &directory : directories) {
        const QString file = QDir(directory).filePath(fileName);
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        if (QObject *root = loader.instance())
            return root;
        qWarning("larkwell: %s", qPrintable(loader.errorString()));
    }
    return nullptr;
}

} // namespace larkwell::ui
