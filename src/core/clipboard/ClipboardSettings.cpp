// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clipboard/ClipboardSettings.h"
#include "core/foundation/Translate.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"
#include "core/sync/SyncDevices.h"

#include <string>

namespace larkwell {

// Backs the editing of the selected row's clipboard template: templateToEdit() loads it,
// refreshPreview() expands its variables and puts the result on the clipboard, and saveTemplate()
// writes it back. Loading and saving both go by state.selectedRow, so the selection must stay the
// same in between. The save that takes a FileVersion replaces the file only while it is still the
// version read, and otherwise keeps the text in a separate copy. The table here pairs each
// variable with two texts that are only marked for translation, so whoever shows them must
// translate them.
const std::array<VariableLink, 8> &variableLinks() {
    static constexpr std::array<VariableLink, 8> links = {{
        {TemplateVariable::TimeNotSmoked, QT_TRANSLATE_NOOP("clipboard", "Show time not smoked"),
         QT_TRANSLATE_NOOP("clipboard", "Time not smoked has already been included.")},
        {TemplateVariable::CigarettesNotSmoked,
         QT_TRANSLATE_NOOP("clipboard", "Show cigarettes not smoked"),
         QT_TRANSLATE_NOOP("clipboard", "Cigarettes not smoked has already been included.")},
        {TemplateVariable::MoneySaved, QT_TRANSLATE_NOOP("clipboard", "Show money saved"),
         QT_TRANSLATE_NOOP("clipboard", "Money saved has already been included.")},
        {TemplateVariable::QuitDateTime, QT_TRANSLATE_NOOP("clipboard", "Quit date and time"),
         QT_TRANSLATE_NOOP("clipboard", "The quit date and time have already been included.")},
        {TemplateVariable::CurrentDateTime, QT_TRANSLATE_NOOP("clipboard", "Current date and time"),
         QT_TRANSLATE_NOOP("clipboard", "The current date and time have already been included.")},
        {TemplateVariable::StartDateTime, QT_TRANSLATE_NOOP("clipboard", "Start date and time"),
         QT_TRANSLATE_NOOP("clipboard", "The start date and time have already been included.")},
        {TemplateVariable::TimeLifeSavedPerMinute,
         QT_TRANSLATE_NOOP("clipboard", "Time / Life Saved per minute"),
         QT_TRANSLATE_NOOP("clipboard",
                           "The time / life saved per minute has already been included.")},
        {TemplateVariable::TimeLifeSaved, QT_TRANSLATE_NOOP("clipboard", "Show time / life saved"),
         QT_TRANSLATE_NOOP("clipboard", "Time / Life saved has already been included.")},
    }};
    return links;
}

// A plain substring search: case and spacing count, and a variable typed by hand is found just
// like one that a link put in.
bool holdsVariable(std::string_view templateText, TemplateVariable variable) {
    return templateText.find(variableText(variable)) != std::string_view::npos;
}

// The variables are expanded in a copy, so the template being edited keeps them and can be
// expanded again with newer figures.
std::string previewText(std::string_view templateText, AppState &state, const Clock &clock) {
    std::string text(templateText);
    expandVariables(text, state, clock, TimeLifeSource::LastBuilt);
    return text;
}

std::string refreshPreview(std::string_view templateText, AppState &state, UiServices &ui,
                           const Clock &clock) {
    // Built outside the try block: an error raised while expanding reaches the caller, and only a
    // failure of the clipboard is passed over.
    std::string text = previewText(templateText, state, clock);
    try {
        ui.setClipboardText(text);
    } catch (const CalcError &) {
        // The preview still shows; the next keystroke puts it on the clipboard again.
    }
    return text;
}

// The name goes in through %1 after the translation, so each language can place it where its
// grammar needs it.
ClipboardSettingsTexts clipboardSettingsTexts(const AppState &state) {
    const std::string &name = state.table[state.selectedRow].name;
    return {withArgs(translate("clipboard", "Clipboard settings for %1"), {name}),
            withArgs(translate("clipboard", "Enter text for %1's clipboard here..."), {name}),
            withArgs(translate("clipboard", "%1's clipboard now looks like this..."), {name})};
}

std::string templateToEdit(const AppState &state) {
    try {
        std::string text = readTemplateFile(state.selectedRow);
        // The line end that saving added after the text: without it, Save writes back exactly
        // what is shown, and a template no longer grows by a line at every Save and reopen.
        if (text.ends_with("\r\n"))
            text.resize(text.size() - 2);
        // Just one line end is dropped: a file of "Hi\r\n\r\n" is shown as "Hi\r\n", so an empty
        // line that the user typed at the end survives.
        return text;
    } catch (const CalcError &) {
        // Offered, not stored: nothing is written until the user saves.
        return firstDefaultTemplate;
    }
}

// True only when the template was written. Each false comes after a message box, so the caller has
// no failure left to report.
bool saveTemplate(const AppState &state, std::string_view templateText, UiServices &ui) {
    // Tested before the file is touched, so a text that does not fit leaves the stored template as
    // it was.
    if (!templateFitsFile(templateText)) {
        ui.messageBox(translate("data", lineTooLongText),
                      MessageKind{Buttons::Ok, Icon::Exclamation});
        return false;
    }
    try {
        writeTemplateFile(state.selectedRow, templateText);
    } catch (const CalcError &) {
        ui.messageBox(translate("clipboard", saveFailedTemplateText));
        return false;
    }
    return true;
}

// `read` is the version that the edited text is based on. It is updated here after a conflict, so
// the caller must pass the same object to the next save.
bool saveTemplate(const AppState &state, std::string_view templateText, UiServices &ui,
                  FileVersion &read, DateTime now) {
    const std::string name = templateFileName(state.selectedRow);
    if (stillTheOneRead(name, read))
        return saveTemplate(state, templateText, ui);
    // This path does not go through the plain save, so it needs the same test before the copy is
    // written.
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
        // Taken only once the copy is committed: `read` now names the other version, so the next
        // Save passes the check at the top and replaces it, as the message says. If a step in this
        // block throws, `read` keeps its old value and the next Save is checked against that
        // again.
        read = readVersioned(name).version;
    } catch (const CalcError &) {
        ui.messageBox(translate("clipboard", saveFailedTemplateText));
        return false;
    }
    ui.messageBox(withArgs(translate("clipboard",
                                     "The clipboard template was changed by another computer or "
                                     "program while this window was open, and that version stays. "
                                     "Yours was kept as %1. Save again to replace the other "
                                     "version with yours."),
                           {copy}),
                  MessageKind{Buttons::Ok, Icon::Exclamation});
    // False although the text was kept: the template itself still holds the other version, so the
    // edit does not count as saved.
    return false;
}

