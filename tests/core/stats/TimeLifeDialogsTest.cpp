// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/TimeLifeDialogs.h"

#include "People.h"
#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <string>

namespace larkwell {
namespace {

using testing::person;
using testing::ScriptedUiServices;

// Checks the wording of the time / life saved dialogs and what their answers lead to. The question
// text is built from an AppState alone, while the dialogs run against a ScriptedUiServices that
// hands out prepared answers and records each message. This constant is the middle part shared by
// the expected question texts, between the estimate and the sentences that depend on the row.
constexpr const char *explanationBody =
    "\r\r\rEach cigarette takes away, on average, 10 minutes from your lifespan.\r"
    "Life saved is usually 10 minutes for each cigarette you haven't smoked.\r\r"
    "Time saved is the amount of time you wasted smoking cigarettes. Each smoker is different "
    "but on average it takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of "
    "many other activities.\r\r";

TEST(TimeLifeDialog, QuestionTextShowsTheEstimateAndAChangedSetting) {
    struct Case {
        const char *minutes;
        const char *estimate;
        std::string text;
    };
    // The first two names with their blank make exactly 20 characters, the length the selected
    // name is cut to. The question therefore ends on a whole word, while the sentence about the
    // setting has all 31.
    const std::string fullName = "Maximilian Alexander Fitzgerald";
    const std::string question =
        "\rWould you like to change Maximilian Alexander's time / life saved calculation?";
    // The trailing blank of the estimate is dropped before the full stop, and an empty estimate
    // leaves "is .". The minutes are compared as a number, so " 10 " counts as the default of 10
    // and adds no sentence. A value such as 1e999 counts as changed and is quoted as it was
    // entered.
    const Case cases[] = {
        {"0", "",
         std::string("Time / Life saved by not smoking is .") + explanationBody + fullName +
             "'s setting has been changed to 0 minutes per cigarette!\r" + question},
        {"10", "3 Hrs 20 Mins ",
         std::string("Time / Life saved by not smoking is 3 Hrs 20 Mins.") + explanationBody +
             question},
        {" 10 ", "3 Hrs 20 Mins ",
         std::string("Time / Life saved by not smoking is 3 Hrs 20 Mins.") + explanationBody +
             question},
        // The full name of the row, although the selected name is cut to 20 characters.
        {"12", "4 Hrs ",
         std::string("Time / Life saved by not smoking is 4 Hrs.") + explanationBody + fullName +
             "'s setting has been changed to 12 minutes per cigarette!\r" + question},
        {"1e999", "",
         std::string("Time / Life saved by not smoking is .") + explanationBody + fullName +
             "'s setting has been changed to 1e999 minutes per "
             "cigarette!\r" +
             question},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.minutes);
        AppState state;
        state.table[3] = person(fullName, "12/19/2026", "07:45:12", "20", "2.15");
        state.table[3].minutesPerCigarette = c.minutes;
        selectRow(state, 3);
        // Set by hand, because the question only quotes the stored estimate and doesn't calculate
        // it.
        state.timeLifeSavedText = c.estimate;
        EXPECT_EQ(timeLifeSavedQuestionText(state), c.text);
    }
}

TEST(TimeLifeDialog, YesOpensTheMilestonesAndNobodySelectedOnlySaysSo) {
    AppState state;
    state.table[0] = person("Ann", "12/19/2026", "07:45:12", "20", "2.15");
    selectRow(state, 0);
    ScriptedUiServices ui;
    // Used up in this order, one for each of the next two calls.
    ui.answers = {Answer::Yes, Answer::No};
    EXPECT_EQ(askTimeLifeSaved(state, ui), TimeLifeAnswer::OpenMilestones);
    EXPECT_EQ(askTimeLifeSaved(state, ui), TimeLifeAnswer::Nothing);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, timeLifeSavedQuestionText(state));
    EXPECT_EQ(ui.messages[0].kind, (MessageKind{Buttons::YesNo, Icon::None, true}));
    EXPECT_EQ(ui.messages[0].title, Title{"Larkwell - Time / Life Saved Calculation"});

    // Forgets the two questions, so that the index and count below refer to the third call alone.
    ui.messages.clear();
    // Ann stays in the table; the check for "nobody" goes by the name of the selection.
    state.selectedPerson.name = "";
    EXPECT_EQ(askTimeLifeSaved(state, ui), TimeLifeAnswer::Nothing);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Nobody selected. Please select a name above for the life saved calculation.");
    // A plain notice instead of a yes/no question. Its result is the same as for the answer No.
    EXPECT_EQ(ui.messages[0].kind, MessageKind{});
    EXPECT_EQ(ui.messages[0].title, Title{"Larkwell - Time / Life Saved Calculation"});
}

// Compares the beginning, the end and the places where paragraphs meet, which pins the order of
// the parts and their line breaks. Wording in between can change without failing here.
TEST(TimeLifeDialog, ExplanationOfTheDefault) {
    ScriptedUiServices ui;
    showTimeLifeExplanation(ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, Title{"'Time / Life Saved' Explained..."});
    EXPECT_EQ(ui.messages[0].kind, MessageKind{});
    // Refers into ui.messages, so no other message may be shown while it is in use.
    const std::string &text = ui.messages[0].text;
    EXPECT_TRUE(text.starts_with("'Time / Life saved' is a calculation which tries to show how "
                                 "much longer you will live"));
    EXPECT_NE(text.find("than the average non-smoker.\r\rFor life saved, the program default "
                        "assumes that the average smoker starts at age 17,"),
              std::string::npos);
    EXPECT_NE(text.find("calculated to cost 10 minutes of life.\r\rFor time saved,"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("of other activities.\r\rSome people are over and under average. "
                               "You can adjust the number of minutes to compensate.\r\r"));
}

} // namespace
} // namespace larkwell
