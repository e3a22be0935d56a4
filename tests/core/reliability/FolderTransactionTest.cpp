// SPDX-License-Identifier: GPL-3.0-or-later
// Every write that changes several data files is one folder transaction: whatever ends it (a kill
// at any file operation, a failure, a kill while a failure is undone), the next start finds every
// data file old or every one new, and nothing of the transaction left behind. Marks that are no
// marks of this program's touch nothing, and the pair mark of an earlier version is still put
// right once.
#include "core/data/FolderTransaction.h"
#include "FileFaults.h"
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/backup/Backup.h"
#include "core/backup/BackupContents.h"
#include "core/backup/BackupFiles.h"
#include "core/backup/Export.h"
#include "core/backup/Restore.h"
#include "core/cravings/CravingFiles.h"
#include "core/cravings/QuitAttempts.h"
#include "core/data/DataFolder.h"
#include "core/data/PersonFiles.h"
#include "core/entry/EntryModel.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::FileFaults;
using testing::TempWorkDir;

const FixedClock clock{parseDateTime("12/20/2026 07:45:12")};

const std::string oldPeople =
    testing::peopleFileText({{"03/14/2019", "08:30:00", "20", "4.35", "Ann"},
                             {"11/02/2024", "22:10:05", "15", "6.10", "Bo"}});
const std::string oldCurrency = crlfLines({"$", "\x80", "$", "$", "$", "$", "$", "$", "$", "$"});

// A data folder in use: the pair, a side file, a journal, and a row's cravings and attempts.
void oldFolder(const TempWorkDir &dir) {
    dir.write(peopleFileName, oldPeople);
    dir.write(currencyFileName, oldCurrency);
    dir.write(startFileName,
              crlfLines({"05/05/1985 10:00:00", "", "", "", "", "", "", "", "", ""}));
    dir.write(minutesFileName, crlfLines({" 7 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ", " 10 ",
                                          " 10 ", " 10 ", " 10 "}));
    dir.write("bvj0.txt", crlfLines({"Date: 12/19/2026 07:00:00", "A good day.", ""}));
    dir.write("bvcravings0.txt",
              crlfLines({"larkwell-cravings\t1", "2026-12-19T07:00:00\t3\tother\t\t0\tA walk."}));
    dir.write("bvattempts0.txt", crlfLines({"larkwell-attempts\t1", "2018-01-01T00:00:00\t2018-"
                                                                    "02-01T00:00:00\t2678400\t"
                                                                    "620\t134.85\t$"}));
}

// The first Accept in a new folder: no people or currency file yet.
void newUsersFolder(const TempWorkDir &dir) {
    dir.write(startFileName, crlfLines({"05/05/1985 10:00:00"}));
}

// The table Accept writes: Ann renamed, Bo's currency changed, a third person added.
PersonTable acceptedTable() {
    PersonTable table;
    table[0] = testing::person("Ann Marie", "03/14/2019", "08:30:00", "20", "4.35");
    table[1] = testing::person("Bo", "11/02/2024", "22:10:05", "15", "6.10");
    table[2] = testing::person("Cy", "12/01/2026", "07:00:00", "10", "9.00");
    for (int row = 0; row < personCount; ++row)
        table[row].currencySymbol = "$";
    table[1].currencySymbol = "\xA3";
    return table;
}

// Another person's folder, to restore or import over the old one: other people, another journal,
// a journal of a second row, and no cravings at all (so the restore removes those files).
BackupContents otherFolderContents(bool asImport) {
    TempWorkDir dir;
    dir.write(peopleFileName,
              testing::peopleFileText({{"06/01/2025", "09:00:00", "10", "8.00", "Di"}}));
    dir.write(currencyFileName, crlfLines({"\xA3", "$", "$", "$", "$", "$", "$", "$", "$", "$"}));
    dir.write(startFileName, crlfLines({"01/01/1990 10:00:00"}));
    dir.write("bvj0.txt", crlfLines({"Date: 06/02/2025 08:00:00", "Day one.", ""}));
    dir.write("bvj1.txt", crlfLines({"Date: 06/03/2025 08:00:00", "Someone else.", ""}));
    BackupContents contents = collectDataFiles(clock);
    if (!asImport)
        return contents;
    AppState state;
    loadPersonTable(state.table, DefaultFiles::KeepInMemory);
    selectRow(state, 0);
    (void)refreshStatistics(state, clock);
    (void)refreshStatistics(state, clock);
    return importJson(exportJson(contents, state));
}

// The same folder as a backup file, as the restore from a file reads it a piece at a time.
std::string otherFolderArchive() {
    const BackupContents contents = otherFolderContents(false);
    const TempWorkDir dir;
    writeBackupFile("other.tar.zst", contents);
    return dir.read("other.tar.zst");
}

