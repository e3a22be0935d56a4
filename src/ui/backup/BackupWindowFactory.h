// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/foundation/ProgramWindows.h"

#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace larkwell::ui {

// What the backup window reads and changes: the shared state (a restore reloads it), the desktop
// services, the clock and the main window.
struct BackupWindowContext {
    AppState &state;
    UiServices &ui;
    const Clock &clock;
    MainWindowLink &main;
};

// The backup window lives in a plugin of its own, so that the archive libraries are loaded only
// when the window first opens. The plugin's root object implements this.
class BackupWindowFactory {
  public:
    virtual ~BackupWindowFactory() = default;
    // A new backup window, not shown yet.
    virtual QWidget *createBackupWindow(const BackupWindowContext &context, QWidget *parent) = 0;
};

// The backup window's plugin from the first of `directories` that has one that loads; null when
// none does (the reason goes to the log).
[[nodiscard]] BackupWindowFactory *loadBackupWindowFactory(const QStringList &directories);

// What the program says when the plugin is missing or does not load.
inline constexpr const char *backupWindowMissingText =
    "The backup window cannot be shown: a part of the program is missing or damaged. "
    "Installing the program again puts it back.";

} // namespace larkwell::ui

#define LarkwellBackupWindowFactory_iid "org.example.larkwell.BackupWindowFactory/1"
Q_DECLARE_INTERFACE(larkwell::ui::BackupWindowFactory, LarkwellBackupWindowFactory_iid)
