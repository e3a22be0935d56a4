// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/TextFile.h"

#include "FileFaults.h"
#include "TempWorkDir.h"
#include "Unprivileged.h"
#include "core/foundation/CalcError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace larkwell {
namespace {

using testing::FailingRenames;
using testing::runUnprivileged;
using testing::TempWorkDir;

std::filesystem::perms permissionsOf(const std::string &name) {
    return std::filesystem::status(name).permissions();
}

std::vector<std::string> readAllLines(const std::string &name) {
    TextFile file = TextFile::openInput(name);
    std::vector<std::string> lines;
    while (!file.atEnd())
        lines.push_back(file.readLine());
    file.commit();
    return lines;
}

std::vector<std::string> readAllFields(const std::string &name) {
    TextFile file = TextFile::openInput(name);
    std::vector<std::string> fields;
    while (!file.atEnd())
        fields.push_back(file.readField());
    return fields;
}

TEST(TextFileInput, EndsALineAtCrLfLoneCrOrLoneLf) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}}, // a last line without its line end is a line
        {"a", {"a"}},
        {"", {}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},           // LF then a lone CR: two empty lines, not one CR LF
        {"a\r\r\nb", {"a", "", "b"}}, // a lone CR, then CR LF
        {"a\n\nb\r", {"a", "", "b"}},
        {"x y ,\"z\"\r\n", {"x y ,\"z\""}}, // lines are taken whole
        {std::string("a\0b\r\n\xA3\xFF", 7), {std::string("a\0b", 3), "\xA3\xFF"}},
    };
    for (const Case &c : cases) {
        TempWorkDir dir;
        dir.write("in.dat", c.bytes);
        EXPECT_EQ(readAllLines("in.dat"), c.lines) << ::testing::PrintToString(c.bytes);
    }
}

TEST(TextFileInput, ReadingPastTheEndFails) {
    TempWorkDir dir;
    dir.write("in.dat", "one\r\n");
    TextFile file = TextFile::openInput("in.dat");
    EXPECT_FALSE(file.atEnd());
    EXPECT_EQ(file.readLine(), "one");
    EXPECT_TRUE(file.atEnd());
    EXPECT_THROW((void)file.readLine(), CalcError);
    EXPECT_THROW((void)file.readField(), CalcError);
    EXPECT_TRUE(file.atEnd());
}

