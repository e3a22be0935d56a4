// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/AutomaticBackups.h"

#include "core/backup/BackupContents.h"
#include "core/backup/ContentsStream.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/Cp1252.h"
#include "ui/services/ProgramPlugin.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <fcntl.h>
#include <vector>

namespace larkwell::ui {

namespace {

Q_LOGGING_CATEGORY(backupLog, "larkwell.backup")

constexpr int startDelayMs = 3000;
// At the end of the program a writer that has every file is given this long to finish: a day's
// backup takes a fraction of it. One that takes longer is ended and leaves only its temporary
// file, which the data folder's clean-up removes.
constexpr int finishAtQuitMs = 3000;
// Of the writer's complaint, the first line and at most this much.
constexpr qsizetype maxMessageLength = 300;

} // namespace

AutomaticBackups::AutomaticBackups(const Clock &clock, QObject *parent)
    : QObject(parent), clock_(clock), daily_(clock), writerPath_(programPluginDirectories()) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &AutomaticBackups::backUpIfDue);
    connect(this, &AutomaticBackups::written, this, [this] { notice_.succeeded(); });
}

void AutomaticBackups::tellFailuresIn(QWidget *window, UiServices &ui) {
    if (window_ != nullptr)
        window_->removeEventFilter(this);
    window_ = window;
    ui_ = &ui;
    window->installEventFilter(this);
}

bool AutomaticBackups::eventFilter(QObject *watched, QEvent *event) {
    // After the activation is through, so that the message opens over a window in front.
    if (watched == window_ && event->type() == QEvent::WindowActivate && notice_.pending())
        QTimer::singleShot(0, this, &AutomaticBackups::tellFailure);
    return QObject::eventFilter(watched, event);
}

void AutomaticBackups::tellFailure() {
    // The message box takes the focus and gives it back: that activation finds nothing due.
    if (telling_ || ui_ == nullptr || window_ == nullptr || !window_->isActiveWindow())
        return;
    const std::optional<std::string> text = notice_.take(clock_.now());
    if (!text)
        return;
    telling_ = true;
    ui_->messageBox(*text, {Buttons::Ok, Icon::Exclamation});
    telling_ = false;
}

AutomaticBackups::~AutomaticBackups() {
    if (writer_ == nullptr)
        return;
    writer_->disconnect(this);
    if (handed_ == nullptr && writer_->bytesToWrite() == 0) {
        writer_->closeWriteChannel();
        if (writer_->waitForFinished(finishAtQuitMs)) {
            delete writer_;
            return;
        }
    }
    // A writer whose input ends short writes nothing; one that is ended leaves at most its
    // temporary file.
    writer_->kill();
    writer_->waitForFinished();
    delete writer_;
}

void AutomaticBackups::start() {
    watcher_.addPath(QDir::currentPath());
    // A moment after the window shows, so that reading the files never delays it.
    QTimer::singleShot(startDelayMs, this, &AutomaticBackups::backUpIfDue);
}

void AutomaticBackups::setWriterSearchPath(QStringList directories) {
    writerPath_ = std::move(directories);
}

