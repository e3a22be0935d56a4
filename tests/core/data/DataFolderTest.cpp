// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/DataFolder.h"

#include "TempWorkDir.h"
#include "core/clipboard/ClipboardTemplate.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/PersonFiles.h"
#include "core/data/PersonTable.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"
#include "core/journal/Journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace larkwell {
namespace {

using testing::TempWorkDir;
namespace fs = std::filesystem;

// Sets a file's modification time `seconds` back, as a leftover of an earlier run has it.
void age(const fs::path &path, int seconds) {
    // The offset is taken from the file clock itself, because `last_write_time` expects a time
    // point of that clock and not of the system clock.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

// Writes a file that looks left behind: an hour old.
void leftover(const TempWorkDir &dir, const std::string &name) {
    // The write must come before the ageing: writing stamps the file with the present time and
    // would undo it.
    dir.write(name, "half a file");
    age(dir.path() / name, 3600);
}

// `{row}` stands for a single digit, 0 to 9, so a pattern with it lists ten names, while one
// without placeholders lists just itself.
TEST(DataFileRegistry, PatternsExpandPerRowAndMatchOnlyWhatTheyStandFor) {
    EXPECT_EQ(journalFile.name(0), "bvj0.txt");
    EXPECT_EQ(templateFile.name(9), "bvclip9.dat");
    EXPECT_EQ(journalFileName(3), journalFile.name(3));
    EXPECT_EQ(peopleFile.name(), "brenvale.dat");
    EXPECT_EQ(journalFile.names().size(), 10U);
    EXPECT_EQ(peopleFile.names(), std::vector<std::string>{"brenvale.dat"});
    // A pattern with a row needs one from 0 to 9, and a pattern without a row refuses to be given
    // one. The casts drop the returned name, as the throw is what counts.
    EXPECT_THROW((void)journalFile.name(10), CalcError);
    EXPECT_THROW((void)journalFile.name(-1), CalcError);
    EXPECT_THROW((void)journalFile.name(), CalcError);
    EXPECT_THROW((void)peopleFile.name(0), CalcError);

    // A folder and the files in it, as a subsystem that keeps copies would list them.
    constexpr DataFile copies{"copies/", FileEncoding::Binary, FileUpdate::Folder, "test"};
    // `{any}` is free text that cannot be listed, so `names()` is empty for this pattern, though
    // it still matches paths and knows its folder.
    constexpr DataFile copy{"copies/{any}-{row}.zip", FileEncoding::Binary, FileUpdate::Replaced,
                            "test"};
    EXPECT_TRUE(copy.names().empty());
    EXPECT_EQ(copy.folder(), "copies/");
    EXPECT_EQ(copies.folder(), "");
    EXPECT_EQ(peopleFile.folder(), "");
    struct Case {
        const DataFile &file;
        const char *path;
        bool matches;
    };
    // The row is one digit, so `bvj10.txt` fails. `{any}` may itself hold a hyphen: in
    // `copies/a-b-0.zip` it takes `a-b` and the row takes 0. It needs at least one character and
    // cannot cross a slash, which rules out `-0.zip` and `a/b-0.zip`. A folder pattern matches
    // with or without its final slash, but not what lies inside.
    for (const Case &c :
         {Case{journalFile, "bvj0.txt", true}, Case{journalFile, "bvj9.txt", true},
          Case{journalFile, "bvj10.txt", false}, Case{journalFile, "bvjx.txt", false},
          Case{journalFile, "bvj.txt", false}, Case{journalFile, "bvj0.txt.a", false},
          Case{currencyFile, "bv$.dat", true}, Case{copies, "copies", true},
          Case{copies, "copies/", true}, Case{copies, "copies/x", false},
          Case{copy, "copies/2026-12-20-3.zip", true}, Case{copy, "copies/a-b-0.zip", true},
          Case{copy, "copies/-0.zip", false}, Case{copy, "copies/a/b-0.zip", false},
          Case{copy, "a-0.zip", false}})
        EXPECT_EQ(c.file.matches(c.path), c.matches) << c.path;

    // Addresses are compared, so the lookup must return the registry's own object and not a copy;
    // a name that no pattern fits gives null.
    EXPECT_EQ(findDataFile("bvnotify.dat"), &notificationFile);
    EXPECT_EQ(findDataFile("bvclip4.dat"), &templateFile);
    EXPECT_EQ(findDataFile("notes.txt"), nullptr);
}

TEST(DataFolder, OnlyTheTargetADotAndSixLettersOrDigitsAreATemporaryName) {
    struct Case {
        const char *entry;
        bool temporary;
    };
    // The ending is exactly six characters: `a1B2c` has five and `a1B2c3d` seven, and both fail.
    // The last name has byte 0xE9 and five digits, so its length is right and the byte itself must
    // be rejected. Its literal is split because a hex escape swallows the hex digits that follow
    // it.
    for (const Case &c : {Case{"brenvale.dat.a1B2c3", true}, Case{"brenvale.dat.ZZZZZZ", true},
                          Case{"brenvale.dat.000000", true}, Case{"brenvale.dat", false},
                          Case{"brenvale.dat.", false}, Case{"brenvale.dat.a1B2c", false},
                          Case{"brenvale.dat.a1B2c3d", false}, Case{"brenvale.dat.a1-2c3", false},
                          Case{"brenvale.dat.a1.2c3", false}, Case{"brenvale.dat_a1B2c3", false},
                          Case{"xbrenvale.dat.a1B2c3", false}, Case{"brenvale.da.a1B2c3", false},
                          Case{"brenvale.dat.a1 2c3", false},
                          Case{"brenvale.dat.\xe9"
                               "12345",
                               false}})
        EXPECT_EQ(isTemporaryFileOf(c.entry, peopleFileName), c.temporary) << c.entry;
    // An empty target must not match, or a hidden file named with a dot and six letters or digits
    // would count as a leftover.
    EXPECT_FALSE(isTemporaryFileOf(".a1B2c3", ""));
}

TEST(DataFolder, RemovesTheLeftoversOfEveryWriterAndNothingElse) {
    TempWorkDir dir;
    for (const char *name : {"brenvale.dat.Ab12Cd", "brenvale.dat.x9y8z7", "bv$.dat.QQQQQQ",
                             "bvstart.dat.a0a0a0", "bvls.dat.b1b1b1", "bvcolor.dat.c2c2c2",
                             "bvclip9.dat.d3d3d3", "bvj0.txt.e4e4e4", "bvnotify.dat.f5f5f5"})
        leftover(dir, name);
    // What stays: the data files themselves, other people's files that merely look alike,
    // and the copies of shipped files, which the step that brings them in clears.
    const std::vector<std::string> kept{
        "brenvale.dat",        "brenvale.dat.Ab12C", "brenvale.dat.Ab12Cde", "brenvale.dat.bak",
        "bvinfo.Ab12Cd",       "clouds.bmp.Ab12Cd",  "clouds.bmp.part",      "notes.txt.Ab12Cd",
        "bvclip10.dat.Ab12Cd", "bvj0.txt.Ab-2Cd"};
    // These are aged an hour as well, so it is their names that keep them and not the grace
    // period.
    for (const std::string &name : kept)
        leftover(dir, name);

    const std::vector<std::string> removed = removeStaleTemporaryFiles();

    // The result comes back in byte order, not in order of creation: `bv$` sorts before `bvc`
    // because `$` precedes the letters.
    EXPECT_EQ(removed, (std::vector<std::string>{
                           "brenvale.dat.Ab12Cd", "brenvale.dat.x9y8z7", "bv$.dat.QQQQQQ",
                           "bvclip9.dat.d3d3d3", "bvcolor.dat.c2c2c2", "bvj0.txt.e4e4e4",
                           "bvls.dat.b1b1b1", "bvnotify.dat.f5f5f5", "bvstart.dat.a0a0a0"}));
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.entries(), expected);
}

TEST(DataFolder, EveryFileReplacedThroughATemporaryFileHasItsLeftoverRemoved) {
    TempWorkDir dir;
    std::vector<std::string> expected;
    // Walking the registry covers a newly added replaced file without a change here. A row pattern
    // contributes ten leftovers, one for each row.
    for (const DataFile *file : dataFiles())
        if (file->update == FileUpdate::Replaced)
            for (const std::string &name : file->names()) {
                leftover(dir, name + ".Zz09aA");
                expected.push_back(name + ".Zz09aA");
            }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removeStaleTemporaryFiles(), expected);
    EXPECT_TRUE(dir.entries().empty());
}