TEST(TextFileInput, ReadsCommaSeparatedFields) {
    struct Case {
        std::string bytes;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a,b\r\nc\r\n", {"a", "b", "c"}},
        {"   a,  b c \r\n", {"a", "b c "}}, // leading blanks only
        {"\"b,c\",d\r\n", {"b,c", "d"}},
        {"  \"quoted\"  , next\r\n", {"quoted", "next"}},
        {"\"ab\"junk,e\n", {"ab", "e"}}, // text after the closing quote is dropped
        {"a,,b\r", {"a", "", "b"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"Date: 01/02/2003\r\nsome, text\r\n", {"Date: 01/02/2003", "some", "text"}},
        // A quote that never closes ends at the line end, so the date line after it still
        // reads as a field of its own.
        {"\"open\r\nDate: x\r\n", {"open", "Date: x"}},
        {"\"\"\r\n", {""}},
        {"last", {"last"}},
        {"   ", {""}},
    };
    for (const Case &c : cases) {
        TempWorkDir dir;
        dir.write("in.dat", c.bytes);
        EXPECT_EQ(readAllFields("in.dat"), c.fields) << ::testing::PrintToString(c.bytes);
    }
}

TEST(TextFileInput, FieldsAndLinesShareOnePosition) {
    TempWorkDir dir;
    dir.write("in.dat", "a,b\rrest, of line\nz");
    TextFile file = TextFile::openInput("in.dat");
    EXPECT_EQ(file.readField(), "a");
    EXPECT_EQ(file.readLine(), "b");
    EXPECT_EQ(file.readField(), "rest");
    EXPECT_EQ(file.readLine(), " of line");
    EXPECT_EQ(file.readField(), "z");
    EXPECT_TRUE(file.atEnd());
}

TEST(TextFileInput, MissingFileOrDirectoryFailsWithItsName) {
    TempWorkDir dir;
    dir.blockFile("folder.dat");
    for (const char *name : {"missing.dat", "folder.dat"}) {
        try {
            TextFile file = TextFile::openInput(name);
            ADD_FAILURE() << name << " opened";
        } catch (const CalcError &error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

// A FIFO would block an ordinary open until a writer came; a link to a device would read
// forever. Both fail at once, and neither is replaced by a write.
TEST(TextFileKinds, AFifoOrADeviceIsNeitherReadNorReplaced) {
    TempWorkDir dir;
    ASSERT_EQ(::mkfifo("pipe.dat", 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", "zero.dat"), 0);
    for (const char *name : {"pipe.dat", "zero.dat"}) {
        EXPECT_THROW((void)TextFile::openInput(name), CalcError) << name;
        EXPECT_THROW((void)FileBackup(name), CalcError) << name;
        EXPECT_THROW((void)TextFile::openOutput(name), CalcError) << name;
        EXPECT_THROW((void)TextFile::openRepair(name), CalcError) << name;
        EXPECT_THROW((void)TextFile::openAppend(name), CalcError) << name;
    }
    EXPECT_TRUE(std::filesystem::is_fifo("pipe.dat"));
    EXPECT_EQ(std::filesystem::read_symlink("zero.dat"), "/dev/zero");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"pipe.dat", "zero.dat"}));
}

TEST(TextFileKinds, ALineOrAFileBeyondTheLimitsReadsAsUnreadable) {
    TempWorkDir dir;
    const std::string longest(TextFile::maxLineLength, 'x');
    dir.write("lines.dat", longest + "\r\n" + longest + "y\r\n");
    {
        TextFile file = TextFile::openInput("lines.dat");
        EXPECT_EQ(file.readLine(), longest);
        EXPECT_THROW((void)file.readLine(), CalcError);
    }
    {
        TextFile file = TextFile::openInput("lines.dat");
        EXPECT_EQ(file.readField(), longest);
        EXPECT_THROW((void)file.readField(), CalcError);
    }
    // A sparse file takes no room on the disk.
    dir.write("large.dat", "");
    std::filesystem::resize_file("large.dat", TextFile::maxFileSize + 1);
    EXPECT_THROW((void)TextFile::openInput("large.dat"), CalcError);
    EXPECT_THROW((void)FileBackup("large.dat"), CalcError);
}

TEST(TextFileOutput, ALinkIsWrittenThroughToTheFileItNames) {
    TempWorkDir dir;
    std::filesystem::create_directory("real");
    dir.write("real/target.dat", "old\r\n");
    ASSERT_EQ(::symlink("real/target.dat", "link.dat"), 0);
    ASSERT_EQ(::symlink("link.dat", "chain.dat"), 0);
    ASSERT_EQ(::symlink("real/new.dat", "dangling.dat"), 0); // names a file not there yet
    for (const char *name : {"chain.dat", "dangling.dat"}) {
        TextFile file = TextFile::openOutput(name);
        file.writeLine(name);
        file.commit();
    }
    EXPECT_EQ(std::filesystem::read_symlink("link.dat"), "real/target.dat");
    EXPECT_EQ(std::filesystem::read_symlink("chain.dat"), "link.dat");
    EXPECT_EQ(dir.read("real/target.dat"), "chain.dat\r\n");
    EXPECT_EQ(dir.read("real/new.dat"), "dangling.dat\r\n");
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"chain.dat", "dangling.dat", "link.dat", "real"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("real"),
                            std::filesystem::directory_iterator()),
              2); // no temporary left beside the target

    // Restoring a file that was not there removes the file, not the link in front of it.
    ASSERT_EQ(::symlink("real/later.dat", "later.dat"), 0);
    FileBackup none("later.dat");
    dir.write("real/later.dat", "x");
    EXPECT_TRUE(none.restore());
    EXPECT_FALSE(dir.exists("real/later.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink("later.dat"));
}

// A link planted in the data folder that names nothing may not make the program create a file
// elsewhere; a link to a file that exists outside stays the user's arrangement.
TEST(TextFileOutput, NoNewFileIsCreatedThroughALinkOutOfTheFolder) {
    std::string outsideTemplate =
        (std::filesystem::temp_directory_path() / "larkwell-outside-XXXXXX").string();
    ASSERT_NE(::mkdtemp(outsideTemplate.data()), nullptr);
    const std::filesystem::path outside = outsideTemplate;
    TempWorkDir dir;
    std::filesystem::create_directory("data");
    ASSERT_EQ(::chdir("data"), 0);
    ASSERT_EQ(::symlink((outside / "absolute.dat").c_str(), "absolute.dat"), 0);
    ASSERT_EQ(::symlink("../up.dat", "up.dat"), 0);
    ASSERT_EQ(::symlink(outside.c_str(), "sub"), 0); // a folder inside that leads outside
    ASSERT_EQ(::symlink("sub/via.dat", "via.dat"), 0);
    for (const char *name : {"absolute.dat", "up.dat", "via.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)TextFile::openOutput(name), CalcError);
        EXPECT_THROW((void)TextFile::openRepair(name), CalcError);
        EXPECT_THROW((void)TextFile::openAppend(name), CalcError);
        EXPECT_TRUE(std::filesystem::is_symlink(name));
    }
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "up.dat"));

    // Once the file exists, the same links are written through as before.
    {
        std::ofstream(outside / "absolute.dat") << "old\r\n";
        std::ofstream(dir.path() / "up.dat") << "old\r\n";
    }
    for (const char *name : {"absolute.dat", "up.dat"}) {
        TextFile file = TextFile::openOutput(name);
        file.writeLine("new");
        file.commit();
        TextFile append = TextFile::openAppend(name);
        append.writeLine("more");
        append.commit();
        EXPECT_TRUE(std::filesystem::is_symlink(name));
        EXPECT_EQ(readAllLines(name), (std::vector<std::string>{"new", "more"}));
    }
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    std::filesystem::remove_all(outside);
}

// Renaming over a file is allowed by the folder, not by the file: a file that could not have
// been written in place must not be replaced behind the user's back.
TEST(TextFileOutput, AFileThisUserMayNotWriteIsNotReplaced) {
    runUnprivileged([] {
        TempWorkDir dir;
        for (const auto mode : {std::filesystem::perms(0444), std::filesystem::perms::none}) {
            dir.write("kept.dat", "old\r\n");
            std::filesystem::permissions("kept.dat", mode);
            EXPECT_THROW((void)TextFile::openOutput("kept.dat"), CalcError);
            EXPECT_EQ(permissionsOf("kept.dat"), mode);
            std::filesystem::permissions("kept.dat", std::filesystem::perms(0644));
            EXPECT_EQ(dir.read("kept.dat"), "old\r\n");
        }
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"kept.dat"});
    });
}

