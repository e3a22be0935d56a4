// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"

#include <string>

namespace larkwell {

// The two explanations of the time / life saved estimate: the main window's dialog about the
// selected person's figure and the milestones window's note on where the 10 minutes come from.

inline constexpr const char *timeLifeDialogTitle =
    QT_TRANSLATE_NOOP("stats", "Larkwell - Time / Life Saved Calculation");
inline constexpr const char *timeLifeNobodySelectedText = QT_TRANSLATE_NOOP(
    "stats", "Nobody selected. Please select a name above for the life saved calculation.");
inline constexpr const char *timeLifeExplanationTitle =
    QT_TRANSLATE_NOOP("stats", "'Time / Life Saved' Explained...");

// The question of the main window's dialog for the selected person: the last built estimate,
// what it means, a line on the row's changed minutes per cigarette when they are not 10, and
// whether to change them. Lines break at character 13.
[[nodiscard]] std::string timeLifeSavedQuestionText(const AppState &state);

// What the dialog's answer asks for.
enum class TimeLifeAnswer {
    Nothing,        // nobody selected, or No
    OpenMilestones, // Yes: the milestones window holds the minutes-per-cigarette field
};

// The main window's "Time / Life Saved" link: the message for nobody selected, or the question
// (Yes and No, No the default).
TimeLifeAnswer askTimeLifeSaved(const AppState &state, UiServices &ui);

// The milestones window's "Time / Life Saved" Explained... link: its text, and the message box
// that shows it.
[[nodiscard]] std::string timeLifeExplanationText();
void showTimeLifeExplanation(UiServices &ui);

} // namespace larkwell
