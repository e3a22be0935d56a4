// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/TimeLifeDialogs.h"
#include "core/foundation/Translate.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

namespace larkwell {

namespace {

// Whether the row's minutes per cigarette differ from the default the texts speak of. A value
// too large to read is certainly not the default.
bool minutesChanged(const std::string &minutes) {
    try {
        // Compares the number and not the text, so "10" and "10.0" both count as the default. A
        // double holds 10 exactly, so no tolerance is needed.
        return val(minutes) != 10.0;
    } catch (const CalcError &) {
        return true;
    }
}

} // namespace

std::string timeLifeSavedQuestionText(const AppState &state) {
    const PersonRow &row = state.table[state.selectedRow];
    // Uses the estimate as last built and calculates nothing anew. shortSpanTextInto ends each
    // part with a blank; trimming lets the full stop follow directly, so "2 Yrs 5 Secs " gives "2
    // Yrs 5 Secs.".
    std::string text = withArgs(translate("stats", "Time / Life saved by not smoking is %1."),
                                {trimBlanks(state.timeLifeSavedText)});
    text += "\r\r\r";
    text += translate("stats",
                      "Each cigarette takes away, on average, 10 minutes from your lifespan.\r"
                      "Life saved is usually 10 minutes for each cigarette you haven't smoked.\r\r"
                      "Time saved is the amount of time you wasted smoking cigarettes. Each smoker "
                      "is different but on average it takes 5 to 10 minutes to smoke a cigarette, "
                      "often at the exclusion of many other activities.\r\r");
    if (minutesChanged(row.minutesPerCigarette)) {
        // The number as a person writes it, without the blanks the file may keep around it.
        text += withArgs(translate("stats", "%1's setting has been changed to %2 minutes per "
                                            "cigarette!\r"),
                         {row.name, shownPlainNumberOf(trimBlanks(row.minutesPerCigarette))});
    }
    // After the line on changed minutes, which ends in its own break, this leaves one blank line
    // before the question. Without that line it follows the two breaks of the paragraph above and
    // leaves two.
    text += "\r";
    text += withArgs(translate("stats", "Would you like to change %1's time / life saved "
                                        "calculation?"),
                     {state.selectedPerson.name});
    return text;
}

TimeLifeAnswer askTimeLifeSaved(const AppState &state, UiServices &ui) {
    const Title title{translate("stats", timeLifeDialogTitle)};
    // Checked first because the question ends by naming the selected person.
    if (state.selectedPerson.name.empty()) {
        ui.messageBox(translate("stats", timeLifeNobodySelectedText), MessageKind{}, title);
        return TimeLifeAnswer::Nothing;
    }
    const Answer answer = ui.messageBox(timeLifeSavedQuestionText(state),
                                        MessageKind{Buttons::YesNo, Icon::None, true}, title);
    // Anything but Yes counts as no request. The state is only read here; opening the milestones
    // window is left to the caller.
    return answer == Answer::Yes ? TimeLifeAnswer::OpenMilestones : TimeLifeAnswer::Nothing;
}

std::string timeLifeExplanationText() {
    // The whole literal is what translations are looked up by, so a change to even one line break
    // separates it from them. Its figures agree with each other: 20 cigarettes a day for 50 years
    // are 365,000, and 7 years are about 3,679,000 minutes, which gives roughly 10 minutes for
    // each cigarette.
    return translate(
        "stats",
        "'Time / Life saved' is a calculation which tries to show how much longer you will "
        "live or how much more time you have because you quit cigarettes. The CDC says that "
        "the average smoker dies 7 years earlier than the average non-smoker.\r\r"
        "For life saved, the program default assumes that the average smoker starts at age "
        "17, smokes 20 cigarettes a day for 50 years and dies at age 67, roughly 7 years "
        "earlier than the average non-smoker.\r\r"
        "Spread out over a lifetime, the average cigarette is then calculated to cost 10 "
        "minutes of life.\r\r"
        "For time saved, the average smoker takes 5 to 10 minutes to smoke a cigarette, "
        "often at the exclusion of other activities.\r\r"
        "Some people are over and under average. You can adjust the number of minutes to "
        "compensate.\r\r");
}

void showTimeLifeExplanation(UiServices &ui) {
    // The box only informs, so its answer is dropped.
    ui.messageBox(timeLifeExplanationText(), MessageKind{},
                  Title{translate("stats", timeLifeExplanationTitle)});
}

} // namespace larkwell
