// SPDX-License-Identifier: GPL-3.0-or-later
// The people merge by rows against the newest backup both sides descend from.
#include "core/sync/PeopleMerge.h"

#include "People.h"
#include "TempWorkDir.h"
#include "core/backup/AutoBackup.h"
#include "core/backup/Backup.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::peopleFileText;
using testing::TempWorkDir;
namespace fs = std::filesystem;

// Takes the people merge from finding a conflict copy, through its plan, to applying it, on files
// in a temporary folder. The merging tests write this side's brenvale.dat and the copy beside it,
// plan from what findPeopleCopies returns, then check the plan or the files on disk. Where a
// common version is wanted, the backup has to be made before the two sides are written, because it
// collects what the folder holds at that moment.
constexpr const char *copyName = "brenvale.sync-conflict-20270105-101500-ABCDEF7.dat";

std::string people(const char *a, const char *b, const char *c) {
    return peopleFileText({{"12/01/2026", "08:00:00", "20", "10.00", a},
                           {"12/02/2026", "08:00:00", "15", "8.00", b},
                           {"12/03/2026", "08:00:00", "10", "6.00", c}});
}

class PeopleMergeTest : public ::testing::Test {
  protected:
    // The version both sides had, in a daily backup older than either side's change.
    void backUpTheCommonVersion() {
        dir.write("brenvale.dat", people("Ann", "Bea", "Cid"));
        ensureBackupFolder();
        const FixedClock clock(makeDateTime({2027, 1, 4}, {9, 0, 0}));
        const std::string path = std::string(backupFolderName) + "/larkwell-2027-01-04.tar.zst";
        writeBackupFile(path, collectDataFiles(clock));
        // The backup and both sides are written within moments of each other, so the archive's
        // time is set two hours back to make it clearly the older one.
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(2));
    }
    // Against the backed-up Ann, Bea and Cid, row 0 changes here only, row 1 there only, and row 2
    // on both sides to different names.
    void bothSidesChanged() {
        dir.write("brenvale.dat", people("Ann here", "Bea", "Cid here"));
        dir.write(copyName, people("Ann", "Bea there", "Cid there"));
    }
    TempWorkDir dir;
};

TEST_F(PeopleMergeTest, OnlyTheRowsBothSidesChangedAreTheChoice) {
    backUpTheCommonVersion();
    bothSidesChanged();
    dir.write("notes.sync-conflict-20270105-101500-ABCDEF7.dat", "left alone");
    const std::vector<PeopleCopy> copies = findPeopleCopies();
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(copies[0].device, "ABCDEF7");
    // No such file was written here: the name follows from the people copy's own stamp and device.
    EXPECT_EQ(copies[0].currencies, "bv$.sync-conflict-20270105-101500-ABCDEF7.dat");

    const PeopleMergePlan plan = planPeopleMerge(copies[0]);
    ASSERT_TRUE(plan.valid) << plan.problem;
    EXPECT_TRUE(plan.baseFound);
    // Row 1 still matches the backup on this side, so the copy's name is taken without asking; row
    // 0 changed only here and appears in neither list.
    EXPECT_EQ(plan.taken, std::vector<int>{1});
    ASSERT_EQ(plan.choices.size(), 1U);
    EXPECT_EQ(plan.choices[0].row, 2);
    EXPECT_EQ(plan.choices[0].here.name, "Cid here");
    EXPECT_EQ(plan.choices[0].there.name, "Cid there");
    // Nothing is written until the person chose.
    EXPECT_EQ(dir.read("brenvale.dat"), people("Ann here", "Bea", "Cid here"));

    // The pair gives a row and whether the copy's side wins, so row 2 ends as "Cid there".
    ASSERT_TRUE(applyPeopleMerge(plan, {{2, true}}));
    const PersonTable merged = peopleOnDisk();
    EXPECT_EQ(merged[0].name, "Ann here");
    EXPECT_EQ(merged[1].name, "Bea there");
    EXPECT_EQ(merged[2].name, "Cid there");
    EXPECT_FALSE(dir.exists(copyName));
    EXPECT_TRUE(findPeopleCopies().empty());
}

TEST_F(PeopleMergeTest, WithoutACommonBackupEveryDifferingRowIsAChoice) {
    bothSidesChanged();
    const PeopleMergePlan plan = planPeopleMerge(findPeopleCopies().at(0));
    ASSERT_TRUE(plan.valid);
    EXPECT_FALSE(plan.baseFound);
    // With no base to compare against, a differing row does not tell which side changed it, so
    // none is taken unasked.
    EXPECT_TRUE(plan.taken.empty());
    EXPECT_EQ(plan.choices.size(), 3U);
}

TEST_F(PeopleMergeTest, AFileThatChangedSinceThePlanIsNotOverwritten) {
    bothSidesChanged();
    const PeopleMergePlan plan = planPeopleMerge(findPeopleCopies().at(0));
    // The plan was made while row 0 read "Ann here"; applying it now would lose this later text.
    dir.write("brenvale.dat", people("Ann later", "Bea", "Cid"));
    EXPECT_FALSE(applyPeopleMerge(plan, {}));
    EXPECT_EQ(dir.read("brenvale.dat"), people("Ann later", "Bea", "Cid"));
    EXPECT_TRUE(dir.exists(copyName));
}

TEST_F(PeopleMergeTest, OnlyTheExactNamesCount) {
    // In turn: a device id of six characters, a date of seven digits, a lower-case id, another
    // extension and a longer stem.
    for (const char *name : {"brenvale.sync-conflict-20270105-101500-ABCDEF.dat",
                             "brenvale.sync-conflict-2027015-101500-ABCDEF7.dat",
                             "brenvale.sync-conflict-20270105-101500-abcdef7.dat",
                             "brenvale.sync-conflict-20270105-101500-ABCDEF7.txt",
                             "brenvalex.sync-conflict-20270105-101500-ABCDEF7.dat"})
        EXPECT_FALSE(parsePeopleCopyName(name)) << name;
    EXPECT_TRUE(parsePeopleCopyName(copyName));
}

} // namespace
} // namespace larkwell
