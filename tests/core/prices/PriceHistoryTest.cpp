// SPDX-License-Identifier: GPL-3.0-or-later
#include "../stats/StatsFixture.h"

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include "core/cravings/QuitAttempts.h"
#include "core/foundation/CalcError.h"
#include "core/milestones/MilestoneReports.h"
#include "core/milestones/MilestoneSchedule.h"
#include "core/milestones/TargetCalculators.h"
#include "core/prices/PriceHistory.h"
#include "core/stats/PriceList.h"
#include "core/stats/QuitFigures.h"
#include "core/stats/Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::PersonSpec;
using testing::stateWith;

// Checks how dated pack prices change the money a quit has saved, and everything worked out from
// it. An entry gives the moment a price stopped and what a pack cost until then; time after the
// last counting entry goes at the person's current cost. The tests put entries into the history of
// row 0, beside the person in row 0 of the table, and then ask the tick, the target calculator,
// the milestones, the reports or a closed attempt for a figure at a fixed moment. The last tests
// take the history through its text form and its files.
struct Entry {
    const char *until;
    const char *cost;
};

// Entries go in through add, which throws CalcError for a bad cost or a repeated moment, so a
// wrong list stops the test instead of giving a shorter history.
PriceHistory historyOf(std::initializer_list<Entry> entries) {
    PriceHistory history;
    for (const Entry &entry : entries)
        history.add(at(entry.until), entry.cost);
    return history;
}

// The money the tick shows for row 0.
std::string tickMoney(AppState &state, const char *now) {
    const FixedClock clock(at(now));
    // EXPECT rather than ASSERT, because a fatal GoogleTest check can only be used in a function
    // that returns void. After a failure the text is still returned, and the caller's comparison
    // shows it too.
    EXPECT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
    return state.table[0].moneySavedText;
}

