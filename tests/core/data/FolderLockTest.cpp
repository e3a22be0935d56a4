// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/FolderLock.h"

#include "FileFaults.h"
#include "TempWorkDir.h"
#include "Unprivileged.h"
#include "core/data/DataFileRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace larkwell {
namespace {

using testing::FileFaults;
using testing::TempWorkDir;
namespace fs = std::filesystem;
using Kind = LockFileReading::Kind;

const std::string lockName(lockFile.pattern);

FolderLock take(const TempWorkDir &dir) {
    return FolderLock::take(dir.path().string(), "brenvale");
}

// What this process writes when it holds a folder.
std::string ownRecord() {
    return lockFileText({::getpid(), "brenvale", thisHostName(), thisMachineId()});
}

TEST(LockFileText, OnlyAWholeRecordNamesAHolder) {
    const LockHolder holder{4242, "brenvale", "desk", ""};
    EXPECT_EQ(lockFileText(holder), "4242\nbrenvale\ndesk\n");
    EXPECT_EQ(parseLockFileText(lockFileText(holder)), holder);
    // The machine id, where the record has one; a later version may add lines of its own.
    const std::string id = "0123456789abcdef0123456789abcdef";
    const LockHolder identified{4242, "brenvale", "desk", id};
    EXPECT_EQ(lockFileText(identified), "4242\nbrenvale\ndesk\n" + id + "\n");
    EXPECT_EQ(parseLockFileText("4242\nbrenvale\ndesk\n" + id + "\nmore\n"), identified);
    EXPECT_EQ(parseLockFileText("4242\nbrenvale\ndesk\n0123"), holder);
    EXPECT_EQ(parseLockFileText("4242\nbrenvale\ndesk\n\xff\n"), holder);
    EXPECT_EQ(parseLockFileText("1\n\ndesk\n"), (LockHolder{1, "", "desk", ""}));
    for (const char *text :
         {"", "\n", "4242", "4242\nbrenvale\ndesk", "0\nbrenvale\ndesk\n", "-5\nbrenvale\ndesk\n",
          "42x\nbrenvale\ndesk\n", " 42\nbrenvale\ndesk\n", "4242\nbrenvale\n\n",
          "99999999999999999999\nb\nd\n", "4242\nbren\tvale\ndesk\n", "4242\nbrenvale\nd\xe9sk\n",
          "\x7f\x45LF\n\n\n"})
        EXPECT_FALSE(parseLockFileText(text)) << text;
}

// Whatever lies under the lock's name after a crash, a power cut or a stranger's hand: the
// program takes the folder over, quickly, and reads no more than a lock can hold.
TEST(FolderLock, WhateverAStaleLockLeftIsTakenOver) {
    struct Case {
        const char *name;
        std::function<void(const TempWorkDir &)> make;
        Kind found;
    };
    const fs::path name = fs::path(lockName);
    const Case cases[] = {
        {"nothing", [](const TempWorkDir &) {}, Kind::Missing},
        {"a FIFO", [&](const TempWorkDir &dir) { ::mkfifo((dir.path() / name).c_str(), 0600); },
         Kind::NotAFile},
        {"a link to /dev/zero",
         [&](const TempWorkDir &dir) { fs::create_symlink("/dev/zero", dir.path() / name); },
         Kind::NotAFile},
        {"a dangling link",
         [&](const TempWorkDir &dir) { fs::create_symlink("/nowhere/x", dir.path() / name); },
         Kind::NotAFile},
        {"an empty folder",
         [&](const TempWorkDir &dir) { fs::create_directory(dir.path() / name); }, Kind::NotAFile},
        {"an empty file (a power cut)", [&](const TempWorkDir &dir) { dir.write(lockName, ""); },
         Kind::Unreadable},
        {"random bytes", [&](const TempWorkDir &dir) { dir.write(lockName, "\x8f\x01\xffzz\n"); },
         Kind::Unreadable},
        {"a record cut short", [&](const TempWorkDir &dir) { dir.write(lockName, "4242\nbren"); },
         Kind::Unreadable},
        {"a megabyte",
         [&](const TempWorkDir &dir) { dir.write(lockName, std::string(1 << 20, '7')); },
         Kind::Unreadable},
        // Process numbers wrap, so a record of a dead program may name a live stranger: only
        // the lock of the system tells.
        {"a record of this very process, unlocked",
         [&](const TempWorkDir &dir) { dir.write(lockName, ownRecord()); }, Kind::Holder},
        {"a record of init, unlocked",
         [&](const TempWorkDir &dir) {
             dir.write(lockName, lockFileText({1, "brenvale", thisHostName(), thisMachineId()}));
         },
         Kind::Holder},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        c.make(dir);
        EXPECT_EQ(readLockFile(dir.path().string()).kind, c.found);
        {
            const FolderLock lock = take(dir);
            ASSERT_EQ(lock.status(), FolderLock::Status::Taken);
            EXPECT_EQ(lock.replaced(), c.found);
            EXPECT_EQ(dir.read(lockName), ownRecord());
            const LockFileReading reading = readLockFile(dir.path().string());
            EXPECT_EQ(reading.kind, Kind::Holder);
            EXPECT_EQ(reading.holder.pid, ::getpid());
            EXPECT_EQ(dir.entries(), std::vector<std::string>{lockName});
        }
        // Released: nothing stays behind, and "/dev/zero" was never touched.
        EXPECT_TRUE(dir.entries().empty());
    }
}

TEST(FolderLock, ALiveHolderKeepsTheFolderWhateverItsFileSays) {
    TempWorkDir dir;
    const FolderLock first = take(dir);
    ASSERT_EQ(first.status(), FolderLock::Status::Taken);
    FolderLock second = take(dir);
    EXPECT_EQ(second.status(), FolderLock::Status::Held);
    ASSERT_TRUE(second.holder());
    EXPECT_EQ(second.holder()->pid, ::getpid());
    EXPECT_FALSE(second.heldElsewhere());
    // A holder's file emptied or overwritten by someone: still held, nothing claimed about it.
    dir.write(lockName, "");
    second = take(dir);
    EXPECT_EQ(second.status(), FolderLock::Status::Held);
    EXPECT_FALSE(second.holder());
    EXPECT_EQ(dir.read(lockName), "");
}

// A holder in another process: held while it lives; killed, its lock is free at once.
TEST(FolderLock, TheLockOfAKilledHolderIsFreeAtOnce) {
    TempWorkDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FolderLock lock = take(dir);
        (void)::write(ready[1], lock.status() == FolderLock::Status::Taken ? "y" : "n", 1);
        ::pause();
        std::_Exit(1);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    {
        const FolderLock lock = take(dir);
        EXPECT_EQ(lock.status(), FolderLock::Status::Held);
        ASSERT_TRUE(lock.holder());
        EXPECT_EQ(lock.holder()->pid, child);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Its record stays, naming a process that is gone.
    EXPECT_EQ(readLockFile(dir.path().string()).holder.pid, child);
    const FolderLock lock = take(dir);
    EXPECT_EQ(lock.status(), FolderLock::Status::Taken);
    EXPECT_EQ(lock.replaced(), Kind::Holder);
}

// Twenty starts at once over a stale lock (as after a power cut): exactly one takes the folder,
// however their steps interleave, and every other one finds it held.
TEST(FolderLock, OfManySimultaneousStartsOverAStaleLockExactlyOneTakesTheFolder) {
    constexpr int starts = 20;
    for (const char *stale : {"", "4242\nbrenvale\n"}) {
        TempWorkDir dir;
        dir.write(lockName, stale);
        int go[2];
        int told[2];
        int end[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(told), 0);
        ASSERT_EQ(::pipe(end), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < starts; ++i) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Only the parent writes go and end, so their ends here close with it.
                ::close(go[1]);
                ::close(end[1]);
                char byte = 0;
                (void)::read(go[0], &byte, 1);
                const FolderLock lock = take(dir);
                const char outcome = lock.status() == FolderLock::Status::Taken  ? 'T'
                                     : lock.status() == FolderLock::Status::Held ? 'H'
                                                                                 : 'R';
                (void)::write(told[1], &outcome, 1);
                (void)::read(end[0], &byte, 1); // the holder keeps the folder until all have tried
                std::_Exit(0);
            }
            children.push_back(child);
        }
        const std::string all(starts, 'g');
        ASSERT_EQ(::write(go[1], all.data(), all.size()), starts);
        std::string outcomes;
        while (outcomes.size() < static_cast<std::size_t>(starts)) {
            char outcome = 0;
            ASSERT_EQ(::read(told[0], &outcome, 1), 1);
            outcomes += outcome;
        }
        for (int fd : {go[0], go[1], told[0], told[1], end[0], end[1]})
            ::close(fd);
        for (const pid_t child : children)
            ::waitpid(child, nullptr, 0);
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 'T'), 1) << outcomes;
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 'H'), starts - 1) << outcomes;
    }
}

