// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/BackupWindowFactory.h"

#include "ui/services/ProgramPlugin.h"

#include <QObject>

namespace larkwell::ui {

BackupWindowFactory *loadBackupWindowFactory(const QStringList &directories) {
    QObject *root = loadProgramPlugin(directories, QStringLiteral(LARKWELL_BACKUP_PLUGIN));
    auto *factory = qobject_cast<BackupWindowFactory *>(root);
    if (root != nullptr && factory == nullptr)
        qWarning("larkwell: %s is not the backup window's plugin", LARKWELL_BACKUP_PLUGIN);
    return factory;
}

} // namespace larkwell::ui