QString AutomaticBackups::writerProgram() const {
    for (const QString &directory : writerPath_) {
        const QFileInfo file(QDir(directory).filePath(QStringLiteral(LARKWELL_BACKUP_WRITER)));
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

void AutomaticBackups::backUpIfDue() {
    if (busy() || !daily_.due())
        return;
    const QString program = writerProgram();
    if (program.isEmpty()) {
        fail(tr("the program's part that writes it, %1, is missing")
                 .arg(QStringLiteral(LARKWELL_BACKUP_WRITER)));
        return;
    }
    // Every file opened at this one moment: see the class's comment.
    std::unique_ptr<FolderSnapshot> snapshot;
    try {
        snapshot = std::make_unique<FolderSnapshot>(openDataFiles(clock_));
    } catch (const std::exception &error) {
        fail(QString::fromStdString(cp1252ToUtf8(error.what())));
        return;
    }
    // Nobody entered yet: nothing of the user's to keep, and the day's backup stays due for
    // the first Accept.
    if (snapshot->find(peopleFileName) == nullptr)
        return;
    writing_ = clock_.now();
    const std::string name = dailyBackupName(writing_);
    writingPath_ = QFile::decodeName((std::string(backupFolderName) + "/" + name).c_str());
    handedText_ = handedFilesText(*snapshot);
    std::vector<int> descriptors;
    for (const SnapshotFile &file : snapshot->files)
        descriptors.push_back(file.fd.get());
    handed_ = std::move(snapshot);

    auto *process = new QProcess(this);
    writer_ = process;
    process->setProgram(program);
    // A fixed list: the name is the program's own, made from the date.
    process->setArguments({QString::fromStdString(name)});
    process->setWorkingDirectory(QDir::currentPath());
    process->setStandardOutputFile(QProcess::nullDevice());
    // The files are open with close-on-exec, so that no other child gets them; the writer's copy
    // of each descriptor is kept open across its exec. (Runs in the child between fork and exec:
    // fcntl only.)
    process->setChildProcessModifier([descriptors] {
        for (const int fd : descriptors)
            ::fcntl(fd, F_SETFD, 0);
    });
    connect(process, &QProcess::started, this, &AutomaticBackups::feedWriter);
    connect(process, &QProcess::bytesWritten, this, &AutomaticBackups::feedWriter);
    connect(process, &QProcess::finished, this, &AutomaticBackups::onWriterFinished);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Any other error ends in finished().
        if (error == QProcess::FailedToStart && writer_ != nullptr) {
            const QString reason = writer_->errorString();
            writer_->deleteLater();
            writer_ = nullptr;
            handed_.reset();
            fail(tr("cannot start %1: %2").arg(QStringLiteral(LARKWELL_BACKUP_WRITER), reason));
        }
    });
    process->start();
}

void AutomaticBackups::feedWriter() {
    if (writer_ == nullptr || handed_ == nullptr)
        return;
    // The writer has its own descriptors now: the program's are closed, and the list of them,
    // a few kilobytes, is all it sends.
    handed_.reset();
    writer_->write(handedText_.data(), static_cast<qint64>(handedText_.size()));
    handedText_.clear();
    writer_->closeWriteChannel();
}

void AutomaticBackups::onWriterFinished(int exitCode, QProcess::ExitStatus status) {
    if (writer_ == nullptr)
        return;
    const QByteArray complaint = writer_->readAllStandardError();
    writer_->deleteLater();
    writer_ = nullptr;
    handed_.reset();
    if (status == QProcess::NormalExit && exitCode == 0) {
        daily_.markDone(writing_);
        emit written(writingPath_);
        return;
    }
    QString message = QString::fromLocal8Bit(complaint).section(QLatin1Char('\n'), 0, 0);
    // The writer names itself first, which tells the user nothing.
    const QString self = QStringLiteral(LARKWELL_BACKUP_WRITER ": ");
    if (message.startsWith(self))
        message.remove(0, self.size());
    message.truncate(maxMessageLength);
    if (message.isEmpty())
        message = status == QProcess::CrashExit
                      ? tr("%1 crashed").arg(QStringLiteral(LARKWELL_BACKUP_WRITER))
                      : tr("%1 ended with exit code %2")
                            .arg(QStringLiteral(LARKWELL_BACKUP_WRITER))
                            .arg(exitCode);
    fail(message);
}

void AutomaticBackups::fail(const QString &message) {
    // It stays due, but the next try waits: a change of the folder within the hour finds
    // nothing to do.
    daily_.markFailed(clock_.now());
    qCWarning(backupLog, "no automatic backup: %s", qUtf8Printable(message));
    notice_.failed(utf8ToCp1252(message.toStdString()));
    emit failed(message);
    if (window_ != nullptr && window_->isActiveWindow())
        QTimer::singleShot(0, this, &AutomaticBackups::tellFailure);
}

} // namespace larkwell::ui
