// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool over hostile data folders: every file empty, binary, a megabyte long,
// without line ends, with CR or LF alone, holding the bytes that Windows-1252 leaves undefined,
// a FIFO or a directory in place of every file, dates at the calendar's edges, numbers beyond a
// double, texts of a thousand characters. Every command must end within its time with an exit
// code that the tool's contract allows, without a sanitizer report, within bounded memory, and
// without changing a file that it only reads.
#include "TempWorkDir.h"
#include "ToolRun.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/DataFolder.h"
#include "core/info/Information.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace larkwell {
namespace {

namespace fs = std::filesystem;
using testing::runTool;
using testing::TempWorkDir;
using testing::ToolRun;

const fs::path corpus = fs::path(LARKWELL_HOSTILE_DATA);

// Every command of the tool, with the exit codes its contract allows.
struct Command {
    std::vector<std::string> args;
    std::set<int> allowed;
};

std::vector<Command> commands() {
    std::vector<Command> list = {
        {{"stats"}, {0, 3, 4}},
        {{"copy"}, {0, 5}},
        {{"group-copy"}, {0, 3}},
        {{"journal", "list"}, {0, 3, 5}},
        {{"journal", "show", "12/19/2026 07:00:00"}, {0, 3, 5}},
        {{"deaths", "60"}, {0}},
    };
    for (int subject = 1; subject <= 5; ++subject)
        list.push_back({{"info", std::to_string(subject)}, {0}});
    list.push_back({{"milestones"}, {0, 5}});
    for (const char *report : {"current", "old", "pension"})
        list.push_back({{"report", report}, {0, 3, 5}});
    list.push_back({{"export"}, {0, 3, 5}});
    for (const char *kind : {"money", "cigarettes", "seconds", "minutes", "hours", "days", "weeks",
                             "months", "years"}) {
        list.push_back({{"target", kind}, {0, 3, 5}});
        list.push_back({{"--answer", "1e308", "target", kind}, {0, 3, 5}});
    }
    list.push_back({{"--minutes", "1e999", "--rate", "-1e308", "milestones"}, {0, 5}});
    return list;
}

// The text files of a data folder, as the registry lists them.
bool isFolderText(const DataFile &file) {
    return file.update != FileUpdate::Lock && file.update != FileUpdate::Folder &&
           file.encoding != FileEncoding::Binary;
}

std::vector<std::string> corpusFiles() {
    return dataFileNames(isFolderText);
}

// Files the tool only reads (the side files, templates and a missing journal it may repair or
// create): their bytes must be the same afterwards.
bool onlyRead(const std::string &name) {
    return name == "brenvale.dat" || name == "bvinfo" || name.starts_with("bvj");
}

void writeBytes(const fs::path &path, const std::string &bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

std::string readBytes(const fs::path &path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Fills the working directory with the case: a committed folder, or one made here because it
// cannot be committed.
void makeCase(const std::string &name, const fs::path &into) {
    if (fs::is_directory(corpus / name)) {
        for (const fs::directory_entry &entry : fs::directory_iterator(corpus / name))
            fs::copy_file(entry.path(), into / entry.path().filename());
        return;
    }
    constexpr std::size_t megabyte = std::size_t{1} << 20;
    for (const std::string &file : corpusFiles()) {
        const fs::path path = into / file;
        if (name == "megabyte-of-lines") {
            // The file of a folder in use, repeated to a megabyte.
            const std::string one = readBytes(corpus / "no-line-ends" / file) + "\r\n";
            std::string bytes;
            while (bytes.size() < megabyte)
                bytes += one;
            writeBytes(path, bytes);
        } else if (name == "megabyte-line") {
            writeBytes(path, std::string(megabyte + 1, 'x')); // one line longer than allowed
        } else if (name == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (name == "directory") {
            fs::create_directory(path);
        } else {
            FAIL() << "no case " << name;
        }
    }
}

// A folder, the row the commands work on and which half of the commands run: each runs as a
// test of its own, so that a megabyte folder spreads over four runs.
class HostileFolder
    : public ::testing::TestWithParam<std::tuple<std::string, std::string, std::size_t>> {};

TEST_P(HostileFolder, EveryCommandEndsAsTheContractSaysAndLosesNothing) {
    const auto &[folder, row, half] = GetParam();
    TempWorkDir dir;
    makeCase(folder, dir.path());
    std::map<std::string, std::string> before;
    for (const std::string &name : corpusFiles())
        if (fs::is_regular_file(dir.path() / name) && onlyRead(name))
            before[name] = dir.read(name);

    const std::vector<Command> all = commands();
    for (std::size_t i = half; i < all.size(); i += 2) {
        const Command &command = all[i];
        std::vector<std::string> args = {
            "--dir", dir.path().string(), "--now", "12/20/2026 07:45:12", "--row", row};
        args.insert(args.end(), command.args.begin(), command.args.end());
        std::string line = "row " + row + ":";
        for (const std::string &arg : command.args)
            line += " " + arg;
        SCOPED_TRACE(line);
        const ToolRun run = runTool(args, std::chrono::seconds(30));
        EXPECT_TRUE(run.finished) << "no end within 30 s";
        EXPECT_EQ(run.signal, 0);
        EXPECT_TRUE(command.allowed.contains(run.exitCode)) << "exit " << run.exitCode << "\n"
                                                            << run.err.substr(0, 2000);
        for (const char *report : {"Sanitizer", "runtime error:"})
            EXPECT_EQ(run.err.find(report), std::string::npos) << run.err.substr(0, 4000);
        // The sanitizers double what an ordinary build takes; a file is read whole only up to
        // 64 MiB, so this holds only while nothing grows without bound.
        EXPECT_LT(run.maxResidentKiB, 512 * 1024);
    }
    for (const auto &[name, bytes] : before)
        EXPECT_EQ(dir.read(name), bytes) << name << " changed";
}

// The corpus script makes its folders from data-files.txt, which must list what the registry
// does; when they differ, the list to commit is printed.
TEST(HostileCorpus, TheCommittedListOfFilesIsTheRegistrys) {
    std::string expected;
    for (const DataFile *file : dataFiles())
        if (isFolderText(*file))
            for (const std::string &name : file->names())
                expected +=
                    name + (file->encoding == FileEncoding::Utf8 ? " utf-8\n" : " windows-1252\n");
    EXPECT_EQ(readBytes(corpus / "data-files.txt"), expected)
        << "write this to tests/data/hostile/data-files.txt and run make-corpus.py there:\n"
        << expected;
}

// A data file added to the program must be added to the committed folders too
// (tests/data/hostile/make-corpus.py), or they would test less than they claim.
TEST(HostileCorpus, EveryCommittedFolderHoldsEveryDataFile) {
    for (const fs::directory_entry &folder : fs::directory_iterator(corpus)) {
        if (!folder.is_directory())
            continue;
        for (const std::string &name : corpusFiles())
            EXPECT_TRUE(fs::exists(folder.path() / name)) << folder.path() << " lacks " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, HostileFolder,
    ::testing::Combine(::testing::Values("empty", "binary", "no-line-ends", "one-line", "cr-only",
                                         "lf-only", "undefined-1252", "calendar-edges",
                                         "huge-numbers", "long-names", "megabyte-of-lines",
                                         "megabyte-line", "fifo", "directory"),
                       ::testing::Values("0", "1"), ::testing::Values(0U, 1U)),
    [](const ::testing::TestParamInfo<HostileFolder::ParamType> &param) {
        std::string name = std::get<0>(param.param) + "_row" + std::get<1>(param.param) +
                           (std::get<2>(param.param) == 0 ? "_a" : "_b");
        for (char &c : name)
            if (c == '-')
                c = '_';
        return name;
    });

} // namespace
} // namespace larkwell
