// SPDX-License-Identifier: GPL-3.0-or-later
// A slip that starts a new attempt changes four files in one transaction: the cravings, the
// attempts, the people file and its currency file. Whatever fails, the folder holds all the old
// files or all the new ones.
#include "core/cravings/CravingFiles.h"
#include "core/cravings/CravingsModel.h"
#include "core/cravings/QuitAttempts.h"

#include "FileFaults.h"
#include "People.h"
#include "TempWorkDir.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace larkwell {
namespace {

using testing::crlfLines;
using testing::FailingRenames;
using testing::FileFaults;
using testing::fileOperations;
using testing::operationName;
using testing::peopleFileText;
using testing::TempWorkDir;

using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const TempWorkDir &dir) {
    Snapshot files;
    for (const std::string &name : dir.entries())
        files[name] = dir.read(name);
    return files;
}

struct SlipFixture : ::testing::Test {
    TempWorkDir dir;
    FixedClock clock{parseDateTime("12/20/2026 07:45:12")};
    AppState state;
    CravingRecord slip;

    SlipFixture() {
        dir.write(peopleFileName, peopleFileText({{"03/14/2019", "08:30:00", "20", "4.35", "Ann"},
                                                  {"12/25/2026", "", "15", "6.10", "Bo"}}));
        dir.write(currencyFileName,
                  crlfLines({"\x80", "$", "$", "$", "$", "$", "$", "$", "$", "$"}));
        dir.write("bvcravings0.txt",
                  crlfLines({"larkwell-cravings\t1", "2026-12-19T21:00:00\t4\tstress\t\t0\t"}));
        dir.write("bvattempts0.txt",
                  crlfLines({"larkwell-attempts\t1", "2018-01-01T00:00:00\t2018-02-01T00:00:00\t"
                                                     "2678400\t620\t134.85\t€"}));
        loadPersonTable(state.table);
        selectRow(state, 0);
        slip.moment = clock.now();
        slip.intensity = 5;
        slip.trigger = Trigger::Alcohol;
        slip.slip = true;
        slip.note = "one at the party";
    }
};

TEST_F(SlipFixture, KeepingTheQuitDateLogsTheSlipAndChangesNothingElse) {
    const Snapshot before = snapshot(dir);
    const PersonTable table = state.table;
    logCraving(state, slip, SlipAnswer::KeepQuitDate);
    EXPECT_EQ(state.table, table);
    Snapshot after = snapshot(dir);
    EXPECT_EQ(after["bvcravings0.txt"], before.at("bvcravings0.txt") + cravingLine(slip) + "\r\n");
    after["bvcravings0.txt"] = before.at("bvcravings0.txt");
    EXPECT_EQ(after, before);
}

// A craving logged in the window goes into the model it shows without the files read again; the
// model must then say what the files read again say, also once a day or a week has passed.
TEST_F(SlipFixture, ACravingAddedToTheModelMatchesTheFilesReadAgain) {
    CravingsModel model = buildCravingsModel(state, 0, clock.now());
    slip.slip = false;
    for (const char *moment : {"12/20/2026 07:45:12", "12/20/2026 09:00:00", "12/21/2026 00:00:01",
                               "01/09/2027 18:30:00"}) {
        SCOPED_TRACE(moment);
        slip.moment = parseDateTime(moment);
        logCraving(state, slip, SlipAnswer::KeepQuitDate, &model.cravingsFile);
        ASSERT_TRUE(addLoggedCraving(model, slip, slip.moment));
        const CravingsModel read = buildCravingsModel(state, 0, slip.moment);
        EXPECT_EQ(summaryLines(model, slip.moment), summaryLines(read, slip.moment));
        ASSERT_EQ(model.oldestFirst, read.oldestFirst);
        EXPECT_EQ(model.summary.days.size(), read.summary.days.size());
    }
    // Older than the newest listed: the window reads the files again.
    slip.moment = parseDateTime("12/01/2026 10:00:00");
    EXPECT_FALSE(addLoggedCraving(model, slip, parseDateTime("01/09/2027 18:30:00")));
}