// Twenty a day is one pack, so most cases read as days times cost. The last one smokes half a
// pack: 1.5 days to the rise at 4.00 give 3.00, then 1.25 days at 6.00 give 3.75, together 6.75. A
// quit still ahead gives a negative figure: 11 days at 6.00 make -66.00, and the entry before it
// has no effect. An entry ending exactly at the quit covers no time and counts for nothing.
TEST(PriceHistorySum, EachPeriodAtItsOwnCost) {
    struct Case {
        const char *what;
        PersonSpec person;
        std::vector<Entry> entries;
        const char *now;
        const char *money;
    } cases[] = {
        {"no history",
         {"Ann", "01/01/2020", "", "20", "6.00"},
         {},
         "01/21/2020 00:00:00",
         "$120.00"},
        // 10 days at 5.00, then 10 at 6.00.
        {"one rise",
         {"Ann", "01/01/2020", "", "20", "6.00"},
         {{"01/11/2020 00:00:00", "5.00"}},
         "01/21/2020 00:00:00",
         "$110.00"},
        // Each January a pack cost 0.50 more: 366 x 6.00 + 365 x 6.50 + ... + 368.5 x 11.00.
        {"many rises",
         {"Ann", "01/01/2016", "", "20", "11.00"},
         {{"01/01/2017 00:00:00", "6.00"},
          {"01/01/2018 00:00:00", "6.50"},
          {"01/01/2019 00:00:00", "7.00"},
          {"01/01/2020 00:00:00", "7.50"},
          {"01/01/2021 00:00:00", "8.00"},
          {"01/01/2022 00:00:00", "8.50"},
          {"01/01/2023 00:00:00", "9.00"},
          {"01/01/2024 00:00:00", "9.50"},
          {"01/01/2025 00:00:00", "10.00"},
          {"01/01/2026 00:00:00", "10.50"}},
         "01/04/2027 12:00:00",
         "$34,190.00"},
        {"a rise before the quit counts for nothing",
         {"Ann", "01/01/2020", "", "20", "6.00"},
         {{"12/01/2019 00:00:00", "5.00"}, {"01/01/2020 00:00:00", "4.00"}},
         "01/21/2020 00:00:00",
         "$120.00"},
        {"a rise after now counts for nothing",
         {"Ann", "01/01/2020", "", "20", "6.00"},
         {{"02/01/2020 00:00:00", "5.00"}},
         "01/21/2020 00:00:00",
         "$120.00"},
        {"a quit ahead costs at the current price",
         {"Ann", "02/01/2020", "", "20", "6.00"},
         {{"01/10/2020 00:00:00", "5.00"}},
         "01/21/2020 00:00:00",
         "$-66.00"},
        {"now on a boundary",
         {"Ann", "01/01/2020", "", "20", "6.00"},
         {{"01/11/2020 00:00:00", "5.00"}},
         "01/11/2020 00:00:00",
         "$50.00"},
        {"mid-period, past midday",
         {"Ann", "01/01/2020", "12:00:00", "10", "6.00"},
         {{"01/03/2020 00:00:00", "4.00"}},
         "01/04/2020 06:00:00",
         "$6.75"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each case, so no schedule or history is left over from the one before.
        AppState state = stateWith({c.person});
        for (const Entry &entry : c.entries)
            state.prices[0].add(at(entry.until), entry.cost);
        EXPECT_EQ(tickMoney(state, c.now), c.money);
        // The same schedule answers the tick and every figure at a moment.
        EXPECT_EQ(moneySavedTextWith(state, 0, state.prices[0], at(c.now)), c.money);
    }
}

// An entry that does not count leaves the figure exactly as it is without a history, to the
// bit, whatever the numbers (the whole-number figure and the money rely on the same division).
TEST(PriceHistorySum, WithoutCountingEntriesEqualsTheFormulaToTheBit) {
    // Fractions and negative numbers are included on purpose, as they show rounding and sign
    // differences that whole packs would hide. Zero is left out because it makes the calculation
    // fail, which has its own test.
    const char *perDay[] = {"20", "21", "7", "0.5", "33.3", "-4"};
    const char *costs[] = {"2.15", "6.66", "0.01", "11", "-3", "1e6"};
    // Seconds from the quit. The negative spans put the moment before it, and 201600 is two days
    // and eight hours, which is no exact binary fraction of a day.
    const std::int64_t spans[] = {0, 1, 59, 86400, 201600, 12345678, -3600, -86399};
    // Ends ten years before the quit, and so before even the earliest moment tried, which is 86399
    // seconds ahead of the quit.
    PriceHistory ignored = historyOf({{"01/01/1990 00:00:00", "3.00"}});
    const DateTime quit = at("01/01/2000 00:00:00");
    for (const char *cpd : perDay) {
        for (const char *cost : costs) {
            for (const std::int64_t span : spans) {
                const double cigarettes = cigarettesNotSmoked(span, cpd);
                const double expected = moneySaved(cigarettes, val(cost));
                // The moment is built in whole seconds, so that the span it gives back is exactly
                // the one used for the expected value.
                const DateTime moment = fromSerialSeconds(toSerialSeconds(quit) + span);
                const double withHistory =
                    moneySavedUntil(&ignored, quit, moment, moment, cpd, val(cost));
                const double without =
                    moneySavedUntil(nullptr, quit, moment, moment, cpd, val(cost));
                // Comparing the bits is stricter than comparing the doubles: it tells 0.0 from
                // -0.0, which compare equal, and accepts a NaN only if its bits match.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(withHistory),
                          std::bit_cast<std::uint64_t>(expected))
                    << cpd << " " << cost << " " << span;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(without),
                          std::bit_cast<std::uint64_t>(expected));
            }
        }
    }
}

// The entry lies between the quit and now, so it would count. Having a history must not turn the
// failure into a figure.
TEST(PriceHistorySum, NoCigarettesADayFailsAsWithout) {
    AppState state = stateWith({{"Ann", "01/01/2020", "", "0", "6.00"}});
    state.prices[0].add(at("01/11/2020 00:00:00"), "5.00");
    const FixedClock clock(at("01/21/2020 00:00:00"));
    EXPECT_EQ(refreshStatistics(state, clock), TickOutcome::Failed);
}

