// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/AutoBackup.h"
#include "core/foundation/Clock.h"
#include "ui/backup/BackgroundWork.h"

#include <QFileSystemWatcher>
#include <QObject>

namespace larkwell::ui {

// The daily backup of the program that holds the data folder: one at start-up, and one at the
// first change of each later day. A change is seen through the folder's own notifications (every
// write ends in a rename there), so the program wakes for nothing while it rests, and a backup
// that was written today makes the next changes cost one comparison of day numbers.
class AutomaticBackups : public QObject {
    Q_OBJECT
  public:
    explicit AutomaticBackups(const Clock &clock, QObject *parent = nullptr);

    // The start-up backup, on the worker; from then on, a backup after the day's first change.
    void start();
    // The work that runs, for tests.
    [[nodiscard]] BackgroundWork &work() { return work_; }

  signals:
    void written(const QString &path);

  private:
    void runIfDue();

    const Clock &clock_;
    DailyBackups daily_;
    QFileSystemWatcher watcher_;
    BackgroundWork work_;
};

} // namespace larkwell::ui
