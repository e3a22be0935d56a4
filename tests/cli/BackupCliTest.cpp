// SPDX-License-Identifier: GPL-3.0-or-later
// backup, restore, import, export --format and backups, run as a user runs them: over a data
// folder, with archives and exports from elsewhere, and with the desktop program holding the
// folder.
#include "HostileArchives.h"
#include "People.h"
#include "TempWorkDir.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace larkwell {
namespace {

namespace fs = std::filesystem;
using testing::crlfLines;
using testing::peopleFileText;
using testing::runTool;
using testing::TempWorkDir;
using testing::ToolRun;

// Runs the tool's backup, restore, import and export commands on a small data folder and checks
// exit codes, messages and the bytes left on disk. Each test builds a Folder, whose constructor
// writes the files and whose run() puts the folder and this fixed moment in front of the
// arguments. Where nothing may change, everything() is taken before and after and compared. The
// fixed moment also makes the dates and archive names in the output predictable.
constexpr const char *now = "12/20/2026 07:45:12";

// Everything under a folder, subfolders included: a byte written anywhere shows.
std::map<std::string, std::string> everything(const fs::path &folder) {
    std::map<std::string, std::string> files;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            // A folder has no bytes to compare but is still listed, so that a new empty folder
            // shows up as a difference too.
            files[name] = "(not a file)";
        }
    }
    return files;
}

// A data folder in use (every side file there, so the start-up repairs nothing), in "data"
// below the test's directory; archives and exports lie beside it.
struct Folder {
    // Must stay declared before data, which is initialised from it.
    TempWorkDir dir;
    fs::path data = dir.path() / "data";

