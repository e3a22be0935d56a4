// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/backup/BackupWindowFactory.h"

#include <QObject>

namespace larkwell::ui {

// The root object of the backup window's plugin. Declared in a header, so that its moc output is
// compiled with the target's others in the same build that regenerates it, and a plugin never
// keeps the metadata of an earlier build.
class BackupPlugin : public QObject, public BackupWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LarkwellBackupWindowFactory_iid FILE "larkwell-plugin.json")
    Q_INTERFACES(larkwell::ui::BackupWindowFactory)
  public:
    QWidget *createBackupWindow(const BackupWindowContext &context, QWidget *parent) override;
};

} // namespace larkwell::ui
