// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/window/BackupPlugin.h"

#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Translate.h"
#include "ui/backup/window/BackupWindow.h"

namespace larkwell::ui {

// Installs the translation hook and the display language before constructing the window, because
// the window's constructor already builds its captions with tr(). The parent is passed through to
// the window.
QWidget *BackupPlugin::createBackupWindow(const BackupWindowContext &context, QWidget *parent) {
    setTranslationHook(context.translation);
    applyDisplayLanguage(context.displayLanguage);
    return new BackupWindow(context.state, context.ui, context.clock, context.main, parent);
}

} // namespace larkwell::ui
