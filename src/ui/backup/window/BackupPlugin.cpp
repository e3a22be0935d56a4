// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/BackupWindowFactory.h"
#include "ui/backup/window/BackupWindow.h"

#include <QObject>

namespace larkwell::ui {

// The root object of the backup window's plugin.
class BackupPlugin : public QObject, public BackupWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LarkwellBackupWindowFactory_iid FILE "larkwell-plugin.json")
    Q_INTERFACES(larkwell::ui::BackupWindowFactory)
  public:
    QWidget *createBackupWindow(const BackupWindowContext &context, QWidget *parent) override {
        return new BackupWindow(context.state, context.ui, context.clock, context.main, parent);
    }
};

} // namespace larkwell::ui

#include "BackupPlugin.moc"
