// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFaults.h"
#include "People.h"
#include "TempWorkDir.h"
#include "ToolRun.h"
#include "core/data/FolderLock.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::peopleFileText;
using testing::runTool;
using testing::TempWorkDir;
using testing::ToolRun;

// A folder as a crash between Accept's two renames leaves it: new people, old currencies, and
// the transaction's mark. Holding the folder, the tool completes the pair before it reads it.
TEST(CliStats, APairThatACrashLeftHalfReplacedIsCompletedFirst) {
    // The copy lives outside the inner block, so it outlasts dir. The tool then sees just what the
    // rename callback saved, and nothing that the finished write left in the first folder.
    TempWorkDir crashed;
    {
        TempWorkDir dir;
        dir.write("brenvale.dat",
                  peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"}}));
        dir.write("bv$.dat", crlfLines({"$", "$", "$", "$", "$", "$", "$", "$", "$", "$"}));
        PersonTable table;
        loadPersonTable(table);
        table[0].name = "Ann Marie";
        table[0].currencySymbol = "DM";
        // Before the third rename (the currency file's), the folder is copied as it stands.
        const testing::FailingRenames watching({}, [&](int number) {
            // The number is the rename about to happen. At the third one the people file has been
            // replaced and the currency file has not, so copying every entry here freezes the pair
            // half done, together with the mark.
            if (number == 3)
                for (const std::string &name : dir.entries())
                    crashed.write(name, dir.read(name));
        });
        // The watcher declared above has to be alive around this call, because its callback runs
        // during the renames made here. The write itself goes on to its end in dir; the crash
        // exists only in the copy.
        writePeopleAndCurrencyFiles(table);
    }
    // Without the mark in the copy there would be nothing to complete, and the checks below would
    // say nothing about recovery, so the test stops here.
    ASSERT_TRUE(crashed.exists(transactionMarkFileName));
    const ToolRun run =
        runTool({"--dir", crashed.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Both halves have to be new. The name was already in place when the copy was made, but the
    // old currency file held "$" in every row, so "DM" can only appear if the tool finished the
    // second replacement before reading.
    EXPECT_TRUE(run.out.starts_with("0\tAnn Marie\t20\tDM2.15\t1 Day\n")) << run.out;
    // The mark goes once the pair is complete, so that a later run does not take the folder for a
    // half replaced one.
    EXPECT_FALSE(crashed.exists(transactionMarkFileName));
}

// Four rows cover the cases the grid tells apart: a plain quit, a row without a name, a quit still
// ahead of the clock, and a long name holding a character outside ASCII. The whole output is
// compared, so spacing and order count too.
TEST(CliStats, PrintsGridTotalsCaptionAndClock) {
    TempWorkDir dir;
    // Each row gives quit date, quit time, cigarettes a day, price and name. The price is for
    // twenty cigarettes: row 3 has 30 days at 10 a day, which is 300 cigarettes, and 300 / 20 *
    // 4.00 gives 60.00.
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"},
                                              {"12/20/2026", "07:30:00", "20", "2.15", ""},
                                              {"12/20/2026", "08:31:01", "24", "5.00", "Bob"},
                                              {"11/20/2026", "07:30:00", "10", "4.00",
                                               "Zo\xEB with a name longer than twenty"}}));
    // One symbol per row, in row order. Row 2 differs from the others, which is what turns the
    // money total into "mixed currency"; row 3 has a blank symbol and is still printed with "$".
    dir.write("bv$.dat", crlfLines({"$", "$", "DM", " ", "$", "$", "$", "$", "$", "$"}));
    ToolRun run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Bob quits 3,661 seconds after the clock, so at 24 a day his count is about -1.02. It is
    // rounded down to -2, while the money comes from the unrounded count: -1.02 * 5.00 / 20 is
    // -0.25. The nameless row 1 prints empty cells although its other fields are filled, and it
    // adds nothing to the total of 318. The name goes in as the single byte EB and comes out as
    // UTF-8. The last lines describe row 0: 20 cigarettes at ten minutes each are 3 hours 20
    // minutes.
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

// The command comes first here and the options after it, with both the "--row=1" and the separate
// "--now value" form, so the parser has to accept either order and either form.
TEST(CliStats, DecimalsAndSelectedRow) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"},
                                              {"12/18/2026", "07:30:00", "20", "2.15", "Bob"}}));
    ToolRun run = runTool({"stats", "--row=1", "--decimals", "--dir=" + dir.path().string(),
                           "--now", "12/20/2026 07:30:00"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The selected row does not limit the grid: Ann's row 0 is still printed. With --decimals a
    // row's count gets four places and its money five.
    EXPECT_NE(run.out.find("0\tAnn\t20.0000\t$2.15000\t1 Day\n"), std::string::npos) << run.out;
    // The cigarette total stays a whole number even with --decimals; only its money gets the five
    // places. Ann's 2.15 and Bob's two days at 2.15 make 6.45.
    EXPECT_NE(run.out.find("totals\t60\t$6.45000\t3 Days \n"), std::string::npos) << run.out;
    // The caption and the time line follow the selected row, so they are Bob's: 2 days, and 40
    // cigarettes at ten minutes each, which is 6 hours 40 minutes.
    EXPECT_NE(run.out.find("caption\t2 Days\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("timelife\t6 Hrs 40 Mins \n"), std::string::npos) << run.out;
}

TEST(CliStats, EmptyDirectoryHasNoUsablePerson) {
    TempWorkDir dir;
    ToolRun run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    // Having nobody to show has an exit code of its own, 4, apart from 3 for a failed calculation
    // and 5 for a command refused on a nameless row.
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No usable person is selected.\n");
    // Start-up repaired the side files as the program does.
    EXPECT_TRUE(dir.exists("bv$.dat"));
    EXPECT_TRUE(dir.exists("bvstart.dat"));
    EXPECT_TRUE(dir.exists("bvls.dat"));
    // The people file is the exception among the start-up defaults: a missing one is not created,
    // so asking for statistics leaves no made-up person behind.
    EXPECT_FALSE(dir.exists("brenvale.dat"));
}

// A daily count of 0 is what cannot be calculated with. The exact comparison of the error text is
// what checks "once": a second message from another part of the output would make it longer.
TEST(CliStats, UnreadableDataFailsOnce) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "0", "2.15", "Ann"}}));
    ToolRun run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 3);
    // The failure leaves standard output empty, so a script never gets half a grid.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Unable to calculate\n");
}

