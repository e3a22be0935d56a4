// SPDX-License-Identifier: GPL-3.0-or-later
// The folder's lock and the lock of an earlier version of the desktop program (a QLockFile) are
// one lock: while both may run during an upgrade, each sees the other hold the data folder, and
// each takes over what the other left behind.

#include "core/data/FolderLock.h"

#include "TempWorkDir.h"
#include "core/data/DataFileRegistry.h"
#include "ui/desktop/SingleInstance.h"

#include <QLockFile>
#include <QSysInfo>
#include <QtTest>

#include <string>
#include <unistd.h>

using namespace larkwell;
using larkwell::testing::TempWorkDir;

namespace {
const std::string lockName(lockFile.pattern);
using Status = FolderLock::Status;
} // namespace

class FolderLockInteropTest : public QObject {
    Q_OBJECT

  private:
    static QString lockPath(const TempWorkDir &dir) {
        return QString::fromStdString((dir.path() / lockName).string());
    }

  private slots:
    void bothNameTheSameFile() { QCOMPARE(std::string(ui::lockFileName), lockName); }

    void theProgramsLockKeepsTheToolOut() {
        const TempWorkDir dir;
        QLockFile program(lockPath(dir));
        program.setStaleLockTime(0);
        QVERIFY(program.tryLock(0));
        QCOMPARE(FolderLock::tryTake(".").status(), Status::Held);
        QVERIFY(program.isLocked());
        program.unlock();
        QCOMPARE(FolderLock::tryTake(".").status(), Status::Taken);
    }

    void theToolsLockKeepsTheProgramOutAndReadsAsItsOwn() {
        const TempWorkDir dir;
        {
            const FolderLock tool = FolderLock::tryTake(".");
            QVERIFY(tool.held());
            QLockFile program(lockPath(dir));
            program.setStaleLockTime(0);
            QVERIFY(!program.tryLock(0));
            QCOMPARE(program.error(), QLockFile::LockFailedError);
            qint64 pid = 0;
            QString host;
            QString application;
            QVERIFY(program.getLockInfo(&pid, &host, &application));
            QCOMPARE(pid, static_cast<qint64>(::getpid()));
            QCOMPARE(host, QSysInfo::machineHostName());
            QCOMPARE(application, QStringLiteral("larkwell"));
        }
        QLockFile program(lockPath(dir));
        program.setStaleLockTime(0);
        QVERIFY(program.tryLock(0));
    }

    void aLiveHoldersFileIsNeverRemovedWhateverItSays() {
        const TempWorkDir dir;
        QLockFile program(lockPath(dir));
        program.setStaleLockTime(0);
        QVERIFY(program.tryLock(0));
        // Contents that name a process long gone, in the file the program still holds locked.
        std::string contents = dir.read(lockName);
        contents.replace(0, contents.find('\n'), "999999999");
        dir.write(lockName, contents);
        QCOMPARE(FolderLock::tryTake(".").status(), Status::Held);
        QCOMPARE(dir.read(lockName), contents);
    }

    void aLockLeftByEitherIsTakenOverByTheOther() {
        const TempWorkDir dir;
        // The folder lock's lines with a process that no longer runs: the old program takes over.
        const std::string left =
            lockFileText({999999999, "larkwell", QSysInfo::machineHostName().toStdString(), ""});
        dir.write(lockName, left);
        QLockFile program(lockPath(dir));
        program.setStaleLockTime(0);
        QVERIFY(program.tryLock(0));

        // The old program's lines, copied while it held the lock, once it has gone: the folder
        // lock takes them over.
        const std::string programs = dir.read(lockName);
        program.unlock();
        std::string gone = programs;
        gone.replace(0, gone.find('\n'), "999999999");
        dir.write(lockName, gone);
        QCOMPARE(FolderLock::tryTake(".").status(), Status::Taken);
    }
};

QTEST_GUILESS_MAIN(FolderLockInteropTest)
#include "FolderLockInteropTest.moc"