// A subsystem that keeps its files in a folder of its own within the data folder.
TEST(DataFolder, LeftoversInAFolderOfTheRegistryAreRemovedWithoutFollowingALink) {
    constexpr DataFile copies{"copies/", FileEncoding::Binary, FileUpdate::Folder, "test"};
    constexpr DataFile copy{"copies/{any}.zip", FileEncoding::Binary, FileUpdate::Replaced, "test"};
    const std::array<const DataFile *, 3> files{&peopleFile, &copies, &copy};
    TempWorkDir dir;
    fs::create_directory(dir.path() / "copies");
    for (const char *name :
         {"brenvale.dat.Ab12Cd", "copies/2026-12-20.zip.Ab12Cd", "copies/2026-12-20.zip",
          "copies/notes.txt.Ab12Cd", "copies.zip.Ab12Cd"})
        leftover(dir, name);
    // Passing `files` puts this small registry in place of the default one. Two near misses stay:
    // `notes.txt` in the folder fits no pattern there, and `copies.zip` lies beside the folder,
    // not in it.
    EXPECT_EQ(removeStaleTemporaryFiles(".", staleTemporaryAgeSeconds, files),
              (std::vector<std::string>{"brenvale.dat.Ab12Cd", "copies/2026-12-20.zip.Ab12Cd"}));
    EXPECT_TRUE(dir.exists("copies/2026-12-20.zip"));
    EXPECT_TRUE(dir.exists("copies/notes.txt.Ab12Cd"));
    EXPECT_TRUE(dir.exists("copies.zip.Ab12Cd"));

    // The folder swapped for a link to another one: nothing there is touched.
    TempWorkDir outside;
    // Name and age both fit the `copy` pattern, so this file would be removed if the link were
    // followed.
    leftover(outside, "2026-12-21.zip.Ab12Cd");
    // The real folder has to go first, since a link cannot be created where an entry already
    // exists.
    fs::remove_all(dir.path() / "copies");
    fs::create_directory_symlink(outside.path(), dir.path() / "copies");
    EXPECT_TRUE(removeStaleTemporaryFiles(".", staleTemporaryAgeSeconds, files).empty());
    EXPECT_TRUE(outside.exists("2026-12-21.zip.Ab12Cd"));
}

