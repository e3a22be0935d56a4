// SPDX-License-Identifier: GPL-3.0-or-later
#include "MilestonesFixture.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include "core/data/PersonFiles.h"
#include "core/milestones/MilestoneExport.h"
#include "core/milestones/MilestoneReports.h"
#include "core/milestones/MilestonesModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;
using testing::crlfLines;
using testing::ScriptedUiServices;
using testing::Smoker;
using testing::stateOf;
using testing::TempWorkDir;
using Lines = std::vector<std::string>;

// The window as it opens for the smoker ten years into the quit.
class MilestonesModelTest : public ::testing::Test {
  protected:
    // The state must be filled before activate reads it. load alone leaves the reports empty;
    // activate is the step that builds them. Calling open again in one test makes a new state but
    // keeps the same ui, so earlier messages stay there until they are cleared.
    void open(const Smoker &smoker = {}) {
        state = stateOf(smoker, clock);
        model.load();
        model.activate(state, clock, ui);
    }

    // Declared first, so it is constructed before the state and the model and destroyed after
    // them.
    TempWorkDir dir;
    // The default smoker quit on 04/05/1998 at 08:30:00, so at this moment the ten-year mark lies
    // about three months ahead and is the next milestone.
    FixedClock clock{at("01/01/2008 12:00:00")};
    ScriptedUiServices ui;
    AppState state;
    MilestonesModel model;
};

// The rates go from 2 to 25 in quarter steps: (25 - 2) / 0.25 = 92 steps, plus the first value,
// gives 93. The minutes are "Skip" and twenty numbers, 21 entries together.
TEST(MilestonesChoices, RateAndMinutesLists) {
    const Lines rates = interestRateChoices();
    ASSERT_EQ(rates.size(), 93U);
    EXPECT_EQ(Lines(rates.begin(), rates.begin() + 5), (Lines{"2", "2.25", "2.5", "2.75", "3"}));
    EXPECT_EQ(rates.back(), "25");
    const Lines minutes = minutesChoices();
    ASSERT_EQ(minutes.size(), 21U);
    EXPECT_EQ(minutes.front(), "Skip");
    EXPECT_EQ(minutes.back(), "20");
}

// load receives no state, so the caption can name no person yet. The rate and the captions have
// their defaults, while the schedule and the pension wait for activate.
TEST_F(MilestonesModelTest, LoadBuildsNothing) {
    model.load();
    EXPECT_EQ(model.rateText(), "5");
    EXPECT_EQ(model.messageTitle(), "Larkwell");
    EXPECT_EQ(model.caption(), "Milestones After Quitting Cigarettes");
    EXPECT_TRUE(model.scheduleEntries().empty());
    EXPECT_TRUE(model.pensionReport().empty());
    EXPECT_FALSE(model.printVisible());
    EXPECT_FALSE(model.copyVisible());
    EXPECT_EQ(model.startDateCaption(), "Change Start Date");
}

TEST_F(MilestonesModelTest, ActivationFillsEverything) {
    // The blanks around 10 belong to the case: the minutes field shows the trimmed text, and the
    // schedule has the same 470 entries as with a plain "10".
    open({.name = "Annabel Longname", .minutesPerCigarette = " 10 "});
    EXPECT_EQ(model.caption(),
              "Annabel Longname's Milestones and Statistics as of 01/01/2008 12:00:00");
    EXPECT_EQ(model.targetIntroduction(),
              "To find a different milestone unique for Annabel Longname's quit date and smoking "
              "habit, click an option below.");
    EXPECT_EQ(model.currentQuitStatsHeading(), "Current Quit Stats");
    EXPECT_EQ(model.pensionHeading(), "Your Pension for Quitting");
    EXPECT_EQ(model.scheduleHeading(), "Find a day to celebrate! Your next milestone is:");
    EXPECT_EQ(model.minutesText(), "10");
    EXPECT_EQ(model.scheduleEntries().size(), 470U);
    // selectedEntry is an index into scheduleEntries. A negative one would turn into a huge
    // std::size_t, so at would throw instead of reading outside the list. The entry text ends in a
    // blank, which the exact comparison needs.
    EXPECT_EQ(model.scheduleEntries().at(static_cast<std::size_t>(model.selectedEntry())),
              "04/05/2008 08:30:00   10 years ");
    EXPECT_EQ(model.pensionReport().size(), 17U);
    EXPECT_EQ(model.currentQuitStats().size(), 20U);
    EXPECT_EQ(model.oldSmokingStats().size(), 34U);
    EXPECT_EQ(model.smokingStartText(), "03/17/1991 00:00:01");
    // The one milestone beyond a date step's reach (1000 weeks of time / life saved) is left out
    // without hiding the buttons.
    EXPECT_TRUE(model.printVisible());
    EXPECT_TRUE(model.copyVisible());
}

