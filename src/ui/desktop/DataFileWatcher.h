// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/FileIdentity.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <map>
#include <string>

namespace larkwell::ui {

// Tells when a data file that the windows show is replaced or changed from outside the program:
// by the sync bringing another computer's version, or by an editor. The kernel reports the
// changes (inotify); nothing is looked at while nothing changes. The data folder itself is
// watched too, since a file replaced by a rename is a new file that must be watched anew, and a
// file that did not exist yet can only be seen coming there. The program's own writes are told
// apart and not reported.
class DataFileWatcher : public QObject {
    Q_OBJECT

  public:
    // Watches the data files in `folder` (the data folder, normally the working directory).
    explicit DataFileWatcher(const QString &folder, QObject *parent = nullptr);

    // Looks at the files at once instead of after the short wait that gathers a burst of
    // changes (a sync writes a file and then renames it).
    void checkNow();

    [[nodiscard]] QStringList watchedFiles() const { return watcher_.files(); }

  signals:
    // The data files (names relative to the folder) that changed from outside, in the
    // registry's order.
    void changedFromOutside(const QStringList &names);
    // The folder holds conflict copies of files of records, which the sync leaves when both
    // computers changed a file while apart.
    void conflictCopiesSeen();

  private:
    void watchWhatExists();

    QString folder_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    std::map<std::string, FileIdentity> seen_; // relative name -> as last looked at
};

} // namespace larkwell::ui