TEST(DataFolder, KeepsWhatIsNoRegularFileAndNeverFollowsALink) {
    TempWorkDir outside;
    outside.write("precious", "kept");
    TempWorkDir dir;
    // This name, like the others below, is a registry target with a valid six-character ending, so
    // the name alone would not protect it.
    fs::create_directory(dir.path() / "brenvale.dat.Dir123");
    leftover(dir, "brenvale.dat.Dir123/inner");
    fs::create_symlink(outside.path() / "precious", dir.path() / "bv$.dat.Link12");
    // Opening a FIFO for reading normally blocks until a writer appears, so a cleanup that opened
    // entries to inspect them could hang here.
    ASSERT_EQ(::mkfifo((dir.path() / "bvls.dat.Fifo12").c_str(), 0600), 0);
    // A link to a directory that holds a name of the pattern.
    leftover(outside, "bvj1.txt.Inside");
    fs::create_directory_symlink(outside.path(), dir.path() / "bvj2.txt.DirLnk");

    EXPECT_TRUE(removeStaleTemporaryFiles().empty());

    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat.Dir123", "bv$.dat.Link12",
                                                       "bvj2.txt.DirLnk", "bvls.dat.Fifo12"}));
    EXPECT_TRUE(dir.exists("brenvale.dat.Dir123/inner"));
    EXPECT_EQ(outside.read("precious"), "kept");
    EXPECT_TRUE(outside.exists("bvj1.txt.Inside"));
}

TEST(DataFolder, ATemporaryFileChangedJustNowMayBeAWriteInProgressAndStays) {
    TempWorkDir dir;
    dir.write("bvstart.dat.Recent", "being written");
    leftover(dir, "bvstart.dat.Oldone");
    dir.write("bvls.dat.Future", "clock set back");
    fs::last_write_time(dir.path() / "bvls.dat.Future",
                        fs::file_time_type::clock::now() + std::chrono::hours(1));

    EXPECT_EQ(removeStaleTemporaryFiles(), (std::vector<std::string>{"bvstart.dat.Oldone"}));
    EXPECT_TRUE(dir.exists("bvstart.dat.Recent"));
    EXPECT_TRUE(dir.exists("bvls.dat.Future"));
    // Without the grace period (nothing else can be writing), the recent one goes too.
    EXPECT_EQ(removeStaleTemporaryFiles(".", 0), (std::vector<std::string>{"bvstart.dat.Recent"}));
}