// On a shared folder, a holder on another computer can be neither asked nor seen to end. Host
// names repeat across computers, so the machine id decides where both records have one.
TEST(FolderLock, ARecordOfAnotherComputerIsRespected) {
    const std::string otherMachine(32, 'f');
    struct Case {
        const char *name;
        LockHolder record;
    };
    for (const Case &c : {Case{"another host name", {4242, "brenvale", "faraway-host", ""}},
                          Case{"this host name on another machine",
                               {4242, "brenvale", thisHostName(), otherMachine}}}) {
        SCOPED_TRACE(c.name);
        if (thisMachineId().empty() && !c.record.machine.empty())
            GTEST_SKIP() << "this computer has no machine id";
        TempWorkDir dir;
        dir.write(lockName, lockFileText(c.record));
        const FolderLock lock = take(dir);
        EXPECT_EQ(lock.status(), FolderLock::Status::Held);
        EXPECT_TRUE(lock.heldElsewhere());
        EXPECT_EQ(lock.holder(), c.record);
        EXPECT_EQ(dir.read(lockName), lockFileText(c.record));
    }
}

// A record of this machine under an older host name is this computer's own, and stale.
TEST(FolderLock, ARecordOfThisMachineUnderAnotherNameIsTakenOver) {
    if (thisMachineId().empty())
        GTEST_SKIP() << "this computer has no machine id";
    TempWorkDir dir;
    dir.write(lockName, lockFileText({4242, "brenvale", "old-name", thisMachineId()}));
    const FolderLock lock = take(dir);
    EXPECT_EQ(lock.status(), FolderLock::Status::Taken);
    EXPECT_EQ(dir.read(lockName), ownRecord());
}