// Every case is a usage error: exit 2, nothing on standard output and exactly one line on standard
// error. The list covers missing, unknown and surplus words, rows outside 0 to 9, a number with
// trailing letters, a date in another format and a value given to a plain switch.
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
        {"milestones", "extra"},
        {"report"},
        {"report", "future"},
        {"export", "now"},
        {"target"},
        {"target", "fortnights"},
        {"target", "money", "cigarettes"},
    };
    for (const auto &args : bad) {
        std::vector<std::string> withDir = args;
        // The folder option goes in front, so the case's own words stay together at the end, where
        // a missing value such as the one for "--row" is still missing. The empty case becomes a
        // command line with options and no command.
        withDir.insert(withDir.begin(), {"--dir", dir.path().string()});
        ToolRun run = runTool(withDir);
        std::string line = args.empty() ? "(none)" : args[0];
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_EQ(run.out, "") << line;
        // This has to come before the next check. With an empty text find gives npos, and size() -
        // 1 wraps round to that same value, so the comparison would hold without any message.
        ASSERT_FALSE(run.err.empty()) << line;
        // The first line feed being the last character means one complete line and no more.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << line << ": " << run.err;
    }
}

// Neither call names a data folder, and both succeed. The second also shows that --version wins
// over a command given before it.
TEST(CliUsage, HelpAndVersion) {
    ToolRun help = runTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: larkwell [OPTIONS] COMMAND [ARGS]\n"));
    ToolRun version = runTool({"stats", "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.starts_with("larkwell "));
}

// Sets an environment variable for the tool runs of one test.
class EnvironmentScope {
  public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may stop being valid once the environment changes. The last argument of setenv, 1, makes it
    // overwrite a variable that already exists.
    EnvironmentScope(const char *name, const std::string &value) : name_(name) {
        if (const char *old = std::getenv(name))
            previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not left empty: the optional keeps
    // "unset" and "set to an empty text" apart, and programs may treat the two differently.
    ~EnvironmentScope() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would put the old value back a second time, possibly after a later scope had set a
    // new one, so a scope cannot be copied.
    EnvironmentScope(const EnvironmentScope &) = delete;
    EnvironmentScope &operator=(const EnvironmentScope &) = delete;

  private:
    // Only the pointer is kept, so the name has to outlive the scope. The tests pass string
    // literals, which do.
    const char *name_;
    std::optional<std::string> previous_;
};

// The first run has no folder under HOME, the second has one with a person in it. Both go without
// --dir, so the tool has to find the folder from the environment.
TEST(CliDataFolder, WithoutDirTheUsersFolderIsReadAndNeverCreated) {
    TempWorkDir dir;
    const EnvironmentScope home("HOME", dir.path().string());
    // Relative, so ignored: the working directory holds a folder of that name, which must not
    // be taken.
    const EnvironmentScope xdg("XDG_DATA_HOME", "share");
    std::filesystem::create_directories(dir.path() / "share/larkwell");

    // No folder exists under HOME yet, so this run has to fail with 3 and name the place where it
    // looked.
    ToolRun missing = runTool({"stats"});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_NE(missing.err.find(".local/share/larkwell"), std::string::npos) << missing.err;
    // Checking the top of the path, .local, catches a tool that creates even part of the folder
    // chain.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".local"));
    // Start-up writes default files into a folder it uses, so an empty folder here shows that the
    // relative one was not taken.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "share/larkwell"));

    const std::filesystem::path folder = dir.path() / ".local/share/larkwell";
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of this statement, so the data is on disk
    // before the tool starts.
    std::ofstream(folder / "brenvale.dat", std::ios::binary)
        << peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"}});
    ToolRun run = runTool({"--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("0\tAnn\t20\t"));
}

// A value that begins with a dash must not be mistaken for an option: "-3" belongs to --answer,
// and the options after it still have to be read as options.
TEST(CliUsage, ValueMayStartWithDash) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"}}));
    ToolRun run = runTool(
        {"--answer", "-3", "--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "stats"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(CliJournal, ListsTheDatesAndShowsAnEntry) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"},
                                              {"12/19/2026", "07:30:00", "20", "2.15", "Bo"}}));
    // The number in a journal's file name is the row, so this is Bo's, who is chosen with "--row
    // 1" below. The text is in single bytes: E9 is an accented e, which the tool prints as the two
    // bytes C3 A9.
    dir.write("bvj1.txt",
              crlfLines({"Date: 12/19/2026 08:00:00", "First day.", "", "Date: 12/20/2026 07:00:00",
                         "Caf\xE9, Date: \xE9t\xE9", "Better.", ""}));
    const std::vector<std::string> common = {
        "--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "--row", "1", "journal"};
    // The shared words end with the command "journal", so a call passes just what follows it, such
    // as "list" or "show" and a date.
    const auto run = [&common](std::vector<std::string> args) {
        args.insert(args.begin(), common.begin(), common.end());
        return runTool(args);
    };

    ToolRun list = run({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.err, "");
    // "Date: été" after a comma is entry text, not a date of its own.
    EXPECT_EQ(list.out, "12/19/2026 08:00:00\n12/20/2026 07:00:00\n");

    // An entry runs from the line after its date to the next date or the end of the file. Blank
    // lines belong to it, so the output ends in two line feeds, and the file's CRLF comes out as
    // LF.
    ToolRun show = run({"show", "12/20/2026 07:00:00"});
    EXPECT_EQ(show.exitCode, 0) << show.err;
    EXPECT_EQ(show.out, "Caf\xC3\xA9, Date: \xC3\xA9t\xC3\xA9\nBetter.\n\n");
    ToolRun first = run({"show", "12/19/2026 08:00:00"});
    EXPECT_EQ(first.out, "First day.\n\n");
    // A date with no entry is not an error: the output is empty and the exit code 0.
    ToolRun none = run({"show", "01/01/2000 00:00:00"});
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, "");

    // Row 0 has no journal yet: it is created empty, as the main window's link does.
    ToolRun empty = runTool({"--dir", dir.path().string(), "journal", "list"});
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(dir.read("bvj0.txt"), "");
}

// The journal is in UTF-8 while the people file beside it uses single bytes, so each file's
// encoding has to be judged by itself. The accented letter must come out as the same two bytes and
// not be encoded a second time.
TEST(CliJournal, AJournalSavedAsUtf8) {
    TempWorkDir dir;
    // The name is split into two literals because a hex escape takes in every hex digit that
    // follows. Written in one piece, the final "e" would become part of the escape.
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15",
                                               "Ren\xE9"
                                               "e"}}));
    dir.write("bvj0.txt", crlfLines({"Date: 12/19/2026 08:00:00",
                                     "Ren\xC3\xA9"
                                     "e, Date: sneaky",
                                     "Date: sneaky", ""}));
    ToolRun list = runTool({"--dir", dir.path().string(), "journal", "list"});
    // Only the line with a real date and time opens an entry. The two with "Date: sneaky" are
    // entry text, and the next check finds both of them there.
    EXPECT_EQ(list.out, "12/19/2026 08:00:00\n");
    ToolRun show =
        runTool({"--dir", dir.path().string(), "journal", "show", "12/19/2026 08:00:00"});
    EXPECT_EQ(show.out, "Ren\xC3\xA9"
                        "e, Date: sneaky\nDate: sneaky\n\n");
}

