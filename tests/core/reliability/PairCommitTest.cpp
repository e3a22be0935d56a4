// SPDX-License-Identifier: GPL-3.0-or-later
// The people and currency files are one pair: Accept replaces both, and whatever ends it (a
// kill at any file operation, a failure, a crash while undoing), the next start finds the two
// agreeing, the old pair or the new one, and no file of the commit left behind.
#include "FileFaults.h"
#include "People.h"
#include "TempWorkDir.h"
#include "core/data/DataFolder.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::FileFaults;
using testing::TempWorkDir;

const std::string oldPeople =
    testing::peopleFileText({{"03/14/2019", "08:30:00", "20", "4.35", "Ann"},
                             {"11/02/2024", "22:10:05", "15", "6.10", "Bo"}});
const std::string oldCurrency = crlfLines({"$", "\x80", "$", "$", "$", "$", "$", "$", "$", "$"});

// The table Accept writes: Ann renamed, Bo's currency changed, a third person added.
PersonTable acceptedTable() {
    PersonTable table;
    table[0] = testing::person("Ann Marie", "03/14/2019", "08:30:00", "20", "4.35");
    table[1] = testing::person("Bo", "11/02/2024", "22:10:05", "15", "6.10");
    table[1].currencySymbol = "\xA3";
    table[2] = testing::person("Cy", "12/01/2026", "07:00:00", "10", "9.00");
    for (int row = 2; row < personCount; ++row)
        table[row].currencySymbol = "$";
    table[0].currencySymbol = "$";
    return table;
}

struct Pair {
    std::string people;
    std::string currency;
};

// The pair after Accept, as a run without a fault writes it.
const Pair &newPair() {
    static const Pair pair = [] {
        TempWorkDir dir;
        writePeopleAndCurrencyFiles(acceptedTable());
        return Pair{dir.read(peopleFileName), dir.read(currencyFileName)};
    }();
    return pair;
}

void setUp(const TempWorkDir &dir, bool withOldPair) {
    if (withOldPair) {
        dir.write(peopleFileName, oldPeople);
        dir.write(currencyFileName, oldCurrency);
    }
    dir.write(startFileName, crlfLines({"05/05/1985 10:00:00"}));
}

// The file operations of one Accept.
int operationsOfAccept(bool withOldPair) {
    TempWorkDir dir;
    setUp(dir, withOldPair);
    int total = 0;
    const FileFaults counting([&total](FileOperation, int) {
        ++total;
        return 0;
    });
    writePeopleAndCurrencyFiles(acceptedTable());
    return total;
}

