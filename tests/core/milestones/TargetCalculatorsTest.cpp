// SPDX-License-Identifier: GPL-3.0-or-later
#include "MilestonesFixture.h"
#include "ScriptedUiServices.h"

#include "core/foundation/DisplayStyle.h"
#include "core/milestones/TargetCalculators.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace larkwell {
namespace {

using testing::at;
using testing::ScriptedUiServices;
using testing::Smoker;
using testing::stateOf;
using Outcome = TargetResult::Outcome;

// The failure texts are spelled out here, so a change of wording in the calculators shows up as a
// failing test. The two differ just in the opening words "Wow - too much!".
constexpr const char *moneyFailed = "Outside of calculation limits.";
constexpr const char *cigarettesFailed = "Wow - too much! Outside of calculation limits.";

// Keeps the result together with the ui that recorded the dialogue. messages[0] is the
// explanation, prompts[0] the question and messages[1] the answer or the failure text.
struct Calculation {
    TargetResult result;
    ScriptedUiServices ui;
};

// The calculator with the first message answered OK and `answer` typed (none: cancelled).
void run(Calculation &r, TargetKind kind, std::optional<std::string> answer,
         const Smoker &smoker = {}) {
    // The clock serves to build the state. The expected dates are counted from the quit, not from
    // this moment.
    const FixedClock clock(at("01/01/2008 12:00:00"));
    const AppState state = stateOf(smoker, clock);
    // Without an answer nothing is queued, and the prompt then reports a cancel. The ui belongs to
    // the caller, so a test can script a reply to the explanation before calling run.
    if (answer)
        r.ui.inputs.push_back(*answer);
    r.result = runTargetCalculator(kind, state, r.ui, "Larkwell");
}

TEST(TargetCalculators, AnswersFromTheQuitMoment) {
    // A currency sign with no number after it counts as zero and gives the quit moment itself,
    // while a plain "abc" fails. A negative amount steps back: -50 is 25 days before the quit.
    // Half a cigarette is 4,320 / 2 = 2,160 seconds, or 36 minutes. In the texts a count that is
    // not negative has a blank where the minus sign would stand.
    struct Case {
        TargetKind kind;
        const char *answer;
        const char *text;
    } cases[] = {
        // 0.10 a cigarette: 500 cigarettes, 4,320 seconds each, 25 days.
        {TargetKind::Money, "$50", "04/30/1998 08:30:00"},
        {TargetKind::Money, "50", "04/30/1998 08:30:00"},
        {TargetKind::Money, " 50 ", "04/30/1998 08:30:00"},
        {TargetKind::Money, "$", "04/05/1998 08:30:00"},
        {TargetKind::Money, "$abc", "04/05/1998 08:30:00"},
        {TargetKind::Money, "-50", "03/11/1998 08:30:00"},
        {TargetKind::Cigarettes, "1000", "05/25/1998 08:30:00"},
        {TargetKind::Cigarettes, "0.5", "04/05/1998 09:06:00"},
        {TargetKind::Days, "30", " 30 days from when you quit: 05/05/1998 08:30:00"},
        {TargetKind::Days, "-3", "-3 days from when you quit: 04/02/1998 08:30:00"},
        {TargetKind::Seconds, "90", " 90 seconds from when you quit: 04/05/1998 08:31:30"},
        {TargetKind::Minutes, "30", " 30 minutes from when you quit: 04/05/1998 09:00:00"},
        {TargetKind::Hours, "16", " 16 hours from when you quit: 04/06/1998 00:30:00"},
        {TargetKind::Weeks, "2", " 2 weeks from when you quit: 04/19/1998 08:30:00"},
        {TargetKind::Years, "10", " 10 years from when you quit: 04/05/2008 08:30:00"},
        // Units of a fixed length take a fraction exactly: the whole units, then the rest in
        // seconds.
        {TargetKind::Weeks, "1.5", " 1.5 weeks from when you quit: 04/15/1998 20:30:00"},
        {TargetKind::Days, "0.5", " 0.5 days from when you quit: 04/05/1998 20:30:00"},
        {TargetKind::Hours, "-1.25", "-1.25 hours from when you quit: 04/05/1998 07:15:00"},
        {TargetKind::Minutes, "1.5", " 1.5 minutes from when you quit: 04/05/1998 08:31:30"},
        // The others step in whole units and say which count they used (a half to the even).
        {TargetKind::Seconds, "2.5", " 2 seconds from when you quit: 04/05/1998 08:30:02"},
        {TargetKind::Months, "1.5", " 2 months from when you quit: 06/05/1998 08:30:00"},
        {TargetKind::Years, "0.4", " 0 years from when you quit: 04/05/1998 08:30:00"},
        // A count of exactly 1 takes the singular.
        {TargetKind::Months, "1", " 1 month from when you quit: 05/05/1998 08:30:00"},
        {TargetKind::Days, "1", " 1 day from when you quit: 04/06/1998 08:30:00"},
        {TargetKind::Years, "1.4", " 1 year from when you quit: 04/05/1999 08:30:00"},
    };
    for (const Case &c : cases) {
        Calculation r;
        run(r, c.kind, c.answer);
        EXPECT_EQ(r.result.outcome, Outcome::Answered) << c.answer;
        EXPECT_EQ(r.result.text, c.text) << c.answer;
        // An assertion that ends the test, because messages[1] is read below. The two messages are
        // the explanation and the answer.
        ASSERT_EQ(r.ui.messages.size(), 2U) << c.answer;
        EXPECT_EQ(r.ui.messages[0].kind.buttons, Buttons::OkCancel);
        EXPECT_EQ(r.ui.messages[1].text, c.text);
        EXPECT_EQ(r.ui.messages[1].title, Title{"Larkwell"});
        ASSERT_EQ(r.ui.prompts.size(), 1U);
        // The calculators' prompt gives no title of its own, unlike the one that asks for the
        // start date.
        EXPECT_EQ(r.ui.prompts[0].title, std::nullopt);
        EXPECT_EQ(r.ui.prompts[0].defaultText, "");
    }
}

TEST(TargetCalculators, AnswersAreReadAndWrittenInTheWindowsLanguage) {
    // In German the comma is the decimal sign and the point groups digits, so "1.000" is 1,000
    // cigarettes and gives 50 days. The currency symbol may stand before or after the amount. It
    // is a separate literal before 50 because a hex escape takes in the hex digits that follow it.
    struct Case {
        TargetKind kind;
        const char *answer;
        const char *text;
    } cases[] = {
        {TargetKind::Money, "50,00 \x80", "30.04.1998 08:30:00"},
        {TargetKind::Money,
         "\x80"
         "50",
         "30.04.1998 08:30:00"},
        {TargetKind::Cigarettes, "1.000", "25.05.1998 08:30:00"}, // a thousand, not one
        {TargetKind::Cigarettes, "0,5", "05.04.1998 09:06:00"},
        {TargetKind::Weeks, "1,5", " 1,5 weeks from when you quit: 15.04.1998 20:30:00"},
    };
    for (const Case &c : cases) {
        // The language is a setting shared by the whole process, so it is chosen before run, which
        // reads the answer and writes the date with it.
        ASSERT_TRUE(applyDisplayLanguage("de"));
        Calculation r;
        run(r, c.kind, c.answer, {.currencySymbol = "\x80"});
        // Set back before the checks, so that English applies again for the next test whatever
        // they find.
        applyDisplayLanguage("en");
        EXPECT_EQ(r.result.outcome, Outcome::Answered) << c.answer;
        EXPECT_EQ(r.result.text, c.text) << c.answer;
    }
}

TEST(TargetCalculators, MessagesOfTheDaysLink) {
    Calculation r;
    run(r, TargetKind::Days, "1");
    // The table of answers checks just the number of messages and their buttons. Here the wording
    // of the explanation and the question is compared for one kind.
    EXPECT_EQ(r.ui.messages[0].text,
              "You enter the amount of days to target since quitting and the result will be "
              "calculated based on your quit date.");
    EXPECT_EQ(r.ui.prompts[0].prompt, "How many days from the time you quit?");
}

TEST(TargetCalculators, MonthsClampToTheMonthEnd) {
    Calculation r;
    // January 31 plus one month would be February 31. The day moves back to the last of the month,
    // the 29th in the leap year 2008, and the time of day stays.
    run(r, TargetKind::Months, "1", {.quit = "01/31/2008 10:00:00"});
    EXPECT_EQ(r.result.text, " 1 month from when you quit: 02/29/2008 10:00:00");
}

TEST(TargetCalculators, MoneyAfterThePersonsOwnCurrencySymbol) {
    struct Case {
        const char *symbol;
        const char *answer;
    } cases[] = {
        {"\xA3", "\xA3"
                 "50"},   // a person who pays in pounds
        {" DM ", "DM50"}, // the symbol as stored, blanks trimmed
        {"\xA3", "$50"},  // "$" is still taken as well
    };
    // The symbol decides how the answer is read, not what it is worth: each case is 50 at 0.10 a
    // cigarette and so gives the same 25 days.
    for (const Case &c : cases) {
        Calculation r;
        run(r, TargetKind::Money, c.answer, {.currencySymbol = c.symbol});
        EXPECT_EQ(r.result.text, "04/30/1998 08:30:00") << c.answer;
    }
    Calculation other;
    run(other, TargetKind::Money,
        "\xA3"
        "50");
    // For the default smoker the pound sign is no known prefix, so the text is not a number and
    // the calculation fails.
    EXPECT_EQ(other.result.text, moneyFailed); // not this person's currency
}

TEST(TargetCalculators, FailuresGiveTheCalculatorsMessages) {
    struct Case {
        const char *what;
        TargetKind kind;
        std::optional<std::string> answer;
        Smoker smoker;
        // Money and cigarettes report a failure in a message, while the time units end silently
        // with an empty text. 500,000 cigarettes would take 2,160,000,000 seconds, more than the
        // 2,147,483,647 a signed 32-bit count holds. 9,000 years from 1998 would be the year
        // 10998, past the four-digit years.
        const char *message; // nullptr: ends without a message
    } cases[] = {
        {"money not a number", TargetKind::Money, "abc", {}, moneyFailed},
        {"money grouped", TargetKind::Money, "1,000", {}, moneyFailed},
        {"money huge", TargetKind::Money, "1e308", {}, moneyFailed},
        {"money beyond a double", TargetKind::Money, "$1e999", {}, moneyFailed},
        {"money without cost", TargetKind::Money, "50", {.costPerPack = "0"}, moneyFailed},
        {"money without cigarettes",
         TargetKind::Money,
         "50",
         {.cigarettesPerDay = "0"},
         moneyFailed},
        {"money unreadable quit", TargetKind::Money, "50", {.quit = "someday"}, moneyFailed},
        {"cigarettes huge", TargetKind::Cigarettes, "1e308", {}, cigarettesFailed},
        {"cigarettes beyond a date step", TargetKind::Cigarettes, "500000", {}, cigarettesFailed},
        {"cigarettes none a day",
         TargetKind::Cigarettes,
         "10",
         {.cigarettesPerDay = "0"},
         cigarettesFailed},
        {"days not a number", TargetKind::Days, "ten", {}, nullptr},
        {"days huge", TargetKind::Days, "1e308", {}, nullptr},
        {"years beyond the calendar", TargetKind::Years, "9000", {}, nullptr},
        {"hours unreadable quit", TargetKind::Hours, "5", {.quit = "soon"}, nullptr},
    };
    for (const Case &c : cases) {
        Calculation r;
        run(r, c.kind, c.answer, c.smoker);
        // Failed is kept apart from Cancelled, also where both end with an empty text and no
        // second message.
        EXPECT_EQ(r.result.outcome, Outcome::Failed) << c.what;
        if (c.message == nullptr) {
            EXPECT_EQ(r.result.text, "") << c.what;
            EXPECT_EQ(r.ui.messages.size(), 1U) << c.what; // the explanation only
        } else {
            EXPECT_EQ(r.result.text, c.message) << c.what;
            ASSERT_EQ(r.ui.messages.size(), 2U) << c.what;
            EXPECT_EQ(r.ui.messages[1].text, c.message) << c.what;
            EXPECT_EQ(r.ui.messages[1].title, Title{"Larkwell"}) << c.what;
        }
    }
}

TEST(TargetCalculators, CancelledPromptEndsQuietly) {
    for (TargetKind kind : {TargetKind::Money, TargetKind::Cigarettes, TargetKind::Days}) {
        // No answer and an empty answer must lead to the same outcome, with the question asked
        // once.
        for (const std::optional<std::string> &answer :
             {std::optional<std::string>(), std::optional<std::string>("")}) {
            Calculation r;
            run(r, kind, answer);
            EXPECT_EQ(r.result.outcome, Outcome::Cancelled);
            EXPECT_EQ(r.result.text, "");
            EXPECT_EQ(r.ui.prompts.size(), 1U);
            EXPECT_EQ(r.ui.messages.size(), 1U); // the explanation only
        }
    }
}

TEST(TargetCalculators, CancelledExplanationAsksNothing) {
    for (TargetKind kind : {TargetKind::Money, TargetKind::Cigarettes, TargetKind::Weeks}) {
        Calculation r;
        // Queued before run, so it meets the explanation, which is the first message. The "10"
        // that run queues is left unused because the prompt is not reached.
        r.ui.answers.push_back(Answer::Cancel);
        run(r, kind, "10");
        EXPECT_EQ(r.result.outcome, Outcome::Cancelled);
        EXPECT_TRUE(r.ui.prompts.empty());
        EXPECT_EQ(r.ui.messages.size(), 1U);
    }
}

TEST(TargetCalculators, KindsByName) {
    EXPECT_EQ(targetKindNamed("money"), TargetKind::Money);
    EXPECT_EQ(targetKindNamed("years"), TargetKind::Years);
    // Names are matched with their case, so a capital letter makes the name unknown, just like a
    // unit that does not exist.
    EXPECT_EQ(targetKindNamed("Years"), std::nullopt);
    EXPECT_EQ(targetKindNamed("fortnights"), std::nullopt);
    // The caption is a C string; STREQ compares the characters where EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(targetLinkCaption(TargetKind::Cigarettes), "Number of Cigarettes Not Smoked");
}

} // namespace
} // namespace larkwell
