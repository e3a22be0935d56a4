// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/foundation/ProgramWindows.h"

#include <QStringList>
#include <QtPlugin>

#include <string>

class QWidget;

namespace larkwell::ui {

// What the backup window reads and changes: the shared state (a restore reloads it), the desktop
// services, the clock and the main window.
struct BackupWindowContext {
    AppState &state;
    UiServices &ui;
    const Clock &clock;
    MainWindowLink &main;
    // The program's display style (DisplayStyle): the plugin holds a core of its own, whose
    // style is set from this before the window is built.
    std::string displayLanguage = std::string(shownStyle().code);
    // The program's translation of the core's texts: the plugin's copy of the core uses it too.
    TranslationHook translation = translationHook();
};

// The backup window lives in a plugin of its own, so that the archive libraries are loaded only
// when the window first opens. The plugin's root object implements this.
class BackupWindowFactory {
  public:
    virtual ~BackupWindowFactory() = default;
    // A new backup window, not shown yet.
    virtual QWidget *createBackupWindow(const BackupWindowContext &context, QWidget *parent) = 0;
};

// The backup window's plugin from the first of `directories` that has one of this build that
// loads; null when none does (the reason goes to the log), and then `otherBuild`, when given,
// says whether a plugin of another build of the program was found.
[[nodiscard]] BackupWindowFactory *loadBackupWindowFactory(const QStringList &directories,
                                                           bool *otherBuild = nullptr);

// What the program says when the plugin is missing or does not load.
inline constexpr const char *backupWindowMissingText =
    "The backup window cannot be shown: a part of the program is missing or damaged. "
    "Installing the program again puts it back.";

} // namespace larkwell::ui

// The interface and its version: a change of the interface above changes the number, and the
// program loads no plugin of another number (nor of another build, ui/services/ProgramPlugin.h).
#define LarkwellBackupWindowFactory_iid "org.example.larkwell.BackupWindowFactory/3"
Q_DECLARE_INTERFACE(larkwell::ui::BackupWindowFactory, LarkwellBackupWindowFactory_iid)
