// The command-line tool's lock and the desktop program's lock are one lock: each sees the other
// hold the data folder, and each takes over what the other left behind.

#include "core/data/FolderLock.h"

#include "TempWorkDir.h"
#include "ui/foundation/SingleInstance.h"

#include <QLockFile>
#include <QSysInfo>
#include <QtTest>

#include <string>
#include <unistd.h>

using namespace larkwell;
using larkwell::testing::TempWorkDir;

namespace {
const std::string lockName(folderLockFileName);
} // namespace

class FolderLockInteropTest : public QObject {
    Q_OBJECT

  private:
    static QString lockPath(const TempWorkDir &dir) {
        return QString::fromStdString((dir.path() / folderLockFileName).string());
    }

  private slots:
    void bothNameTheSameFile() { QCOMPARE(std::string(ui::lockFileName), lockName); }

    void theProgramsLockKeepsTheToolOut() {
        const TempWorkDir dir;
        QLockFile program(lockPath(dir));
        program.setStaleLockTime(0);
        QVERIFY(program.tryLock(0));
        QCOMPARE(FolderLock::tryTake(".").state(), FolderLock::State::HeldElsewhere);
        QVERIFY(program.isLocked());
        program.unlock();
        QCOMPARE(FolderLock::tryTake(".").state(), FolderLock::State::Held);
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
            QCOMPARE(application, QStringLiteral("folder_lock_interop_tests"));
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
        QCOMPARE(FolderLock::tryTake(".").state(), FolderLock::State::HeldElsewhere);
        QCOMPARE(dir.read(lockName), contents);
    }

    void aLockLeftByEitherIsTakenOverByTheOther() {
        const TempWorkDir dir;
        // The tool's lines with a process that no longer runs: the program takes over.
        std::string left = FolderLock::contentsForThisProcess();
        left.replace(0, left.find('\n'), "999999999");
        dir.write(lockName, left);
        QLockFile program(lockPath(dir));
        program.setStaleLockTime(0);
        QVERIFY(program.tryLock(0));

        // The program's lines, copied while it held the lock, once it has gone: the tool
        // takes over.
        const std::string programs = dir.read(lockName);
        program.unlock();
        std::string gone = programs;
        gone.replace(0, gone.find('\n'), "999999999");
        dir.write(lockName, gone);
        QCOMPARE(FolderLock::tryTake(".").state(), FolderLock::State::Held);
    }
};

QTEST_GUILESS_MAIN(FolderLockInteropTest)
#include "FolderLockInteropTest.moc"
