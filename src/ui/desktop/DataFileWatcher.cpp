// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/DataFileWatcher.h"

#include "core/data/DataFileRegistry.h"

#include <QDir>

namespace larkwell::ui {

namespace {

// A sync or an editor writes a temporary file, then renames it; the changes of one save come
// within a few milliseconds and are looked at together.
constexpr int settleMilliseconds = 100;

// The files that windows read and show. The zoom belongs to each computer and is read once; the
// marks and the lock are the program's own bookkeeping; conflict copies are merged, not shown.
bool shownFile(const DataFile &file) {
    if (file.update != FileUpdate::Replaced || !file.closed() || !file.folder().empty())
        return false;
    return &file != &zoomFile;
}

} // namespace

DataFileWatcher::DataFileWatcher(const QString &folder, QObject *parent)
    : QObject(parent), folder_(QDir(folder).absolutePath()) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &DataFileWatcher::checkNow);
    const auto changed = [this] {
        if (!settle_.isActive())
            settle_.start();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    watcher_.addPath(folder_);
    for (const std::string &name : dataFileNames(&shownFile))
        seen_[name] =
            fileIdentity((QDir(folder_).filePath(QString::fromStdString(name))).toStdString());
    watchWhatExists();
}

void DataFileWatcher::watchWhatExists() {
    const QStringList watched = watcher_.files();
    QStringList missing;
    for (const auto &[name, identity] : seen_) {
        const QString path = QDir(folder_).filePath(QString::fromStdString(name));
        if (identity.exists && !watched.contains(path))
            missing.append(path);
    }
    if (!missing.isEmpty())
        watcher_.addPaths(missing);
}

void DataFileWatcher::checkNow() {
    settle_.stop();
    QStringList outside;
    for (auto &[name, identity] : seen_) {
        const std::string path = QDir(folder_).filePath(QString::fromStdString(name)).toStdString();
        const FileIdentity now = fileIdentity(path);
        if (now == identity)
            continue;
        identity = now;
        if (!standsAsWrittenHere(path))
            outside.append(QString::fromStdString(name));
    }
    // A file replaced by a rename left the watch with the file it was; the new one is watched.
    watchWhatExists();
    if (!outside.isEmpty())
        emit changedFromOutside(outside);
    const QStringList copies = QDir(folder_).entryList({QStringLiteral("*.sync-conflict-*")},
                                                       QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &copy : copies) {
        const DataFile *file = findDataFile(copy.toStdString());
        if (file == &journalConflictFile || file == &cravingsConflictFile ||
            file == &attemptsConflictFile || file == &pricesConflictFile) {
            emit conflictCopiesSeen();
            break;
        }
    }
}

} // namespace larkwell::ui
