#include "foundation/TextFile.h"

#include "TempWorkDir.h"
#include "foundation/CalcError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace larkwell {
namespace {

using testing::TempWorkDir;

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
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write a read-only file";
    TempWorkDir dir;
    dir.write("locked.dat", "old\r\n");
    ASSERT_EQ(::chmod("locked.dat", 0444), 0);
    EXPECT_THROW((void)TextFile::openOutput("locked.dat"), CalcError);
    EXPECT_EQ(dir.read("locked.dat"), "old\r\n");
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
