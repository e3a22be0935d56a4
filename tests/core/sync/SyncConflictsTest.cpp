// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/SyncConflicts.h"
#include "TempWorkDir.h"
#include "core/data/FolderLock.h"
#include "core/data/SyncFolder.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/FileFaultSeam.h"
#include "core/sync/SyncDevices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::TempWorkDir;
namespace fs = std::filesystem;

// Checks how record files that a folder sync left as conflict copies are merged back, first as
// plain texts through mergeRecordTexts, then by the parsing of copy names, then through a real
// folder. There findConflictCopies feeds planMerges, and applyMerges writes the results and
// removes the copies it merged. The remaining tests cover the surroundings of the same sync:
// device names and short ids, the block of ignore lines at the synced folder's root, and a lock
// record that arrived from another computer.
constexpr const char *cravingsHeader = "larkwell-cravings\t1";
constexpr const char *pricesHeader = "larkwell-prices\t1";

// Six tab-separated fields, the fourth and the last of them empty. The line end is left off, so
// the same string serves wherever a record is put into a file.
std::string craving(const char *moment, int intensity) {
    return std::string(moment) + "\t" + std::to_string(intensity) + "\tstress\t\t0\t";
}

// One row of the merge table: `file` is this side's text and `copy` the other's, while `added`
// counts the records that only the copy had.
struct MergeCase {
    const char *what;
    RecordKind kind;
    std::string file;
    std::string copy;
    std::string merged;
    int added;
};

TEST(SyncMerge, IsTheUnionOfBothSidesEachOnceInOrder) {
    const std::string a = crlfLines({"Date: 12/01/2026 08:00:00", "first", ""});
    const std::string b = crlfLines({"Date: 12/02/2026 08:00:00", "second", "two lines", ""});
    const std::string c = crlfLines({"Date: 12/03/2026 08:00:00", "third", ""});
    const std::string d = crlfLines({"Date: 12/04/2026 08:00:00", "fourth", ""});
    const std::string c1 = craving("2026-12-01T08:00:00", 3);
    const std::string c2 = craving("2026-12-02T08:00:00", 4);
    const std::string c3 = craving("2026-12-03T08:00:00", 5);
    // Builds a whole cravings file: the header line, then the given records with their CRLF. The
    // order given is kept, so a case has to list them by moment to describe a sorted file.
    const auto records = [](std::initializer_list<std::string_view> lines) {
        std::string text = crlfLines({cravingsHeader});
        for (const std::string_view line : lines)
            text += std::string(line) + "\r\n";
        return text;
    };
    // The entries a to d are dated December 1 to 4, so the letters show the expected order: a + c
    // merged with b + d gives a + b + c + d and counts two. In the prices case only October's 8.00
    // is new; the copy's 9.50 for November loses to the 9.00 already here and is not counted,
    // which leaves one.
    const std::vector<MergeCase> cases = {
        {"both sides added", RecordKind::Journal, a + b, a + c, a + b + c, 1},
        {"the same entry on both", RecordKind::Journal, a + b, a + b, a + b, 0},
        {"interleaved moments", RecordKind::Journal, a + c, b + d, a + b + c + d, 2},
        {"a side without its last line end", RecordKind::Journal, a,
         "Date: 12/02/2026 08:00:00\r\nsecond",
         a + crlfLines({"Date: 12/02/2026 08:00:00", "second"}), 1},
        {"no file on this side", RecordKind::Journal, "", b + c, b + c, 2},
        {"cravings, both added", RecordKind::Cravings, records({c1, c2}), records({c1, c3}),
         records({c1, c2, c3}), 1},
        {"cravings, interleaved", RecordKind::Cravings, records({c2}), records({c1, c3}),
         records({c1, c2, c3}), 2},
        {"cravings, an empty copy", RecordKind::Cravings, records({c1}), "", records({c1}), 0},
        // One price per moment: where both sides put one at the same moment, this side's stays.
        {"prices, both added", RecordKind::Prices,
         crlfLines({pricesHeader, "2026-11-01T00:00:00\t9.00"}),
         crlfLines({pricesHeader, "2026-10-01T00:00:00\t8.00", "2026-11-01T00:00:00\t9.50"}),
         crlfLines({pricesHeader, "2026-10-01T00:00:00\t8.00", "2026-11-01T00:00:00\t9.00"}), 1},
    };
    for (const MergeCase &test : cases) {
        // No case expects -1, so a merge that never set the count would fail even where 0 is
        // right.
        int added = -1;
        EXPECT_EQ(mergeRecordTexts(test.kind, test.file, test.copy, added), test.merged)
            << test.what;
        EXPECT_EQ(added, test.added) << test.what;
    }
}