TEST(PriceHistorySum, AFailedTickAfterAChangeWorksOutTheNewFigures) {
    // The schedule is kept between ticks; a changed cost or history is not the kept one.
    AppState state = stateWith({{"Ann", "01/01/2020", "", "20", "6.00"}});
    // The moment of every tick below stays the same, so only the changed cost or history can tell
    // a tick that the kept schedule is out of date.
    state.prices[0].add(at("01/11/2020 00:00:00"), "5.00");
    EXPECT_EQ(tickMoney(state, "01/21/2020 00:00:00"), "$110.00");
    // Only the ten days after the rise follow the current cost: 10 x 5.00 + 10 x 7.00 = 120.00.
    state.table[0].costPerPack = "7.00";
    EXPECT_EQ(tickMoney(state, "01/21/2020 00:00:00"), "$120.00");
    // The entry keeps its moment and changes only its cost, so comparing moments or the number of
    // entries would miss it: 10 x 3.00 + 10 x 7.00 = 100.00.
    state.prices[0].change(at("01/11/2020 00:00:00"), at("01/11/2020 00:00:00"), "3.00");
    EXPECT_EQ(tickMoney(state, "01/21/2020 00:00:00"), "$100.00");
    // With no entry left, all twenty days go at the current cost: 20 x 7.00 = 140.00.
    state.prices[0].remove(at("01/11/2020 00:00:00"));
    EXPECT_EQ(tickMoney(state, "01/21/2020 00:00:00"), "$140.00");
}

TEST(PriceHistoryEdits, RefuseBadCostsAndDuplicateMoments) {
    PriceHistory history = historyOf({{"01/11/2020 00:00:00", "5.00"}});
    // The last text is a well-formed number too large for a double. The moment is free, so the
    // cost alone is the reason for each refusal.
    for (const char *cost : {"0", "-1", "abc", "", "1e999"})
        EXPECT_THROW(history.add(at("02/11/2020 00:00:00"), cost), CalcError) << cost;
    EXPECT_THROW(history.add(at("01/11/2020 00:00:00"), "4.00"), CalcError);
    // Removing or changing needs an entry at exactly the given moment; a missing one is an error,
    // not a silent success.
    EXPECT_THROW(history.remove(at("01/12/2020 00:00:00")), CalcError);
    EXPECT_THROW(history.change(at("01/12/2020 00:00:00"), at("01/13/2020 00:00:00"), "4"),
                 CalcError);
    // A refused edit leaves the history as it was, with the first entry still at its first cost.
    ASSERT_EQ(history.entries().size(), 1U);
    EXPECT_EQ(history.entries()[0].costText, "5.00");
}

// The calculator turns an amount back into a date, so it must walk the periods in order. For 80,
// the ten days to the rise give 50 and the other 30 take five days at 6.00, which is 01/16. For
// 650, the 600 past the rise take 100 days, which is 04/20.
TEST(PriceHistoryTarget, MoneyTargetAcrossARise) {
    struct Case {
        const char *answer;
        const char *text;
    } cases[] = {
        {"30", "01/07/2020"},  // at 5.00 before the rise
        {"50", "01/11/2020"},  // on the rise
        {"80", "01/16/2020"},  // 50 by the rise, then 30 at 6.00
        {"650", "04/20/2020"}, // far ahead of now: at the current price from now on
    };
    for (const Case &c : cases) {
        AppState state = stateWith({{"Ann", "01/01/2020", "", "20", "6.00"}});
        state.prices[0].add(at("01/11/2020 00:00:00"), "5.00");
        testing::ScriptedUiServices ui;
        // The answer has to be queued before the run, since the calculator asks for the amount
        // while it works.
        ui.inputs.push_back(c.answer);
        const TargetResult result = runTargetCalculator(TargetKind::Money, state, ui, "Larkwell",
                                                        at("01/21/2020 00:00:00"));
        EXPECT_EQ(result.text, c.text) << c.answer;
    }
}

