// SPDX-License-Identifier: GPL-3.0-or-later
#include "People.h"
#include "TempWorkDir.h"
#include "ToolRun.h"
#include "core/data/FolderLock.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::peopleFileText;
using testing::runTool;
using testing::TempWorkDir;
using testing::ToolRun;
using Args = std::vector<std::string>;

// Runs the command-line tool on a fresh data folder and checks how cravings, slips and attempts
// are logged, refused and reported. The folder starts with one person, Ann, who quit on 12/01/2026
// at 08:00:00 with 20 cigarettes a day. The run helper puts the folder and a fixed time in front
// of the arguments, so expected ages and sums never depend on the real clock. Tests judge a run by
// its exit code, both output streams and the files left behind. Runs within a test share the
// folder, so their order matters.
struct CravingCli : ::testing::Test {
    TempWorkDir dir;
    CravingCli() {
        dir.write("brenvale.dat",
                  peopleFileText({{"12/01/2026", "08:00:00", "20", "10.00", "Ann"}}));
    }
    // The list is taken by value, so the inserted options never reach the caller's list, which
    // several tests run again at another moment.
    ToolRun run(const char *now, Args args) const {
        args.insert(args.begin(), {"--dir", dir.path().string(), "--now", now});
        return runTool(args);
    }
};

TEST_F(CravingCli, AKeptSlipAndANewAttemptShowInTheListTheSummaryAndTheAttempts) {
    // The four adds also cover the ways to write options: separate values, values after an equals
    // sign, and an option in front of the command.
    const std::array<Args, 4> adds = {{
        {"craving", "add", "--intensity", "4", "--trigger", "coffee-or-tea"},
        {"craving", "add", "--intensity", "5", "--trigger", "alcohol", "--slip", "--note", "one"},
        {"craving", "add", "--intensity=5", "--trigger=stress", "--slip", "--new-attempt"},
        {"--note", "tab\there\nand a line", "craving", "add", "--trigger", "boredom", "--intensity",
         "2"},
    }};
    // The third moment is exactly 13 days after Ann's quit. As that slip starts a new attempt, it
    // is also the new quit moment from which everything later is counted.
    const std::array<const char *, 4> moments = {"12/10/2026 09:00:00", "12/11/2026 21:00:00",
                                                 "12/14/2026 08:00:00", "12/15/2026 10:30:00"};
    // The tab and line end inside the last note come out as backslash escapes, so a note can't
    // break the tab-separated row or spill into a second line.
    const std::array<const char *, 4> printed = {
        "12/10/2026 09:00:00\t4\tcoffee-or-tea\t\t\t\n",
        "12/11/2026 21:00:00\t5\talcohol\t\tslip\tone\n",
        "12/14/2026 08:00:00\t5\tstress\t\tslip\t\n",
        "12/15/2026 10:30:00\t2\tboredom\t\t\ttab\\there\\nand a line\n",
    };
    for (std::size_t i = 0; i < adds.size(); ++i) {
        const ToolRun added = run(moments[i], adds[i]);
        EXPECT_EQ(added.exitCode, 0) << added.err;
        EXPECT_EQ(added.out, printed[i]);
    }

    const char *now = "12/16/2026 12:00:00";
    // The list runs from newest to oldest, the reverse of the adds, and still holds the cravings
    // from before the new quit.
    EXPECT_EQ(run(now, {"craving", "list"}).out,
              std::string(printed[3]) + printed[2] + printed[1] + printed[0]);
    const ToolRun summary = run(now, {"craving", "summary"});
    EXPECT_EQ(summary.err, "");
    // Only the boredom craving counts: the slip at the quit moment itself belongs to the ended
    // attempt, so 12/14 shows 0. The average is 1 craving over the 3 calendar days listed, 0.3.
    // The total adds 13 days and 2 days 4 hours, giving 15 days 4 hours.
    EXPECT_EQ(summary.out, "Cravings since the quit on 12/14/2026 08:00:00: 1, 0 slips.\n"
                           "Cravings per day: 0.3 on average, 0 today.\n"
                           "Triggers: Boredom 100 %\n"
                           "Mean intensity per week: week 1 2.0\n"
                           "Cravings this week against the first week: 1, this is the first "
                           "week.\n"
                           "Longest attempt: 1 Week 6 Days (12/01/2026 to 12/14/2026).\n"
                           "Total smoke-free time over all attempts: 2 Weeks 1 Day 4 Hours.\n"
                           "  12/14/2026\t0\n"
                           "  12/15/2026\t1\n"
                           "  12/16/2026\t0\n");
    // The ended attempt keeps the figures the main window showed when it ended.
    EXPECT_EQ(run("12/14/2026 08:00:00", {"stats"}).out.substr(0, 40).find("0\tAnn\t0\t"), 0U);
    const ToolRun attempts = run(now, {"attempts"});
    // The ended attempt has 13 days of 20 cigarettes, 260, at $0.50 each. The current one has 2
    // days 4 hours, about 2.167 days, so 43.33 cigarettes shown as 43, while the money keeps the
    // fraction: $21.67, not $21.50.
    EXPECT_EQ(attempts.out,
              "1\t12/01/2026 08:00:00\t12/14/2026 08:00:00\t1 Week 6 Days\t260\t$130.00\n"
              "current\t12/14/2026 08:00:00\tnow\t2 Days 4 Hours\t43\t$21.67\n");
    EXPECT_NE(run(now, {"stats"}).out.find("0\tAnn\t43\t$21.67\t2 Days 4 Hours\n"),
              std::string::npos);
}

