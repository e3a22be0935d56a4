// SPDX-License-Identifier: GPL-3.0-or-later
#include "People.h"
#include "TempWorkDir.h"
#include "ToolRun.h"
#include "core/data/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::peopleFileText;
using testing::runTool;
using testing::TempWorkDir;
using testing::ToolRun;
namespace fs = std::filesystem;

// Runs the command-line tool on a data folder inside a synced folder and checks how it reports and
// merges conflict copies. The fixture lays out one person, a journal and a conflict copy of that
// journal; each test on it then runs the tool and compares its exit code, its output and the files
// left on disk. The last test uses a bare folder with no sync marker instead.
constexpr const char *copyName = "bvj0.sync-conflict-20270104-101500-ABCDEF7.txt";

struct SyncCli : ::testing::Test {
    TempWorkDir dir;
    // Must stay declared after dir, whose path it is built from: members are initialized in
    // declaration order.
    fs::path data = dir.path() / "Sync" / "larkwell";
    std::string mine = crlfLines({"Date: 12/01/2026 08:00:00", "mine", ""});
    // Two dated entries, both later than the one in mine, so a merge reports 2 and the merged
    // journal is exactly mine followed by theirs.
    std::string theirs = crlfLines(
        {"Date: 12/02/2026 08:00:00", "theirs", "", "Date: 12/03/2026 08:00:00", "and more", ""});
    SyncCli() {
        fs::create_directories(data);
        // The marker sits one level above the data folder, so the tool has to look upwards to find
        // the synced root.
        fs::create_directory(dir.path() / "Sync" / ".stfolder");
        dir.write("Sync/larkwell/brenvale.dat",
                  peopleFileText({{"12/01/2026", "08:00:00", "20", "10.00", "Ann"}}));
        dir.write("Sync/larkwell/bvj0.txt", mine);
        dir.write(std::string("Sync/larkwell/") + copyName, theirs);
    }
    [[nodiscard]] ToolRun run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--dir", data.string()});
        return runTool(args);
    }
};

TEST_F(SyncCli, StatusSaysWhatAMergeWouldDoAndMergeDoesIt) {
    // The tool prints the resolved path, so a temporary directory reached through a symbolic link
    // would not match without canonical.
    const std::string root = fs::canonical(dir.path() / "Sync").string();
    const ToolRun status = run({"sync-status"});
    EXPECT_EQ(status.exitCode, 0) << status.err;
    EXPECT_EQ(status.out, "synced\t" + root + "\nconflict-copies\t1\nmerge\t" + copyName +
                              "\tbvj0.txt\t2\n2 journal entries from the other computer (ABCDEF7) "
                              "would be added to bvj0.txt.\n");
    // A plain status changes nothing: the journal keeps its bytes and no ignore file appears.
    EXPECT_EQ(dir.read("Sync/larkwell/bvj0.txt"), mine);
    EXPECT_FALSE(dir.exists("Sync/.stignore"));

    const ToolRun merged = run({"sync-status", "--merge"});
    EXPECT_EQ(merged.exitCode, 0) << merged.err;
    EXPECT_NE(merged.out.find("2 journal entries from the other computer (ABCDEF7) were added "
                              "to bvj0.txt.\n"),
              std::string::npos)
        << merged.out;
    EXPECT_NE(merged.err.find("left out of the sync"), std::string::npos) << merged.err;
    EXPECT_EQ(dir.read("Sync/larkwell/bvj0.txt"), mine + theirs);
    EXPECT_FALSE(dir.exists(std::string("Sync/larkwell/") + copyName));
    // The ignore pattern is relative to the synced root, hence the leading /larkwell.
    EXPECT_NE(dir.read("Sync/.stignore").find("/larkwell/brenvale.lock\n"), std::string::npos);

    const ToolRun again = run({"sync-status"});
    EXPECT_EQ(again.out, "synced\t" + root + "\nconflict-copies\t0\n");
    EXPECT_EQ(run({"journal", "list"}).err, "") << "the ignore lines are said once";
}

TEST_F(SyncCli, MergeIsRefusedWhileTheProgramHoldsTheFolder) {
    const FolderLock held = FolderLock::take(data.string(), "brenvale");
    // Stops here if the lock was not obtained, since the run below would then really merge.
    ASSERT_TRUE(held.held());
    const ToolRun merged = run({"sync-status", "--merge"});
    EXPECT_EQ(merged.exitCode, 5);
    EXPECT_EQ(merged.err,
              "The desktop program is running on this data folder. Close it, then try again.\n");
    EXPECT_EQ(dir.read("Sync/larkwell/bvj0.txt"), mine);
    EXPECT_TRUE(dir.exists(std::string("Sync/larkwell/") + copyName));
}

TEST_F(SyncCli, ACopyThatCannotBeReadIsNamedAndLeftInPlace) {
    const std::string bad = "bvcravings0.sync-conflict-20270104-101500-ABCDEF7.txt";
    dir.write("Sync/larkwell/" + bad, "not a cravings file\r\n");
    const ToolRun merged = run({"sync-status", "--merge"});
    // One unreadable copy makes the whole run exit with 3, yet the good journal copy is still
    // merged, as the last check shows.
    EXPECT_EQ(merged.exitCode, 3);
    EXPECT_NE(merged.err.find("The conflict copy " + bad + " is not a cravings file"),
              std::string::npos)
        << merged.err;
    EXPECT_TRUE(dir.exists("Sync/larkwell/" + bad));
    EXPECT_EQ(dir.read("Sync/larkwell/bvj0.txt"), mine + theirs);
}

TEST(SyncCliOutside, AFolderOutsideAnySyncedFolderSaysSo) {
    TempWorkDir dir;
    const ToolRun status = runTool({"--dir", dir.path().string(), "sync-status"});
    EXPECT_EQ(status.exitCode, 0) << status.err;
    EXPECT_EQ(status.out, "synced\tno\nconflict-copies\t0\n");
    // A surplus argument is refused with exit code 2.
    EXPECT_EQ(runTool({"--dir", dir.path().string(), "sync-status", "extra"}).exitCode, 2);
}

} // namespace
} // namespace larkwell