std::string clipboardHelpText() {
    static constexpr std::array<const char *, 7> paragraphs = {
        QT_TRANSLATE_NOOP(
            "clipboard",
            "This feature allows you to 'paste' information from Larkwell into other windows "
            "programs."),
        QT_TRANSLATE_NOOP("clipboard", "It's best to 'play around' to see how this feature works."),
        QT_TRANSLATE_NOOP("clipboard", "What do you do?"),
        QT_TRANSLATE_NOOP(
            "clipboard",
            "Enter whatever you want to say in the top white box. To include information from the "
            "program, click on an underlined option at the left. The <variable> for this option is "
            "entered into the white box but the orange box shows you what the clipboard really "
            "looks "
            "like."),
        QT_TRANSLATE_NOOP(
            "clipboard",
            "When you copy information to the clipboard, the <variable> is automatically updated "
            "with the most current information."),
        QT_TRANSLATE_NOOP("clipboard", "Remember to save your settings when you are done."),
        QT_TRANSLATE_NOOP(
            "clipboard",
            "If you get lost, click on default settings to return to the original settings."),
    };
    // Each paragraph is looked up by itself, because the translations are keyed by the single
    // texts marked above and not by the joined one.
    std::string text;
    for (const char *paragraph : paragraphs) {
        // The separator goes in only once there is text before it, so the result neither starts
        // nor ends with an empty line.
        if (!text.empty())
            text += "\r\r";
        text += translate("clipboard", paragraph);
    }
    return text;
}

} // namespace larkwell