TEST_F(CravingCli, WhatCannotMakeACravingIsRefusedWithOneLineAndNothingWritten) {
    // Each entry breaks one rule: a required option is missing, the intensity is just outside 1 to
    // 5 or not whole, the trigger has the wrong case, the note isn't valid UTF-8, a new attempt
    // comes without a slip, a flag has a value, or the command words are wrong.
    const std::vector<Args> refused = {
        {"craving", "add", "--trigger", "stress"},
        {"craving", "add", "--intensity", "3"},
        {"craving", "add", "--intensity", "0", "--trigger", "stress"},
        {"craving", "add", "--intensity", "6", "--trigger", "stress"},
        {"craving", "add", "--intensity", "2.5", "--trigger", "stress"},
        {"craving", "add", "--intensity", "3", "--trigger", "Stress"},
        {"craving", "add", "--intensity", "3", "--trigger", "stress", "--note", "\xFF"},
        {"craving", "add", "--intensity", "3", "--trigger", "stress", "--new-attempt"},
        {"craving", "add", "--intensity", "3", "--trigger", "stress", "--slip=yes"},
        {"craving", "remove"},
        {"craving"},
        {"craving", "list", "extra"},
        {"attempts", "all"},
    };
    for (const Args &args : refused) {
        // The size test keeps args[4] in range, since the shortest entry has a single word.
        SCOPED_TRACE(args.size() > 4 ? args[4] + " " + args.back().substr(0, 20) : args.back());
        const ToolRun refusal = run("12/16/2026 12:00:00", args);
        EXPECT_EQ(refusal.exitCode, 2);
        EXPECT_EQ(refusal.out, "");
        EXPECT_EQ(std::count(refusal.err.begin(), refusal.err.end(), '\n'), 1) << refusal.err;
        // Checked after every refusal, so a file appearing here points to the entry that wrote it.
        EXPECT_FALSE(dir.exists("bvcravings0.txt"));
    }
}

TEST_F(CravingCli, AFreeRowARunningProgramAndBadLines) {
    const Args add = {"craving", "add", "--intensity", "3", "--trigger", "stress"};
    for (const char *command : {"summary", "list", "add"}) {
        Args args = {"--row", "4", "craving", command};
        // The add needs its full valid options; otherwise it would end as bad usage with 2 before
        // showing what a free row does.
        if (std::string(command) == "add")
            args = {"--row", "4", "craving", "add", "--intensity", "3", "--trigger", "stress"};
        const ToolRun free = run("12/16/2026 12:00:00", args);
        EXPECT_EQ(free.exitCode, 5);
        EXPECT_EQ(free.err, "Please select a person above.\n");
    }

    // The lock of a program that runs (this test holds it, as the window program would) keeps
    // the folder.
    {
        const FolderLock held = FolderLock::tryTake(dir.path().string());
        // Without the lock in hand the refusal below would prove nothing, so the test stops here.
        ASSERT_TRUE(held.held());
        const ToolRun refused = run("12/16/2026 12:00:00", add);
        EXPECT_EQ(refused.exitCode, 5); // as every writing command that the lock refuses
        EXPECT_EQ(refused.err,
                  "Larkwell is running on this data folder: log the craving in its window.\n");
        EXPECT_FALSE(dir.exists("bvcravings0.txt"));
    }
    // The lock ended with the block above, and the same arguments now succeed, so the lock alone
    // caused the refusal.
    EXPECT_EQ(run("12/16/2026 12:00:00", add).exitCode, 0);
    EXPECT_TRUE(dir.exists("bvcravings0.txt"));

    // Intensity 9 is out of range and makes its line unreadable; intensity 1, the lowest allowed,
    // is kept.
    dir.write("bvcravings0.txt",
              crlfLines({"larkwell-cravings\t1", "2026-12-16T09:00:00\t9\tstress\t\t0\t",
                         "2026-12-16T10:00:00\t1\tdriving\t\t0\tok"}));
    const ToolRun listed = run("12/16/2026 12:00:00", {"craving", "list"});
    // One bad line doesn't fail the command: the good rows go to standard output and the count of
    // dropped lines to standard error.
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "12/16/2026 10:00:00\t1\tdriving\t\t\tok\n");
    EXPECT_EQ(listed.err, "1 line of bvcravings0.txt could not be read and was left out.\n");

    dir.write("bvcravings0.txt", "not a cravings file\r\n");
    const ToolRun other = run("12/16/2026 12:00:00", {"craving", "summary"});
    EXPECT_EQ(other.exitCode, 3);
    EXPECT_EQ(other.err,
              "bvcravings0.txt is not a cravings file of this program; it was left as it is.\n");
    // Adding must neither append to nor replace a file whose first line isn't the expected header.
    EXPECT_EQ(run("12/16/2026 12:00:00", add).exitCode, 3);
    EXPECT_EQ(dir.read("bvcravings0.txt"), "not a cravings file\r\n");
}