// With a step of 10 dollars, 40 falls after eight days at 5.00 and 50 exactly on the rise. The
// next 10 go at 6.00 and take 1 2/3 days, which puts 60 at 16:00 on 01/12.
TEST(PriceHistoryMilestones, AMoneyEntryOnABoundary) {
    AppState state = stateWith({{"Ann", "01/01/2020", "", "20", "6.00"}});
    state.prices[0].add(at("01/11/2020 00:00:00"), "5.00");
    MilestoneSchedule schedule;
    schedule.build(state, "10", at("01/21/2020 00:00:00"));
    // A reference into the schedule, so the schedule must outlive it.
    const std::vector<std::string> &entries = schedule.visibleEntries();
    // Matches the whole entry, including the three spaces after the moment and the one at the end.
    const auto has = [&entries](const std::string &text) {
        return std::find(entries.begin(), entries.end(), text) != entries.end();
    };
    EXPECT_TRUE(has("01/11/2020 00:00:00   $50 saved ")) << entries.size();
    EXPECT_TRUE(has("01/09/2020 00:00:00   $40 saved "));
    EXPECT_TRUE(has("01/12/2020 16:00:00   $60 saved "));
}

TEST(PriceHistoryReports, TheForwardAndBackwardReportsSayTheyUseTodaysPrice) {
    // Both ways round: the note must appear with a history and must be absent without one, where
    // there is only one price.
    for (const bool history : {false, true}) {
        SCOPED_TRACE(history ? "with a history" : "without");
        AppState state = stateWith({{"Ann", "01/01/2020", "", "20", "6.00"}});
        if (history)
            state.prices[0].add(at("01/11/2020 00:00:00"), "5.00");
        state.table[0].smokingStartDateTime = "01/01/2010 00:00:00";
        const std::vector<std::string> pension = pensionReport(state, "5");
        const bool saysSo = std::find(pension.begin(), pension.end(),
                                      "(saving at today's price of a pack)") != pension.end();
        EXPECT_EQ(saysSo, history);
        const Report old =
            oldSmokingStats(state, "10", "5", "01/01/2010 00:00:00", at("01/21/2020 00:00:00"));
        const bool costSaysSo =
            std::any_of(old.lines.begin(), old.lines.end(), [](const std::string &line) {
                // The amount stands between these two parts, so the line is matched by its start
                // and end and the test does not depend on the figure.
                return line.starts_with("Your out of pocket cost was ") &&
                       line.ends_with(" at today's price.");
            });
        EXPECT_EQ(costSaysSo, history);
    }
}

// The history is passed in by pointer beside the person. Ten days at 5.00 and ten at 6.00 make
// 110.
TEST(PriceHistoryAttempts, AnEndedAttemptSumsItsPeriods) {
    AppState state = stateWith({{"Ann", "01/01/2020", "", "20", "6.00"}});
    state.prices[0].add(at("01/11/2020 00:00:00"), "5.00");
    const QuitAttempt attempt =
        closeAttempt(state.table[0], 0, at("01/21/2020 00:00:00"), &state.prices[0]);
    EXPECT_DOUBLE_EQ(attempt.moneySaved, 110.0);
}