// The window moves its summaries on each second by what the second changed only: a new day or
// week, a craving whose moment has come. Whatever the clock does, they say what a summary made
// afresh says.
TEST_F(SlipFixture, SummariesMovedOnEachSecondMatchThoseMadeAfresh) {
    dir.write("bvcravings0.txt",
              crlfLines({"larkwell-cravings\t1", "2026-12-19T21:00:00\t4\tstress\t\t0\t",
                         "2026-12-20T23:59:59\t2\tboredom\t\t1\t",
                         "2026-12-27T08:30:05\t5\talcohol\t\t0\t"}));
    CravingsModel model = buildCravingsModel(state, 0, clock.now());
    // Up to the second before midnight, across the day, across a week, then back a day.
    for (const char *moment :
         {"12/20/2026 07:45:13", "12/20/2026 23:59:58", "12/20/2026 23:59:59",
          "12/21/2026 00:00:00", "12/27/2026 08:30:04", "12/27/2026 08:30:05",
          "01/03/2027 12:00:00", "12/22/2026 12:00:00", "12/22/2026 12:00:01"}) {
        SCOPED_TRACE(moment);
        const DateTime now = parseDateTime(moment);
        refreshSummaries(model, now);
        const CravingsModel afresh = buildCravingsModel(state, 0, now);
        EXPECT_EQ(summaryLines(model, now), summaryLines(afresh, now));
        ASSERT_EQ(model.summary.days.size(), afresh.summary.days.size());
        for (std::size_t i = 0; i < afresh.summary.days.size(); ++i) {
            EXPECT_EQ(model.summary.days[i].cravings, afresh.summary.days[i].cravings);
            EXPECT_EQ(model.summary.days[i].slips, afresh.summary.days[i].slips);
        }
    }
}

TEST_F(SlipFixture, ANewAttemptEndsTheOldOneWithTheMainWindowsFiguresAndMovesTheQuitDate) {
    // The figures the main window shows at this moment are the ones the attempt keeps.
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    const PersonRow shown = state.table[0];

    logCraving(state, slip, SlipAnswer::StartNewAttempt);

    const AttemptsFile attempts = readAttemptsFile(0);
    ASSERT_EQ(attempts.records.size(), 2U);
    const QuitAttempt &ended = attempts.records[1];
    EXPECT_EQ(ended.quitMoment, parseDateTime("03/14/2019 08:30:00"));
    EXPECT_EQ(ended.endMoment, clock.now());
    const AttemptTexts texts = attemptTexts(ended);
    EXPECT_EQ(texts.time, shown.timeNotSmokedText);
    EXPECT_EQ(texts.cigarettes, shown.cigarettesNotSmokedText);
    EXPECT_EQ(texts.money, "€" + shown.moneySavedText.substr(1)); // the file's € is 0x80
    EXPECT_EQ(readCravingsFile(0).records.back(), slip);

    // The new quit is on disk and in memory, and the next tick counts from it.
    PersonTable reread;
    loadPersonTable(reread);
    EXPECT_EQ(reread[0].quitDate, "12/20/2026");
    EXPECT_EQ(reread[0].quitTime, "07:45:12");
    EXPECT_EQ(reread[1].quitDate, "12/25/2026");
    EXPECT_EQ(state.table[0].quitDate, "12/20/2026");
    EXPECT_EQ(state.selectedPerson.quitTime, "07:45:12");
    clock.set(parseDateTime("12/20/2026 08:45:12"));
    ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    EXPECT_EQ(state.table[0].timeNotSmokedText, "1 Hour");
}

// Attempts follow one another: a new one that would begin at or before the current one's start
// (a quit still ahead included) would overlap it and count its days twice.
TEST_F(SlipFixture, ANewAttemptAtOrBeforeTheCurrentStartIsRefusedAndWritesNothing) {
    struct Case {
        int row;
        const char *moment;
    };
    for (const Case c : {Case{0, "03/14/2019 08:30:00"}, Case{0, "03/14/2019 08:29:59"},
                         Case{0, "01/01/2019 00:00:00"}, Case{1, "12/20/2026 07:45:12"}}) {
        SCOPED_TRACE(std::to_string(c.row) + " at " + c.moment);
        selectRow(state, c.row);
        slip.row = c.row;
        slip.moment = parseDateTime(c.moment);
        const Snapshot before = snapshot(dir);
        const PersonTable table = state.table;
        try {
            logCraving(state, slip, SlipAnswer::StartNewAttempt);
            ADD_FAILURE() << "accepted";
        } catch (const SlipRefused &error) {
            const std::string message = error.what();
            EXPECT_EQ(message.find('\n'), std::string::npos);
            EXPECT_EQ(message, c.row == 0 ? "A new attempt must begin after the current one, "
                                            "which begins on 03/14/2019 08:30:00. Nothing was "
                                            "changed."
                                          : "A new attempt must begin after the current one, "
                                            "which begins on 12/25/2026 00:00:00. Nothing was "
                                            "changed.");
        }
        EXPECT_EQ(snapshot(dir), before);
        EXPECT_EQ(state.table, table);
        // The slip itself may still be logged, keeping the quit date.
        logCraving(state, slip, SlipAnswer::KeepQuitDate);
        EXPECT_EQ(readCravingsFile(c.row).records.back(), slip);
    }
}