TEST(CliJournal, ARowWithoutANameOrAnUnreadableJournal) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"}}));
    // Row 4 is inside the valid range but holds no name, so this is a refusal with exit 5 and not
    // a usage error with 2.
    ToolRun refused = runTool({"--dir", dir.path().string(), "--row", "4", "journal", "list"});
    EXPECT_EQ(refused.exitCode, 5);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "Please select a person above for the journal entry.\n");
    // The refusal comes before the step that creates a missing journal, so no file is left for a
    // row without a person.
    EXPECT_FALSE(dir.exists("bvj4.txt"));

    // The blocked file makes row 0's journal impossible to read. That must end with 3 and a
    // message naming the full path, and must not be treated like a missing journal, which is
    // replaced by an empty one.
    dir.blockFile("bvj0.txt");
    ToolRun failed = runTool({"--dir", dir.path().string(), "journal", "list"});
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err.find("the journal, " + dir.path().string() + "/bvj0.txt also exists."),
              std::string::npos)
        << failed.err;

    // The command needs "list" alone or "show" with exactly one date; these cases miss on either
    // side of that.
    for (const std::vector<std::string> &bad :
         std::vector<std::vector<std::string>>{{"journal"},
                                               {"journal", "lists"},
                                               {"journal", "list", "x"},
                                               {"journal", "show"},
                                               {"journal", "show", "a", "b"}}) {
        std::vector<std::string> args = {"--dir", dir.path().string()};
        args.insert(args.end(), bad.begin(), bad.end());
        ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 2) << bad.back();
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// Row 0 has no template file and row 1 has its own, so the two runs cover the default text and a
// custom one.
TEST(CliClipboard, CopyPrintsTheClipboardTextAndWritesAMissingTemplate) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"},
                                              {"12/10/2026", "07:30:00", "20", "2.15", "Bob"}}));
    // The money placeholder appears twice on purpose. Only the first one is filled in, and the
    // second has to come out as it was written.
    dir.write("bvclip1.dat", "Bob \xE9: <money saved>\r\n<time/life saved>, <current date and "
                             "time>\r\n<money saved>\r\n");
    ToolRun run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "copy"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // With no template the default sentence is used, and the same run also writes it to
    // bvclip0.dat for the next time.
    EXPECT_EQ(run.out, "I have chosen not to smoke for 1 Day. Cigarettes not smoked: 20. Money "
                       "saved: $2.15.\n");
    EXPECT_TRUE(dir.exists("bvclip0.dat"));

    run = runTool(
        {"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "--row", "1", "copy"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Bob has ten days at 20 a day. Those 200 cigarettes cost 200 / 20 * 2.15 = 21.50, and at ten
    // minutes each they are 2,000 minutes, or 1 day 9 hours 20 minutes.
    EXPECT_EQ(run.out, "Bob \xC3\xA9: $21.50\n1 Day 9 Hrs 20 Mins, 12/20/2026 07:30:00\n"
                       "<money saved>\n");
}

TEST(CliClipboard, CopyRefusalsAndFailures) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"}}));
    // Three ways to fail, each with its own exit code: a nameless row gives 5, a template that
    // cannot be read gives 3, and a surplus word gives 2.
    ToolRun run = runTool(
        {"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "--row", "3", "copy"});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Nobody is currently selected.\nClick on a name above to copy their "
                       "information to the clipboard.\n");

    // A template that exists but cannot be read is an error that names the file; the default text
    // is not used in its place.
    dir.blockFile("bvclip0.dat");
    run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "copy"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("bvclip0.dat"), std::string::npos) << run.err;

    run = runTool({"--dir", dir.path().string(), "copy", "extra"});
    EXPECT_EQ(run.exitCode, 2);
}