// The current attempt as `attempts` shows it: begun whenever its quit moment has passed, whether
// or not its figures can be calculated, as the summary counts it; an unreadable quit date is said.
TEST_F(CravingCli, TheCurrentAttemptBeginsAtItsQuitWhateverItsFigures) {
    const char *now = "12/06/2026 08:00:00";
    // Neither amount gives usable figures, 1e999 being beyond a double, so the last two columns
    // stay empty while the 5 days still show.
    for (const char *cigarettes : {"0", "1e999"}) {
        SCOPED_TRACE(cigarettes);
        dir.write("brenvale.dat",
                  peopleFileText({{"12/01/2026", "08:00:00", cigarettes, "10.00", "Ann"}}));
        const ToolRun attempts = run(now, {"attempts"});
        EXPECT_EQ(attempts.exitCode, 0) << attempts.err;
        EXPECT_EQ(attempts.out, "current\t12/01/2026 08:00:00\tnow\t5 Days\t\t\n");
        EXPECT_NE(run(now, {"craving", "summary"})
                      .out.find("Longest attempt: 5 Days (12/01/2026 to now, the current one)."),
                  std::string::npos);
    }
    // The quit now lies two days after the given time.
    dir.write("brenvale.dat", peopleFileText({{"12/08/2026", "08:00:00", "20", "10.00", "Ann"}}));
    EXPECT_EQ(run(now, {"attempts"}).out, "current\t12/08/2026 08:00:00\tnot begun\n");

    dir.write("brenvale.dat", peopleFileText({{"13/45/2026", "08:00:00", "20", "10.00", "Ann"}}));
    const ToolRun unreadable = run(now, {"attempts"});
    EXPECT_EQ(unreadable.exitCode, 3);
    EXPECT_EQ(unreadable.out, "");
    // After the start's own "Unable to calculate".
    EXPECT_TRUE(unreadable.err.ends_with("\nThe quit date of this person cannot be read, so the "
                                         "current attempt is not known.\n"))
        << unreadable.err;
}

TEST_F(CravingCli, ANewAttemptAtOrBeforeTheCurrentQuitIsRefusedAndNothingIsWritten) {
    const Args slip = {"craving",   "add",     "--intensity", "5",
                       "--trigger", "alcohol", "--slip",      "--new-attempt"};
    const std::string people = dir.read("brenvale.dat");
    // One moment before the quit and one equal to it; the accepted run below, a second later,
    // shows that the limit is strict.
    for (const char *moment : {"11/30/2026 08:00:00", "12/01/2026 08:00:00"}) {
        SCOPED_TRACE(moment);
        const ToolRun refused = run(moment, slip);
        EXPECT_EQ(refused.exitCode, 3);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "A new attempt must begin after the current one, which begins on "
                               "12/01/2026 08:00:00. Nothing was changed.\n");
        EXPECT_FALSE(dir.exists("bvcravings0.txt"));
        EXPECT_FALSE(dir.exists("bvattempts0.txt"));
        EXPECT_EQ(dir.read("brenvale.dat"), people);
    }
    const ToolRun accepted = run("12/01/2026 08:00:01", slip);
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    // One second at 20 a day rounds to 0 cigarettes and $0.00, yet the attempt is still listed.
    EXPECT_EQ(run("12/02/2026 08:00:01", {"attempts"}).out,
              "1\t12/01/2026 08:00:00\t12/01/2026 08:00:01\t1 Second\t0\t$0.00\n"
              "current\t12/01/2026 08:00:01\tnow\t1 Day\t20\t$10.00\n");
}

} // namespace
} // namespace larkwell