TEST_F(SlipFixture, FiguresThatCannotBeCalculatedRefuseTheNewAttempt) {
    state.table[0].cigarettesPerDay = "0";
    const Snapshot before = snapshot(dir);
    EXPECT_THROW(logCraving(state, slip, SlipAnswer::StartNewAttempt), CalcError);
    EXPECT_EQ(snapshot(dir), before);
}

TEST_F(SlipFixture, AFailureAtAnyFileOperationLeavesAllTheOldFilesOrAllTheNewOnes) {
    const Snapshot before = snapshot(dir);
    const AppState start = state;
    Snapshot changed;
    {
        logCraving(state, slip, SlipAnswer::StartNewAttempt);
        changed = snapshot(dir);
    }
    int failures = 0;
    for (const FileOperation operation : fileOperations) {
        for (int number = 1;; ++number) {
            SCOPED_TRACE(operationName(operation) + " " + std::to_string(number));
            for (const auto &[name, bytes] : before)
                dir.write(name, bytes);
            state = start;
            std::string message;
            {
                const FileFaults faults(operation, number);
                try {
                    logCraving(state, slip, SlipAnswer::StartNewAttempt);
                } catch (const CalcError &error) {
                    message = error.what();
                }
                if (!faults.injected())
                    break;
            }
            if (message.empty()) {
                // Only reading the people back failed, after everything was written.
                EXPECT_EQ(snapshot(dir), changed);
                EXPECT_EQ(state.table[0].quitDate, "12/20/2026");
                continue;
            }
            ++failures;
            EXPECT_TRUE(message.ends_with(" Nothing was changed.")) << message;
            EXPECT_EQ(snapshot(dir), before);
            EXPECT_EQ(state.table, start.table);
        }
    }
    EXPECT_GT(failures, 20);
}

TEST_F(SlipFixture, RenamesThatFailInTurnKeepTheFilesInAgreement) {
    const Snapshot before = snapshot(dir);
    Snapshot changed;
    {
        const AppState start = state;
        logCraving(state, slip, SlipAnswer::StartNewAttempt);
        changed = snapshot(dir);
        for (const auto &[name, bytes] : before)
            dir.write(name, bytes);
        state = start;
    }
    // Renames in order: the mark, the cravings file, the attempts file, the people file, the
    // currency file, then putting back the files before the one that failed, the last first.
    // When putting back fails too, the mark stays and the next start completes the change
    // (every file new, or staged still) or undoes it.
    struct Case {
        std::set<int> failing;
        bool completed; // by the next start; otherwise undone
    };
    for (const Case &c : {Case{{5, 6}, false}, Case{{4, 5}, false}, Case{{3, 4}, true}}) {
        SCOPED_TRACE(::testing::PrintToString(c.failing));
        for (const auto &[name, bytes] : before)
            dir.write(name, bytes);
        AppState start = state;
        {
            const FailingRenames renames(c.failing);
            try {
                logCraving(start, slip, SlipAnswer::StartNewAttempt);
                ADD_FAILURE() << "no failure";
            } catch (const CalcError &error) {
                EXPECT_TRUE(std::string(error.what()).ends_with("when it next starts."))
                    << error.what();
            }
        }
        EXPECT_EQ(start.table, state.table);
        EXPECT_EQ(completeInterruptedTransaction(),
                  c.completed ? TransactionRecovery::Completed : TransactionRecovery::Undone);
        EXPECT_EQ(snapshot(dir), c.completed ? changed : before);
    }
}

} // namespace
} // namespace larkwell