// Row 1 is blank and lies between two people. It has to be skipped without shifting the numbering,
// so Cy still uses template 2.
TEST(CliClipboard, GroupCopyPrintsEveryoneAndTheTotals) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"},
                                              {"", "", "", "", ""},
                                              {"12/18/2026", "07:30:00", "10", "4.00", "Cy"}}));
    dir.write("bvclip0.dat", "Ann <cigarettes not smoked>\r\n");
    dir.write("bvclip2.dat", "Cy <cigarettes not smoked>\r\n");
    ToolRun run =
        runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "group-copy"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each person's text is followed by a blank line, and the skipped row leaves no gap of its
    // own. Ann has 20 cigarettes for 2.15 and Cy two days at 10 a day, which is 20 for 4.00.
    // Together that is 40, 6.15 and three days.
    EXPECT_EQ(run.out, "Ann 20\n\nCy 20\n\n\nGroup Totals:\nCigarettes not smoked: 40\n"
                       "Money saved: $6.15\n"
                       "This group has not smoked for a combined total of 3 Days \n");

    // A template that is there but cannot be read is named and left alone.
    dir.blockFile("bvclip2.dat");
    run = runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "group-copy"});
    EXPECT_EQ(run.exitCode, 3);
    // Ann's template can still be read, yet nothing is printed: one bad template stops the whole
    // group text, not just one person's part.
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("The clipboard settings file " + dir.path().string() +
                                    "/bvclip2.dat cannot be read"))
        << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
}

// Cy's daily count of 0 makes the calculation fail on the second row, after Ann's has gone
// through. The same kind of row ends stats with 3, but here the message goes to standard error and
// the command still prints and exits with 0.
TEST(CliClipboard, AfterATickThatFailedOnALaterRow) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"},
                                              {"12/19/2026", "07:30:00", "0", "2.15", "Cy"}}));
    dir.write("bvclip0.dat", "Ann <cigarettes not smoked> <money saved>\r\n");
    dir.write("bvclip1.dat", "Cy <cigarettes not smoked>\r\n");
    ToolRun run =
        runTool({"--dir", dir.path().string(), "--now", "12/20/2026 07:30:00", "group-copy"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "Unable to calculate\n");
    // Ann's figures were computed before Cy's failed; the totals keep their first captions.
    EXPECT_EQ(run.out, "Ann 20 $2.15\n\nCy \n\n\nGroup Totals:\nCigarettes not smoked: 0.00\n"
                       "Money saved: 0.00\n"
                       "This group has not smoked for a combined total of \n");
}

// The data folder's lock: the tool writes its defaults only while it can take it.
TEST(CliLock, WhileTheProgramHoldsTheFolderNothingIsWrittenAndAllIsComputed) {
    TempWorkDir dir;
    dir.write("brenvale.dat", peopleFileText({{"12/19/2026", "07:30:00", "20", "2.15", "Ann"}}));
    const std::vector<std::string> common = {"--dir", dir.path().string(), "--now",
                                             "12/20/2026 07:30:00"};
    const auto run = [&common](std::vector<std::string> args) {
        args.insert(args.begin(), common.begin(), common.end());
        return runTool(args);
    };
    // The text that the default template gives for Ann. It is expected twice, with the folder
    // locked and with it free, since the lock may change what is written but not what is computed.
    const std::string copied = "I have chosen not to smoke for 1 Day. Cigarettes not smoked: "
                               "20. Money saved: $2.15.\n";
    {
        // This test stands in for the running program: it holds the folder's lock.
        const FolderLock program = FolderLock::tryTake(dir.path().string());
        // If the lock were not held, the tool would be free to write its files and the rest of
        // this block would test another situation.
        ASSERT_TRUE(program.held());
        // Kept for the comparison at the end of the block: the tool must neither remove nor
        // rewrite a lock that belongs to another holder.
        const std::string lock = dir.read("brenvale.lock");

        const ToolRun stats = run({"stats"});
        EXPECT_EQ(stats.exitCode, 0) << stats.err;
        EXPECT_TRUE(stats.out.starts_with("0\tAnn\t20\t$2.15\t1 Day\n")) << stats.out;
        const ToolRun copy = run({"copy"});
        EXPECT_EQ(copy.exitCode, 0) << copy.err;
        EXPECT_EQ(copy.out, copied); // the default template, as if it had been written
        // Row 0 has no journal file, and this time none may be created. The command has to behave
        // as if there were an empty one, with no warning.
        const ToolRun journal = run({"journal", "list"});
        EXPECT_EQ(journal.exitCode, 0) << journal.err;
        EXPECT_EQ(journal.out, "");
        EXPECT_EQ(journal.err, "");
        EXPECT_EQ(run({"group-copy"}).exitCode, 0);

        // The exact list rules out all the files a free folder would have received by now: the
        // start-up defaults, the template and the journal.
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "brenvale.lock"}));
        EXPECT_EQ(dir.read("brenvale.lock"), lock);
    }
    // Once the program has ended, the tool writes what it uses, and leaves no lock behind.
    const ToolRun copy = run({"copy"});
    EXPECT_EQ(copy.out, copied);
    EXPECT_EQ(run({"journal", "list"}).exitCode, 0);
    // The template comes from copy and the journal from the list command; the remaining new files
    // are the start-up defaults. The lock file must be absent, or the next program would find the
    // folder marked as in use.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"brenvale.dat", "bv$.dat", "bvclip0.dat",
                                                       "bvj0.txt", "bvls.dat", "bvstart.dat"}));
}

