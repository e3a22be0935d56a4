// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/BackupWindowFactory.h"

#include "ui/services/ProgramPlugin.h"

#include <QObject>

namespace larkwell::ui {

// Leaves the search to loadProgramPlugin() and casts the root object it hands back to the factory
// interface.
BackupWindowFactory *loadBackupWindowFactory(const QStringList &directories, bool *otherBuild) {
    const ProgramPluginLoad load = loadProgramPlugin(
        directories, QStringLiteral(LARKWELL_BACKUP_PLUGIN), LarkwellBackupWindowFactory_iid);
    // Written on success too, so the caller's flag needs no initial value.
    if (otherBuild != nullptr)
        *otherBuild = load.outcome == ProgramPluginLoad::Outcome::OtherBuild;
    // A null root casts to null, so only a loaded root without this interface gets the warning
    // below.
    auto *factory = qobject_cast<BackupWindowFactory *>(load.root);
    if (load.root != nullptr && factory == nullptr)
        qWarning("larkwell: %s is not the backup window's plugin", LARKWELL_BACKUP_PLUGIN);
    return factory;
}

} // namespace larkwell::ui