TEST(SyncMerge, ACopyThatIsNoFileOfItsKindIsRefused) {
    // The second journal text holds NUL bytes, so its length is passed: 25 characters of date
    // line, 2 of line end and 2 NULs make 29. Without the length the string would stop at the
    // first NUL and be a plain date line. The Attempts case has a well-formed header, but that of
    // another kind.
    const std::vector<std::pair<RecordKind, std::string>> cases = {
        {RecordKind::Journal, "just some text\r\nwith no date line\r\n"},
        {RecordKind::Journal, std::string("Date: 12/01/2026 08:00:00\r\n\0\0", 29)},
        {RecordKind::Cravings, "not-cravings\t1\r\n"},
        {RecordKind::Cravings, crlfLines({cravingsHeader, "garbage line"})},
        {RecordKind::Attempts, crlfLines({cravingsHeader})},
        {RecordKind::Prices, crlfLines({pricesHeader, "2026-11-01T00:00:00"})},
    };
    for (const auto &[kind, copy] : cases) {
        int added = 0;
        // This side's text is empty, so the refusal can only be about the copy.
        EXPECT_THROW((void)mergeRecordTexts(kind, "", copy, added), CalcError) << copy;
    }
}

TEST(SyncMerge, OnlyTheExactConflictNamesOfRecordFilesCount) {
    const std::optional<ConflictCopy> journal =
        parseConflictName("bvj3.sync-conflict-20270104-101500-ABCDEF7.txt");
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->original, "bvj3.txt");
    EXPECT_EQ(journal->device, "ABCDEF7");
    // The row is the digit in the original's name, here the 3 of bvj3.
    EXPECT_EQ(journal->row, 3);
    EXPECT_EQ(journal->kind, RecordKind::Journal);
    const std::optional<ConflictCopy> attempts =
        parseConflictName("bvattempts0.sync-conflict-20270104-101500-ZZ23457.txt");
    ASSERT_TRUE(attempts);
    EXPECT_EQ(attempts->kind, RecordKind::Attempts);
    const std::optional<ConflictCopy> prices =
        parseConflictName("bvprices9.sync-conflict-20270104-101500-ZZ23457.txt");
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->kind, RecordKind::Prices);
    EXPECT_EQ(prices->original, "bvprices9.txt");
    // The 8 in ABCDEF8 lies outside the base-32 alphabet of A to Z and 2 to 7, so that id is
    // refused although its length is right. The last name goes on after a complete conflict name,
    // so a match has to cover the whole string and not just its beginning.
    for (const char *lookalike : {
             "bvj3.txt",
             "bvj3.sync-conflict-2027010-101500-ABCDEF7.txt",  // a digit short
             "bvj3.sync-conflict-20270104-101500-ABCDEF.txt",  // a short device id
             "bvj3.sync-conflict-20270104-101500-abcdef7.txt", // not the id's alphabet
             "bvj3.sync-conflict-20270104-101500-ABCDEF8.txt",
             "bvj3.sync-conflict-20270104-101500-ABCDEF7.dat",     // no such file of ours
             "bvj12.sync-conflict-20270104-101500-ABCDEF7.txt",    // no such row
             "brenvale.sync-conflict-20270104-101500-ABCDEF7.dat", // a file of state
             "bvzoom.sync-conflict-20270104-101500-ABCDEF7.dat",   // one computer's own
             "notes.sync-conflict-20270104-101500-ABCDEF7.txt",
             "bvj3.sync-conflict-20270104-101500-ABCDEF7.txt.Ab12Cd",
         })
        EXPECT_FALSE(parseConflictName(lookalike)) << lookalike;
}

