#include "People.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::peopleFileText;
using testing::TempWorkDir;

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tool in the C locale, so dates come out as "mm/dd/yyyy hh:mm:ss".
ToolRun runTool(const std::vector<std::string> &args) {
    std::vector<std::string> argvStrings = {LARKWELL_CLI_PATH};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &arg : argvStrings)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStrings = {"LC_ALL=C"};
    for (char **e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        if (!entry.starts_with("LC_") && !entry.starts_with("LANG"))
            envStrings.push_back(entry);
    }
    std::vector<char *> envp;
    for (std::string &entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::array<int, 2> outPipe{};
    std::array<int, 2> errPipe{};
    if (pipe(outPipe.data()) != 0 || pipe(errPipe.data()) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0)
        throw std::runtime_error("cannot start the tool");

    ToolRun run;
    std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::array<std::string *, 2> sinks{&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), 10000) <= 0)
            break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            std::array<char, 4096> buffer{};
            const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CliStats, PrintsGridTotalsCaptionAndClock) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"},
                                              {"12/20/2026", "07:30:00", "20", "2.15", ""},
                                              {"12/20/2026", "08:31:01", "24", "5.00", "Bob"},
                                              {"11/20/2026", "07:30:00", "10", "4.00",
                                               "Zo\xEB with a name longer than twenty"}}));
    dir.write("bv$.dat", crlfLines({"$", "$", "DM", " ", "$", "$", "$", "$", "$", "$"}));
    ToolRun run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "0\tAnn\t20\t$2.15\t1 Day\n"
              "1\t\t\t\t\n"
              "2\tBob\t-2\tDM-0.25\t-1 Hour -1 Minute -1 Second \n"
              "3\tZo\xC3\xAB with a name longer than twenty\t300\t$60.00\t1 Month\n"
              "4\t\t\t\t\n"
              "5\t\t\t\t\n"
              "6\t\t\t\t\n"
              "7\t\t\t\t\n"
              "8\t\t\t\t\n"
              "9\t\t\t\t\n"
              "totals\t318\tmixed currency\t No group time totals until everyone in the group has "
              "quit smoking.\n"
              "caption\t1 Day\n"
              "timelife\t3 Hrs 20 Mins \n"
              "now\t12/20/2026 07:30:00\n");
}

TEST(CliStats, DecimalsAndSelectedRow) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"},
                                              {"12/18/2026", "07:30:00", "20", "2.15", "Bob"}}));
    ToolRun run = runTool({"stats", "--row=1", "--decimals", "--dir=" + dir.path().string(),
                           "--now", "12/20/2026 07:30:00"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("0\tAnn\t20.0000\t$2.15000\t1 Day\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("totals\t60\t$6.45000\t3 Days \n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("caption\t2 Days\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("timelife\t6 Hrs 40 Mins \n"), std::string::npos) << run.out;
}

TEST(CliStats, EmptyDirectoryHasNoUsablePerson) {
    TempWorkDir dir;
    ToolRun run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No usable person is selected.\n");
    // Start-up repaired the side files as the program does.
    EXPECT_TRUE(dir.exists("bv$.dat"));
    EXPECT_TRUE(dir.exists("bvstart.dat"));
    EXPECT_TRUE(dir.exists("bvls.dat"));
    EXPECT_FALSE(dir.exists("brenvale.dat"));
}

TEST(CliStats, UnreadableDataFailsOnce) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "0", "2.15", "Ann"}}));
    ToolRun run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Unable to calculate\n");
}

TEST(CliUsage, BadCommandLinesExitTwo) {
    TempWorkDir dir;
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate"},
        {"stats", "--colour"},
        {"stats", "--row"},
        {"stats", "--row", "10"},
        {"stats", "--row", "-1"},
        {"stats", "--row", "1x"},
        {"stats", "--now", "2026-12-20"},
        {"stats", "extra"},
        {"stats", "--decimals=1"},
        {"milestones"},
    };
    for (const auto &args : bad) {
        std::vector<std::string> withDir = args;
        withDir.insert(withDir.begin(), {"--dir", dir.path().string()});
        ToolRun run = runTool(withDir);
        std::string line = args.empty() ? "(none)" : args[0];
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_EQ(run.out, "") << line;
        ASSERT_FALSE(run.err.empty()) << line;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << line << ": " << run.err;
    }
}

