// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SyncFolderNotice.h"

#include "core/data/SyncFolder.h"
#include "core/foundation/CalcError.h"
#include "ui/desktop/FirstFrame.h"
#include "ui/foundation/QtText.h"

#include <QPointer>
#include <QWidget>

namespace larkwell::ui {

// Each run drops the earlier result first. An outcome other than Added leaves message_ empty,
// which showAfterFirstFrame takes as nothing to say.
void SyncFolderNotice::apply() {
    message_.reset();
    failed_ = false;
    try {
        // The path is relative, so the data folder must be the working directory by now.
        const SyncIgnoreOutcome outcome = ensureSyncIgnore(".");
        if (outcome.kind == SyncIgnoreOutcome::Kind::Added)
            message_ = tr("The data folder lies in the synced folder %1. Its lock, its backups "
                          "and its unfinished writes belong to this computer alone, so they are "
                          "now left out of the sync (%2).")
                           .arg(QString::fromStdString(outcome.root.string()),
                                QString::fromLatin1(syncIgnoreName));
    } catch (const CalcError &error) {
        // A CalcError ends here as a message to show later, and the caller carries on.
        failed_ = true;
        message_ = tr("The synced folder's %1 could not be brought up to date: %2")
                       .arg(QString::fromLatin1(syncIgnoreName), toQt(error.what()));
    }
}

void SyncFolderNotice::showAfterFirstFrame(QWidget *window, UiServices &ui) {
    if (!message_)
        return;
    // The callback gets copies, so it needs neither this object nor its later state. It holds ui
    // by reference, so ui must live until the callback has run.
    const QString text = *message_;
    const bool failed = failed_;
    afterFirstFrame(window, [&ui, text, failed] {
        ui.messageBox(fromQt(text),
                      MessageKind{Buttons::Ok, failed ? Icon::Exclamation : Icon::Information});
    });
}

} // namespace larkwell::ui