// A repair replaces a file that cannot be read with one that can; a file that can be read but
// not written stays as it is.
TEST(TextFileOutput, ARepairMakesAnUnreadableFileReadableAgain) {
    runUnprivileged([] {
        TempWorkDir dir;
        const mode_t mask = ::umask(022);
        dir.write("locked.dat", "old\r\n");
        std::filesystem::permissions("locked.dat", std::filesystem::perms::none);
        {
            TextFile file = TextFile::openRepair("locked.dat");
            file.writeLine("new");
            file.commit();
        }
        EXPECT_EQ(permissionsOf("locked.dat"), std::filesystem::perms(0644));
        EXPECT_EQ(dir.read("locked.dat"), "new\r\n");

        dir.write("readonly.dat", "old\r\n");
        std::filesystem::permissions("readonly.dat", std::filesystem::perms(0444));
        EXPECT_THROW((void)TextFile::openRepair("readonly.dat"), CalcError);
        ::umask(mask);
        EXPECT_EQ(dir.read("readonly.dat"), "old\r\n");
    });
}

// stage() leaves only the rename for commit(): when that fails the target is untouched and the
// temporary is gone.
TEST(TextFileOutput, StagedDataIsCompleteBeforeTheRename) {
    TempWorkDir dir;
    dir.write("out.dat", "old\r\n");
    std::string staged;
    FailingRenames renames({1}, [&](int) {
        for (const std::string &name : dir.entries())
            if (name != "out.dat")
                staged = dir.read(name);
    });
    TextFile file = TextFile::openOutput("out.dat");
    file.writeLine("new");
    file.stage();
    EXPECT_THROW(file.commit(), CalcError);
    EXPECT_EQ(staged, "new\r\n");
    EXPECT_EQ(dir.read("out.dat"), "old\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.dat"});
}

TEST(FileBackupTest, PutsTheBytesBackOrRemovesTheNewFile) {
    TempWorkDir dir;
    const std::string bytes = std::string("a\r\nb\0c\xA3", 7);
    dir.write("kept.dat", bytes);
    FileBackup kept("kept.dat");
    FileBackup none("none.dat");
    kept.prepareRestore();
    for (const char *name : {"kept.dat", "none.dat"}) {
        TextFile file = TextFile::openOutput(name);
        file.writeLine("changed");
        file.commit();
    }
    {
        // The restore of a prepared backup is a rename alone, which still happens here.
        FailingRenames renames({});
        EXPECT_TRUE(kept.restore());
        EXPECT_EQ(renames.count(), 1);
    }
    EXPECT_TRUE(none.restore());
    EXPECT_EQ(dir.read("kept.dat"), bytes);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"kept.dat"});

    FailingRenames renames({1});
    EXPECT_FALSE(kept.restore());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"kept.dat"});
}

TEST(TextFileOutput, ReplacesTheFileOnlyOnCommit) {
    TempWorkDir dir;
    dir.write("out.dat", "old\r\n");
    {
        TextFile file = TextFile::openOutput("out.dat");
        file.writeLine("new");
        file.writeLine("");
        file.writeLine("\xA3 9");
        EXPECT_EQ(dir.read("out.dat"), "old\r\n");
        file.commit();
    }
    EXPECT_EQ(dir.read("out.dat"), "new\r\n\r\n\xA3 9\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.dat"});
}

