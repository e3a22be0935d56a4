// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clipboard/ClipboardSettings.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"
#include "core/sync/SyncDevices.h"

#include <string>

namespace larkwell {

const std::array<VariableLink, 8> &variableLinks() {
    static constexpr std::array<VariableLink, 8> links = {{
        {TemplateVariable::TimeNotSmoked, "Show time not smoked",
         "Time not smoked has already been included."},
        {TemplateVariable::CigarettesNotSmoked, "Show cigarettes not smoked",
         "Cigarettes not smoked has already been included."},
        {TemplateVariable::MoneySaved, "Show money saved",
         "Money saved has already been included."},
        {TemplateVariable::QuitDateTime, "Quit date and time",
         "The quit date and time have already been included."},
        {TemplateVariable::CurrentDateTime, "Current date and time",
         "The current date and time have already been included."},
        {TemplateVariable::StartDateTime, "Start date and time",
         "The start date and time have already been included."},
        {TemplateVariable::TimeLifeSavedPerMinute, "Time / Life Saved per minute",
         "The time / life saved per minute has already been included."},
        {TemplateVariable::TimeLifeSaved, "Show time / life saved",
         "Time / Life saved has already been included."},
    }};
    return links;
}

bool holdsVariable(std::string_view templateText, TemplateVariable variable) {
    return templateText.find(variableText(variable)) != std::string_view::npos;
}

std::string previewText(std::string_view templateText, AppState &state, const Clock &clock) {
    std::string text(templateText);
    expandVariables(text, state, clock, TimeLifeSource::LastBuilt);
    return text;
}

std::string refreshPreview(std::string_view templateText, AppState &state, UiServices &ui,
                           const Clock &clock) {
    std::string text = previewText(templateText, state, clock);
    try {
        ui.setClipboardText(text);
    } catch (const CalcError &) {
        // The preview still shows; the next keystroke puts it on the clipboard again.
    }
    return text;
}

ClipboardSettingsTexts clipboardSettingsTexts(const AppState &state) {
    const std::string &name = state.table[state.selectedRow].name;
    return {"Clipboard settings for " + name, "Enter text for " + name + "'s clipboard here...",
            name + "'s clipboard now looks like this..."};
}

std::string templateToEdit(const AppState &state) {
    try {
        std::string text = readTemplateFile(state.selectedRow);
        // The line end that saving added after the text: without it, Save writes back exactly
        // what is shown, and a template no longer grows by a line at every Save and reopen.
        if (text.ends_with("\r\n"))
            text.resize(text.size() - 2);
        return text;
    } catch (const CalcError &) {
        // Offered, not stored: nothing is written until the user saves.
        return firstDefaultTemplate;
    }
}

bool saveTemplate(const AppState &state, std::string_view templateText, UiServices &ui) {
    if (!templateFitsFile(templateText)) {
        ui.messageBox(lineTooLongText, MessageKind{Buttons::Ok, Icon::Exclamation});
        return false;
    }
    try {
        writeTemplateFile(state.selectedRow, templateText);
    } catch (const CalcError &) {
        ui.messageBox(saveFailedTemplateText);
        return false;
    }
    return true;
}

bool saveTemplate(const AppState &state, std::string_view templateText, UiServices &ui,
                  FileVersion &read, DateTime now) {
    const std::string name = templateFileName(state.selectedRow);
    if (stillTheOneRead(name, read))
        return saveTemplate(state, templateText, ui);
    if (!templateFitsFile(templateText)) {
        ui.messageBox(lineTooLongText, MessageKind{Buttons::Ok, Icon::Exclamation});
        return false;
    }
    const std::string copy = ownConflictCopyName(name, conflictStamp(now));
    try {
        TextFile file = TextFile::openOutput(copy);
        file.writeLine(templateText);
        if (!file.commitAsNew(copy))
            file.commit(); // saved twice within the second: the same edit
        read = readVersioned(name).version;
    } catch (const CalcError &) {
        ui.messageBox(saveFailedTemplateText);
        return false;
    }
    ui.messageBox("The clipboard template was changed by another computer or program while this "
                  "window was open, and that version stays. Yours was kept as " +
                      copy + ". Save again to replace the other version with yours.",
                  MessageKind{Buttons::Ok, Icon::Exclamation});
    return false;
}

std::string clipboardHelpText() {
    static constexpr std::array<const char *, 7> paragraphs = {
        "This feature allows you to 'paste' information from Larkwell into other windows "
        "programs.",
        "It's best to 'play around' to see how this feature works.",
        "What do you do?",
        "Enter whatever you want to say in the top white box. To include information from the "
        "program, click on an underlined option at the left. The <variable> for this option is "
        "entered into the white box but the orange box shows you what the clipboard really looks "
        "like.",
        "When you copy information to the clipboard, the <variable> is automatically updated "
        "with the most current information.",
        "Remember to save your settings when you are done.",
        "If you get lost, click on default settings to return to the original settings.",
    };
    return messageOfParagraphs(paragraphs);
}

} // namespace larkwell