void oldFolderWithTheBackup(const TempWorkDir &dir) {
    static const std::string archive = otherFolderArchive();
    oldFolder(dir);
    std::filesystem::create_directory(dir.path() / "backups");
    dir.write("backups/other.tar.zst", archive);
}

struct Transaction {
    std::string name;
    std::function<void(const TempWorkDir &)> setUp;
    std::function<void()> run; // in the working directory, as the program runs it
};

std::vector<Transaction> transactions() {
    static const BackupContents backup = otherFolderContents(false);
    static const BackupContents exported = otherFolderContents(true);
    return {
        {"accept", oldFolder, [] { writePeopleAndCurrencyFiles(acceptedTable()); }},
        {"first accept", newUsersFolder, [] { writePeopleAndCurrencyFiles(acceptedTable()); }},
        {"restore", oldFolder, [] { (void)restoreBackup(backup, clock); }},
        {"import", oldFolder, [] { (void)restoreBackup(exported, clock); }},
        {"restore from a backup file", oldFolderWithTheBackup,
         [] { (void)restoreBackupFile("backups/other.tar.zst", clock); }},
        {"accept with a new price from today on", oldFolder,
         [] {
             AppState state;
             loadPersonTable(state.table);
             (void)loadPriceHistories(state);
             selectRow(state, 0);
             EntryModel model;
             model.load(state.table, 0, clock);
             model.typeInto(EntryField::Cost, "4.80");
             testing::ScriptedUiServices ui;
             ui.answers.push_back(Answer::Yes);
             (void)model.accept(state, ui, clock);
         }},
        {"slip with a new attempt", oldFolder,
         [] {
             AppState state;
             loadPersonTable(state.table);
             selectRow(state, 0);
             CravingRecord slip;
             slip.moment = parseDateTime("12/20/2026 07:45:12");
             slip.intensity = 4;
             slip.slip = true;
             slip.note = "One at the party.";
             logCraving(state, slip, SlipAnswer::StartNewAttempt);
         }},
    };
}

// Every data file of the folder, with its bytes; a missing file has none. The backups a restore
// keeps are no data files of the change.
using DataFiles = std::map<std::string, std::optional<std::string>>;

DataFiles dataFiles(const TempWorkDir &dir) {
    DataFiles files;
    for (const std::string &name : backupFileNames())
        files[name] = dir.exists(name) ? std::optional(dir.read(name)) : std::nullopt;
    return files;
}

// The folder after the transaction ran without a fault, and how many file operations it made.
struct CleanRun {
    DataFiles before;
    DataFiles after;
    int operations = 0;
};

CleanRun runWithoutFault(const Transaction &transaction) {
    TempWorkDir dir;
    transaction.setUp(dir);
    CleanRun run;
    run.before = dataFiles(dir);
    {
        const FileFaults counting([&run](FileOperation, int) {
            ++run.operations;
            return 0;
        });
        transaction.run();
    }
    run.after = dataFiles(dir);
    return run;
}