// Ages are measured to the nanosecond against the clock that stamps files: a file written just
// after a second began is no file from the future, and the grace period ends where it says.
TEST(DataFolder, TheAgeOfATemporaryFileIsMeasuredAtItsBoundaries) {
    TempWorkDir dir;
    // A negative `secondsAgo` dates the file ahead. The assertion inside returns from the lambda
    // alone, which therefore has to return void.
    const auto stamp = [&dir](const std::string &name, double secondsAgo) {
        dir.write(name, "x");
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const auto nanoseconds = static_cast<long long>(secondsAgo * 1e9);
        // Counting in one total of nanoseconds lets the subtraction borrow from the seconds. At
        // 100 s and 200000000 ns, going back 0.5 s gives 99700000000, split below into 99 s and
        // 700000000 ns; subtracting from `tv_nsec` alone would give a negative value, which
        // `utimensat` rejects.
        long long total =
            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec - nanoseconds;
        // The first entry is the access time and the second the modification time.
        const std::array<struct timespec, 2> times = {
            timespec{total / 1000000000LL, total % 1000000000LL},
            timespec{total / 1000000000LL, total % 1000000000LL}};
        ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times.data(), 0), 0);
    };
    // Just after a second began, where the seconds of a coarser clock still show the last one.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct timespec now {};
        // Spins, for up to about a second, until the clock is within the first millisecond of a
        // second.
        do
            ::clock_gettime(CLOCK_REALTIME, &now);
        while (now.tv_nsec > 1000000);
        stamp("bvstart.dat.AtNow1", 0);
        EXPECT_EQ(removeStaleTemporaryFiles(".", 0),
                  (std::vector<std::string>{"bvstart.dat.AtNow1"}));
    }
    // Half a second on either side of the limit leaves room for the time that passes between
    // stamping and removal.
    stamp("bvstart.dat.Young1", staleTemporaryAgeSeconds - 0.5);
    stamp("bvstart.dat.Stale1", staleTemporaryAgeSeconds + 0.5);
    stamp("bvstart.dat.Ahead1", -2);
    EXPECT_EQ(removeStaleTemporaryFiles(), (std::vector<std::string>{"bvstart.dat.Stale1"}));
    // With a limit of 0 the young file goes as well, but the one two seconds ahead still has a
    // negative age and stays.
    EXPECT_EQ(removeStaleTemporaryFiles(".", 0), (std::vector<std::string>{"bvstart.dat.Young1"}));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"bvstart.dat.Ahead1"}));
}

TEST(DataFolder, AMissingOrUnreadableFolderRemovesNothing) {
    TempWorkDir dir;
    EXPECT_TRUE(removeStaleTemporaryFiles((dir.path() / "missing").string()).empty());
    // A path that names a plain file cannot be listed as a folder; that too gives an empty result
    // and no exception.
    dir.write("file", "");
    EXPECT_TRUE(removeStaleTemporaryFiles((dir.path() / "file").string()).empty());
}

// The real leftover: a writer killed between creating its temporary file and the rename.
TEST(DataFolder, RemovesWhatAWriterKilledDuringASaveLeftBehind) {
    TempWorkDir dir;
    dir.write(peopleFileName, "old people\r\n");
    int ready[2];
    // The pipe lets the child report that its temporary file is staged. Without that signal the
    // kill could land before the file exists.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child inherits the working directory across the fork, so this relative name refers
        // to the same file the parent wrote.
        TextFile file = TextFile::openOutput(peopleFileName);
        file.write("new people, never committed");
        file.stage();
        (void)::write(ready[1], "x", 1);
        ::pause(); // killed here, before the rename
        // Should `pause` return, `_Exit` ends the child without running destructors or exit
        // handlers, so it cannot tear down the test state it shares with the parent.
        std::_Exit(1);
    }
    char byte = 0;
    // Blocks until the child's byte arrives. The SIGKILL that follows cannot be caught, so no
    // cleanup code runs in the child.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    // Waiting reaps the child and ensures it has ended before the folder is listed.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    std::vector<std::string> names = dir.entries();
    ASSERT_EQ(names.size(), 2U);
    // The random ending is unknown, so the temporary file is found as the entry that is not the
    // people file.
    const std::string temporary = names[0] == peopleFileName ? names[1] : names[0];
    EXPECT_TRUE(isTemporaryFileOf(temporary, peopleFileName)) << temporary;

    // The leftover is moments old, so the grace period has to be 0 for it to be removed.
    EXPECT_EQ(removeStaleTemporaryFiles(".", 0), std::vector<std::string>{temporary});
    EXPECT_EQ(dir.entries(), std::vector<std::string>{peopleFileName});
    EXPECT_EQ(dir.read(peopleFileName), "old people\r\n");
}

} // namespace
} // namespace larkwell