TEST(SyncMerge, MergesThroughTheFolderAndLeavesWhatItCannotRead) {
    TempWorkDir dir;
    const std::string a = crlfLines({"Date: 12/01/2026 08:00:00", "mine", ""});
    const std::string b = crlfLines({"Date: 12/02/2026 08:00:00", "theirs", ""});
    const std::string c = crlfLines({"Date: 12/03/2026 08:00:00", "a third computer", ""});
    dir.write("bvj0.txt", a);
    dir.write("bvj0.sync-conflict-20270104-101500-ABCDEF7.txt", b);
    dir.write("bvj0.sync-conflict-20270104-111500-QQQQQQ2.txt", c);
    dir.write("bvcravings1.sync-conflict-20270104-101500-ABCDEF7.txt", "garbage\r\n");
    dir.write("notes.sync-conflict-20270104-101500-ABCDEF7.txt", "left alone");
    // A conflict name that is a symbolic link. It gets no plan and is still there after the merge;
    // followed, it would bring the entries of bvj0.txt into row 1.
    fs::create_symlink("bvj0.txt", dir.path() / "bvj1.sync-conflict-20270104-101500-ABCDEF7.txt");

    const std::vector<MergePlan> plans = planMerges(findConflictCopies());
    // The plans come in the order of the copies' names: the cravings copy, then the two copies of
    // bvj0.txt by their time stamps. The notes file and the link add none.
    ASSERT_EQ(plans.size(), 3U);
    EXPECT_FALSE(plans[0].valid);
    const std::string invalid = mergeMessage(plans[0], true);
    EXPECT_TRUE(invalid.starts_with("The conflict copy "
                                    "bvcravings1.sync-conflict-20270104-101500-ABCDEF7.txt is not "
                                    "a cravings file that can be read ("))
        << invalid;
    EXPECT_TRUE(invalid.ends_with("); it was left in place and nothing of it was merged."))
        << invalid;
    EXPECT_FALSE(plans[0].problem.empty()) << plans[0].problem;
    // The flag picks the wording, false for what would happen and true for what was done, and a
    // given name stands in for the short id. The messages come from the plan alone: nothing has
    // been applied at this point.
    EXPECT_EQ(mergeMessage(plans[1], false),
              "1 journal entry from the other computer (ABCDEF7) would be added to bvj0.txt.");
    EXPECT_EQ(mergeMessage(plans[2], true, std::string("desk")),
              "1 journal entry from the computer 'desk' was added to bvj0.txt.");

    // Two of these plans go into the same bvj0.txt. Both were made before either was applied, so
    // the second must build on the first one's result, or the entry b would be lost.
    applyMerges(plans);
    EXPECT_EQ(dir.read("bvj0.txt"), a + b + c);
    // The unreadable cravings copy stays in the folder, which is why a second search still plans
    // one merge.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{
                                 "bvcravings1.sync-conflict-20270104-101500-ABCDEF7.txt",
                                 "bvj0.txt", "bvj1.sync-conflict-20270104-101500-ABCDEF7.txt",
                                 "notes.sync-conflict-20270104-101500-ABCDEF7.txt"}));
    // A second run finds nothing more to do.
    EXPECT_EQ(planMerges(findConflictCopies()).size(), 1U);
}

TEST(SyncMerge, AFileThatChangesWhileItsMergeIsPlannedIsPlannedAgain) {
    TempWorkDir dir;
    const std::string a = crlfLines({"Date: 12/01/2026 08:00:00", "mine", ""});
    const std::string b = crlfLines({"Date: 12/02/2026 08:00:00", "theirs", ""});
    const std::string c = crlfLines({"Date: 12/03/2026 08:00:00", "added meanwhile", ""});
    dir.write("bvj0.txt", a);
    dir.write("bvj0.sync-conflict-20270104-101500-ABCDEF7.txt", b);
    // The program adds an entry while the merge reads the copy.
    static TempWorkDir *folder = nullptr;
    // The hook below captures nothing, so the folder and the pending text reach it through
    // statics.
    static std::string added;
    folder = &dir;
    added = a + c;
    // Acts at the first opening of a path with "conflict" in it, which is when the merge reads the
    // copy. Returning 0 lets the operation go ahead, so the merge meets a changed file and not a
    // failing call.
    setFileFaultHookForTesting([](FileOperation operation, const char *path) {
        if (operation == FileOperation::Open &&
            std::string_view(path).find("conflict") != std::string_view::npos && !added.empty()) {
            // The exchange empties `added` before the write begins, so the change is made once and
            // a second round of planning finds the folder at rest.
            folder->write("bvj0.txt.new", std::exchange(added, std::string()));
            // The rename replaces bvj0.txt in one step, so a reader meets the old text or the new
            // one, never half of it.
            fs::rename(folder->path() / "bvj0.txt.new", folder->path() / "bvj0.txt");
        }
        return 0;
    });
    const std::vector<MergePlan> plans = mergeConflictCopies();
    // The hook is global and uses a pointer to this test's folder. It is removed before the first
    // ASSERT, which could otherwise leave the test with the hook still set.
    setFileFaultHookForTesting(nullptr);
    folder = nullptr;
    ASSERT_EQ(plans.size(), 1U);
    EXPECT_EQ(dir.read("bvj0.txt"), a + b + c);
    EXPECT_FALSE(dir.exists("bvj0.sync-conflict-20270104-101500-ABCDEF7.txt"));
}