// Three entries give four lines, the last being the current price. Entries that do not count keep
// their place with a note, but they do not bound the others: the first counting period starts at
// the quit, and the current one starts at 01/11, not at the March entry after now.
TEST(PriceHistoryList, ShowsPeriodsAndWhatCountsForNothing) {
    AppState state = stateWith({{"Ann", "01/01/2020", "", "20", "6.00"}});
    state.prices[0] = historyOf({{"12/01/2019 00:00:00", "4.00"},
                                 {"01/11/2020 00:00:00", "5.00"},
                                 {"03/01/2020 00:00:00", "5.50"}});
    const std::vector<PriceLine> lines = priceLines(state, 0, at("01/21/2020 00:00:00"));
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0].note, beforeQuitNote);
    EXPECT_EQ(lines[1].from, "01/01/2020 00:00:00");
    EXPECT_EQ(lines[1].until, "01/11/2020 00:00:00");
    EXPECT_EQ(lines[1].cost, "5.00");
    EXPECT_EQ(lines[2].note, afterNowNote);
    EXPECT_EQ(lines[3].from, "01/11/2020 00:00:00");
    EXPECT_EQ(lines[3].until, "now");
    EXPECT_EQ(lines[3].cost, "6.00");
}

TEST(PriceHistoryFile, ReadsWhatItKnowsAndKeepsTheRest) {
    // The entries are out of order and the header carries a field of its own, so the written text
    // below has to differ from this one.
    const std::string text = "larkwell-prices\t2\tlater\r\n"
                             "2020-03-01T00:00:00\t5.50\tfuture field\r\n"
                             "2020-01-11T00:00:00\t5.00\r\n"
                             "not a line\r\n"
                             "2020-01-11T00:00:00\t4.00\r\n" // the same moment again
                             "2020-02-30T00:00:00\t4.00\r\n" // no such day
                             "2020-02-01T00:00:00\t0\r\n";   // no cost
    const PriceHistory history = parsePricesText(text, 3);
    EXPECT_EQ(history.version, 2);
    // The four are the line without fields, the repeated moment, the thirtieth of February and the
    // cost of zero. Of the two equal moments the first one read is kept.
    EXPECT_EQ(history.badLines, 4);
    ASSERT_EQ(history.entries().size(), 2U);
    EXPECT_EQ(history.entries()[0].until, at("01/11/2020 00:00:00"));
    // Fields after the cost are kept with their entry and written back, so saving does not lose
    // what a later version added.
    EXPECT_EQ(history.entries()[1].laterFields, std::vector<std::string>{"future field"});
    // Written in order of time, with the version as it was read. The extra header field and the
    // bad lines are gone.
    EXPECT_EQ(pricesText(history), "larkwell-prices\t2\r\n"
                                   "2020-01-11T00:00:00\t5.00\r\n"
                                   "2020-03-01T00:00:00\t5.50\tfuture field\r\n");
    // An unknown header refuses the whole text, unlike a bad line, while an empty text is simply
    // an empty history.
    EXPECT_THROW((void)parsePricesText("something else\r\n", 3), CalcError);
    EXPECT_TRUE(parsePricesText("", 3).empty());
}

TEST(PriceHistoryFile, WritesAndReadsBackThroughTheRegistryName) {
    // The files are named without a directory, so this has to exist before the first of them is
    // read or written.
    const testing::TempWorkDir dir;
    EXPECT_EQ(pricesFileName(4), "bvprices4.txt");
    EXPECT_TRUE(readPricesFile(4).empty()); // no file: no history
    const PriceHistory history = historyOf({{"01/11/2020 00:00:00", "5.00"}});
    writePricesFile(4, history);
    const PriceHistory back = readPricesFile(4);
    ASSERT_EQ(back.entries().size(), 1U);
    EXPECT_EQ(back.entries()[0].costText, "5.00");

    AppState state;
    {
        // The inner block closes the stream, so that the bytes are in the file before it is
        // loaded.
        std::ofstream broken("bvprices7.txt", std::ios::binary);
        broken << "not a history\r\n";
    }
    // One unreadable file is named in the returned text and leaves its own row empty, without
    // keeping row 4 from loading.
    const std::string problems = loadPriceHistories(state);
    EXPECT_NE(problems.find("bvprices7.txt"), std::string::npos);
    EXPECT_EQ(state.prices[4].entries().size(), 1U);
    EXPECT_TRUE(state.prices[7].empty());
}

} // namespace
} // namespace larkwell