TEST(TextFileOutput, WithoutCommitTheOldFileStaysAndNothingIsLeftBehind) {
    TempWorkDir dir;
    dir.write("out.dat", "old\r\n");
    {
        TextFile file = TextFile::openOutput("out.dat");
        file.writeLine("new");
    }
    EXPECT_EQ(dir.read("out.dat"), "old\r\n");
    {
        TextFile file = TextFile::openOutput("fresh.dat");
        file.writeLine("new");
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.dat"});
}

TEST(TextFileOutput, CreatesAMissingFile) {
    TempWorkDir dir;
    TextFile file = TextFile::openOutput("new.dat");
    file.commit();
    EXPECT_EQ(dir.read("new.dat"), "");
}

// mkstemp creates its file private to the owner; a rewritten data file must not change its
// permissions, and a new one gets those of any ordinary new file.
TEST(TextFileOutput, KeepsPermissionsOfTheFileItReplaces) {
    TempWorkDir dir;
    dir.write("kept.dat", "x\r\n");
    ASSERT_EQ(::chmod("kept.dat", 0640), 0);
    const mode_t mask = ::umask(022);
    for (const char *name : {"kept.dat", "new.dat"}) {
        TextFile file = TextFile::openOutput(name);
        file.writeLine("y");
        file.commit();
    }
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat("kept.dat", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    ASSERT_EQ(::stat("new.dat", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// A disk that fills up while the file is written: the file size limit makes the writes fail
// as a full disk would, and the old file must come through untouched.
TEST(TextFileOutput, FailedWriteKeepsTheOldFile) {
    TempWorkDir dir;
    dir.write("out.dat", "old\r\n");
    const std::string longLine(10000, 'x');

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        TextFile file = TextFile::openOutput("out.dat");
        file.writeLine(longLine);
        file.commit();
    } catch (const CalcError &error) {
        threw = true;
        EXPECT_NE(std::string(error.what()).find("out.dat"), std::string::npos);
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(dir.read("out.dat"), "old\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.dat"});
}

TEST(TextFileOutput, FailedRenameRemovesTheTemporary) {
    TempWorkDir dir;
    TextFile file = TextFile::openOutput("out.dat");
    file.writeLine("new");
    dir.blockFile("out.dat"); // a directory appears where the file goes
    EXPECT_THROW(file.commit(), CalcError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "out.dat"));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.dat"});
}

TEST(TextFileOutput, ADirectoryInTheWayFails) {
    TempWorkDir dir;
    dir.blockFile("out.dat");
    EXPECT_THROW((void)TextFile::openOutput("out.dat"), CalcError);
    EXPECT_THROW((void)TextFile::openAppend("out.dat"), CalcError);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.dat"});
}

// A file that this user may not write is not renamed over, although the directory would allow
// it. Root may write every file, so there is nothing to see then.
TEST(TextFileOutput, AReadOnlyFileIsNotReplaced) {
    runUnprivileged([] {
        TempWorkDir dir;
        dir.write("locked.dat", "old\r\n");
        ASSERT_EQ(::chmod("locked.dat", 0444), 0);
        EXPECT_THROW((void)TextFile::openOutput("locked.dat"), CalcError);
        EXPECT_EQ(dir.read("locked.dat"), "old\r\n");
    });
}

TEST(TextFileInput, ReadAllGivesTheRestOfTheBytesUnchanged) {
    TempWorkDir dir;
    const std::string bytes = std::string("first\r\nsecond\nthird\r\0\xFF", 22) + "no end";
    dir.write("raw.dat", bytes);
    TextFile file = TextFile::openInput("raw.dat");
    EXPECT_EQ(file.readLine(), "first");
    EXPECT_EQ(file.readAll(), bytes.substr(7));
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(file.readAll(), "");
}

TEST(TextFileAppend, CreatesTheFileAndAddsToIt) {
    TempWorkDir dir;
    for (const char *line : {"first", "second"}) {
        TextFile file = TextFile::openAppend("log.txt");
        file.writeLine(line);
        file.commit();
    }
    EXPECT_EQ(dir.read("log.txt"), "first\r\nsecond\r\n");
}

TEST(TextFile, MovedFromFileNoLongerOwnsTheTemporary) {
    TempWorkDir dir;
    TextFile first = TextFile::openOutput("out.dat");
    first.writeLine("a");
    TextFile second = std::move(first);
    second.writeLine("b");
    second.commit();
    EXPECT_EQ(dir.read("out.dat"), "a\r\nb\r\n");
}

} // namespace
} // namespace larkwell
