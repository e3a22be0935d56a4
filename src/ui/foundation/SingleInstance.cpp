// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/SingleInstance.h"

#include "core/data/DataFolder.h"
#include "core/data/PersonFiles.h"
#include "ui/foundation/QtText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell::ui {

namespace {

// The one request and its answer, each a line.
constexpr QByteArrayView activateRequest = "activate\n";
constexpr QByteArrayView activatedAnswer = "activated\n";

// Whether `path` is a directory of this user's that no one else may enter or write: a link is
// never followed.
bool isPrivateDirectory(const QByteArray &path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The directory for the activation socket: the session's runtime directory, which belongs to
// this user alone, or a directory of this user's own in the temporary directory, made with
// no access for anyone else. Empty when neither can be had: a directory of that name that
// another user made (or left open to others) is not used, since whoever can write there can
// put a socket of their own in place of the program's.
QString privateSocketDirectory() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) &&
        isPrivateDirectory(QFile::encodeName(runtime)))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/larkwell-") +
                        QString::number(static_cast<qulonglong>(::getuid()));
    const QByteArray path = QFile::encodeName(own);
    // mkdir never follows a link and fails on anything already there; what is there is then
    // checked as it stands.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateDirectory(path) ? own : QString();
}

// The user of the process at the other end of a local socket, or -1 when it cannot be told.
long long peerUser(qintptr descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (descriptor < 0 || ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED,
                                       &credentials, &size) != 0)
        return -1;
    return credentials.uid;
}

bool peerIsThisUser(qintptr descriptor) {
    return peerUser(descriptor) == static_cast<long long>(::getuid());
}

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
    const QString directory = privateSocketDirectory();
    return directory.isEmpty() ? QString() : directory + QLatin1Char('/') + name;
}

SingleInstance::Claim SingleInstance::claim() {
    if (owner_)
        return Claim::Owner;
    lock_.reset(); // a refused or held lock from an earlier claim
    const QString application = QCoreApplication::applicationName();
    lock_.emplace(FolderLock::take(QFile::encodeName(folder_).toStdString(),
                                   application.isEmpty() ? std::string("brenvale")
                                                         : application.toStdString()));
    switch (lock_->status()) {
    case FolderLock::Status::Held:
        return Claim::InUse;
    case FolderLock::Status::Refused:
        return Claim::Refused;
    case FolderLock::Status::Taken:
        break;
    }
    owner_ = true;
    // Holding the lock, this program is the only one that listens for the folder: a socket
    // file that is there already was left by a program that ended without removing it.
    const QString socket = socketPathFor(folder_);
    if (socket.isEmpty()) {
        // The lock still keeps a second program out; it just cannot bring this one forward.
        qWarning("Larkwell: no private directory for the activation socket");
        return Claim::Owner;
    }
    QLocalServer::removeServer(socket);
    if (!server_.listen(socket))
        qWarning("Larkwell: cannot listen on %s: %s", qPrintable(socket),
                 qPrintable(server_.errorString()));
    return Claim::Owner;
}

void SingleInstance::onNewConnection() {
    while (QLocalSocket *client = server_.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        if (!peerIsThisUser(client->socketDescriptor())) {
            client->abort();
            client->deleteLater();
            continue;
        }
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
    // Only an answer from a program of this user counts: the socket's directory keeps others
    // out, and the peer's user is checked as well, in case it does not.
    bool trusted = false;
    connect(&socket, &QLocalSocket::connected, &loop, [&socket, &trusted] {
        trusted = peerIsThisUser(socket.socketDescriptor());
        if (trusted)
            socket.write(activateRequest.toByteArray());
        else
            socket.abort();
    });
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        received += socket.readAll();
        if (trusted && received.startsWith(activatedAnswer.toByteArray())) {
            answered = true;
            loop.quit();
        }
    });
    connect(&socket, &QLocalSocket::errorOccurred, &loop, [&loop] { loop.quit(); });
    connect(&socket, &QLocalSocket::disconnected, &loop, [&loop] { loop.quit(); });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    const QString path = socketPathFor(folder_);
    if (path.isEmpty())
        return false;
    socket.connectToServer(path);
    // The owner may be this very thread (in a test), so the answer is awaited in an event loop
    // of its own rather than with a blocking wait.
    if (socket.state() != QLocalSocket::UnconnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    socket.abort();
    return answered;
}