    Folder() {
        // Has to come before the writes, since an ofstream does not create missing folders.
        fs::create_directory(data);
        write("brenvale.dat", peopleFileText({{"12/01/2026", "07:00:00", "20", "10", "Ann"},
                                              {"06/15/2025", "21:30:00", "15", "8.5", "Jos\xe9"}}));
        // The lone \x80 is not valid UTF-8, so a text conversion on the way through an archive or
        // export would show in the byte comparisons.
        write("bv$.dat", crlfLines({"$", "\x80", "$", "$", "$", "$", "$", "$", "$", "$"}));
        std::string start;
        std::string minutes;
        for (int row = 0; row < 10; ++row) {
            start += "03/17/1991 00:00:01\r\n";
            minutes += " 10 \r\n";
        }
        write("bvstart.dat", start);
        write("bvls.dat", minutes);
        write("bvj0.txt", "Date: 12/19/2026 07:00:00\r\nA good day.\r\n\r\n");
        write("bvclip0.dat", "Not smoked for <time not smoked>.\r\n");
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // bytes are on disk before a tool run reads them.
    void write(const std::string &name, const std::string &bytes) const {
        std::ofstream(data / name, std::ios::binary) << bytes;
    }
    // A missing file reads as "", so a test that cares about the difference has to ask fs::exists.
    [[nodiscard]] std::string read(const std::string &name) const {
        std::ifstream in(data / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The options go before the command: {"backup", a} is run as --dir, the folder, --now, the
    // moment, backup, a.
    [[nodiscard]] ToolRun run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--dir", data.string(), "--now", now});
        return runTool(args);
    }
};

TEST(CliBackup, BackUpDeleteTheJournalRestoreItByteForByte) {
    const Folder folder;
    const std::string journal = folder.read("bvj0.txt");
    const std::string archive = (folder.dir.path() / "mine.tar.zst").string();
    const ToolRun backup = folder.run({"backup", archive});
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    // The one-byte \xe9 of the people file comes out as the UTF-8 pair \xc3\xa9.
    EXPECT_EQ(backup.out, "Taken: 2026-12-20T07:45:12\nPeople: Ann, Jos\xc3\xa9\n"
                          "Journal entries: 1\n");

    // With the journal gone, its text can come back only from the archive.
    fs::remove(folder.data / "bvj0.txt");
    const ToolRun restore = folder.run({"restore", archive});
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(folder.read("bvj0.txt"), journal);
    // The name of the safety archive carries the moment passed with --now, 07:45:12 written as
    // 074512.
    EXPECT_TRUE(
        restore.out.ends_with("Restored. The files it replaced are kept in "
                              "backups/larkwell-2026-12-20-074512-before-restore.tar.zst\n"))
        << restore.out;

    const ToolRun list = folder.run({"backups"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_TRUE(list.out.starts_with("2026-12-20\tbefore-restore\t")) << list.out;
}

TEST(CliBackup, AFileNamedRelativelyIsWhereTheUserStands) {
    const Folder folder;
    const ToolRun backup = folder.run({"backup", "relative.tar.zst"}); // TempWorkDir is the cwd
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_TRUE(fs::exists(folder.dir.path() / "relative.tar.zst"));
    EXPECT_FALSE(fs::exists(folder.data / "relative.tar.zst"));
}

TEST(CliBackup, HostileArchivesAndExportsWriteNothingAndSayWhatIsWrong) {
    const Folder folder;
    // One snapshot serves all the cases, so nothing may be written to the data folder in between.
    // The input files lie beside it, not in it.
    const auto before = everything(folder.data);
    std::vector<std::pair<std::string, testing::HostileInput>> cases;
    for (testing::HostileInput &input : testing::hostileBackups())
        cases.emplace_back("restore", std::move(input));
    for (testing::HostileInput &input : testing::hostileExports())
        cases.emplace_back("import", std::move(input));
    for (const auto &[command, input] : cases) {
        SCOPED_TRACE(input.name);
        const fs::path file = folder.dir.path() / input.name;
        std::ofstream(file, std::ios::binary) << input.bytes;
        const ToolRun run = folder.run({command, file.string()});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(input.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err; // one line
        EXPECT_EQ(everything(folder.data), before);
        std::cout << command << " " << input.name << ": " << run.err;
        fs::remove(file);
    }
}

TEST(CliBackup, RestoreIsRefusedWhileTheDesktopProgramHoldsTheFolder) {
    const Folder folder;
    const std::string archive = (folder.dir.path() / "mine.tar.zst").string();
    const std::string json = (folder.dir.path() / "mine.json").string();
    // Both files are made before the folder is locked, so that the refusals below concern restore
    // and import alone.
    ASSERT_EQ(folder.run({"backup", archive}).exitCode, 0);
    ASSERT_EQ(folder.run({"export", "--format", "json", json}).exitCode, 0);
    // Differs from the archived text, so a restore that went ahead despite the lock would be seen.
    // The last restore must bring the old text back.
    folder.write("bvj0.txt", "changed");

    // As the desktop program holds it: its record, and the file locked.
    folder.write(
        "brenvale.lock", std::to_string(::getpid()) + "\nbrenvale\n" + [] {
            // Leaving out the last byte keeps a zero at the end even if the host name is cut
            // short, so the string always ends inside the array.
            char host[256] = {}; // NOLINT
            ::gethostname(host, sizeof host - 1);
            return std::string(host);
        }() + "\n");
    // flock() locks belong to this opening of the file and conflict with any other, even from the
    // same process. The lock lasts until the descriptor is closed after the loop.
    const int fd = ::open((folder.data / "brenvale.lock").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const auto before = everything(folder.data);
    for (const auto &[command, file] : {std::pair{"restore", archive}, std::pair{"import", json}}) {
        const ToolRun run = folder.run({command, file});
        EXPECT_EQ(run.exitCode, 5) << command;
        EXPECT_EQ(run.err,
                  "The desktop program is running on this data folder. Close it, then try again.\n")
            << command;
        EXPECT_EQ(everything(folder.data), before);
    }
    ::close(fd);

    // A lock left by a program that ended is no obstacle.
    folder.write("brenvale.lock", "999999999\nbrenvale\nnowhere\n");
    folder.write("brenvale.lock", "2147483646\nbrenvale\n\n");
    const ToolRun run = folder.run({"restore", archive});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.read("bvj0.txt"), "Date: 12/19/2026 07:00:00\r\nA good day.\r\n\r\n");
    EXPECT_FALSE(fs::exists(folder.data / "brenvale.lock")); // taken over, then given up
}

TEST(CliBackup, ExportAndImportRoundTripByteForByte) {
    const Folder folder;
    const auto before = everything(folder.data);
    const std::string json = (folder.dir.path() / "all.json").string();
    const ToolRun exported = folder.run({"export", "--format", "json", json});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "");

    fs::remove(folder.data / "bvj0.txt");
    folder.write("brenvale.dat", "changed\r\n");
    const ToolRun imported = folder.run({"import", json});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    auto after = everything(folder.data);
    for (auto it = after.begin(); it != after.end();)
        it = it->first.starts_with("backups") ? after.erase(it) : std::next(it);
    EXPECT_EQ(after, before);

    const ToolRun csv = folder.run({"export", "--format=csv"});
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_TRUE(csv.out.starts_with("\"Name\",\"Quit\",")) << csv.out;
    const ToolRun text = folder.run({"export", "--format", "text"});
    EXPECT_TRUE(text.out.starts_with("Larkwell: journals and quit figures\n")) << text.out;
    EXPECT_NE(text.out.find("\nAnn\n---\n"), std::string::npos) << text.out;
}

std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files of a folder beside the data folder, by name alone: what a run left lying there.
std::vector<std::string> namesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A cravings file that another computer's copy (or a hand edit) gave a line past the readers'
// limit: a backup, an export and a new craving are refused, each with one line naming the file,
// and the folder, the good backup and the good export stay exactly as they were.
TEST(CliBackup, AFolderThatCannotBeRestoredIsNeitherBackedUpNorExported) {
    const Folder folder;
    ASSERT_EQ(folder.run({"craving", "add", "--intensity", "2", "--trigger", "stress"}).exitCode,
              0);
    const std::string archive = (folder.dir.path() / "mine.tar.zst").string();
    const std::string json = (folder.dir.path() / "mine.json").string();
    ASSERT_EQ(folder.run({"backup", archive}).exitCode, 0);
    ASSERT_EQ(folder.run({"export", "--format", "json", json}).exitCode, 0);
    const std::string goodArchive = readFile(archive);
    const std::string goodJson = readFile(json);
    folder.write("bvcravings0.txt",
                 folder.read("bvcravings0.txt") + std::string((1 << 20) + 1, 'x') + "\r\n");
    const auto before = everything(folder.data);
    const auto beside = namesIn(folder.dir.path());

    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"backup", "--force", archive},
             {"export", "--format", "json", "--force", json},
             {"export", "--format", "json"},
             {"craving", "add", "--intensity", "3", "--trigger", "stress"},
             {"craving", "add", "--intensity", "3", "--trigger", "stress", "--slip",
              "--new-attempt"}}) {
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args.back());
        const ToolRun run = folder.run(args);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("bvcravings0.txt has a line longer than 1 MiB"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err; // one line
        if (args[0] == "backup") {
            EXPECT_NE(run.err.find("mine.tar.zst"), std::string::npos) << run.err;
        }
        EXPECT_EQ(everything(folder.data), before);
        EXPECT_EQ(namesIn(folder.dir.path()), beside); // no temporary file left
        EXPECT_EQ(readFile(archive), goodArchive);
        EXPECT_EQ(readFile(json), goodJson);
    }

    // The good backup still restores the folder to what it was, and the files it replaced are
    // kept as they were, the long line too.
    const ToolRun restore = folder.run({"restore", archive});
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(folder.read("bvcravings0.txt").find('x'), std::string::npos);
    const ToolRun undo = folder.run(
        {"restore",
         (folder.data / "backups" / "larkwell-2026-12-20-074512-before-restore.tar.zst").string()});
    EXPECT_EQ(undo.exitCode, 3);
    EXPECT_NE(undo.err.find("bvcravings0.txt has a line longer than 1 MiB"), std::string::npos)
        << undo.err;
}

// Two restores within one second: each keeps the files it replaced under a name of its own, and
// says which; a craving logged between them is in the second one's copy.
TEST(CliBackup, TwoRestoresInOneSecondKeepTwoCopies) {
    const Folder folder;
    const std::string archive = (folder.dir.path() / "mine.tar.zst").string();
    ASSERT_EQ(folder.run({"backup", archive}).exitCode, 0);
    const std::string prefix = "Restored. The files it replaced are kept in ";
    const std::string first = "backups/larkwell-2026-12-20-074512-before-restore.tar.zst";
    const std::string second = "backups/larkwell-2026-12-20-074512-before-restore-2.tar.zst";

    const ToolRun one = folder.run({"restore", archive});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_TRUE(one.out.ends_with(prefix + first + "\n")) << one.out;
    const std::string firstCopy = readFile(folder.data / first);
    ASSERT_EQ(folder.run({"craving", "add", "--intensity", "4", "--trigger", "stress"}).exitCode,
              0);
    const std::string logged = folder.read("bvcravings0.txt");
    const ToolRun two = folder.run({"restore", archive});
    ASSERT_EQ(two.exitCode, 0) << two.err;
    EXPECT_TRUE(two.out.ends_with(prefix + second + "\n")) << two.out;
    EXPECT_EQ(readFile(folder.data / first), firstCopy); // not overwritten
    EXPECT_FALSE(fs::exists(folder.data / "bvcravings0.txt"));

    const ToolRun list = folder.run({"backups"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_TRUE(list.out.starts_with("2026-12-20\tbefore-restore\t")) << list.out;
    EXPECT_NE(list.out.find("\t" + second + "\n"), std::string::npos) << list.out;
    EXPECT_LT(list.out.find(second), list.out.find(first + "\n")) << list.out; // newest first

    // The craving is in the second copy, and back from it.
    const std::string copy = (folder.data / second).string();
    ASSERT_EQ(folder.run({"restore", copy}).exitCode, 0);
    EXPECT_EQ(folder.read("bvcravings0.txt"), logged);
}

// What leaves the data folder, and every archive in it, is the user's alone, whatever the
// umask, and also where it replaces a file that others could read.
TEST(CliBackup, BackupsAndExportsAreTheUsersAlone) {
    const Folder folder;
    const fs::path dir = folder.dir.path();
    std::ofstream(dir / "old.tar.zst") << "an old file";
    fs::permissions(dir / "old.tar.zst", fs::perms(0644));
    ASSERT_EQ(folder.run({"backup", (dir / "new.tar.zst").string()}).exitCode, 0);
    ASSERT_EQ(folder.run({"backup", "--force", (dir / "old.tar.zst").string()}).exitCode, 0);
    for (const char *format : {"json", "csv", "text"})
        ASSERT_EQ(folder
                      .run({"export", "--format", format,
                            (dir / ("all." + std::string(format))).string()})
                      .exitCode,
                  0);
    ASSERT_EQ(folder.run({"restore", (dir / "new.tar.zst").string()}).exitCode, 0);
    std::vector<fs::path> written{dir / "new.tar.zst", dir / "old.tar.zst", dir / "all.json",
                                  dir / "all.csv", dir / "all.text"};
    for (const auto &entry : fs::directory_iterator(folder.data / "backups"))
        written.push_back(entry.path());
    EXPECT_EQ(written.size(), 6U);
    for (const fs::path &file : written)
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600)) << file;
}

// A few kilobytes that unpack to a 64 MiB manifest or to endless lines of zeros are refused
// without the memory that their contents would take: the peak of the whole run stays below
// 64 MiB, the sanitizers' own share included.
TEST(CliBackup, ABombOfAnArchiveIsRefusedInLittleMemory) {
    // A run's peak memory counts what its parent held when it forked: ctest runs each test in
    // a process of its own, but after other tests of the same process the figure is theirs.
    struct rusage self {};
    ::getrusage(RUSAGE_SELF, &self);
    if (self.ru_maxrss > 32L * 1024)
        GTEST_SKIP() << "this process already used " << self.ru_maxrss << " KiB; run it alone";
    const Folder folder;
    const auto before = everything(folder.data);
    const std::map<std::string, std::string> messages = {
        {"huge-manifest.tar.zst", "\"manifest.json\" declares 67108864 bytes"},
        {"zstd-bomb.tar.zst", "bvj0.txt has a line longer than 1 MiB"}};
    // Made in a process of its own, since making them takes hundreds of MiB.
    const pid_t maker = ::fork();
    ASSERT_GE(maker, 0);
    if (maker == 0) {
        for (const testing::HostileInput &input : testing::hostileBackups())
            if (messages.contains(input.name))
                std::ofstream(folder.dir.path() / input.name, std::ios::binary) << input.bytes;
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(maker, &status, 0), maker);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const auto &[name, message] : messages) {
        SCOPED_TRACE(name);
        const fs::path file = folder.dir.path() / name;
        ASSERT_TRUE(fs::exists(file));
        EXPECT_LT(fs::file_size(file), 16U << 10);
        const ToolRun run = folder.run({"restore", file.string()});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_LT(run.maxResidentKiB, 64L * 1024);
        std::cout << name << " (" << fs::file_size(file) << " bytes): peak resident memory "
                  << run.maxResidentKiB << " KiB\n";
        EXPECT_EQ(everything(folder.data), before);
    }
}

TEST(CliBackup, BadCommandLinesExitTwo) {
    const Folder folder;
    for (const std::vector<std::string> &args :
         std::vector<std::vector<std::string>>{{"backup"},
                                               {"restore", "a", "b"},
                                               {"import"},
                                               {"backups", "x"},
                                               {"export", "--format", "xml"},
                                               {"export", "--format", "csv", "a", "b"},
                                               {"export", "--format", "json", "--what", "x"},
                                               {"export", "--format", "csv", "--what", "x"},
                                               {"milestones", "--format", "pdf"},
                                               {"milestones", "--format", "ics", "a", "b"}}) {
        const ToolRun run = folder.run(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace larkwell
