// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clipboard/GroupClipboard.h"
#include "core/foundation/Translate.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DisplayStyle.h"
#include "core/stats/Statistics.h"

namespace larkwell {

std::string groupSummaryText(const AppState &state) {
    std::string text = translate("clipboard", "Group Totals:") + "\r\n";
    text += withArgs(translate("clipboard", "Cigarettes not smoked: %1"),
                     {shownNumber(state.groupCigarettesText)}) +
            "\r\n";
    // With no group money text the whole line is left out, so the summary has two lines instead of
    // three.
    if (!state.groupMoneyText.empty())
        text +=
            withArgs(translate("clipboard", "Money saved: %1"), {shownGroupMoney(state)}) + "\r\n";
    text += withArgs(translate("clipboard", "This group has not smoked for a combined total of %1"),
                     {state.groupTimeText}) +
            "\r\n";
    return text;
}

std::string groupCopiedText(std::string_view clipboardText) {
    std::string text = translate("clipboard", "The group clipboard now holds:") + "\r\n\r\n";
    text += clipboardText;
    text += "\r\r";
    text += translate("clipboard", pasteHintText);
    // The limit is tested on the clipboard text alone, but the cut counts the heading too: for a
    // clipboard text of 901 characters the message is cut to its first 900, heading included,
    // which drops the paste hint, and the continuation note is added.
    cutLongMessage(text, clipboardText);
    return text;
}

std::string templateNotFoundText(std::string_view name) {
    return withArgs(translate("clipboard", "%1's clipboard settings not found. Change the "
                                           "settings, save them and try again."),
                    {name});
}

GroupCopyResult copyGroupClipboard(AppState &state, UiServices &ui, const Clock &clock,
                                   const RowSelector &select, Confirmation confirmation) {
    const int previousRow = state.selectedRow;
    state.templateText.clear();
    state.clipboardText.clear();
    ui.clearClipboard();

    // Shared by a refusal during a person's expansion and one at the final put. The earlier row is
    // selected again before the message appears, and failedRow stays -1 because no template is at
    // fault.
    const auto refused = [&] {
        state.quietCopy = false;
        select(previousRow);
        ui.messageBox(translate("clipboard", clipboardRefusedText),
                      MessageKind{Buttons::Ok, Icon::Exclamation});
        return GroupCopyResult{GroupCopyResult::Outcome::ClipboardRefused, -1};
    };

    for (int row = 0; row < personCount; ++row) {
        if (state.table[row].name.empty())
            continue;
        state.quietCopy = true;
        // Must come before expandTemplate, which takes the name, template and figures from the
        // selection in the state, not from a row argument.
        select(row);
        const CopyOutcome outcome = expandTemplate(state, ui, clock);
        if (outcome == CopyOutcome::ClipboardRefused)
            return refused();
        if (outcome != CopyOutcome::Copied) {
            // The failing row stays selected, so the settings window opens for it. quietCopy
            // stays set; the next single copy clears it. A file that is there but unreadable
            // is named, so that the user can find it.
            ui.messageBox(outcome == CopyOutcome::TemplateUnreadable
                              ? templateUnreadableText(state.selectedRow)
                              : templateNotFoundText(state.table[state.selectedRow].name));
            return {GroupCopyResult::Outcome::TemplateUnusable, state.selectedRow};
        }
        // A template reads back with a CR LF at its end, so this second one makes the empty line
        // between persons.
        state.clipboardText += "\r\n";
    }
    state.quietCopy = false;

    state.clipboardText += "\r\n";
    state.clipboardText += groupSummaryText(state);
    select(previousRow);
    // expandTemplate last put the text on the clipboard before the final separators and the totals
    // were appended, so the complete text has to be put there once more. If nobody is named, this
    // is the only put.
    try {
        ui.setClipboardText(state.clipboardText);
    } catch (const CalcError &) {
        return refused();
    }
    if (confirmation == Confirmation::Show)
        ui.messageBox(groupCopiedText(state.clipboardText));
    return {};
}

} // namespace larkwell