QString SingleInstance::otherHolderHost() const {
    if (!lock_ || !lock_->heldElsewhere())
        return {};
    return QString::fromStdString(lock_->holder()->host);
}

FolderLock::Problem SingleInstance::lockProblem() const {
    return lock_ ? lock_->problem() : FolderLock::Problem::None;
}

int SingleInstance::lockError() const {
    return lock_ ? lock_->error() : 0;
}

std::string folderInUseText(const QString &folder, bool reached, const QString &otherHost) {
    const std::string rule = "Only one Larkwell may work on the same data at a time, so that "
                             "neither overwrites the changes of the other.";
    const std::string text = "Larkwell is already open with the data in " + fromQt(folder);
    if (reached)
        return text + ".\r\rIts window has been brought to the front.\r\r" + rule;
    // No answer: it may be starting or ending, or have no window to show yet, so nothing is
    // said of a window.
    if (otherHost.isEmpty())
        return "Another Larkwell holds the data in " + fromQt(folder) +
               ", but it did not answer.\r\rIt may be starting or closing: wait a moment, then "
               "start Larkwell again.\r\r" +
               rule;
    // A program on another computer cannot be reached from here, nor can its end be seen: a
    // lock that it left when that computer went down stays until someone removes it.
    return text + ", on the computer " + fromQt(otherHost) + ".\r\r" + rule +
           "\r\rIf Larkwell no longer runs there, remove the file " + lockFileName +
           " from the folder and start it again.";
}

std::string folderNotLockedText(const QString &folder, FolderLock::Problem problem, int error) {
    const std::string detail = error != 0 ? std::string(" (") + std::strerror(error) + ")" : "";
    std::string why;
    std::string remedy;
    switch (problem) {
    case FolderLock::Problem::DiskFull:
        why = "the disk is full";
        remedy = "Free some space on it, then start Larkwell again.";
        break;
    case FolderLock::Problem::NotWritable:
        why = "the folder cannot be written" + detail;
        remedy = "Allow yourself to write to the folder, then start Larkwell again.";
        break;
    case FolderLock::Problem::NotALockFile:
        why = std::string("a folder named ") + lockFileName +
              " lies there, where Larkwell keeps its lock file";
        remedy = "Move that folder elsewhere, then start Larkwell again.";
        break;
    case FolderLock::Problem::None:
    case FolderLock::Problem::Other:
        why = std::string("its lock file ") + lockFileName + " cannot be made there" + detail;
        remedy = "Start Larkwell again; if this goes on, check the folder and its disk.";
        break;
    }
    return "Larkwell cannot open the data in " + fromQt(folder) + ", because " + why + ".\r\r" +
           remedy +
           "\r\rLarkwell works on its data only while it holds the folder's lock, so that no "
           "second Larkwell can overwrite your changes.";
}

bool startAsOnlyProgram(SingleInstance &instance, UiServices &ui) {
    switch (instance.claim()) {
    case SingleInstance::Claim::Owner:
        // The data folder is the working directory. A pair of people and currency files that a
        // crash left half replaced is put right first, since its staged files look like any
        // other leftover.
        (void)completeInterruptedPairCommit();
        removeStaleTemporaryFiles(QFile::encodeName(instance.folder()).toStdString());
        return true;
    case SingleInstance::Claim::Refused:
        // Unlocked, a second program could run beside this one and overwrite its changes.
        ui.messageBox(
            folderNotLockedText(instance.folder(), instance.lockProblem(), instance.lockError()),
            {Buttons::Ok, Icon::Critical});
        return false;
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
