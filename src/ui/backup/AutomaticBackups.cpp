// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/AutomaticBackups.h"

#include "core/backup/Backup.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

#include <memory>

namespace larkwell::ui {

namespace {

Q_LOGGING_CATEGORY(backupLog, "larkwell.backup")

constexpr int startDelayMs = 3000;

} // namespace

AutomaticBackups::AutomaticBackups(const Clock &clock, QObject *parent)
    : QObject(parent), clock_(clock), daily_(clock) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &AutomaticBackups::runIfDue);
}

void AutomaticBackups::start() {
    watcher_.addPath(QDir::currentPath());
    // A moment after the window shows, so that reading the files never delays it.
    QTimer::singleShot(startDelayMs, this, &AutomaticBackups::runIfDue);
}

void AutomaticBackups::runIfDue() {
    if (work_.busy() || !daily_.due())
        return;
    std::shared_ptr<const BackupContents> contents;
    try {
        // The files are read here, between two of the program's own writes; only compressing
        // and writing the archive go to the worker.
        contents = std::make_shared<const BackupContents>(collectDataFiles(clock_));
    } catch (const std::exception &error) {
        qCWarning(backupLog, "no automatic backup: %s", error.what());
        return;
    }
    const std::string path = daily_.todaysPath();
    disconnect(&work_, &BackgroundWork::finished, this, nullptr);
    connect(&work_, &BackgroundWork::finished, this,
            [this, path](const std::exception_ptr &failure) {
                if (!failure) {
                    daily_.markDone();
                    emit written(QFile::decodeName(path.c_str()));
                    return;
                }
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception &error) {
                    // It stays due: the next change tries again.
                    qCWarning(backupLog, "the automatic backup failed: %s", error.what());
                }
            });
    work_.start([path, contents](const ProgressFunction &) { writeDailyBackup(path, *contents); });
}

} // namespace larkwell::ui
