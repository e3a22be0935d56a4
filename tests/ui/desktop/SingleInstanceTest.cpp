// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SingleInstance.h"

#include "FileFaults.h"
#include "MainWindowHarness.h"
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace larkwell;
using larkwell::testing::ScriptedUiServices;
using larkwell::testing::TempWorkDir;
using larkwell::ui::lockFileName;
using larkwell::ui::SingleInstance;
namespace fs = std::filesystem;

namespace {

QString qPath(const fs::path &path) {
    return QString::fromStdString(path.string());
}

// A file that a program killed during a save left behind: an hour old.
void leaveTemporary(const TempWorkDir &dir, const std::string &name) {
    dir.write(name, "half a file");
    fs::last_write_time(dir.path() / name,
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// A socket file with nobody listening, as a program that was killed leaves it.
void leaveDeadSocket(const QString &path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(static_cast<std::size_t>(name.size()) < sizeof address.sun_path);
    std::copy(name.begin(), name.end(), static_cast<char *>(address.sun_path));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));
}

// Sets (or with a null value, removes) an environment variable while the object lives.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char *name, const char *value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value != nullptr)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

  private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

constexpr uid_t nobody = 65534;

// A process of another user listening at `path` and answering every request as the program
// does. Needs root, to bind as itself and listen as that user.
pid_t startForeignServer(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child != 0) {
        ::close(ready[1]);
        char byte = 0;
        const bool up = child > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        return up ? child : -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), static_cast<char *>(address.sun_path));
    ::unlink(name.constData());
    // The peer's user is the one at listen(), so the stranger binds first and listens after.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(name.constData(), 0777) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0 ||
        ::listen(fd, 4) != 0)
        std::_Exit(1);
    (void)::write(ready[1], "x", 1);
    for (;;) {
        const int client = ::accept(fd, nullptr, nullptr);
        if (client < 0)
            std::_Exit(1);
        char request[64];
        (void)::read(client, request, sizeof request);
        (void)::write(client, "activated\n", 10);
        ::close(client);
    }
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void aSecondClaimOnTheFolderFindsItInUseAndBringsTheFirstForward() {
        const TempWorkDir dir;
        SingleInstance first(qPath(dir.path()));
        QCOMPARE(first.claim(), SingleInstance::Claim::Owner);
        QVERIFY(QFileInfo::exists(first.lockFilePath()));
        // The socket is open to this user alone, whatever its directory allows.
        const QByteArray socket = QFile::encodeName(SingleInstance::socketPathFor(first.folder()));
        struct stat info {};
        QCOMPARE(::lstat(socket.constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(info.st_mode & 0777, 0600U);
        const QSignalSpy activations(&first, &SingleInstance::activationRequested);

        // Another spelling of the same folder, through a link and a "./", is the same folder.
        const fs::path link = dir.path() / "link";
        fs::create_directory_symlink(dir.path(), link);
        SingleInstance second(qPath(link) + QStringLiteral("/./"));
        QCOMPARE(second.folder(), first.folder());
        QCOMPARE(second.claim(), SingleInstance::Claim::InUse);
        QVERIFY(second.requestActivation());
        QCOMPARE(activations.count(), 1);
        // The owner stays the owner, and answers again.
        QCOMPARE(first.claim(), SingleInstance::Claim::Owner);
        QVERIFY(second.requestActivation());
        QCOMPARE(activations.count(), 2);
        // A client that sends something else, or nothing before it goes, brings nothing forward
        // and leaves the owner answering.
        for (const QByteArray &request : {QByteArray("open\n"), QByteArray()}) {
            const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::copy(socket.begin(), socket.end(), static_cast<char *>(address.sun_path));
            QCOMPARE(::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            QCOMPARE(::write(client, request.constData(), request.size()), request.size());
            ::close(client);
        }
        QTest::qWait(50);
        QCOMPARE(activations.count(), 2);
        QVERIFY(second.requestActivation());
        QCOMPARE(activations.count(), 3);
    }

    // A compositor lets a window come forward only with the token the launcher gave the later
    // start: the owner takes it into its environment, where the platform looks for it, before
    // it brings its window forward. What is no token is left out, and the request still counts.
    void aLaterStartsActivationTokenReachesTheOwner() {
        const TempWorkDir dir;
        SingleInstance first(qPath(dir.path()));
        QCOMPARE(first.claim(), SingleInstance::Claim::Owner);
        const QByteArray socket = QFile::encodeName(SingleInstance::socketPathFor(first.folder()));
        QByteArray seen;
        int activations = 0;
        connect(&first, &SingleInstance::activationRequested, this, [&] {
            ++activations;
            seen = qgetenv("XDG_ACTIVATION_TOKEN");
        });
        const struct {
            QByteArray request;
            QByteArray token;
        } cases[] = {
            {"activate launcher-token_1:2\n", "launcher-token_1:2"},
            {"activate two words\n", ""},
            {"activate \x01\n", ""},
            {"activate " + QByteArray(256, 'x') + "\n", ""},
            {"activate\n", ""},
        };
        for (const auto &c : cases) {
            qunsetenv("XDG_ACTIVATION_TOKEN");
            const int before = activations;
            const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::copy(socket.begin(), socket.end(), static_cast<char *>(address.sun_path));
            QCOMPARE(::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            QCOMPARE(::write(client, c.request.constData(), c.request.size()), c.request.size());
            QTRY_COMPARE(activations, before + 1);
            ::close(client);
            QCOMPARE(seen, c.token);
        }
        // A later start sends the token its launcher gave it.
        qputenv("XDG_ACTIVATION_TOKEN", "from-the-launcher");
        SingleInstance second(qPath(dir.path()));
        QCOMPARE(second.claim(), SingleInstance::Claim::InUse);
        QVERIFY(second.requestActivation());
        QCOMPARE(seen, QByteArray("from-the-launcher"));
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }

    void theOwnerRemovesItsSocketWhenItEnds() {
        const TempWorkDir dir;
        QString socket;
        {
            SingleInstance owner(qPath(dir.path()));
            QCOMPARE(owner.claim(), SingleInstance::Claim::Owner);
            socket = SingleInstance::socketPathFor(owner.folder());
            QVERIFY(QFileInfo::exists(socket));
        }
        QVERIFY(!QFileInfo::exists(socket));
    }

    void programsOnDifferentFoldersNeverMeet() {
        const TempWorkDir one;
        const TempWorkDir two;
        SingleInstance first(qPath(one.path()));
        SingleInstance second(qPath(two.path()));
        QVERIFY(SingleInstance::socketPathFor(first.folder()) !=
                SingleInstance::socketPathFor(second.folder()));
        QCOMPARE(first.claim(), SingleInstance::Claim::Owner);
        QCOMPARE(second.claim(), SingleInstance::Claim::Owner);
        const QSignalSpy firstActivations(&first, &SingleInstance::activationRequested);
        SingleInstance third(qPath(two.path()));
        QCOMPARE(third.claim(), SingleInstance::Claim::InUse);
        QVERIFY(third.requestActivation());
        QCOMPARE(firstActivations.count(), 0);
    }

    void theLockOfAProgramThatDiedAndItsSocketFileAreTakenOver() {
        const TempWorkDir dir;
        const QString folder = QDir(qPath(dir.path())).canonicalPath();
        // A process that took the lock and died without a word.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const FolderLock lock = FolderLock::take(folder.toStdString(), "brenvale");
            std::_Exit(lock.status() == FolderLock::Status::Taken ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(dir.exists("brenvale.lock"));
        const QString socket = SingleInstance::socketPathFor(folder);
        leaveDeadSocket(socket);

        SingleInstance instance(folder);
        QCOMPARE(instance.claim(), SingleInstance::Claim::Owner);
        const QSignalSpy activations(&instance, &SingleInstance::activationRequested);
        SingleInstance later(folder);
        QCOMPARE(later.claim(), SingleInstance::Claim::InUse);
        QVERIFY(later.requestActivation());
        QCOMPARE(activations.count(), 1);
    }

    void theOwnerRemovesLeftoversAndALaterStartSaysTheFolderIsInUse() {
        const TempWorkDir dir;
        leaveTemporary(dir, "brenvale.dat.Ab12Cd");
        dir.write("notes.txt.Ab12Cd", "not ours");
        ScriptedUiServices ui;
        SingleInstance first(qPath(dir.path()));
        QCOMPARE(ui::startAsOnlyProgram(first, ui), ui::StartOutcome::Start);
        QVERIFY(ui.messages.empty());
        QVERIFY(!dir.exists("brenvale.dat.Ab12Cd"));
        QVERIFY(dir.exists("notes.txt.Ab12Cd"));

        // A later start leaves the folder alone: a temporary file now may be the owner's.
        leaveTemporary(dir, "bv$.dat.Zz98Yx");
        const QSignalSpy activations(&first, &SingleInstance::activationRequested);
        SingleInstance second(qPath(dir.path()));
        QCOMPARE(ui::startAsOnlyProgram(second, ui), ui::StartOutcome::AlreadyRunning);
        QCOMPARE(activations.count(), 1);
        QVERIFY(dir.exists("bv$.dat.Zz98Yx"));
        QCOMPARE(ui.messages.size(), std::size_t{1});
        const std::string folder = first.folder().toStdString();
        QCOMPARE(ui.messages[0].text,
                 "Larkwell is already open with the data in " + folder +
                     ".\r\rIts window has been brought to the front.\r\rOnly one Larkwell may "
                     "work on the same data at a time, so that neither overwrites the changes "
                     "of the other.");
        QCOMPARE(ui.messages[0].kind, (MessageKind{Buttons::Ok, Icon::Information}));
    }

    void aHolderThatCannotBeReachedIsStillRespected() {
        const TempWorkDir dir;
        // A holder of the lock that does not listen (it is starting, or could not open its
        // socket): nothing may claim that a window of it exists.
        const FolderLock lock = FolderLock::take(dir.path().string(), "brenvale");
        QVERIFY(lock.status() == FolderLock::Status::Taken);
        ScriptedUiServices ui;
        SingleInstance later(qPath(dir.path()));
        QCOMPARE(ui::startAsOnlyProgram(later, ui), ui::StartOutcome::AlreadyRunning);
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QCOMPARE(ui.messages[0].text,
                 "Another Larkwell holds the data in " + later.folder().toStdString() +
                     ", but it did not answer.\r\rIt may be starting or closing: wait a moment, "
                     "then start Larkwell again.\r\rOnly one Larkwell may work on the same data "
                     "at a time, so that neither overwrites the changes of the other.");
        QVERIFY(later.otherHolderHost().isEmpty());
    }

    // Every lock that no live program holds, as the user meets it: the program starts, and
    // says nothing. Where no lock can be made it says why and does not start.
    void eachKindOfLockIsTakenOverOrRefusedWithItsReason() {
        struct Case {
            const char *name;
            std::function<void(const TempWorkDir &)> make;
            std::string told; // "" when the program starts
        };
        const std::string lock = lockFileName;
        const std::string rule = "\r\rLarkwell works on its data only while it holds the "
                                 "folder's lock, so that no second Larkwell can overwrite your "
                                 "changes.";
        std::unique_ptr<testing::FileFaults> fault;
        const std::vector<Case> cases = {
            {"a FIFO", [&](const TempWorkDir &dir) { ::mkfifo((dir.path() / lock).c_str(), 0600); },
             ""},
            {"a link to /dev/zero",
             [&](const TempWorkDir &dir) { fs::create_symlink("/dev/zero", dir.path() / lock); },
             ""},
            {"an empty file", [&](const TempWorkDir &dir) { dir.write(lock, ""); }, ""},
            {"random bytes", [&](const TempWorkDir &dir) { dir.write(lock, "\x01\xfe\x80\n"); },
             ""},
            {"an empty folder",
             [&](const TempWorkDir &dir) { fs::create_directory(dir.path() / lock); }, ""},
            {"a folder of files",
             [&](const TempWorkDir &dir) {
                 fs::create_directory(dir.path() / lock);
                 dir.write(lock + "/x", "");
             },
             "because a folder named brenvale.lock lies there, where Larkwell keeps its lock "
             "file.\r\rMove that folder elsewhere, then start Larkwell again." +
                 rule},
            {"a full disk",
             [&](const TempWorkDir &) {
                 fault = std::make_unique<testing::FileFaults>(FileOperation::Write, 1, ENOSPC);
             },
             "because the disk is full.\r\rFree some space on it, then start Larkwell again." +
                 rule},
            {"a read-only folder",
             [&](const TempWorkDir &) {
                 fault = std::make_unique<testing::FileFaults>(FileOperation::Open, 1, EACCES);
             },
             "because the folder cannot be written (Permission denied).\r\rAllow yourself to "
             "write to the folder, then start Larkwell again." +
                 rule},
        };
        for (const Case &c : cases) {
            const TempWorkDir dir;
            c.make(dir);
            ScriptedUiServices ui;
            SingleInstance instance(qPath(dir.path()));
            const ui::StartOutcome outcome = ui::startAsOnlyProgram(instance, ui);
            fault.reset();
            // A refusal is an error, so that a launcher or a script sees it did not start.
            QCOMPARE(outcome, c.told.empty() ? ui::StartOutcome::Start : ui::StartOutcome::Refused);
            const bool started = outcome == ui::StartOutcome::Start;
            if (started) {
                QVERIFY2(ui.messages.empty(), c.name);
                QCOMPARE(readLockFile(dir.path().string()).holder.pid, ::getpid());
                for (const std::string &entry : dir.entries())
                    QVERIFY2(findDataFile(entry) != nullptr, entry.c_str());
                continue;
            }
            QCOMPARE(ui.messages.size(), std::size_t{1});
            QCOMPARE(ui.messages[0].text, "Larkwell cannot open the data in " +
                                              instance.folder().toStdString() + ", " + c.told);
            QCOMPARE(ui.messages[0].kind, (MessageKind{Buttons::Ok, Icon::Critical}));
            // Nothing of the folder was touched: no clean-up, no lock left behind.
            QVERIFY2(!dir.exists(lock) || fs::is_directory(dir.path() / lock), c.name);
        }
    }

    // A data folder on a network drive, held by a program on another computer: nothing here
    // can tell whether it still runs, so the message says how to free the folder.
    void aHolderOnAnotherComputerIsNamedWithTheWayOut() {
        const TempWorkDir dir;
        dir.write("brenvale.lock", "4242\nbrenvale\nfaraway-host\n");
        ScriptedUiServices ui;
        SingleInstance later(qPath(dir.path()));
        QCOMPARE(ui::startAsOnlyProgram(later, ui), ui::StartOutcome::AlreadyRunning);
        QCOMPARE(later.otherHolderHost(), QStringLiteral("faraway-host"));
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QCOMPARE(ui.messages[0].text,
                 "Larkwell is already open with the data in " + later.folder().toStdString() +
                     ", on the computer faraway-host.\r\rOnly one Larkwell may work on the same "
                     "data at a time, so that neither overwrites the changes of the other.\r\rIf "
                     "Larkwell no longer runs there, remove the file brenvale.lock from the "
                     "folder and start it again.");
        // Once it is removed, the folder is free.
        fs::remove(dir.path() / "brenvale.lock");
        QCOMPARE(later.claim(), SingleInstance::Claim::Owner);
    }

    // brenvale --dir backs its folder up as the default folder is backed up, also while the
    // message of a folder without the picture waits for an answer. (A folder without people has
    // nothing of the person's to keep yet, so the folder holds one.)
    void aFolderNamedOnTheCommandLineGetsItsDailyBackup() {
        const TempWorkDir dir;
        dir.write("brenvale.dat",
                  testing::peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"}}));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LARKWELL_BRENVALE),
                      {QStringLiteral("--dir"), qPath(dir.path())});
        QVERIFY(program.waitForStarted());
        const auto backedUp = [&dir] {
            std::error_code error;
            for (const auto &entry : fs::directory_iterator(dir.path() / "backups", error))
                if (entry.path().string().ends_with(".tar.zst"))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(backedUp(), 30000);
        program.kill();
        QVERIFY(program.waitForFinished());
    }

    // The real program in a process of its own: it holds the folder, answers a later start,
    // and once killed its lock and socket are taken over.
    void theRunningProgramHoldsItsFolderUntilItIsKilled() {
        const TempWorkDir dir;
        // A lock file that would have blocked the start for ever, had it been opened.
        QCOMPARE(::mkfifo((dir.path() / lockFileName).c_str(), 0600), 0);
        QProcess program;
        program.setWorkingDirectory(qPath(dir.path()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LARKWELL_BRENVALE),
                      {QStringLiteral("--dir"), qPath(dir.path())});
        QVERIFY(program.waitForStarted());

        SingleInstance later(qPath(dir.path()));
        // The program is up once it listens: the lock is taken before the socket is opened.
        QTRY_VERIFY_WITH_TIMEOUT(later.requestActivation(200), 20000);
        QCOMPARE(later.claim(), SingleInstance::Claim::InUse);
        QCOMPARE(program.state(), QProcess::Running);

        program.kill();
        QVERIFY(program.waitForFinished());
        QVERIFY(dir.exists("brenvale.lock"));
        QCOMPARE(later.claim(), SingleInstance::Claim::Owner);
        const QSignalSpy activations(&later, &SingleInstance::activationRequested);
        SingleInstance third(qPath(dir.path()));
        QCOMPARE(third.claim(), SingleInstance::Claim::InUse);
        QVERIFY(third.requestActivation());
        QCOMPARE(activations.count(), 1);
    }

    // Without a runtime directory the socket goes into a directory of this user's own, made
    // private; one of that name that is not private (a link, open to others, another user's)
    // is never used, so no stranger can stand in for the program.
    void theSocketLiesInADirectoryNoOneElseCanEnter() {
        const TempWorkDir temp;
        const TempWorkDir dir;
        const ScopedEnvironment tmp("TMPDIR", temp.path().c_str());
        const QString own = QString::fromStdString(
            (temp.path() / ("larkwell-" + std::to_string(::getuid()))).string());
        const QString folder = qPath(dir.path());
        {
            const ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
            const QString socket = SingleInstance::socketPathFor(folder);
            QCOMPARE(QFileInfo(socket).absolutePath(), own);
            struct stat info {};
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &info), 0);
            QCOMPARE(info.st_mode & 07777, 0700U);
            QCOMPARE(info.st_uid, ::getuid());
        }
        {
            // A runtime directory open to others is not the session's own.
            const TempWorkDir open;
            fs::permissions(open.path(), fs::perms::all);
            const ScopedEnvironment runtime("XDG_RUNTIME_DIR", open.path().c_str());
            QCOMPARE(QFileInfo(SingleInstance::socketPathFor(folder)).absolutePath(), own);
        }
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
        fs::remove(own.toStdString());
        const TempWorkDir elsewhere;
        const std::vector<std::pair<const char *, std::function<void()>>> planted = {
            {"a link", [&] { fs::create_directory_symlink(elsewhere.path(), own.toStdString()); }},
            {"a folder open to all",
             [&] {
                 fs::create_directory(own.toStdString());
                 fs::permissions(own.toStdString(), fs::perms::all);
             }},
            {"a file", [&] { std::ofstream(own.toStdString()) << "x"; }},
        };
        for (const auto &[name, plant] : planted) {
            plant();
            QVERIFY2(SingleInstance::socketPathFor(folder).isEmpty(), name);
            // The folder is still held; a later start just cannot reach the holder.
            SingleInstance first(folder);
            QCOMPARE(first.claim(), SingleInstance::Claim::Owner);
            SingleInstance second(folder);
            QCOMPARE(second.claim(), SingleInstance::Claim::InUse);
            QVERIFY(!second.requestActivation(200));
            fs::remove(own.toStdString());
        }
    }

    // A socket of another user where the program's would be: its answer is not believed, and
    // the start says that the holder did not answer.
    void anAnswerFromAnotherUsersSocketIsNotBelieved() {
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");
        const TempWorkDir runtimeDir;
        fs::permissions(runtimeDir.path(), fs::perms::owner_all);
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", runtimeDir.path().c_str());
        const TempWorkDir dir;
        const FolderLock holder = FolderLock::take(dir.path().string(), "brenvale");
        QVERIFY(holder.status() == FolderLock::Status::Taken);
        SingleInstance later(qPath(dir.path()));
        const QString socket = SingleInstance::socketPathFor(later.folder());
        const pid_t stranger = startForeignServer(socket);
        QVERIFY(stranger > 0);
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(socket).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));

        ScriptedUiServices ui;
        QCOMPARE(ui::startAsOnlyProgram(later, ui), ui::StartOutcome::AlreadyRunning);
        ::kill(stranger, SIGKILL);
        ::waitpid(stranger, nullptr, 0);
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QVERIFY(ui.messages[0].text.starts_with("Another Larkwell holds the data in "));
        QVERIFY(ui.messages[0].text.find("did not answer") != std::string::npos);
    }

    // The main window comes forward without closing the window that is open over it.
    void bringingTheProgramForwardKeepsItsOpenWindow() {
        larkwell::testing::MainWindowHarness main;
        main.setUp();
        main.open();
        main.form->showMinimized();
        main.form->bringToFront();
        QVERIFY(!main.form->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(main.form.get()));

        main.form->openEntryWindow();
        QWidget *entry = main.form->entryWindow();
        QVERIFY(entry != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(entry));
        main.form->bringToFront();
        QTest::qWait(50);
        QCOMPARE(main.form->entryWindow(), entry);
        QVERIFY(entry->isActiveWindow());
        main.tearDown();
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
