// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/AutoBackup.h"
#include "core/backup/ContentsStream.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

namespace larkwell::ui {

// The daily backup of the program that holds the data folder: one at start-up, and one at the
// first change of each later day. A folder that holds nobody yet (a new user's) is not backed
// up: the day's backup follows the first Accept instead of keeping an empty folder. A change is
// seen through the folder's own notifications (every write ends in a rename there), so the program
// wakes for nothing while it rests, and a backup that was written today makes the next changes cost
// one comparison of day numbers.
//
// The files are opened here, all at once, on the GUI thread between two of the program's own
// writes (which all happen on that thread, under the folder's lock), and handed open to
// larkwell-backup-writer, which reads each up to the size it had then. A later write of the
// program renames a new file over the old one, which stays as it was for the open descriptor,
// or appends past that size: so a backup never mixes two states of the folder, and the program
// never reads or holds the files for it. The archive code and its memory never enter the
// program, and the GUI thread never waits for the writer.
//
// A backup that fails is told once (see tellFailuresIn) and tried again at the first change of
// the folder an hour later at the earliest, not at every change.
class AutomaticBackups : public QObject {
    Q_OBJECT
  public:
    explicit AutomaticBackups(const Clock &clock, QObject *parent = nullptr);
    // A writer still running finishes when it has all the files (briefly awaited), or is ended.
    ~AutomaticBackups() override;

    // The start-up backup, a moment after the window shows; from then on, a backup after the
    // day's first change.
    void start();
    // Starts today's backup when it is due and none is being written.
    void backUpIfDue();
    // Whether the writer runs.
    [[nodiscard]] bool busy() const noexcept { return writer_ != nullptr; }

    // Where the writer is looked for, in order: the program's plugin directories unless a test
    // names others.
    void setWriterSearchPath(QStringList directories);

    // A backup that failed is told through `ui` when `window` is next in front (at once when
    // it is), with its reason, once a day until one is written again.
    void tellFailuresIn(QWidget *window, UiServices &ui);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  signals:
    void written(const QString &path);
    // The backup could not be taken; it stays due. `message` is one line.
    void failed(const QString &message);

  private:
    void tellFailure();
    void feedWriter();
    void onWriterFinished(int exitCode, QProcess::ExitStatus status);
    void fail(const QString &message);
    [[nodiscard]] QString writerProgram() const;

    const Clock &clock_;
    DailyBackups daily_;
    QFileSystemWatcher watcher_;
    QStringList writerPath_;
    QPointer<QProcess> writer_;              // while a backup is being written
    std::unique_ptr<FolderSnapshot> handed_; // open until the writer has its own descriptors
    std::string handedText_;                 // what the writer reads on its standard input
    DateTime writing_{};                     // the moment of the backup being written
    QString writingPath_;
    BackupFailureNotice notice_;
    QPointer<QWidget> window_; // where failures are told
    UiServices *ui_ = nullptr;
    bool telling_ = false;
    std::optional<DateTime> lastFailure_; // a failed backup waits an hour from here
};

} // namespace larkwell::ui
