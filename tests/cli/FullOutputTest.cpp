// SPDX-License-Identifier: GPL-3.0-or-later
// Every command with its standard output on a full disk: none reports success for output that
// was lost, and none changes its answer where it wrote nothing there.
#include "People.h"
#include "TempWorkDir.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace larkwell {
namespace {

namespace fs = std::filesystem;
using testing::peopleFileText;
using testing::runTool;
using testing::TempWorkDir;
using Args = std::vector<std::string>;

struct FullRun {
    int exitCode = -1;
    std::string err;
};

// The tool with its standard output on /dev/full, where every write fails with ENOSPC.
FullRun runOnFullDisk(const Args &args, const fs::path &errFile) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int full = ::open("/dev/full", O_WRONLY);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (full < 0 || err < 0 || ::dup2(full, STDOUT_FILENO) < 0 ||
            ::dup2(err, STDERR_FILENO) < 0)
            std::_Exit(127);
        std::vector<char *> argv{const_cast<char *>(LARKWELL_CLI_PATH)}; // NOLINT
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str())); // NOLINT
        argv.push_back(nullptr);
        ::setenv("LC_ALL", "C", 1);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    FullRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    std::ifstream in(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

TEST(CliFullOutput, EveryCommandFailsWhenItsOutputIsLost) {
    TempWorkDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directory(data);
    std::ofstream(data / "brenvale.dat", std::ios::binary)
        << peopleFileText({{"12/01/2026", "07:00:00", "20", "10", "Ann"}});
    std::ofstream(data / "bvj0.txt", std::ios::binary)
        << "Date: 12/19/2026 07:00:00\r\nA good day.\r\n\r\n";
    const std::string archive = (dir.path() / "mine.tar.zst").string();
    const std::string json = (dir.path() / "mine.json").string();
    const Args start{"--dir", data.string(), "--now", "12/20/2026 07:45:12"};
    const auto with = [&start](Args args) {
        args.insert(args.begin(), start.begin(), start.end());
        return args;
    };
    ASSERT_EQ(runTool(with({"craving", "add", "--intensity", "2", "--trigger", "stress"})).exitCode,
              0);
    ASSERT_EQ(runTool(with({"backup", archive})).exitCode, 0);
    ASSERT_EQ(runTool(with({"export", "--format", "json", json})).exitCode, 0);

    const std::vector<Args> commands{
        {"--help"},
        {"--version"},
        {"stats"},
        {"milestones"},
        {"report", "current"},
        {"report", "old"},
        {"report", "pension"},
        {"export"},
        {"export", "--format", "json"},
        {"export", "--format", "csv"},
        {"export", "--format", "text"},
        {"copy"},
        {"group-copy"},
        {"target", "days", "--answer", "10"},
        {"info", "1"},
        {"journal", "list"},
        {"journal", "show", "12/19/2026 07:00:00"},
        {"deaths", "60"},
        {"progress"},
        {"craving", "add", "--intensity", "3", "--trigger", "stress"},
        {"craving", "list"},
        {"craving", "summary"},
        {"attempts"},
        {"backup", "--force", archive},
        {"restore", archive},
        {"import", json},
        {"backups"},
    };
    const fs::path errFile = dir.path() / "err.txt";
    for (const Args &command : commands) {
        std::string name;
        for (const std::string &arg : command)
            name += (name.empty() ? "" : " ") + arg;
        SCOPED_TRACE(name);
        // Where the command prints something, losing it is a failure; the same run with its
        // output kept shows what it prints.
        const testing::ToolRun kept = runTool(with(command));
        const FullRun full = runOnFullDisk(with(command), errFile);
        std::cout << name << ": exit " << full.exitCode << " on a full disk (" << kept.exitCode
                  << " with the output kept)\n";
        if (kept.out.empty()) {
            EXPECT_EQ(full.exitCode, kept.exitCode);
            continue;
        }
        EXPECT_EQ(full.exitCode, 3);
        // One line of its own, with the reason where the last write could still tell it.
        const std::string said = "larkwell: cannot write the standard output";
        const std::size_t at = full.err.rfind(said);
        ASSERT_NE(at, std::string::npos) << full.err;
        EXPECT_TRUE(at == 0 || full.err[at - 1] == '\n') << full.err;
        EXPECT_EQ(full.err.find('\n', at), full.err.size() - 1) << full.err;
    }
}

// A usage error goes on standard error, which still works: the exit code stays that of the
// usage error.
TEST(CliFullOutput, ABadCommandLineStaysBadUsage) {
    TempWorkDir dir;
    const FullRun run = runOnFullDisk({"--dir", dir.path().string(), "nonsense"}, dir.path() / "e");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("nonsense"), std::string::npos) << run.err;
}

} // namespace
} // namespace larkwell
