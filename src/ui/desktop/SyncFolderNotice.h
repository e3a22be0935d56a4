// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace larkwell::ui {

// Keeps the files of this computer alone (the lock, unfinished writes, the backups) out of a
// folder that Syncthing keeps in step with other computers, as larkwell does whenever it holds
// the folder. Run by the program that holds the data folder, before anything is read.
class SyncFolderNotice : public QObject {
    Q_OBJECT

  public:
    // Brings the synced folder's ignore lines up to date. What a person should hear about it
    // (the lines added, or why they could not be) is kept for show().
    void apply();
    // The message, once, after the window's first frame: nothing is said when the lines were
    // there already, so each synced folder says it the first time only.
    void showAfterFirstFrame(QWidget *window, UiServices &ui);
    [[nodiscard]] const std::optional<QString> &message() const noexcept { return message_; }

  private:
    std::optional<QString> message_;
    bool failed_ = false;
};

} // namespace larkwell::ui