TEST(SyncDevices, NamesTheDevicesOfTheConfigurationByTheirShortIds) {
    TempWorkDir dir;
    dir.write("config.xml", R"(<configuration version="37">
    <folder id="larkwell" path="/x">
        <device id="AAAAAAA-BBBBBBB-CCCCCCC-DDDDDDD-EEEEEEE-FFFFFFF-GGGGGGG-HHHHHHH" name="inside"></device>
    </folder>
    <device id="ABCDEF7-BBBBBBB-CCCCCCC-DDDDDDD-EEEEEEE-FFFFFFF-GGGGGGG-HHHHHHH" name="desk &amp; co">
        <address>dynamic</address>
    </device>
    <device id="ZZ23457-BBBBBBB-CCCCCCC-DDDDDDD-EEEEEEE-FFFFFFF-GGGGGGG-HHHHHHH" name=""></device>
</configuration>
)");
    const std::map<std::string, std::string> names = syncDeviceNames(dir.path() / "config.xml");
    // Only one name survives: the device inside the folder element is passed over, the one with an
    // empty name gets no entry, and the &amp; in the name is decoded. The key is the first group
    // of the long id.
    EXPECT_EQ(names, (std::map<std::string, std::string>{{"ABCDEF7", "desk & co"}}));
    EXPECT_EQ(deviceNameOf(names, "ABCDEF7"), "desk & co");
    EXPECT_EQ(deviceNameOf(names, "ZZ23457"), std::nullopt);
    // This computer's short id is the start of the base-32 SHA-256 of its certificate.
    EXPECT_EQ(shortDeviceIdOfCertificate("-----BEGIN CERTIFICATE-----\nSGVsbG8sIGNl\ncnRpZmljYXRl"
                                         "\n-----END CERTIFICATE-----\n"),
              "RX4NE7U");
    EXPECT_EQ(shortDeviceIdOfCertificate("no certificate"), std::nullopt);
    // Not a configuration, or none at all: no names, no failure.
    dir.write("broken.xml", "<configuration><device id=");
    EXPECT_TRUE(syncDeviceNames(dir.path() / "broken.xml").empty());
    EXPECT_TRUE(syncDeviceNames(dir.path() / "missing.xml").empty());
}

struct SyncIgnore : ::testing::Test {
    TempWorkDir dir;
    // Initialised from dir, so it has to stay declared after it.
    fs::path data = dir.path() / "Sync" / "quit";
    // The .stfolder directory marks Sync as the root of a synced folder. The data folder lies one
    // level below, which is why the ignore lines start with /quit.
    SyncIgnore() {
        fs::create_directories(data);
        fs::create_directory(dir.path() / "Sync" / ".stfolder");
    }
    [[nodiscard]] std::string ignore() const { return dir.read("Sync/.stignore"); }
};

TEST_F(SyncIgnore, FindsTheSyncedFolderFromTheDataFolderUp) {
    // The expected path is made canonical, since the temporary folder may itself be reached
    // through a link. The next call starts above Sync, where going up meets no marker.
    EXPECT_EQ(syncFolderRoot(data), fs::canonical(dir.path() / "Sync"));
    EXPECT_EQ(syncFolderRoot(dir.path()), std::nullopt);
    EXPECT_EQ(ensureSyncIgnore(dir.path()).kind, SyncIgnoreOutcome::Kind::NotSynced);
}

