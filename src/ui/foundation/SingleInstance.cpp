// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/SingleInstance.h"

#include "core/data/DataFolder.h"
#include "ui/foundation/QtText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTimer>

#include <unistd.h>

namespace larkwell::ui {

namespace {

// The one request and its answer, each a line.
constexpr QByteArrayView activateRequest = "activate\n";
constexpr QByteArrayView activatedAnswer = "activated\n";

QString canonicalFolder(const QString &folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), folder_(canonicalFolder(folder)) {
    // Only this user may reach the socket.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

QString SingleInstance::lockFilePath() const {
    return folder_ + QLatin1Char('/') + QLatin1String(lockFileName);
}

QString SingleInstance::socketPathFor(const QString &canonicalFolder) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(static_cast<qulonglong>(::getuid())));
    hash.addData(QByteArrayView("\n"));
    hash.addData(canonicalFolder.toUtf8());
    // 128 bits of the hash keep the name short enough for a socket path.
    const QString name = QStringLiteral("larkwell-") +
                         QString::fromLatin1(hash.result().toHex().left(32)) +
                         QStringLiteral(".socket");
    // The session's runtime directory belongs to this user alone; the temporary directory is
    // shared, so there the socket's own permissions keep others out.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString directory =
        !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    return directory + QLatin1Char('/') + name;
}

SingleInstance::Claim SingleInstance::claim() {
    if (owner_)
        return Claim::Owner;
    lock_ = std::make_unique<QLockFile>(lockFilePath());
    // Held for as long as the program runs, so its age says nothing; a lock is stale only when
    // the process that wrote it is gone.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        const QLockFile::LockError error = lock_->error();
        lock_.reset();
        return error == QLockFile::LockFailedError ? Claim::InUse : Claim::NoLock;
    }
    owner_ = true;
    // Holding the lock, this program is the only one that listens for the folder: a socket
    // file that is there already was left by a program that ended without removing it.
    const QString socket = socketPathFor(folder_);
    QLocalServer::removeServer(socket);
    if (!server_.listen(socket))
        qWarning("Larkwell: cannot listen on %s: %s", qPrintable(socket),
                 qPrintable(server_.errorString()));
    return Claim::Owner;
}

void SingleInstance::onNewConnection() {
    while (QLocalSocket *client = server_.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            if (!client->canReadLine())
                return;
            const QByteArray request = client->readLine(64);
            if (request == activateRequest.toByteArray()) {
                emit activationRequested();
                client->write(activatedAnswer.toByteArray());
                client->flush();
            }
            client->disconnectFromServer();
        });
        // A client that never says anything is dropped after a while.
        QTimer::singleShot(5000, client, [client] { client->abort(); });
    }
}

bool SingleInstance::requestActivation(int timeoutMs) {
    QLocalSocket socket;
    QEventLoop loop;
    bool answered = false;
    QByteArray received;
    connect(&socket, &QLocalSocket::connected, &loop,
            [&socket] { socket.write(activateRequest.toByteArray()); });
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        received += socket.readAll();
        if (received.startsWith(activatedAnswer.toByteArray())) {
            answered = true;
            loop.quit();
        }
    });
    connect(&socket, &QLocalSocket::errorOccurred, &loop, [&loop] { loop.quit(); });
    connect(&socket, &QLocalSocket::disconnected, &loop, [&loop] { loop.quit(); });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    socket.connectToServer(socketPathFor(folder_));
    // The owner may be this very thread (in a test), so the answer is awaited in an event loop
    // of its own rather than with a blocking wait.
    if (socket.state() != QLocalSocket::UnconnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    socket.abort();
    return answered;
}

QString SingleInstance::otherHolderHost() const {
    qint64 pid = 0;
    QString host;
    QString application;
    const QLockFile lock(lockFilePath());
    if (!lock.getLockInfo(&pid, &host, &application) || host.isEmpty() ||
        host == QSysInfo::machineHostName())
        return {};
    return host;
}

std::string folderInUseText(const QString &folder, bool reached, const QString &otherHost) {
    const std::string rule = "Only one Larkwell may work on the same data at a time, so that "
                             "neither overwrites the changes of the other.";
    const std::string text = "Larkwell is already open with the data in " + fromQt(folder);
    if (reached)
        return text + ".\r\rIts window has been brought to the front.\r\r" + rule;
    if (otherHost.isEmpty())
        return text + ".\r\rSwitch to its window to go on.\r\r" + rule;
    // A program on another computer cannot be reached from here, nor can its end be seen: a
    // lock that it left when that computer went down stays until someone removes it.
    return text + ", on the computer " + fromQt(otherHost) + ".\r\r" + rule +
           "\r\rIf Larkwell no longer runs there, remove the file " + lockFileName +
           " from the folder and start it again.";
}

bool startAsOnlyProgram(SingleInstance &instance, UiServices &ui) {
    switch (instance.claim()) {
    case SingleInstance::Claim::Owner:
        removeStaleTemporaryFiles(QFile::encodeName(instance.folder()).toStdString());
        return true;
    case SingleInstance::Claim::NoLock:
        // A folder that takes no lock takes no data either; the program's own messages say
        // so at the first write, which is more use than refusing to start.
        return true;
    case SingleInstance::Claim::InUse:
        break;
    }
    const bool reached = instance.requestActivation();
    ui.messageBox(folderInUseText(instance.folder(), reached,
                                  reached ? QString() : instance.otherHolderHost()),
                  {Buttons::Ok, Icon::Information});
    return false;
}

} // namespace larkwell::ui
