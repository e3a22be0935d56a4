#include "core/data/FolderLock.h"

#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace larkwell {
namespace {

using testing::TempWorkDir;
using State = FolderLock::State;

// The lock file's lines, as the desktop program's lock writes them.
std::string lockLines(const std::string &pid, const std::string &application,
                      const std::string &host, const std::string &machine,
                      const std::string &boot) {
    return pid + "\n" + application + "\n" + host + "\n" + machine + "\n" + boot + "\n";
}

// The lines this machine writes, with another process id and executable.
std::string thisMachineWith(const std::string &pid, const std::string &application) {
    std::string own = FolderLock::contentsForThisProcess();
    own.erase(0, own.find('\n') + 1); // the process id
    own.erase(0, own.find('\n') + 1); // the executable
    return pid + "\n" + application + "\n" + own;
}

TEST(FolderLock, HeldUntilDestroyedAndThenFree) {
    TempWorkDir dir;
    {
        const FolderLock lock = FolderLock::tryTake(".");
        ASSERT_EQ(lock.state(), State::Held);
        const std::string contents = dir.read("brenvale.lock");
        EXPECT_TRUE(contents.starts_with(std::to_string(::getpid()) + "\n")) << contents;
        EXPECT_EQ(contents, FolderLock::contentsForThisProcess());
        // A second taker, even in this process, finds it held: this process is alive.
        EXPECT_EQ(FolderLock::tryTake(".").state(), State::HeldElsewhere);
        EXPECT_TRUE(dir.exists("brenvale.lock"));
    }
    EXPECT_FALSE(dir.exists("brenvale.lock"));
    EXPECT_EQ(FolderLock::tryTake(dir.path().string()).state(), State::Held);
}

TEST(FolderLock, ALockLeftBehindIsTakenOverAndNothingElse) {
    struct Case {
        const char *what;
        std::string contents;
        State state;
    };
    const Case cases[] = {
        // A process id that no process has.
        {"holder ended", thisMachineWith("999999999", "brenvale"), State::Held},
        // This test runs, but not as the program the lock names: the id was used again.
        {"id used again", thisMachineWith(std::to_string(::getpid()), "brenvale"), State::Held},
        {"another machine",
         lockLines("999999999", "brenvale", "elsewhere", "0123456789abcdef0123456789abcdef", ""),
         State::HeldElsewhere},
        {"being written", "12", State::HeldElsewhere},
        {"not a lock", "hello\nworld\n", State::HeldElsewhere},
        {"empty", "", State::HeldElsewhere},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir;
        dir.write("brenvale.lock", c.contents);
        const FolderLock lock = FolderLock::tryTake(".");
        EXPECT_EQ(lock.state(), c.state);
        if (c.state == State::HeldElsewhere) {
            EXPECT_EQ(dir.read("brenvale.lock"), c.contents);
        }
    }
}

TEST(FolderLock, ARestartOfThisMachineEndedTheHolder) {
    TempWorkDir dir;
    std::string own = thisMachineWith(std::to_string(::getpid()), "larkwell");
    const std::size_t boot = own.rfind('\n', own.size() - 2) + 1;
    own.replace(boot, own.size() - 1 - boot, "00000000-0000-0000-0000-000000000000");
    dir.write("brenvale.lock", own);
    EXPECT_EQ(FolderLock::tryTake(".").state(), State::Held);
}

TEST(FolderLock, AFolderThatTakesNoLock) {
    TempWorkDir dir;
    EXPECT_EQ(FolderLock::tryTake((dir.path() / "missing").string()).state(), State::Unavailable);
    // Something that is no lock file holds the name: never removed, never taken.
    dir.blockFile("brenvale.lock");
    EXPECT_EQ(FolderLock::tryTake(".").state(), State::HeldElsewhere);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "brenvale.lock"));
}

} // namespace
} // namespace larkwell