// Runs Accept in a child that is killed just before its `point`-th file operation (after its
// last one, for one more than it makes). False when the child was not killed as planned.
bool acceptKilledAt(int point) {
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        int calls = 0;
        const FileFaults kill([&calls, point](FileOperation, int) {
            if (++calls == point)
                ::raise(SIGKILL);
            return 0;
        });
        try {
            writePeopleAndCurrencyFiles(acceptedTable());
        } catch (const CalcError &) {
            std::_Exit(2);
        }
        ::raise(SIGKILL);
        std::_Exit(3);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

TEST(PairCommit, AKillAtEveryPointOfAcceptLeavesAPairThatAgreesAtTheNextStart) {
    constexpr int kills = 200;
    std::map<std::string, int> seen;
    for (const bool withOldPair : {true, false}) {
        const int points = operationsOfAccept(withOldPair) + 1;
        ASSERT_GT(points, 5);
        std::cout << (withOldPair ? "over an old pair: " : "first Accept: ") << points
                  << " kill points\n";
        for (int kill = 0; kill < kills / 2; ++kill) {
            const int point = kill % points + 1;
            SCOPED_TRACE((withOldPair ? "over an old pair, killed before operation "
                                      : "first Accept, killed before operation ") +
                         std::to_string(point));
            TempWorkDir dir;
            setUp(dir, withOldPair);
            ASSERT_TRUE(acceptKilledAt(point));

            const PairRecovery recovery = completeInterruptedPairCommit();
            EXPECT_NE(recovery, PairRecovery::Failed);
            const bool hasPeople = dir.exists(peopleFileName);
            const Pair now{hasPeople ? dir.read(peopleFileName) : "",
                           dir.exists(currencyFileName) ? dir.read(currencyFileName) : ""};
            const bool isNew = now.people == newPair().people && now.currency == newPair().currency;
            const bool isOld = withOldPair ? now.people == oldPeople && now.currency == oldCurrency
                                           : !hasPeople && !dir.exists(currencyFileName);
            EXPECT_TRUE(isNew || isOld) << "people:\n"
                                        << now.people << "currency:\n"
                                        << now.currency;
            // After the start's clean-up nothing of the commit stays: no mark, no staged file.
            EXPECT_FALSE(dir.exists(pairMarkFileName));
            (void)removeStaleTemporaryFiles(".", 0);
            for (const std::string &entry : dir.entries())
                EXPECT_TRUE(entry == peopleFileName || entry == currencyFileName ||
                            entry == startFileName)
                    << entry;
            ++seen[std::string(isNew ? "new pair" : "old pair") +
                   (recovery == PairRecovery::Completed ? ", completed at start"
                    : recovery == PairRecovery::Undone  ? ", undone at start"
                                                        : "")];
        }
    }
    int total = 0;
    for (const auto &[outcome, count] : seen) {
        std::cout << outcome << ": " << count << '\n';
        total += count;
    }
    std::cout << "kills: " << total << '\n';
    EXPECT_EQ(total, kills);
    // A kill between the renames must have been reached, and completed.
    EXPECT_GT(seen["new pair, completed at start"], 0);
}

// A crash while a failed Accept puts the old people file back, and marks that are no marks of
// this program's: the pair still ends up agreeing, and nothing but the commit's own staged
// files is ever renamed or removed.
TEST(PairCommit, AnInterruptedUndoAndForeignMarksLeaveThePairAgreeing) {
    // The currency file's rename fails, and the process ends just before the mark goes: the
    // old people are back, the mark still names the new currency file, which is gone.
    {
        TempWorkDir dir;
        setUp(dir, true);
        std::string mark;
        {
            const testing::FailingRenames failing({3}, [&](int number) {
                if (number == 3)
                    mark = dir.read(pairMarkFileName);
            });
            EXPECT_THROW(writePeopleAndCurrencyFiles(acceptedTable()), PeopleSaveError);
        }
        ASSERT_FALSE(mark.empty());
        dir.write(pairMarkFileName, mark);
        EXPECT_EQ(completeInterruptedPairCommit(), PairRecovery::Undone);
        EXPECT_EQ(dir.read(peopleFileName), oldPeople);
        EXPECT_EQ(dir.read(currencyFileName), oldCurrency);
        EXPECT_FALSE(dir.exists(pairMarkFileName));
    }
    // The mark of a commit that was complete, left by a crash just before it was removed.
    {
        TempWorkDir dir;
        setUp(dir, true);
        std::string mark;
        {
            const testing::FailingRenames watching({}, [&](int number) {
                if (number == 3)
                    mark = dir.read(pairMarkFileName);
            });
            writePeopleAndCurrencyFiles(acceptedTable());
        }
        dir.write(pairMarkFileName, mark);
        EXPECT_EQ(completeInterruptedPairCommit(), PairRecovery::Nothing);
        EXPECT_EQ(dir.read(peopleFileName), newPair().people);
        EXPECT_EQ(dir.read(currencyFileName), newPair().currency);
        EXPECT_FALSE(dir.exists(pairMarkFileName));
    }
    // Marks naming other files, or garbage: removed, and what they name left alone.
    for (const std::string &mark :
         {std::string("garbage"), std::string(),
          crlfLines({"larkwell pair commit 1", "notes.txt", "bv$.dat.Ab12Cd", "",
                     "0000000000000000", "0000000000000000"}),
          crlfLines({"larkwell pair commit 1", "brenvale.dat.Ab12Cd", "../bv$.dat.Ab12Cd", "",
                     "0000000000000000", "0000000000000000"}),
          crlfLines({"larkwell pair commit 1", "brenvale.dat.Ab12Cd", "bv$.dat.Ab12Cd", "",
                     "not a hash", "0000000000000000"})}) {
        SCOPED_TRACE(mark);
        TempWorkDir dir;
        setUp(dir, true);
        dir.write("notes.txt", "mine");
        dir.write("brenvale.dat.Ab12Cd", "someone's");
        dir.write(pairMarkFileName, mark);
        EXPECT_EQ(completeInterruptedPairCommit(), PairRecovery::Nothing);
        EXPECT_EQ(dir.read(peopleFileName), oldPeople);
        EXPECT_EQ(dir.read(currencyFileName), oldCurrency);
        EXPECT_EQ(dir.read("notes.txt"), "mine");
        EXPECT_EQ(dir.read("brenvale.dat.Ab12Cd"), "someone's");
        EXPECT_FALSE(dir.exists(pairMarkFileName));
    }
}

} // namespace
} // namespace larkwell