TEST_F(SyncIgnore, AddsItsLinesOnceAndLeavesEveryOtherLineAlone) {
    // The first line ends in CRLF and comes back with a bare LF; the words of the lines and their
    // order stay as they were.
    dir.write("Sync/.stignore", "// mine\r\n/photos\n/quit/backups\n");
    EXPECT_EQ(ensureSyncIgnore(data).kind, SyncIgnoreOutcome::Kind::Added);
    const std::string first = ignore();
    EXPECT_TRUE(first.starts_with("// mine\n/photos\n/quit/backups\n// brenvale: begin")) << first;
    for (const char *line :
         {"/quit/brenvale.lock\n", "/quit/bvtxn.dat\n", "/quit/bvtxn.dat.??????\n",
          "/quit/bvj?.txt.??????\n", "/quit/brenvale.dat.??????\n", "/quit/bvzoom.dat\n"})
        EXPECT_NE(first.find(line), std::string::npos) << line << " in\n" << first;
    // The user's own line is not repeated in the block.
    EXPECT_EQ(first.find("/quit/backups\n"), first.rfind("/quit/backups\n"));
    EXPECT_EQ(first.find("/quit/brenvale.lock\n.??????"), std::string::npos);

    EXPECT_EQ(ensureSyncIgnore(data).kind, SyncIgnoreOutcome::Kind::AlreadyThere);
    EXPECT_EQ(ignore(), first);
    // A user's line after the block must neither make the block look out of date nor be moved or
    // dropped.
    dir.write("Sync/.stignore", first + "/later\n");
    EXPECT_EQ(ensureSyncIgnore(data).kind, SyncIgnoreOutcome::Kind::AlreadyThere);
    EXPECT_EQ(ignore(), first + "/later\n");
}

TEST_F(SyncIgnore, TheRootItselfAndPatternCharactersInTheFolderName) {
    fs::create_directories(dir.path() / "Sync" / "a*b");
    ASSERT_EQ(ensureSyncIgnore(dir.path() / "Sync" / "a*b").kind, SyncIgnoreOutcome::Kind::Added);
    // The star has to be escaped in the file, or the line would also match other folders, such as
    // /aXb.
    EXPECT_NE(ignore().find("/a\\*b/brenvale.lock\n"), std::string::npos) << ignore();
    // Without the old block gone, the next call would not start from an empty state.
    fs::remove(dir.path() / "Sync" / ".stignore");
    ASSERT_EQ(ensureSyncIgnore(dir.path() / "Sync").kind, SyncIgnoreOutcome::Kind::Added);
    // The data folder is the root itself, so the lines carry no folder name. The leading line
    // break in the searched text pins the match to the start of a line.
    EXPECT_NE(ignore().find("\n/brenvale.lock\n"), std::string::npos) << ignore();
    EXPECT_NE(ignore().find("\n/backups\n"), std::string::npos) << ignore();
}

// A lock record that came from another computer with the sync holds nothing on this one; the
// same record outside a synced folder still counts as held, since it may be a network share.
TEST_F(SyncIgnore, ALockRecordFromAnotherComputerDoesNotLockASyncedCopy) {
    const LockHolder other{4242, "brenvale", "laptop", "0123456789abcdef0123456789abcdef"};
    const std::string record = lockFileText(other);
    dir.write("Sync/quit/brenvale.lock", record);
    // On a computer with this very machine id the record would count as a local one, and the
    // expectations below would not apply.
    if (onThisComputer(other))
        GTEST_SKIP() << "this computer has the test's machine id";
    {
        const FolderLock lock = FolderLock::take(data.string(), "brenvale");
        EXPECT_EQ(lock.status(), FolderLock::Status::Taken);
    }
    // This folder lies beside Sync and not under it, so no marker is found on the way up.
    fs::create_directories(dir.path() / "plain");
    dir.write("plain/brenvale.lock", record);
    const FolderLock plain = FolderLock::take((dir.path() / "plain").string(), "brenvale");
    EXPECT_EQ(plain.status(), FolderLock::Status::Held);
    EXPECT_TRUE(plain.heldElsewhere());
}

} // namespace
} // namespace larkwell