// The information window's commands.

TEST(CliInfo, PrintsTheSubjectAsTheBoxShowsIt) {
    TempWorkDir dir;
    // In subject 1 the lines are joined as they stand, so the space after "Smoke" matters, and an
    // empty line starts a new paragraph. Subject 4 is laid out differently: each of its lines
    // becomes a paragraph. The byte 96 is a dash in Windows-1252 and comes out as three bytes of
    // UTF-8.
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
    // Read in binary, so the tool gets the file byte for byte, line endings included. If the file
    // could not be opened the copy would be empty, and the check of the openings would fail.
    std::ifstream in(std::string(LARKWELL_SHIPPED_DATA) + "/bvinfo", std::ios::binary);
    dir.write("bvinfo", std::string(std::istreambuf_iterator<char>(in), {}));
    const std::array<const char *, 5> openings = {
        "In April 1994 ", "Your body starts to mend ", "No. Cigarettes sold as light",
        "Each of these well-known people ", "Cigarette smoking kills more than 480,000 "};
    for (std::size_t i = 0; i < openings.size(); ++i) {
        // Subjects count from 1 and the array from 0, hence i + 1.
        ToolRun run = runTool({"--dir", dir.path().string(), "info", std::to_string(i + 1)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with(openings[i])) << run.out.substr(0, 80);
        // No carriage return may reach the output, whichever line endings the file has.
        EXPECT_EQ(run.out.find('\r'), std::string::npos);
    }
}

TEST(CliInfo, DeathCountAfterSeconds) {
    TempWorkDir dir;
    // The figures follow a rate of 400,000 in a year of 365.25 days, which is 31,557,600 seconds:
    // one hour gives 3,600 / 31,557,600 * 400,000 = 45.63.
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

TEST(CliInfo, DeathCountOnlyInsideTheCalendar) {
    // From 01/01/2010 the calendar's last moment, 12/31/9999 23:59:59, is 252,139,996,799 seconds
    // on; the clock cannot be set past it, as --now cannot.
    const struct {
        const char *now;
        const char *seconds;
        int exitCode;
        const char *out;
    } cases[] = {
        {"01/01/2010 00:00:00", "252139996799", 0, " 3,195,933,744.00 \n"},
        {"01/01/2010 00:00:00", "252139996800", 2, ""},
        {"01/01/2010 00:00:00", "315537897599", 2, ""}, // printed 3,999,517,043.11 once
        {"01/01/2010 00:00:00", "9223372036854775807", 2, ""},
        {"12/31/9999 23:59:59", "0", 0, " 0.00 \n"},
        {"12/31/9999 23:59:59", "1", 2, ""},
    };
    for (const auto &c : cases) {
        // Every case gets its own folder. An accepted case runs the start-up, which writes files,
        // and in a shared folder those would spoil the check that a refused one leaves nothing.
        TempWorkDir dir;
        const ToolRun run =
            runTool({"--dir", dir.path().string(), "--now", c.now, "deaths", c.seconds});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.now << " + " << c.seconds;
        EXPECT_EQ(run.out, c.out) << c.seconds;
        if (c.exitCode == 2) {
            // The message gives the range and repeats the number exactly as it was typed, so even
            // the largest one must not be reformatted.
            EXPECT_EQ(run.err, std::string("larkwell: deaths takes seconds that keep the clock "
                                           "between 01/01/0100 00:00:00 and 12/31/9999 "
                                           "23:59:59, not ") +
                                   c.seconds + "\n");
            EXPECT_TRUE(dir.entries().empty()) << c.seconds; // refused before the start-up
        }
    }
}

TEST(CliInfo, BadArgumentsExitTwoBeforeTouchingTheDirectory) {
    TempWorkDir dir;
    // A subject is a single digit from 1 to 5, so "01" is refused although its value is 1. Seconds
    // have to be a whole number with nothing after it, and an empty text does not count as 0.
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
    // All the cases share one folder, so a single check at the end shows that none of them got as
    // far as the start-up.
    EXPECT_TRUE(dir.entries().empty());
}

// The milestones window's commands over one person ten years into the quit.
class CliMilestones : public ::testing::Test {
  protected:
    // Runs before each test with a new folder, so a test may overwrite a file here without
    // affecting the others. The three people differ only in name and start date: Ann's start is
    // usable, Bob's leaves no smoking time, and Cid's cannot be read.
    void SetUp() override {
        dir.write("brenvale.dat",
                  peopleFileText({{"04/05/1998", "08:30:00", "20", "2.00", "Ann"},
                                  {"04/05/1998", "08:30:00", "20", "2.00", "Bob"},
                                  {"04/05/1998", "08:30:00", "20", "2.00", "Cid"}}));
        // Bob started smoking the moment he quit; Cid's start is no date.
        dir.write("bvstart.dat", crlfLines({"03/17/1991 00:00:01", "04/05/1998 08:30:00", "someday",
                                            "", "", "", "", "", "", ""}));
    }

    // Puts the folder and the fixed clock in front of the given words. Row 0, Ann, is used unless
    // a call adds its own --row.
    ToolRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dir", dir.path().string(), "--now", "01/01/2008 12:00:00"});
        return runTool(args);
    }

    // The lines of a text, without their LF.
    static std::vector<std::string> linesOf(const std::string &text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        // The search is part of the loop condition, so the loop ends at the first search that
        // finds no further line feed; start then moves past the one just used.
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    TempWorkDir dir;
};

TEST_F(CliMilestones, ScheduleWithTheNextMilestoneMarked) {
    const ToolRun schedule = run({"milestones"});
    EXPECT_EQ(schedule.exitCode, 0) << schedule.err;
    EXPECT_EQ(schedule.err, "");
    const std::vector<std::string> lines = linesOf(schedule.out);
    // One title line and 470 milestones. The size has to be certain before the fixed positions
    // below are read.
    ASSERT_EQ(lines.size(), 1U + 470U);
    EXPECT_EQ(lines[0], "Ann's Milestones and Statistics as of 01/01/2008 12:00:00");
    EXPECT_EQ(lines[1], "  04/05/1998 08:30:01   1 second ");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string &line) { return line.starts_with("* "); }),
              1);
    // Position 0 is the title, so this is the 392nd milestone. The clock stands at 01/01/2008,
    // which makes the ten-year date in April the first one still ahead, and it carries the single
    // mark.
    EXPECT_EQ(lines[392], "* 04/05/2008 08:30:00   10 years ");

    // With "Skip" the milestones that depend on minutes per cigarette are left out: 434 lines
    // remain of 471.
    const ToolRun skipped = run({"milestones", "--minutes", "Skip"});
    EXPECT_EQ(linesOf(skipped.out).size(), 434U);
    EXPECT_EQ(skipped.out.find("time / life"), std::string::npos);
}

