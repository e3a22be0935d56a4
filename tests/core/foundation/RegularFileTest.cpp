// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/RegularFile.h"

#include "FileFaults.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {
namespace {

using testing::TempWorkDir;

// Checks that a whole file is read only if it is a regular file within a size bound, and that
// failures give the expected message. Each test first creates a TempWorkDir, since the bare file
// names used afterwards refer to files in it. Opening and reading are called separately where the
// file has to change in between.
constexpr std::int64_t bound = std::int64_t{1} << 20;

// The bytes read, or the message of the failure.
std::string outcome(const std::string &name, FinalLink link) {
    // Only FileReadError becomes text; any other exception escapes and fails the test.
    try {
        return readWholeFile(name, bound, link);
    } catch (const FileReadError &error) {
        return error.message(name);
    }
}

TEST(RegularFile, OnlyARegularFileWithinTheBoundIsRead) {
    TempWorkDir dir;
    dir.write("data.dat", "a\r\nb");
    // Exactly the bound is still accepted, while one byte more is refused.
    dir.write("exact.dat", std::string(bound, 'x'));
    dir.write("big.dat", std::string(bound + 1, 'x'));
    ASSERT_EQ(::mkfifo("pipe.dat", 0644), 0);
    std::filesystem::create_directory("folder.dat");
    std::filesystem::create_symlink("data.dat", "link.dat");
    struct Case {
        const char *name;
        FinalLink link;
        std::string expected;
    };
    // The carriage return in data.dat must survive, as bytes are not translated. Refuse concerns a
    // link as the last part of the path, and fails with the system's own text for ELOOP.
    const Case cases[] = {
        {"data.dat", FinalLink::Refuse, "a\r\nb"},
        {"exact.dat", FinalLink::Follow, std::string(bound, 'x')},
        {"link.dat", FinalLink::Follow, "a\r\nb"},
        {"link.dat", FinalLink::Refuse, "Cannot open link.dat: Too many levels of symbolic links"},
        {"missing.dat", FinalLink::Follow, "Cannot open missing.dat: No such file or directory"},
        {"folder.dat", FinalLink::Follow, "Cannot open folder.dat: Is a directory"},
        // Refused without blocking: no writer ever comes.
        {"pipe.dat", FinalLink::Follow, "Cannot open pipe.dat: not a regular file"},
        {"big.dat", FinalLink::Follow, "Cannot read big.dat: larger than 1 MiB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(outcome(c.name, c.link), c.expected) << c.name;
}

// The buffer is sized from the file at its open; what it holds by the read counts.
TEST(RegularFile, AFileThatChangesWhileItIsReadIsReadAsItStandsWithinTheBound) {
    TempWorkDir dir;
    dir.write("grows.dat", "start");
    OpenedFile grows = openRegularFile("grows.dat", bound);
    EXPECT_EQ(grows.size, 5);
    // The temporary stream is closed at the end of the statement, so the added bytes are in the
    // file before the read starts.
    std::ofstream("grows.dat", std::ios::app) << std::string(100000, 'y');
    EXPECT_EQ(readOpenedFile(grows, bound), "start" + std::string(100000, 'y'));

    // At this open the file has 100005 bytes and passes; it outgrows the bound only afterwards, so
    // the read must check the bound too.
    OpenedFile pastBound = openRegularFile("grows.dat", bound);
    std::ofstream("grows.dat", std::ios::app) << std::string(bound, 'z');
    EXPECT_THROW((void)readOpenedFile(pastBound, bound), FileReadError);

    dir.write("shrinks.dat", "longer text");
    OpenedFile shrinks = openRegularFile("shrinks.dat", bound);
    // Cuts eleven bytes to six; the result must not keep the unused rest of the buffer.
    ASSERT_EQ(::truncate("shrinks.dat", 6), 0);
    EXPECT_EQ(readOpenedFile(shrinks, bound), "longer");
}

TEST(RegularFile, TheOpenIsAPointOfTheFaultSeam) {
    TempWorkDir dir;
    dir.write("data.dat", "bytes");
    const testing::FileFaults faults(FileOperation::Open, 1, EIO);
    EXPECT_EQ(outcome("data.dat", FinalLink::Follow), "Cannot open data.dat: Input/output error");
    // Shows that the error came from the injected fault and not from a real failure with the same
    // text.
    EXPECT_TRUE(faults.injected());
}

} // namespace
} // namespace larkwell
