// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clipboard/ClipboardTemplate.h"
#include "core/foundation/Translate.h"

#include "core/data/DataFileRegistry.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/TextFile.h"
#include "core/stats/Statistics.h"
#include "core/stats/TimeLifeSaved.h"

#include <algorithm>
#include <string>

namespace larkwell {
namespace {

// The selected person's figure for one variable; throws CalcError when it cannot be worked out.
std::string figureOf(TemplateVariable variable, AppState &state, const Clock &clock,
                     TimeLifeSource source) {
    const int row = state.selectedRow;
    // The row's own texts, which the tick updates row by row: the grid is filled only at the
    // tick's end, so after a tick that failed on a later row it would still be empty.
    switch (variable) {
    case TemplateVariable::TimeNotSmoked:
        return state.table[row].timeNotSmokedText;
    // The figures as the window shows them: a copy from a window is read by a person, in the
    // window's language. The stored texts of the templates never hold a figure.
    case TemplateVariable::CigarettesNotSmoked:
        return shownNumber(state.table[row].cigarettesNotSmokedText);
    case TemplateVariable::MoneySaved:
        return shownMoneyOf(state.table[row]);
    case TemplateVariable::TimeLifeSaved:
        // A copy may run between two ticks, for another person than the tick built it for.
        if (source == TimeLifeSource::Rebuild)
            buildTimeLifeSavedText(state, clock);
        return std::string(trimBlanks(state.timeLifeSavedText));
    case TemplateVariable::CurrentDateTime:
        return shownDateText(clock.now());
    case TemplateVariable::QuitDateTime:
        return withArgs(
            translate("clipboard", "%1 at %2"),
            {shownDateOf(state.selectedPerson.quitDate), state.selectedPerson.quitTime});
    case TemplateVariable::StartDateTime:
        return shownDateOf(state.table[row].smokingStartDateTime);
    case TemplateVariable::TimeLifeSavedPerMinute:
        // Exactly as stored, blanks and all.
        return state.table[row].minutesPerCigarette;
    }
    throw CalcError("unknown template variable");
}

} // namespace

std::string_view variableText(TemplateVariable variable) noexcept {
    switch (variable) {
    case TemplateVariable::TimeNotSmoked:
        return "<time not smoked>";
    case TemplateVariable::CigarettesNotSmoked:
        return "<cigarettes not smoked>";
    case TemplateVariable::MoneySaved:
        return "<money saved>";
    case TemplateVariable::TimeLifeSaved:
        return "<time/life saved>";
    case TemplateVariable::CurrentDateTime:
        return "<current date and time>";
    case TemplateVariable::QuitDateTime:
        return "<quit date and time>";
    case TemplateVariable::StartDateTime:
        return "<start date and time>";
    case TemplateVariable::TimeLifeSavedPerMinute:
        return "<time/life saved per minute>";
    }
    return {};
}

std::string templateFileName(int row) {
    return templateFile.name(row);
}

std::string readTemplateFile(int row) {
    TextFile file = TextFile::openInput(templateFileName(row));
    std::string text;
    while (!file.atEnd()) {
        text += file.readLine();
        text += "\r\n";
    }
    file.commit();
    return text;
}

void writeTemplateFile(int row, std::string_view text) {
    TextFile file = TextFile::openOutput(templateFileName(row));
    file.writeLine(text);
    file.commit();
}

std::string readOrCreateTemplate(int row, DefaultFiles defaults) {
    const std::string name = templateFileName(row);
    try {
        return readTemplateFile(row);
    } catch (const CalcError &error) {
        // Only a missing file gets the default: one that is there holds the user's own text,
        // even when it cannot be read just now.
        if (!dataFileMissing(name))
            throw TemplateUnreadable(error.what());
    }
    if (defaults == DefaultFiles::KeepInMemory)
        return std::string(firstDefaultTemplate) + "\r\n";
    // The new file is then read like any other template. One attempt only, so a file that can
    // be written but not read fails instead of going round for ever.
    writeTemplateFile(row, firstDefaultTemplate);
    return readTemplateFile(row);
}

bool templateFitsFile(std::string_view text) noexcept {
    return linesFitReaders(text);
}

void expandVariables(std::string &text, AppState &state, const Clock &clock,
                     TimeLifeSource source) {
    for (TemplateVariable variable : templateVariables) {
        const std::string_view name = variableText(variable);
        const std::size_t at = text.find(name);
        if (at == std::string::npos)
            continue;
        try {
            text.replace(at, name.size(), figureOf(variable, state, clock, source));
        } catch (const CalcError &) {
            // The variable stays as typed; the others are still filled in.
        }
    }
}

CopyOutcome expandTemplate(AppState &state, UiServices &ui, const Clock &clock) {
    if (state.selectedPerson.name.empty()) {
        ui.messageBox(translate("clipboard", nobodySelectedCopyText));
        return CopyOutcome::NobodySelected;
    }
    state.templateText.clear();
    try {
        state.templateText = readOrCreateTemplate(state.selectedRow, state.defaultFiles);
    } catch (const TemplateUnreadable &) {
        return CopyOutcome::TemplateUnreadable;
    } catch (const CalcError &) {
        return CopyOutcome::TemplateUnusable;
    }

    // Each person's template is filled in on its own text: searching the whole growing
    // clipboard text would put this person's figures into an earlier person's text.
    std::string expanded = state.templateText;
    expandVariables(expanded, state, clock, TimeLifeSource::Rebuild);
    const std::size_t before = state.clipboardText.size();
    state.clipboardText += expanded;
    try {
        ui.setClipboardText(state.clipboardText);
    } catch (const CalcError &) {
        state.clipboardText.resize(before);
        return CopyOutcome::ClipboardRefused;
    }
    if (!state.quietCopy)
        ui.messageBox(copiedText(state.clipboardText), MessageKind{Buttons::Ok, Icon::None},
                      Title{translate("clipboard", copiedTitle)});
    return CopyOutcome::Copied;
}

CopyOutcome copyToClipboard(AppState &state, UiServices &ui, const Clock &clock,
                            Confirmation confirmation) {
    state.templateText.clear();
    state.clipboardText.clear();
    ui.clearClipboard();
    state.quietCopy = confirmation == Confirmation::Suppress;
    const CopyOutcome outcome = expandTemplate(state, ui, clock);
    state.quietCopy = false;
    switch (outcome) {
    case CopyOutcome::TemplateUnreadable:
    case CopyOutcome::TemplateUnusable:
        ui.messageBox(templateFailureText(outcome, state.selectedRow),
                      MessageKind{Buttons::Ok, Icon::Exclamation});
        break;
    case CopyOutcome::ClipboardRefused:
        ui.messageBox(translate("clipboard", clipboardRefusedText),
                      MessageKind{Buttons::Ok, Icon::Exclamation});
        break;
    case CopyOutcome::Copied:
    case CopyOutcome::NobodySelected:
        break;
    }
    return outcome;
}

std::string copiedText(std::string_view clipboardText) {
    std::string text =
        translate("clipboard", "The following information has been copied to the clipboard...");
    text += "\r\r";
    text += clipboardText;
    text += "\r\r";
    text += translate("clipboard", pasteHintText);
    cutLongMessage(text, clipboardText);
    return text;
}

void cutLongMessage(std::string &message, std::string_view clipboardText) {
    if (clipboardText.size() <= messageTextLimit)
        return;
    message.resize(std::min(message.size(), messageTextLimit));
    message += translate("clipboard", " (...continued into the clipboard)");
}

std::string templateUnusableText(int row) {
    return withArgs(translate("clipboard", "The clipboard settings file %1 could not be created. "
                                           "Check that the data folder can be written and try "
                                           "again."),
                    {dataFilePathText(templateFileName(row))});
}

std::string templateUnreadableText(int row) {
    return withArgs(translate("clipboard", "The clipboard settings file %1 cannot be read, so "
                                           "nothing was copied. The file has been left as it "
                                           "is: check that you may read it, or change the "
                                           "settings and save them to replace it."),
                    {dataFilePathText(templateFileName(row))});
}

std::string templateFailureText(CopyOutcome outcome, int row) {
    return outcome == CopyOutcome::TemplateUnreadable ? templateUnreadableText(row)
                                                      : templateUnusableText(row);
}

} // namespace larkwell