// A damaged record that names this computer's host is this computer's own: whatever stands
// where the machine id goes, its process alone decides, and a dead one leaves the lock stale.
TEST(FolderLock, ARecordOfThisHostWithAJunkMachineLineIsTakenOver) {
    for (const char *junk : {"vm", "not a machine id at all", "0123456789ABCDEF0123456789ABCDEF",
                             "0123456789abcdef0123456789abcde"}) {
        SCOPED_TRACE(junk);
        TempWorkDir dir;
        const std::string record = "4242\nbrenvale\n" + thisHostName() + "\n" + junk + "\n";
        const std::optional<LockHolder> holder = parseLockFileText(record);
        ASSERT_TRUE(holder);
        EXPECT_TRUE(holder->machine.empty());
        EXPECT_TRUE(onThisComputer(*holder));
        dir.write(lockName, record);
        const FolderLock lock = take(dir);
        EXPECT_EQ(lock.status(), FolderLock::Status::Taken);
        EXPECT_EQ(dir.read(lockName), ownRecord());
    }
}

// Where no lock can be made, the program is told why, and nothing is left behind. As root the
// system allows every write, so the refusals come from the fault hook; the real ones are
// checked too when they can be.
TEST(FolderLock, WhereNoLockCanBeMadeTheReasonIsTold) {
    struct Case {
        const char *name;
        FileOperation operation;
        int error;
        FolderLock::Problem problem;
    };
    for (const Case &c :
         {Case{"a full disk", FileOperation::Write, ENOSPC, FolderLock::Problem::DiskFull},
          Case{"no quota left", FileOperation::Sync, EDQUOT, FolderLock::Problem::DiskFull},
          Case{"a folder that may not be written", FileOperation::Open, EACCES,
               FolderLock::Problem::NotWritable},
          Case{"a read-only disk", FileOperation::Open, EROFS, FolderLock::Problem::NotWritable},
          Case{"an input error", FileOperation::Sync, EIO, FolderLock::Problem::Other}}) {
        for (const bool stale : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (stale ? ", over a stale lock" : ""));
            TempWorkDir dir;
            if (stale)
                dir.write(lockName, "");
            const FileFaults fault(c.operation, 1, c.error);
            const FolderLock lock = take(dir);
            EXPECT_TRUE(fault.injected());
            EXPECT_EQ(lock.status(), FolderLock::Status::Refused);
            EXPECT_EQ(lock.problem(), c.problem);
            EXPECT_EQ(lock.error(), c.error);
            // A stale lock that could be neither kept nor rewritten is gone either way.
            EXPECT_TRUE(dir.entries().empty() || c.operation == FileOperation::Open);
        }
    }

    TempWorkDir dir;
    fs::create_directory(dir.path() / lockName);
    dir.write(lockName + "/notes.txt", "someone's");
    FolderLock lock = take(dir);
    EXPECT_EQ(lock.status(), FolderLock::Status::Refused);
    EXPECT_EQ(lock.problem(), FolderLock::Problem::NotALockFile);
    EXPECT_EQ(dir.read(lockName + "/notes.txt"), "someone's");

    lock = FolderLock::take((dir.path() / "missing").string(), "brenvale");
    EXPECT_EQ(lock.status(), FolderLock::Status::Refused);
    EXPECT_EQ(lock.error(), ENOENT);

    // And a folder that really may not be written, as a user to whom that applies.
    testing::runUnprivileged([] {
        const TempWorkDir readOnly;
        fs::permissions(readOnly.path(), fs::perms::owner_read | fs::perms::owner_exec);
        const FolderLock refused = FolderLock::take(readOnly.path().string(), "brenvale");
        fs::permissions(readOnly.path(), fs::perms::owner_all);
        EXPECT_EQ(refused.status(), FolderLock::Status::Refused);
        EXPECT_EQ(refused.problem(), FolderLock::Problem::NotWritable);
        EXPECT_EQ(refused.error(), EACCES);
    });
}

// Released by its holder, the file goes only while it is still the holder's own.
TEST(FolderLock, ReleaseLeavesAnotherProgramsLockAlone) {
    TempWorkDir dir;
    {
        const FolderLock lock = take(dir);
        ASSERT_EQ(lock.status(), FolderLock::Status::Taken);
        fs::remove(dir.path() / lockName);
        dir.write(lockName, "4242\nbrenvale\nother\n");
    }
    EXPECT_EQ(dir.read(lockName), "4242\nbrenvale\nother\n");
}

} // namespace
} // namespace larkwell