TEST_F(CliMilestones, Reports) {
    // At no interest the sums can be checked by hand. Twenty a day at 2.00 for twenty is 2.00 a
    // day; five years of 365.25 days give 3,652.50 and forty give 29,220.00.
    const ToolRun pension = run({"report", "pension", "--rate", "0"});
    EXPECT_EQ(pension.exitCode, 0) << pension.err;
    const std::vector<std::string> lines = linesOf(pension.out);
    ASSERT_EQ(lines.size(), 17U);
    EXPECT_EQ(lines[4], "cigarettes at 0 percent interest would be...");
    EXPECT_EQ(lines[6], "  ...in   5 years: 3,652.50");
    EXPECT_EQ(lines[13], "  ...in 40 years: 29,220.00");

    const ToolRun current = run({"report", "current", "--minutes=Skip"});
    EXPECT_EQ(current.exitCode, 0) << current.err;
    // The units are taken off from the largest down: nine years reach 04/05/2007, eight months
    // 12/05/2007, and 27 days 01/01/2008 at 08:30, which leaves 3 hours 30 minutes.
    EXPECT_TRUE(current.out.starts_with("Quit date: 04/05/1998 08:30:00\n\nYou've quit smoking "
                                        "for:\n9 Years 8 Months 3 Weeks 6 Days 3 Hours 30 "
                                        "Minutes\n"))
        << current.out;
    // About 3,558.15 days without smoking against 2,576.35 days from start to quit give 138.11
    // percent.
    EXPECT_TRUE(current.out.ends_with("You've quit for 138.11% of the time you smoked.\n\n"));

    const ToolRun old = run({"report", "old"});
    EXPECT_EQ(old.exitCode, 0) << old.err;
    // A day of 86,400 seconds divided by 20 cigarettes is 4,320. The time below it is about 51,527
    // cigarettes at ten minutes each, close to 358 days.
    EXPECT_NE(old.out.find("\nYou smoked a cigarette every 4,320 seconds.\n"), std::string::npos);
    EXPECT_NE(old.out.find("\n11 Mos 3 Wks 2 Days 19 Hrs 50 Mins 50 Secs \n"), std::string::npos);
}

TEST_F(CliMilestones, ReportThatStopsEarlyExitsThree) {
    // Bob started at the moment he quit, so there is no smoking time to compare his quit with. The
    // report stops there, but what it had already printed stays, 16 lines ending in a blank one.
    const ToolRun current = run({"--row", "1", "report", "current"});
    EXPECT_EQ(current.exitCode, 3);
    const std::vector<std::string> lines = linesOf(current.out);
    ASSERT_EQ(lines.size(), 16U);
    EXPECT_EQ(lines.back(), "");
    // The same row gets through the old report, so exit 3 depends on the report asked for and not
    // on the person alone.
    EXPECT_EQ(run({"--row", "1", "report", "old"}).exitCode, 0);
    // Cid's start cannot be read as a date, and the old report needs it from its first line, so
    // nothing at all is printed.
    const ToolRun old = run({"--row", "2", "report", "old"});
    EXPECT_EQ(old.exitCode, 3);
    EXPECT_EQ(old.out, "");
    // The pension report never stops.
    EXPECT_EQ(run({"--row", "2", "report", "pension"}).exitCode, 0);
}

TEST_F(CliMilestones, StartAfterTheQuitIsWarnedAndStopsTheOldReport) {
    // The start is one year after the quit and has no time, which is read as midnight. The dates
    // are printed and the warning goes to standard error before the report stops.
    dir.write("bvstart.dat", crlfLines({"04/05/1999", "", "", "", "", "", "", "", "", ""}));
    const ToolRun old = run({"report", "old"});
    EXPECT_EQ(old.exitCode, 3);
    EXPECT_EQ(old.err, "Quit date is before the start date?\n");
    EXPECT_EQ(old.out, "Start date: 04/05/1999 00:00:00\nQuit date: 04/05/1998 08:30:00\n");
}