// Runs the transaction in a child that `decide` may fail or kill at any file operation (given
// the operation's number among all of them, from 1). True when the child was killed.
bool runInChild(const Transaction &transaction, const std::function<int(int)> &decide) {
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        int calls = 0;
        const FileFaults faults([&calls, &decide](FileOperation, int) { return decide(++calls); });
        try {
            transaction.run();
        } catch (const CalcError &) {
            std::_Exit(2);
        }
        // Killed after its last operation, too.
        ::raise(SIGKILL);
        std::_Exit(3);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// Kills the transaction just before its `point`-th file operation.
bool killedAt(const Transaction &transaction, int point) {
    return runInChild(transaction, [point](int call) {
        if (call == point)
            ::raise(SIGKILL);
        return 0;
    });
}

enum class Outcome { Old, New, Mix };

Outcome outcomeOf(const DataFiles &now, const CleanRun &run) {
    if (now == run.after)
        return Outcome::New;
    return now == run.before ? Outcome::Old : Outcome::Mix;
}

// After the start's recovery and its clean-up, nothing of the transaction is left.
void expectNothingLeft(const TempWorkDir &dir) {
    EXPECT_FALSE(dir.exists(transactionMarkFileName));
    (void)removeStaleTemporaryFiles(".", 0);
    for (const std::string &entry : dir.entries())
        EXPECT_TRUE(entry == "backups" || findDataFile(entry) != nullptr) << entry;
}

TEST(FolderTransaction, AKillAtEveryPointOfEveryTransactionLeavesAllOldOrAllNewAtTheNextStart) {
    for (const Transaction &transaction : transactions()) {
        SCOPED_TRACE(transaction.name);
        const CleanRun run = runWithoutFault(transaction);
        ASSERT_NE(run.before, run.after);
        ASSERT_GT(run.operations, 5);
        // One more point than operations: the kill after the last one.
        const int points = run.operations + 1;
        std::map<std::pair<bool, Outcome>, int> counts;
        for (const bool recovery : {false, true}) {
            for (int point = 1; point <= points; ++point) {
                SCOPED_TRACE("killed before operation " + std::to_string(point) +
                             (recovery ? ", recovery on" : ", recovery off"));
                TempWorkDir dir;
                transaction.setUp(dir);
                ASSERT_TRUE(killedAt(transaction, point));
                std::optional<TransactionRecovery> recovered;
                if (recovery)
                    recovered = completeInterruptedTransaction();
                const Outcome outcome = outcomeOf(dataFiles(dir), run);
                ++counts[{recovery, outcome}];
                if (!recovery)
                    continue;
                EXPECT_NE(recovered, TransactionRecovery::Failed);
                EXPECT_NE(outcome, Outcome::Mix);
                expectNothingLeft(dir);
            }
        }
        const auto count = [&counts](bool recovery, Outcome outcome) {
            return counts[{recovery, outcome}];
        };
        std::cout << transaction.name << ": " << points
                  << " kill points; recovery off: " << count(false, Outcome::Mix) << " mixed, "
                  << count(false, Outcome::Old) << " old, " << count(false, Outcome::New)
                  << " new; recovery on: " << count(true, Outcome::Mix) << " mixed, "
                  << count(true, Outcome::Old) << " old, " << count(true, Outcome::New) << " new\n";
        EXPECT_EQ(count(true, Outcome::Mix), 0);
        // The kills between the renames must have been reached: without the recovery they mix.
        EXPECT_GT(count(false, Outcome::Mix), 0);
    }
}

// A rename fails, and the process is killed while it puts the earlier files back.
TEST(FolderTransaction, AKillWhileAFailedCommitIsUndoneLeavesAllOldOrAllNew) {
    for (const Transaction &transaction : transactions()) {
        SCOPED_TRACE(transaction.name);
        const CleanRun run = runWithoutFault(transaction);
        // The renames are the last operations of a commit: the second-to-last one fails, and
        // the process is killed at one of the operations that follow.
        int renames = 0;
        {
            TempWorkDir dir;
            transaction.setUp(dir);
            const FileFaults counting;
            transaction.run();
            renames = counting.count(FileOperation::Rename);
        }
        ASSERT_GE(renames, 3);
        for (int kill = 1; kill <= 3; ++kill) {
            SCOPED_TRACE("killed at the undo's operation " + std::to_string(kill));
            TempWorkDir dir;
            transaction.setUp(dir);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                int sinceFailure = 0;
                const FileFaults faults([&](FileOperation operation, int number) {
                    if (sinceFailure > 0 && ++sinceFailure > kill)
                        ::raise(SIGKILL);
                    if (operation == FileOperation::Rename && number == renames - 1) {
                        sinceFailure = 1;
                        return ENOSPC;
                    }
                    return 0;
                });
                try {
                    transaction.run();
                } catch (const CalcError &) {
                    std::_Exit(2);
                }
                std::_Exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_NE(completeInterruptedTransaction(), TransactionRecovery::Failed);
            EXPECT_NE(outcomeOf(dataFiles(dir), run), Outcome::Mix);
            expectNothingLeft(dir);
        }
    }
}

// A data file that is a link to a file elsewhere in the folder is written through, and the
// link stays: also when a crash leaves the change to the next start.
TEST(FolderTransaction, ALinkedDataFileStaysALink) {
    TempWorkDir dir;
    oldFolder(dir);
    std::filesystem::create_directory(dir.path() / "synced");
    dir.write("synced/people.dat", oldPeople);
    std::filesystem::remove(dir.path() / peopleFileName);
    std::filesystem::create_symlink("synced/people.dat", dir.path() / peopleFileName);
    std::string mark;
    {
        // Just before the people file's rename, the second, the folder is as a crash leaves it.
        const testing::FailingRenames watching({}, [&](int number) {
            if (number == 2)
                mark = dir.read(transactionMarkFileName);
        });
        writePeopleAndCurrencyFiles(acceptedTable());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / peopleFileName));
    const std::string newPeople = dir.read("synced/people.dat");
    EXPECT_NE(newPeople, oldPeople);
    EXPECT_NE(mark.find("brenvale.dat\t./synced/people.dat."), std::string::npos) << mark;

    // The same change, interrupted before its first rename and completed at the next start.
    dir.write("synced/people.dat", oldPeople);
    dir.write(currencyFileName, oldCurrency);
    FolderTransaction transaction;
    transaction.replace(peopleFileName, newPeople);
    transaction.remove("bvj0.txt");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FileFaults kill([](FileOperation operation, int) {
            if (operation == FileOperation::Rename &&
                std::filesystem::exists(transactionMarkFileName))
                ::raise(SIGKILL);
            return 0;
        });
        transaction.commit();
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(completeInterruptedTransaction(), TransactionRecovery::Completed);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / peopleFileName));
    EXPECT_EQ(dir.read("synced/people.dat"), newPeople);
    EXPECT_FALSE(dir.exists("bvj0.txt"));
    // Nothing staged is left beside the file the link leads to.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "synced"),
                            std::filesystem::directory_iterator()),
              1);
}

