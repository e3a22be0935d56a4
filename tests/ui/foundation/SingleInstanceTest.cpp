// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/SingleInstance.h"

#include "MainWindowHarness.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace larkwell;
using larkwell::testing::ScriptedUiServices;
using larkwell::testing::TempWorkDir;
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

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void aSecondClaimOnTheFolderFindsItInUseAndBringsTheFirstForward() {
        const TempWorkDir dir;
        SingleInstance first(qPath(dir.path()));
        QCOMPARE(first.claim(), SingleInstance::Claim::Owner);
        QVERIFY(QFileInfo::exists(first.lockFilePath()));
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
            QLockFile lock(folder + QStringLiteral("/brenvale.lock"));
            std::_Exit(lock.tryLock(0) ? 0 : 1);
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
        QVERIFY(ui::startAsOnlyProgram(first, ui));
        QVERIFY(ui.messages.empty());
        QVERIFY(!dir.exists("brenvale.dat.Ab12Cd"));
        QVERIFY(dir.exists("notes.txt.Ab12Cd"));

        // A later start leaves the folder alone: a temporary file now may be the owner's.
        leaveTemporary(dir, "bv$.dat.Zz98Yx");
        const QSignalSpy activations(&first, &SingleInstance::activationRequested);
        SingleInstance second(qPath(dir.path()));
        QVERIFY(!ui::startAsOnlyProgram(second, ui));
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
        // A holder of the lock that does not listen (it could not open its socket).
        QLockFile lock(QDir(qPath(dir.path())).canonicalPath() + QStringLiteral("/brenvale.lock"));
        QVERIFY(lock.tryLock(0));
        ScriptedUiServices ui;
        SingleInstance later(qPath(dir.path()));
        QVERIFY(!ui::startAsOnlyProgram(later, ui));
        QCOMPARE(ui.messages.size(), std::size_t{1});
        QVERIFY(ui.messages[0].text.find("Switch to its window to go on.") != std::string::npos);
        QVERIFY(ui.messages[0].text.find("brought to the front") == std::string::npos);
        QVERIFY(later.otherHolderHost().isEmpty());
    }

    // A data folder on a network drive, held by a program on another computer: nothing here
    // can tell whether it still runs, so the message says how to free the folder.
    void aHolderOnAnotherComputerIsNamedWithTheWayOut() {
        const TempWorkDir dir;
        dir.write("brenvale.lock", "4242\nbrenvale\nfaraway-host\n");
        ScriptedUiServices ui;
        SingleInstance later(qPath(dir.path()));
        QVERIFY(!ui::startAsOnlyProgram(later, ui));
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

    // The real program in a process of its own: it holds the folder, answers a later start,
    // and once killed its lock and socket are taken over.
    void theRunningProgramHoldsItsFolderUntilItIsKilled() {
        const TempWorkDir dir;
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
