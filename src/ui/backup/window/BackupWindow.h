// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/Backup.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/backup/window/BackgroundWork.h"
#include "ui/foundation/SecondaryWindow.h"

#include <QFileSystemWatcher>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace larkwell::ui {

// "Backup & Export": backs up now, restores a backup or an import after showing what it holds,
// exports JSON, CSV or text, and lists the automatic backups, any of which can be restored.
// Reading, checking, compressing and writing run on a thread of their own behind a progress
// bar, so the window never freezes; the window stays open until that work is done.
class BackupWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    BackupWindow(AppState &state, UiServices &ui, const Clock &clock, MainWindowLink &main,
                 QWidget *parent = nullptr);
    ~BackupWindow() override;

    // The work that runs, for tests.
    [[nodiscard]] BackgroundWork &work() { return work_; }

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    enum class Source { Backup, Import };
    void buildControls();
    void refreshList();
    // The list follows the backup folder: a daily backup written after the window opened, a
    // copy made before a restore, a backup removed by hand.
    void watchFolder();
    // A status line that may hold a path: shown whole as far as it fits, and in its tip.
    void setStatus(const QString &text);
    void setBusy(bool busy, const QString &status = {});
    // Runs `work` on the worker thread; `then` follows on this thread when it succeeded.
    void run(const QString &status, std::function<void(const ProgressFunction &)> work,
             std::function<void()> then = {});
    void onWorkFinished(const std::exception_ptr &failure);

    // A failure the user has not been told of yet, in a message box.
    void showProblem(const std::string &text);
    void backUpNow();
    void restoreFrom(const std::string &path, Source source);
    void restoreSelected();
    void exportAs(const char *format);

    AppState &state_;
    UiServices &ui_;
    const Clock &clock_;
    MainWindowLink &main_;
    BackgroundWork work_;
    std::function<void()> then_;
    // What the worker found, for the confirmation.
    struct Checked {
        BackupSummary summary;
    };
    std::shared_ptr<Checked> checked_;
    QFileSystemWatcher watcher_;
    QTimer refreshSoon_; // one listing for a burst of changes (a write ends in a rename)

  public:
    QPushButton *backUpButton = nullptr;
    QPushButton *restoreButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *exportJsonButton = nullptr;
    QPushButton *exportCsvButton = nullptr;
    QPushButton *exportTextButton = nullptr;
    QTreeWidget *backupList = nullptr;
    QPushButton *restoreSelectedButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QPointer<QWidget> focusBeforeWork_; // where the focus goes back when the work ends
    QLabel *statusLabel = nullptr;
    QPushButton *closeButton = nullptr;
};

} // namespace larkwell::ui