TEST_F(CliMilestones, ExportIsTheClipboardText) {
    const ToolRun text = run({"export", "--rate", "0"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.err, "");
    const std::vector<std::string> lines = linesOf(text.out);
    // Four lines of heading, then four parts, each with a three-line title and one line between
    // parts. The 470 milestones and the 17 lines of the pension report are the same counts that
    // the separate commands give.
    ASSERT_EQ(lines.size(), 4U + 3U + 470U + 1U + 3U + 20U + 1U + 3U + 34U + 1U + 3U + 17U);
    // In the export a milestone has neither the two leading spaces nor the mark that the schedule
    // puts in front of it.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              (std::vector<std::string>{"Ann's Milestones and Stats", "Presented by Larkwell",
                                        "https://larkwell.example.org/", "",
                                        "-------------------------------", "Ann's Milestones!",
                                        "-------------------------------",
                                        "04/05/1998 08:30:01   1 second "}));
    EXPECT_EQ(lines.back(), "In very many ways, it's a decision you can live with!");
    // linesOf drops an unfinished last line, so the closing line feed is checked on the whole
    // text.
    EXPECT_TRUE(text.out.ends_with("live with!\n"));

    // Cid's old report cannot be made, and the export contains it, so the whole export is refused
    // and not printed in part.
    const ToolRun hidden = run({"--row", "2", "export"});
    EXPECT_EQ(hidden.exitCode, 3);
    EXPECT_EQ(hidden.out, "");
    EXPECT_EQ(hidden.err, "Print and Copy To Clipboard are not available.\n");
}

// The answer is printed without a line feed, and standard error stays empty even for the failing
// cases. A cigarette costs 0.10 here, so $50 is 500 of them, or 25 days, and 04/05 becomes 04/30.
// For 1,000 cigarettes it is 50 days, and 1.5 weeks are 10 days 12 hours. A number that is not
// negative has a space in front where the minus sign would stand.
TEST_F(CliMilestones, TargetPrintsTheAnswer) {
    dir.write("bv$.dat", crlfLines({"$", "\xA3", "$", "$", "$", "$", "$", "$", "$", "$"}));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char *out;
    } cases[] = {
        {{"target", "money", "--answer", "$50"}, 0, "04/30/1998 08:30:00"},
        {{"target", "cigarettes", "--answer", "1000"}, 0, "05/25/1998 08:30:00"},
        {{"target", "days", "--answer", "-3"},
         0,
         "-3 days from when you quit: 04/02/1998 08:30:00"},
        {{"target", "weeks", "--answer", "1.5"},
         0,
         " 1.5 weeks from when you quit: 04/15/1998 20:30:00"},
        {{"target", "months", "--answer", "1"},
         0,
         " 1 month from when you quit: 05/05/1998 08:30:00"},
        {{"target", "cigarettes", "--answer", "1e308"},
         3,
         "Wow - too much! Outside of calculation limits."},
        {{"target", "weeks", "--answer", "many"}, 3, ""},
        // A cancelled prompt ends any calculator quietly.
        {{"target", "money"}, 0, ""},
        {{"target", "years", "--answer", ""}, 0, ""},
    };
    for (const Case &c : cases) {
        const ToolRun target = run(c.args);
        EXPECT_EQ(target.exitCode, c.exitCode) << c.args[1];
        EXPECT_EQ(target.out, c.out) << c.args[1];
        EXPECT_EQ(target.err, "") << c.args[1];
    }
}

TEST_F(CliMilestones, RefusedForARowWithoutAName) {
    for (const char *command : {"milestones", "report", "export", "target"}) {
        std::vector<std::string> args = {"--row", "3", command};
        // These two commands need one more word. Without it they would end as usage errors with 2,
        // before the row is looked at. The string_view makes the comparison one of text and not of
        // pointers.
        if (std::string_view(command) == "report")
            args.emplace_back("old");
        if (std::string_view(command) == "target")
            args.emplace_back("days");
        const ToolRun refused = run(args);
        EXPECT_EQ(refused.exitCode, 5) << command;
        EXPECT_EQ(refused.out, "") << command;
        EXPECT_EQ(refused.err, "Please select a displayed name for whom to collect milestones.\n")
            << command;
    }
}

// The progress window's command: the same people, ten years into the quit.
TEST_F(CliMilestones, ProgressPrintsWhatTheProgressWindowShows) {
    // This file turns the notifications off, which the last line of the output has to report.
    dir.write("bvnotify.dat", "0\r\n");
    const ToolRun progress = run({"--row", "1", "progress"});
    EXPECT_EQ(progress.exitCode, 0) << progress.err;
    const std::vector<std::string> lines = linesOf(progress.out);
    // The positions read below go up to 15, so the length is made certain first.
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Bob's Progress as of 01/01/2008 12:00:00");
    EXPECT_EQ(lines[2], "  01/01/2008 12:00:00");
    // At 20 a day the exact count is about 71,162.92. The count is cut to a whole number, while
    // the money is worked out from the exact one: at 0.10 each that is 7,116.29 and not 7,116.20.
    EXPECT_EQ(lines[3], "  71162 cigarettes not smoked");
    EXPECT_EQ(lines[4], "  $7,116.29 saved");
    EXPECT_EQ(lines[7],
              "  reached: 20 minutes: Your pulse and your blood pressure come down. (WHO)");
    // Ten years are full on 04/05/2008 at 08:30. From the clock, three months lead to 04/01 at
    // 12:00, three days to 04/04 at 12:00, and 20 hours 30 minutes remain.
    EXPECT_EQ(lines[13],
              "  next: 10 years: Your risk of lung cancer is about half a smoker's. Cancers of "
              "the mouth, throat, oesophagus, bladder, cervix and pancreas grow less likely "
              "too. (WHO), in 3 Months 3 Days 20 Hours 30 Minutes");
    EXPECT_EQ(lines[15], "  WHO: World Health Organization, fact sheet \xE2\x80\x9CHealth benefits "
                         "of smoking cessation\xE2\x80\x9D");
    EXPECT_EQ(lines.back(), "Milestone notifications: off");

    const ToolRun refused = run({"--row", "3", "progress"});
    EXPECT_EQ(refused.exitCode, 5);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "Please select a displayed name for whom to show progress charts.\n");
}