// A mark that is no mark of this program's is removed, and nothing it names is touched.
TEST(FolderTransaction, MarksThatAreNoMarksOfOursTouchNothing) {
    const std::string hash(64, 'a');
    for (const std::string &mark : {
             std::string("garbage"),
             std::string(),
             crlfLines({"larkwell folder transaction 1"}),
             crlfLines({"larkwell folder transaction 1",
                        "notes.txt\tnotes.txt.Ab12Cd\t" + hash + "\t\tabsent"}),
             crlfLines({"larkwell folder transaction 1",
                        "bv$.dat\t../bv$.dat.Ab12Cd\t" + hash + "\t\tabsent"}),
             crlfLines({"larkwell folder transaction 1",
                        "brenvale.dat\tbrenvale.dat.Ab12Cd\tnot a hash\t\tabsent"}),
             crlfLines({"larkwell folder transaction 1",
                        "brenvale.dat\tbrenvale.dat.Ab12Cd\t" + hash + "\t\tabsent\textra"}),
             crlfLines({"larkwell folder transaction 1",
                        "brenvale.lock\tbrenvale.lock.Ab12Cd\t" + hash + "\t\tabsent"}),
             crlfLines({"larkwell folder transaction 2",
                        "brenvale.dat\tbrenvale.dat.Ab12Cd\t" + hash + "\t\tabsent"}),
         }) {
        SCOPED_TRACE(mark);
        TempWorkDir dir;
        oldFolder(dir);
        dir.write("notes.txt", "mine");
        dir.write("notes.txt.Ab12Cd", "mine too");
        dir.write("brenvale.dat.Ab12Cd", "someone's");
        dir.write(transactionMarkFileName, mark);
        EXPECT_EQ(completeInterruptedTransaction(), TransactionRecovery::Nothing);
        EXPECT_EQ(dir.read(peopleFileName), oldPeople);
        EXPECT_EQ(dir.read(currencyFileName), oldCurrency);
        EXPECT_EQ(dir.read("notes.txt"), "mine");
        EXPECT_EQ(dir.read("notes.txt.Ab12Cd"), "mine too");
        EXPECT_EQ(dir.read("brenvale.dat.Ab12Cd"), "someone's");
        EXPECT_FALSE(dir.exists(transactionMarkFileName));
    }
}

// FNV-1a, as earlier versions hashed the pair in their mark.
std::string earlierPairHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    std::string text(16, '0');
    for (std::size_t i = text.size(); i-- > 0; hash >>= 4)
        text[i] = "0123456789abcdef"[hash & 15];
    return text;
}

// A folder that an earlier version left between the pair's two renames: the next start
// completes the pair once, and the old mark is gone.
TEST(FolderTransaction, AnEarlierVersionsPairMarkIsCompletedOnce) {
    TempWorkDir dir;
    oldFolder(dir);
    const std::string newPeople = testing::peopleFileText({{"01/02/2020", "", "", "", "New"}});
    const std::string newCurrency = crlfLines({"DM", "$", "$", "$", "$", "$", "$", "$", "$", "$"});
    dir.write(peopleFileName, newPeople); // renamed already
    dir.write("bv$.dat.Qw12Er", newCurrency);
    dir.write(pairMarkFileName,
              crlfLines({"larkwell pair commit 1", "brenvale.dat.As12Df", "bv$.dat.Qw12Er", "",
                         earlierPairHash(newPeople), earlierPairHash(newCurrency)}));
    EXPECT_EQ(completeInterruptedTransaction(), TransactionRecovery::Completed);
    EXPECT_EQ(dir.read(peopleFileName), newPeople);
    EXPECT_EQ(dir.read(currencyFileName), newCurrency);
    EXPECT_FALSE(dir.exists(pairMarkFileName));
    EXPECT_FALSE(dir.exists("bv$.dat.Qw12Er"));
    EXPECT_EQ(completeInterruptedTransaction(), TransactionRecovery::Nothing);
}

} // namespace
} // namespace larkwell