// The quit is stored as two texts, and the schedule, both stats reports and the target calculators
// must agree on the one moment they give. When the date text also holds a time, the separate time
// text wins: 23:00:00 is dropped and 08:30:00 counts.
TEST_F(MilestonesModelTest, OneQuitMomentWhateverTheStoredTextsHold) {
    struct Case {
        const char *what;
        const char *date;
        const char *time;
    } cases[] = {
        {"blanks at the edges", " 04/05/1998", "08:30:00 "},
        {"a date that holds a time", "04/05/1998 23:00:00", "08:30:00"},
        {"one-digit fields", "4/5/1998", "8:30:0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        state = stateOf({}, clock);
        state.table[0].quitDate = c.date;
        state.table[0].quitTime = c.time;
        // The quit texts were changed after stateOf had prepared the state, so the row is selected
        // again and the statistics are refreshed before a model is activated on them.
        selectRow(state, 0);
        ASSERT_EQ(refreshStatistics(state, clock), TickOutcome::Computed);
        // A new model for each case keeps a report from the round before from passing for this
        // one.
        MilestonesModel fresh;
        fresh.load();
        fresh.activate(state, clock, ui);
        EXPECT_EQ(fresh.scheduleEntries().size(), 470U);
        EXPECT_EQ(fresh.currentQuitStats().at(0), "Quit date: 04/05/1998 08:30:00");
        EXPECT_EQ(fresh.oldSmokingStats().at(1), "Quit date: 04/05/1998 08:30:00");
        EXPECT_TRUE(fresh.printVisible());
        // The answer must be queued before runTarget, because the prompt takes it from ui.inputs.
        // The day is counted from the quit, not from the clock.
        ui.inputs.push_back("1");
        EXPECT_EQ(fresh.runTarget(TargetKind::Days, state, ui).text,
                  " 1 day from when you quit: 04/06/1998 08:30:00");
    }
}

// Print and Copy share one condition: whether the old smoking stats ran to their end. Zero
// cigarettes, or a quit or start that cannot be read, stops them. 02/30/1998 has the right form
// but is no day of the calendar, so it counts as unreadable.
TEST_F(MilestonesModelTest, ButtonsFollowTheLastStatsReport) {
    struct Case {
        const char *what;
        Smoker smoker;
        bool shown;
    } cases[] = {
        {"no cigarettes", {.cigarettesPerDay = "0"}, false},
        {"unreadable quit", {.quit = "02/30/1998 08:30:00"}, false},
        // The current quit stats stop, but the old smoking stats complete after them.
        {"start is the quit", {.smokingStart = "04/05/1998 08:30:00"}, true},
        {"unreadable start", {.smokingStart = "in my teens"}, false},
        {"no cost", {.costPerPack = "0"}, true}, // only money milestones need a cost
    };
    for (const Case &c : cases) {
        MilestonesModel fresh;
        const AppState s = stateOf(c.smoker, clock);
        fresh.load();
        fresh.activate(s, clock, ui);
        EXPECT_EQ(fresh.printVisible(), c.shown) << c.what;
        EXPECT_EQ(fresh.copyVisible(), c.shown) << c.what;
    }
}

// The field shows the stored number and not the word "Skip", although choosing Skip stores this
// same 0. Without minutes the 37 time / life saved milestones drop out: 470 - 37 = 433.
TEST_F(MilestonesModelTest, MinutesStoredZeroShowsAsZero) {
    open({.minutesPerCigarette = "0"});
    EXPECT_EQ(model.minutesText(), "0");
    EXPECT_EQ(model.scheduleEntries().size(), 433U);
}

TEST_F(MilestonesModelTest, ChoosingSkipStoresZeroAndRebuilds) {
    open();
    // auto makes a copy, so these counters keep their values from before the change. A counter
    // that is larger afterwards shows that its report was built again.
    const auto before = model.revisions();
    model.chooseMinutes("Skip", state, clock, ui);
    EXPECT_EQ(state.table[0].minutesPerCigarette, "0");
    // The file has one line for each of the ten table rows, so a change to one person writes the
    // other nine values out again as well.
    EXPECT_EQ(dir.read("bvls.dat"),
              crlfLines({"0", "10", "10", "10", "10", "10", "10", "10", "10", "10"}));
    EXPECT_EQ(model.scheduleEntries().size(), 433U);
    EXPECT_EQ(model.currentQuitStats().back(), "");
    EXPECT_GT(model.revisions().schedule, before.schedule);
    EXPECT_GT(model.revisions().currentQuitStats, before.currentQuitStats);
    EXPECT_GT(model.revisions().oldSmokingStats, before.oldSmokingStats);
    // The pension does not depend on the minutes, so it is not rebuilt.
    EXPECT_EQ(model.revisions().pension, before.pension);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MilestonesModelTest, TypedMinutesTakeEffectAtEnter) {
    open();
    // Typing changes just the text in the field. The table and the schedule keep the old minutes
    // until enterMinutes, so half-typed numbers have no effect.
    model.typeMinutes("30");
    EXPECT_EQ(model.scheduleEntries().size(), 470U);
    EXPECT_EQ(state.table[0].minutesPerCigarette, "10");
    const auto before = model.revisions();
    model.enterMinutes(state, clock, ui);
    EXPECT_EQ(state.table[0].minutesPerCigarette, "30");
    // One more than at 10 minutes, because the 1000-week milestone now fits. 1000 weeks are
    // 10,080,000 minutes; at 30 minutes and 20 cigarettes a day that takes 16,800 days, against
    // 50,400 days at 10 minutes.
    EXPECT_EQ(model.scheduleEntries().size(), 471U);
    // Enter rebuilds everything that reads the minutes, as a choice from the list does, so that
    // a copy or a print right after never mixes the old minutes with the new.
    EXPECT_GT(model.revisions().currentQuitStats, before.currentQuitStats);
    EXPECT_GT(model.revisions().oldSmokingStats, before.oldSmokingStats);
    EXPECT_EQ(model.revisions().pension, before.pension);
    EXPECT_TRUE(model.printVisible());
}

TEST_F(MilestonesModelTest, TypedMinutesBeyondTheListAreTakenAndNonNumbersRefused) {
    struct Case {
        const char *typed;
        const char *stored; // nullptr: refused, the field shows the stored value again
    };
    // Blanks at the edges are trimmed and a fraction is allowed, so " 7.5 " is stored as "7.5",
    // and "Skip" becomes "0". A minus sign, an empty text, a unit after the number and a decimal
    // comma each lead to a refusal.
    const Case cases[] = {{"25", "25"},  {" 7.5 ", "7.5"},   {"Skip", "0"},
                          {"0", "0"},    {"-3", nullptr},    {"ten", nullptr},
                          {"", nullptr}, {"5 min", nullptr}, {"1,5", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        ui.messages.clear();
        // Set after open, while the field still shows 10. After a refusal the field must show 12,
        // which proves that it is read from the table again and not put back to what it showed at
        // opening.
        state.table[0].minutesPerCigarette = "12";
        model.typeMinutes(c.typed);
        // The return value says whether the entry was taken, so it must match the expected outcome
        // in both directions.
        EXPECT_EQ(model.enterMinutes(state, clock, ui), c.stored != nullptr);
        if (c.stored != nullptr) {
            EXPECT_EQ(state.table[0].minutesPerCigarette, c.stored);
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_EQ(state.table[0].minutesPerCigarette, "12");
            EXPECT_EQ(model.minutesText(), "12");
            EXPECT_EQ(ui.messageTexts(), (Lines{minutesRefusedText(c.typed)}));
        }
    }
}

TEST_F(MilestonesModelTest, MinutesThatCannotBeStoredAreTold) {
    open();
    // Makes the write of bvls.dat fail. The 5 still goes into the table and the reports are
    // rebuilt with it, so the choice holds in memory and the message tells that it was not saved.
    dir.blockFile("bvls.dat");
    model.chooseMinutes("5", state, clock, ui);
    EXPECT_EQ(ui.messageTexts(), (Lines{minutesNotSavedText()}));
    // The message must contain the full path, not just the file name.
    EXPECT_NE(minutesNotSavedText().find(dir.path().string() + "/bvls.dat"), std::string::npos);
    EXPECT_EQ(state.table[0].minutesPerCigarette, "5");
    EXPECT_EQ(model.currentQuitStats().at(18),
              "At 5 minutes per cigarette your time / life is longer by");
}

TEST_F(MilestonesModelTest, MinutesBeyondANumberAreNotStored) {
    open();
    // Well formed as a number, but above the largest double (about 1.8e308). It therefore gets its
    // own message instead of the refusal for texts that are no number.
    model.typeMinutes("1e999");
    model.enterMinutes(state, clock, ui);
    EXPECT_EQ(ui.messageTexts(), (Lines{minutesTooLargeText}));
    EXPECT_EQ(state.table[0].minutesPerCigarette, "10");
    EXPECT_FALSE(dir.exists("bvls.dat"));
    // The table still holds 10, which would give 470 entries. The 433 show that the schedule was
    // rebuilt from the typed value, not from the stored one.
    EXPECT_EQ(model.scheduleEntries().size(), 433U); // no time / life saved milestones
}

TEST_F(MilestonesModelTest, RateRebuildsOldStatsAndPension) {
    open();
    const auto before = model.revisions();
    model.changeRate("0", state, clock, ui);
    // At a rate of 0 the pension is the plain saving: 5 years x 365.25 days x 20 cigarettes x 0.10
    // = 3,652.50.
    EXPECT_EQ(model.pensionReport().at(6), "  ...in   5 years: 3,652.50");
    // Without interest the bank value equals the out of pocket cost. From 03/17/1991 00:00:01 to
    // 04/05/1998 08:30:00 is about 2,576.354 days, and at 2.00 a day that makes 5,152.71.
    EXPECT_EQ(model.oldSmokingStats().at(21), " would have given you $5,152.71.");
    // The rate enters neither the schedule nor the current quit stats, so both counters stand
    // still.
    EXPECT_EQ(model.revisions().schedule, before.schedule);
    EXPECT_EQ(model.revisions().currentQuitStats, before.currentQuitStats);
    // A bank value too large to show is said in words; one that cannot be computed at all ends
    // the old smoking stats, and Print and Copy To Clipboard go with it.
    model.changeRate("100000", state, clock, ui);
    EXPECT_EQ(model.pensionReport().at(6), "  ...in   5 years: too large to show");
    EXPECT_EQ(model.oldSmokingStats().at(21), " would have given you an amount too large to show.");
    EXPECT_TRUE(model.printVisible());
    model.changeRate("1e999", state, clock, ui);
    // The pension words are the same for 100000 and for 1e999. What tells the two apart is the old
    // smoking stats, which end early in the second case.
    EXPECT_EQ(model.pensionReport().at(6), "  ...in   5 years: too large to show");
    EXPECT_EQ(model.oldSmokingStats().back(), "Your out of pocket cost was $5,152.71.");
    EXPECT_FALSE(model.oldSmokingStatsComplete());
    EXPECT_FALSE(model.printVisible());
    EXPECT_FALSE(model.copyVisible());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MilestonesModelTest, StartDateReminderBlinksWhileTheDefaultStays) {
    open();
    // The result says whether the start is still the default, and each tick that returns true
    // switches bold over: on, off, on.
    EXPECT_TRUE(model.tickStartDateReminder(state));
    EXPECT_EQ(model.startDateCaption(), "Change Default Start Date!");
    EXPECT_TRUE(model.startDateBold());
    EXPECT_TRUE(model.tickStartDateReminder(state));
    EXPECT_FALSE(model.startDateBold());
    EXPECT_TRUE(model.tickStartDateReminder(state));
    // A changed start leaves the button as it last was.
    state.table[0].smokingStartDateTime = "3/17/1991 0:00:02";
    // One second off the default is enough to end the reminder. Three ticks had left the button
    // bold, so bold is what remains.
    EXPECT_FALSE(model.tickStartDateReminder(state));
    EXPECT_TRUE(model.startDateBold());
    EXPECT_EQ(model.startDateCaption(), "Change Default Start Date!");
    // The default written another way is still the default.
    state.table[0].smokingStartDateTime = " 3/17/1991 0:00:01";
    EXPECT_TRUE(model.tickStartDateReminder(state));
}

TEST_F(MilestonesModelTest, ChangeStartDateStoresTheAnswerAsTyped) {
    open();
    (void)model.tickStartDateReminder(state); // the reminder blinks: bold, reminder caption
    ui.inputs.push_back("4/5/1995");
    EXPECT_TRUE(model.changeStartDate(state, clock, ui));
    ASSERT_EQ(ui.prompts.size(), 1U);
    EXPECT_EQ(ui.prompts[0].title, Title{"Enter the date you started smoking..."});
    EXPECT_EQ(ui.prompts[0].defaultText, "03/17/1991 00:00:01");
    // The first sentence pair is 75 characters long, followed by two bare carriage returns and the
    // "Th" of the next paragraph: 75 + 2 + 2 = 79.
    EXPECT_EQ(ui.prompts[0].prompt.substr(0, 79),
              "Enter the date you started smoking. If you don't know for sure, just guess.\r\rTh");
    // The table and the file keep the text as typed, while the field and the report show it in
    // full form, with midnight added for the missing time.
    EXPECT_EQ(state.table[0].smokingStartDateTime, "4/5/1995");
    EXPECT_EQ(
        dir.read("bvstart.dat"),
        crlfLines({"4/5/1995", "03/17/1991 00:00:01", "03/17/1991 00:00:01", "03/17/1991 00:00:01",
                   "03/17/1991 00:00:01", "03/17/1991 00:00:01", "03/17/1991 00:00:01",
                   "03/17/1991 00:00:01", "03/17/1991 00:00:01", "03/17/1991 00:00:01"}));
    EXPECT_EQ(model.smokingStartText(), "04/05/1995 00:00:00");
    EXPECT_EQ(model.oldSmokingStats().at(0), "Start date: 04/05/1995 00:00:00");
    EXPECT_TRUE(model.printVisible());
    // The reminder asked for this change: the button is itself again.
    EXPECT_EQ(model.startDateCaption(), "Change Start Date");
    EXPECT_FALSE(model.startDateBold());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MilestonesModelTest, StartDateThatIsNoDateIsRefused) {
    open();
    // A valid change comes first, so that a refusal has something other than the default to
    // preserve.
    ui.inputs.push_back("4/5/1995");
    ASSERT_TRUE(model.changeStartDate(state, clock, ui));
    const std::string file = dir.read("bvstart.dat");
    const Lines report = model.oldSmokingStats();
    const auto before = model.revisions();
    // A single blank is refused with a message, unlike an empty answer, which counts as a cancel.
    // 13/01/1995 fails because the month comes first, and 4/5/95 because the year needs four
    // digits.
    for (const char *answer : {"hello", " ", "13/01/1995", "4/5/95"}) {
        ui.inputs.push_back(answer);
        EXPECT_FALSE(model.changeStartDate(state, clock, ui)) << answer;
        EXPECT_EQ(ui.messageTexts().back(), startDateRefusedText(answer));
    }
    // The whole sentence is written out here, since the loop compares the message just with the
    // function that makes it.
    EXPECT_EQ(ui.messageTexts().back(),
              "\"4/5/95\" is not a date. Enter the date you started smoking as MM/DD/YYYY, or as "
              "MM/DD/YYYY HH:MM:SS with one space between the year and the hour. The start date "
              "stays as it was.");
    EXPECT_EQ(state.table[0].smokingStartDateTime, "4/5/1995");
    EXPECT_EQ(dir.read("bvstart.dat"), file);
    EXPECT_EQ(model.oldSmokingStats(), report);
    EXPECT_EQ(model.revisions().oldSmokingStats, before.oldSmokingStats);
    EXPECT_EQ(model.revisions().currentQuitStats, before.currentQuitStats);
}

TEST_F(MilestonesModelTest, StartAfterTheQuitIsToldOncePerOpening) {
    open({.smokingStart = "04/05/1999 08:30:00"});
    EXPECT_EQ(ui.messageTexts(), (Lines{startAfterQuitText}));
    EXPECT_EQ(ui.messages.at(0).title, Title{"Larkwell"});
    // The report stops right after the two dates, so it is incomplete and the buttons stay hidden.
    EXPECT_EQ(model.oldSmokingStats(),
              (Lines{"Start date: 04/05/1999 08:30:00", "Quit date: 04/05/1998 08:30:00"}));
    EXPECT_FALSE(model.oldSmokingStatsComplete());
    EXPECT_FALSE(model.printVisible());
    // Every keystroke in the rate field rebuilds the report; the message does not come back.
    model.changeRate("6", state, clock, ui);
    model.changeRate("7", state, clock, ui);
    EXPECT_EQ(ui.messages.size(), 1U);
    // A new start date that still lies after the quit is told once more.
    ui.inputs.push_back("05/05/1999");
    // The answer is a readable date, so it is accepted and stored even though it lies after the
    // quit. That brings the second message; the reopening below brings the third.
    EXPECT_TRUE(model.changeStartDate(state, clock, ui));
    EXPECT_EQ(ui.messageTexts(), (Lines{startAfterQuitText, startAfterQuitText}));
    // And so is the next opening.
    model.close();
    model.load();
    model.activate(state, clock, ui);
    EXPECT_EQ(ui.messages.size(), 3U);
}

TEST_F(MilestonesModelTest, EmptyStartDateAnswerChangesNothing) {
    open();
    const auto before = model.revisions();
    // No input is queued, which the scripted prompt treats as Cancel. The empty answer after it
    // must have the same effect: no message, no file and no rebuild.
    EXPECT_FALSE(model.changeStartDate(state, clock, ui)); // cancelled
    ui.inputs.push_back("");
    EXPECT_FALSE(model.changeStartDate(state, clock, ui));
    EXPECT_EQ(state.table[0].smokingStartDateTime, "03/17/1991 00:00:01");
    EXPECT_FALSE(dir.exists("bvstart.dat"));
    EXPECT_EQ(model.revisions().oldSmokingStats, before.oldSmokingStats);
}

TEST_F(MilestonesModelTest, StartDateThatCannotBeStoredIsTold) {
    open();
    dir.blockFile("bvstart.dat");
    ui.inputs.push_back("04/05/1995");
    // The result is true although the file could not be written: the new date counts for the state
    // and the report, and the message tells of the failed save.
    EXPECT_TRUE(model.changeStartDate(state, clock, ui));
    EXPECT_EQ(ui.messageTexts(), (Lines{startDateNotSavedText()}));
    EXPECT_EQ(model.oldSmokingStats().at(0), "Start date: 04/05/1995 00:00:00");
}

TEST_F(MilestonesModelTest, ScheduleHeadingAfterAClick) {
    open();
    // The click is noted first and the rebuild follows. The heading then loses the words "Your
    // next milestone is:" that it has after opening.
    model.pressSchedule();
    model.buildMilestoneSchedule(state, clock);
    EXPECT_EQ(model.scheduleHeading(), "Find a day to celebrate!");
}

TEST(MilestonesExport, LineForLine) {
    // The arguments are the name, the schedule, the current quit stats, the old smoking stats and
    // the pension. An empty report keeps its heading and the blank line after it. The current
    // stats end in a blank line of their own, so two follow there, and none follows the pension.
    const std::string text = milestonesExportText("Ann", {"01/01/1998 09:30:01   1 second "},
                                                  {"Quit date: x", ""}, {}, {"a", "b"});
    EXPECT_EQ(text, crlfLines({
                        "Ann's Milestones and Stats",
                        "Presented by Larkwell",
                        "https://larkwell.example.org/",
                        "",
                        "-------------------------------",
                        "Ann's Milestones!",
                        "-------------------------------",
                        "01/01/1998 09:30:01   1 second ",
                        "",
                        "--------------------------------------",
                        "Ann's Current Quit Stats",
                        "--------------------------------------",
                        "Quit date: x",
                        "",
                        "",
                        "----------------------------",
                        "Old Smoking Stats",
                        "----------------------------",
                        "",
                        "---------------------------------",
                        "Your Pension for Quitting",
                        "---------------------------------",
                        "a",
                        "b",
                    }));
}

TEST_F(MilestonesModelTest, PrintAndCopySendTheSameText) {
    open({.name = "A name longer than twenty"});
    const std::string text = model.exportText(state);
    // The name is cut to 20 characters, "A name longer than t". With the 23 characters of "'s
    // Milestones and Stats", a line end and "Pr" that makes 47.
    EXPECT_EQ(text.substr(0, 47), "A name longer than t's Milestones and Stats\r\nPr");
    // The last entry followed by a blank line shows that the schedule section runs to its end.
    EXPECT_NE(text.find("\r\n" + model.scheduleEntries().back() + "\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nIn very many ways, it's a decision you can live with!\r\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("live with!\r\n"));

    EXPECT_TRUE(model.print(state, ui));
    ASSERT_EQ(ui.printedDocuments.size(), 1U);
    // The whole report goes to the printer as a single string, line ends included, and must equal
    // what exportText gave.
    EXPECT_EQ(ui.printedDocuments[0], (Lines{text}));
    EXPECT_TRUE(model.copyToClipboard(state, ui));
    EXPECT_EQ(ui.clipboard, text);
    EXPECT_EQ(ui.messageTexts(), (Lines{printedText, reportCopiedText}));
    for (const auto &message : ui.messages)
        EXPECT_EQ(message.title, Title{"Larkwell"});
}

TEST_F(MilestonesModelTest, PrintingThatFailsSaysSoAndACancelledDialogSaysNothing) {
    open();
    ui.printerAvailable = false;
    EXPECT_FALSE(model.print(state, ui));
    EXPECT_EQ(ui.messageTexts(), (Lines{printFailedText}));
    ui.messages.clear();
    ui.printerAvailable = true;
    // A cancelled dialog also returns false, so the message is what separates it from a failure.
    // The messages were cleared above so that the earlier one does not count here.
    ui.printCancelled = true;
    EXPECT_FALSE(model.print(state, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.printedDocuments.empty());
}

TEST_F(MilestonesModelTest, ClosingHidesTheButtonsAndEmptiesTheSchedule) {
    open();
    model.close();
    EXPECT_FALSE(model.printVisible());
    EXPECT_FALSE(model.copyVisible());
    EXPECT_TRUE(model.scheduleEntries().empty());
    // The entries can be reached through the model and through its schedule, and close must empty
    // both.
    EXPECT_TRUE(model.schedule().milestoneEntries().empty());
}

TEST_F(MilestonesModelTest, OpensOnlyForADisplayedName) {
    state = stateOf({}, clock);
    EXPECT_TRUE(milestonesOpenFor(state));
    // stateOf puts its person in row 0, so row 3 has no name to show and the window must not open
    // for it.
    state.selectedRow = 3;
    EXPECT_FALSE(milestonesOpenFor(state));
}

} // namespace
} // namespace larkwell