TEST(CliUsage, HelpAndVersion) {
    ToolRun help = runTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: larkwell [OPTIONS] COMMAND [ARGS]\n"));
    ToolRun version = runTool({"stats", "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.starts_with("larkwell "));
}

TEST(CliUsage, ValueMayStartWithDash) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"}}));
    ToolRun run = runTool(
        {"--answer", "-3", "--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// The information window's commands.

TEST(CliInfo, PrintsTheSubjectAsTheBoxShowsIt) {
    TempWorkDir dir;
    dir.write("bvinfo", crlfLines({"notes", "#1", "Smoke ", "kills.", "", "Quit \x96 now.", "@",
                                   "#4", "Ann", "Bob", "@", "#2", "no end"}));
    const std::string path = dir.path().string();
    struct Case {
        const char *subject;
        const char *out;
    };
    const Case cases[] = {
        {"1", "Smoke kills.\n\nQuit \xE2\x80\x93 now."},
        {"4", "Ann\n\nBob\n\n"},
        {"2", ""}, // no closing @: the box stays empty
        {"5", ""},
    };
    for (const Case &c : cases) {
        ToolRun run = runTool({"--dir", path, "info", c.subject});
        EXPECT_EQ(run.exitCode, 0) << c.subject << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.subject;
        EXPECT_EQ(run.err, "") << c.subject;
    }
}

TEST(CliInfo, PrintsTheShippedTexts) {
    TempWorkDir dir;
    std::ifstream in(std::string(LARKWELL_SHIPPED_DATA) + "/bvinfo", std::ios::binary);
    dir.write("bvinfo", std::string(std::istreambuf_iterator<char>(in), {}));
    const std::array<const char *, 5> openings = {
        "In April 1994 ", "Your body starts to mend ", "No. Cigarettes sold as light",
        "Each of these well-known people ", "Cigarette smoking kills more than 480,000 "};
    for (std::size_t i = 0; i < openings.size(); ++i) {
        ToolRun run = runTool({"--dir", dir.path().string(), "info", std::to_string(i + 1)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with(openings[i])) << run.out.substr(0, 80);
        EXPECT_EQ(run.out.find('\r'), std::string::npos);
    }
}

TEST(CliInfo, DeathCountAfterSeconds) {
    TempWorkDir dir;
    const std::array<std::array<const char *, 2>, 4> cases = {{
        {"0", " 0.00 \n"},
        {"3600", " 45.63 \n"},
        {"86400", " 1,095.14 \n"},
        {"31557600", " 400,000.00 \n"},
    }};
    for (const auto &[seconds, out] : cases) {
        ToolRun run = runTool({"--dir", dir.path().string(), "deaths", seconds});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, out) << seconds;
    }
}

TEST(CliInfo, BadArgumentsExitTwoBeforeTouchingTheDirectory) {
    TempWorkDir dir;
    const std::vector<std::vector<std::string>> bad = {
        {"info"},   {"info", "0"},     {"info", "6"},    {"info", "01"}, {"info", "1", "2"},
        {"deaths"}, {"deaths", "1.5"}, {"deaths", "1x"}, {"deaths", ""}, {"deaths", "1", "2"}};
    for (const auto &args : bad) {
        std::vector<std::string> withDir = args;
        withDir.insert(withDir.begin(), {"--dir", dir.path().string()});
        ToolRun run = runTool(withDir);
        EXPECT_EQ(run.exitCode, 2) << args.size();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    EXPECT_TRUE(dir.entries().empty());
}

} // namespace
} // namespace larkwell
