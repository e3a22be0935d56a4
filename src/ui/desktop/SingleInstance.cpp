// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SingleInstance.h"

#include "core/data/DataFolder.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/data/Sha256.h"
#include "core/foundation/FileDescriptor.h"
#include "ui/foundation/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace larkwell::ui {

namespace {

// The one request and its answer, each a line. The request may carry the activation token
// that the desktop gave the later start ("activate TOKEN"): a Wayland compositor lets a window
// come to the front only with such a token.
constexpr QByteArrayView activateRequest = "activate\n";
constexpr QByteArrayView activateWithToken = "activate ";
constexpr QByteArrayView activatedAnswer = "activated\n";
constexpr qsizetype tokenLimit = 255;

// Whether `token` may stand in the request and in the environment: visible ASCII only, no
// blank, not too long (compositors make tokens of letters, digits and a few signs).
bool isActivationToken(QByteArrayView token) {
    if (token.isEmpty() || token.size() > tokenLimit)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// The token of a request line (with its line end), or an empty one; nullopt for a line that
// is no request.
std::optional<QByteArray> requestedToken(QByteArrayView line) {
    if (line == activateRequest)
        return QByteArray();
    if (!line.startsWith(activateWithToken) || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArrayView token = line.sliced(activateWithToken.size()).chopped(1);
    // A token that is not one is left out; the request still counts.
    return isActivationToken(token) ? token.toByteArray() : QByteArray();
}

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
long long peerUser(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (descriptor < 0 ||
        ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return -1;
    return credentials.uid;
}

bool peerIsThisUser(int descriptor) {
    return peerUser(descriptor) == static_cast<long long>(::getuid());
}

// The address of a socket file; false when the path is too long for one.
bool socketAddress(const QByteArray &path, sockaddr_un &address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::copy(path.begin(), path.end(), static_cast<char *>(address.sun_path));
    return true;
}

int newSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Sends all of a short message; a peer that has gone is no error worth a signal.
bool sendAll(int descriptor, QByteArrayView message) {
    while (!message.isEmpty()) {
        const ssize_t sent = ::send(descriptor, message.data(),
                                    static_cast<std::size_t>(message.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        message = message.sliced(sent);
    }
    return true;
}

// Reads what has arrived, up to `limit` bytes in all; false once the peer has closed its end
// or the connection failed.
bool receiveSome(int descriptor, QByteArray &received, qsizetype limit) {
    for (;;) {
        char buffer[64];
        const qsizetype room = std::min<qsizetype>(sizeof buffer, limit - received.size());
        if (room <= 0)
            return true;
        const ssize_t got = ::recv(descriptor, buffer, static_cast<std::size_t>(room), 0);
        if (got > 0) {
            received.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// One later start talking to the owner: it may send a line, is answered, and then let go. A
// client that says nothing is dropped after a while; one that sends more than a request's
// length without ending its line too.
class ActivationClient : public QObject {
  public:
    ActivationClient(FileDescriptor descriptor, SingleInstance *owner,
                     std::function<void()> activate)
        : QObject(owner), descriptor_(std::move(descriptor)), activate_(std::move(activate)),
          readable_(descriptor_.get(), QSocketNotifier::Read) {
        connect(&readable_, &QSocketNotifier::activated, this, &ActivationClient::onReadable);
        QTimer::singleShot(5000, this, [this] { finish(); });
    }

  private:
    void onReadable() {
        const bool open = receiveSome(descriptor_.get(), received_, requestLimit);
        if (const qsizetype end = received_.indexOf('\n'); end >= 0) {
            if (const std::optional<QByteArray> token =
                    requestedToken(QByteArrayView(received_).first(end + 1))) {
                // Qt's Wayland platform takes the token from here when the window asks to
                // be activated, and clears it once used.
                if (!token->isEmpty())
                    qputenv("XDG_ACTIVATION_TOKEN", *token);
                activate_();
                (void)sendAll(descriptor_.get(), activatedAnswer);
            }
            finish();
        } else if (!open || received_.size() >= requestLimit) {
            finish();
        }
    }

    void finish() {
        readable_.setEnabled(false);
        deleteLater();
    }

    static constexpr qsizetype requestLimit = 64 + tokenLimit;
    FileDescriptor descriptor_; // closed after the notifier on it is gone
    std::function<void()> activate_;
    QSocketNotifier readable_;
    QByteArray received_;
};

QString canonicalFolder(const QString &folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), folder_(canonicalFolder(folder)) {}

SingleInstance::~SingleInstance() {
    stopListening();
}

QString SingleInstance::lockFilePath() const {
    return folder_ + QLatin1Char('/') + QLatin1String(lockFileName);
}

QString SingleInstance::socketPathFor(const QString &canonicalFolder) {
    const std::string hash =
        sha256Hex(std::to_string(::getuid()) + "\n" + canonicalFolder.toUtf8().toStdString());
    // 128 bits of the hash keep the name short enough for a socket path.
    const QString name = QStringLiteral("larkwell-") + QString::fromLatin1(hash.substr(0, 32)) +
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
    socketFile_ = QFile::encodeName(socket);
    listen();
    return Claim::Owner;
}

void SingleInstance::listen() {
    sockaddr_un address{};
    if (!socketAddress(socketFile_, address)) {
        qWarning("Larkwell: the activation socket's path is too long: %s", socketFile_.constData());
        socketFile_.clear();
        return;
    }
    ::unlink(socketFile_.constData());
    listener_.reset(newSocket());
    bool bound = false;
    const auto giveUp = [this, &bound](const char *what) {
        qWarning("Larkwell: cannot %s %s: %s", what, socketFile_.constData(), std::strerror(errno));
        if (bound)
            ::unlink(socketFile_.constData());
        listener_.reset();
        socketFile_.clear();
    };
    if (!listener_.valid())
        return giveUp("make a socket for");
    bound =
        ::bind(listener_.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (!bound)
        return giveUp("bind");
    // Only this user may reach the socket, whatever the directory allows. Nobody can connect
    // before listen(), so the file's access is narrowed in between.
    if (::chmod(socketFile_.constData(), S_IRUSR | S_IWUSR) != 0)
        return giveUp("make private");
    if (::listen(listener_.get(), 8) != 0)
        return giveUp("listen on");
    listenerNotifier_ = std::make_unique<QSocketNotifier>(listener_.get(), QSocketNotifier::Read);
    connect(listenerNotifier_.get(), &QSocketNotifier::activated, this,
            &SingleInstance::onNewConnection);
}

void SingleInstance::stopListening() {
    listenerNotifier_.reset();
    if (listener_.valid()) {
        listener_.reset();
        // The file is this program's as long as it holds the lock: no later start replaces it.
        ::unlink(socketFile_.constData());
    }
}

void SingleInstance::onNewConnection() {
    for (;;) {
        FileDescriptor client(
            ::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!client.valid()) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // no more waiting (EAGAIN), or nothing to be done about it now
        }
        if (!peerIsThisUser(client.get()))
            continue;
        new ActivationClient(std::move(client), this, [this] { emit activationRequested(); });
    }
}

bool SingleInstance::requestActivation(int timeoutMs) {
    const QString path = socketPathFor(folder_);
    sockaddr_un address{};
    if (path.isEmpty() || !socketAddress(QFile::encodeName(path), address))
        return false;
    const FileDescriptor socket(newSocket());
    if (!socket.valid())
        return false;
    const int descriptor = socket.get();
    int connected =
        ::connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    while (connected != 0 && errno == EINTR)
        connected =
            ::connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    // A full backlog (EAGAIN) means an owner that is too busy to answer in time.
    if (connected != 0)
        return false;
    // Only an answer from a program of this user counts: the socket's directory keeps others
    // out, and the peer's user is checked as well, in case it does not.
    // The token the desktop gave this start goes to the owner, whose window it lets come forward.
    QByteArray request = activateRequest.toByteArray();
    if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); isActivationToken(token))
        request = activateWithToken.toByteArray() + token + '\n';
    if (!peerIsThisUser(descriptor) || !sendAll(descriptor, request))
        return false;
    // The owner may be this very thread (in a test), so the answer is awaited in an event loop
    // of its own rather than with a blocking wait.
    QEventLoop loop;
    bool answered = false;
    QByteArray received;
    QSocketNotifier readable(descriptor, QSocketNotifier::Read);
    connect(&readable, &QSocketNotifier::activated, &loop, [&] {
        const bool open = receiveSome(descriptor, received, activatedAnswer.size());
        answered = QByteArrayView(received) == activatedAnswer;
        if (answered || !open || received.size() >= activatedAnswer.size())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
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
    const QString rule = QCoreApplication::translate(
        "larkwell::ui::SingleInstance", "Only one Larkwell may work on the same data at a "
                                        "time, so that neither overwrites the changes of the "
                                        "other.");
    if (reached)
        return fromQt(
            QCoreApplication::translate("larkwell::ui::SingleInstance",
                                        "Larkwell is already open with the data in %1.\r\rIts "
                                        "window has been brought to the front.\r\r%2")
                .arg(folder, rule));
    // No answer: it may be starting or ending, or have no window to show yet, so nothing is
    // said of a window.
    if (otherHost.isEmpty())
        return fromQt(
            QCoreApplication::translate("larkwell::ui::SingleInstance",
                                        "Another Larkwell holds the data in %1, but it did not "
                                        "answer.\r\rIt may be starting or closing: wait a "
                                        "moment, then start Larkwell again.\r\r%2")
                .arg(folder, rule));
    // A program on another computer cannot be reached from here, nor can its end be seen: a
    // lock that it left when that computer went down stays until someone removes it.
    return fromQt(
        QCoreApplication::translate("larkwell::ui::SingleInstance",
                                    "Larkwell is already open with the data in %1, on the "
                                    "computer %2.\r\r%3\r\rIf Larkwell no longer runs there, "
                                    "remove the file %4 from the folder and start it again.")
            .arg(folder, otherHost, rule, QString::fromLatin1(lockFileName)));
}

std::string folderNotLockedText(const QString &folder, FolderLock::Problem problem, int error) {
    const QString detail =
        error != 0 ? QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) + ')'
                   : QString();
    const QString lockFile = QString::fromLatin1(lockFileName);
    QString why;
    QString remedy;
    switch (problem) {
    case FolderLock::Problem::DiskFull:
        why = QCoreApplication::translate("larkwell::ui::SingleInstance", "the disk is full");
        remedy = QCoreApplication::translate("larkwell::ui::SingleInstance",
                                             "Free some space on it, then start Larkwell again.");
        break;
    case FolderLock::Problem::NotWritable:
        why = QCoreApplication::translate("larkwell::ui::SingleInstance",
                                          "the folder cannot be written%1")
                  .arg(detail);
        remedy = QCoreApplication::translate(
            "larkwell::ui::SingleInstance",
            "Allow yourself to write to the folder, then start Larkwell again.");
        break;
    case FolderLock::Problem::NotALockFile:
        why = QCoreApplication::translate(
                  "larkwell::ui::SingleInstance",
                  "a folder named %1 lies there, where Larkwell keeps its lock file")
                  .arg(lockFile);
        remedy =
            QCoreApplication::translate("larkwell::ui::SingleInstance",
                                        "Move that folder elsewhere, then start Larkwell again.");
        break;
    case FolderLock::Problem::None:
    case FolderLock::Problem::Other:
        why = QCoreApplication::translate("larkwell::ui::SingleInstance",
                                          "its lock file %1 cannot be made there%2")
                  .arg(lockFile, detail);
        remedy = QCoreApplication::translate(
            "larkwell::ui::SingleInstance",
            "Start Larkwell again; if this goes on, check the folder and its disk.");
        break;
    }
    return fromQt(
        QCoreApplication::translate("larkwell::ui::SingleInstance",
                                    "Larkwell cannot open the data in %1, because %2.\r\r%3\r\r"
                                    "Larkwell works on its data only while it holds the "
                                    "folder's lock, so that no second Larkwell can overwrite "
                                    "your changes.")
            .arg(folder, why, remedy));
}

StartOutcome startAsOnlyProgram(SingleInstance &instance, UiServices &ui) {
    switch (instance.claim()) {
    case SingleInstance::Claim::Owner:
        // The data folder is the working directory. A change of several files that a crash
        // interrupted is completed or undone first, since its staged files look like any other
        // leftover; when it cannot be put right yet, they all stay for the next start.
        if (completeInterruptedTransaction() != TransactionRecovery::Failed)
            removeStaleTemporaryFiles(QFile::encodeName(instance.folder()).toStdString());
        return StartOutcome::Start;
    case SingleInstance::Claim::Refused:
        // Unlocked, a second program could run beside this one and overwrite its changes.
        ui.messageBox(
            folderNotLockedText(instance.folder(), instance.lockProblem(), instance.lockError()),
            {Buttons::Ok, Icon::Critical});
        return StartOutcome::Refused;
    case SingleInstance::Claim::InUse:
        break;
    }
    const bool reached = instance.requestActivation();
    ui.messageBox(folderInUseText(instance.folder(), reached,
                                  reached ? QString() : instance.otherHolderHost()),
                  {Buttons::Ok, Icon::Information});
    return StartOutcome::AlreadyRunning;
}

} // namespace larkwell::ui