// One person who quit on 01/01/2000, ten years on, driven to the edges of the numbers: rates and
// minutes too large for a double or giving no number, amounts too large to show.
class CliReportEdges : public ::testing::Test {
  protected:
    // Each call builds its own folder and drops it on return, so no defaults written by one run
    // reach the next. Only the quit date varies; the clock and the person stay the same.
    ToolRun run(const std::string &quitDate, std::vector<std::string> args) {
        TempWorkDir dir;
        dir.write("brenvale.dat", peopleFileText({{quitDate, "00:00:00", "20", "2.00", "Ann"}}));
        args.insert(args.begin(), {"--dir", dir.path().string(), "--now", "01/01/2010 00:00:00"});
        return runTool(args);
    }
};

TEST_F(CliReportEdges, ReportsEndWhereAValueCannotBeComputed) {
    // These two lines mark how far the old report got. When the interest fails, the output ends
    // with both; when the minutes fail, it ends after the miles and the heading that follows them.
    constexpr const char *miles = "    3.27 total miles\n";
    // The cost is 3,212 days of smoking at 2.00 a day. No start date is written by this test, so
    // the days count from the tool's own default.
    constexpr const char *cost = "Your out of pocket cost was $6,424.00.\n";
    const struct {
        const char *quit;
        std::vector<std::string> args;
        int exitCode;
        std::string end; // the last lines of the report
    } cases[] = {
        // An infinite rate and one that gives no number used to read "too large to show" and
        // the report went on to its end with exit 0.
        {"01/01/2000",
         {"--minutes", "Skip", "--rate", "1e999", "report", "old"},
         3,
         std::string(miles) + "\n" + cost},
        {"01/01/2000",
         {"--minutes", "Skip", "--rate", "-1201", "report", "old"},
         3,
         std::string(miles) + "\n" + cost},
        {"01/01/2000",
         {"--minutes", "Skip", "--rate", "1e5", "report", "old"},
         0,
         std::string(cost) +
             "The same money in the bank at 1e5 percent interest\n would have given you an "
             "amount too large to show.\n\nYou smoked for:\n"},
        // Minutes too large for a number: only the breakdown computes with them. A quit still
        // ahead used to stop with exit 3 after the share.
        {"01/01/2030",
         {"--minutes", "1e999", "report", "current"},
         0,
         "You've quit for -51.55% of the time you smoked.\n\nThere is more benefit to quitting "
         "now - not later.\n"},
        {"01/01/2000",
         {"--minutes", "1e999", "report", "current"},
         3,
         "You've quit for 113.73% of the time you smoked.\n\nAt 1e999 minutes per cigarette "
         "your time / life is longer by\n"},
        {"01/01/2000",
         {"--minutes", "1e999", "report", "old"},
         3,
         std::string(miles) + "\nAt 1e999 minutes per cigarette your time / life is shorter by\n"},
    };
    for (const auto &c : cases) {
        const ToolRun report = run(c.quit, c.args);
        // The third word from the end is the value in front of the two-word command, the rate or
        // the minutes under test, so it tells the cases apart in a failure message.
        const std::string what = c.quit + (" " + c.args.at(c.args.size() - 3));
        EXPECT_EQ(report.exitCode, c.exitCode) << what << report.err;
        // A report that runs to its end prints more after the expected text, so the text is
        // searched for. One that stops has to end with exactly that text.
        if (c.exitCode == 0) {
            EXPECT_NE(report.out.find(c.end), std::string::npos) << what << report.out;
        } else {
            EXPECT_TRUE(report.out.ends_with(c.end)) << what << report.out;
        }
        EXPECT_EQ(report.err, "") << what;
    }
}

// The export contains the old report, so the rates that stop the report with 3 also refuse the
// export, with nothing printed. A rate whose amount is merely too large to show stops neither.
TEST_F(CliReportEdges, ExportFollowsTheOldReport) {
    for (const char *rate : {"1e999", "-1201"}) {
        const ToolRun hidden = run("01/01/2000", {"--minutes", "Skip", "--rate", rate, "export"});
        EXPECT_EQ(hidden.exitCode, 3) << rate;
        EXPECT_EQ(hidden.out, "") << rate;
        EXPECT_EQ(hidden.err, "Print and Copy To Clipboard are not available.\n") << rate;
    }
    const ToolRun shown = run("01/01/2000", {"--minutes", "Skip", "--rate", "1e5", "export"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("\n would have given you an amount too large to show.\n"),
              std::string::npos);
}

// The limit lies between these two rates: 70 percent gives about 688 trillion, which is printed in
// full, and 72 percent already passes one quadrillion.
TEST_F(CliReportEdges, PensionAmountsFromOneQuadrillionAreTooLargeToShow) {
    const struct {
        const char *rate;
        const char *forty;
    } cases[] = {
        {"70", "  ...in 40 years: 687,559,261,204,247.88\n"},
        {"72", "  ...in 40 years: too large to show\n"}, // 1,422,666,322,364,824.50
        {"1e999", "  ...in 40 years: too large to show\n"},
    };
    for (const auto &c : cases) {
        const ToolRun pension = run("01/01/2000", {"--rate", c.rate, "report", "pension"});
        // Unlike the old report, this one goes on past an infinite rate: the amount is replaced by
        // words, the closing sentence is printed, and the exit code is 0.
        EXPECT_EQ(pension.exitCode, 0) << c.rate;
        EXPECT_NE(pension.out.find(c.forty), std::string::npos) << c.rate << pension.out;
        EXPECT_TRUE(pension.out.ends_with("it's a decision you can live with!\n")) << c.rate;
    }
}

} // namespace
} // namespace larkwell
