// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/FolderAccess.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"

#include <array>
#include <string>
#include <string_view>

namespace larkwell {

// A person's clipboard template: free text in which variables in angle brackets stand for the
// person's live figures. The template belongs to the row number, not to the name in the row.

// The variables, in the order they are replaced.
enum class TemplateVariable {
    TimeNotSmoked,
    CigarettesNotSmoked,
    MoneySaved,
    TimeLifeSaved,
    CurrentDateTime,
    QuitDateTime,
    StartDateTime,
    TimeLifeSavedPerMinute,
};
inline constexpr std::array<TemplateVariable, 8> templateVariables = {
    TemplateVariable::TimeNotSmoked,   TemplateVariable::CigarettesNotSmoked,
    TemplateVariable::MoneySaved,      TemplateVariable::TimeLifeSaved,
    TemplateVariable::CurrentDateTime, TemplateVariable::QuitDateTime,
    TemplateVariable::StartDateTime,   TemplateVariable::TimeLifeSavedPerMinute,
};

// The variable as it is written in a template, angle brackets included ("<money saved>").
// Matched exactly, letter case included.
[[nodiscard]] std::string_view variableText(TemplateVariable variable) noexcept;

// The template a row gets when it has none ("Default Settings #1"), and the second one that
// the settings window offers ("Default Settings #2").
inline constexpr const char *firstDefaultTemplate =
    "I have chosen not to smoke for <time not smoked>. Cigarettes not smoked: <cigarettes not "
    "smoked>. Money saved: <money saved>.";
inline constexpr const char *secondDefaultTemplate =
    "It is now <current date and time>.\r\n"
    "I quit cigarettes on <quit date and time> so I have chosen not to smoke for <time not "
    "smoked>. During this time I've not smoked <cigarettes not smoked> cigarettes at a savings "
    "of <money saved>. Because it took me about <time/life saved per minute> minutes to smoke "
    "each cigarette, I've reclaimed <time/life saved> of my life.";

// "bvclip<row>.dat" for row 0..9.
[[nodiscard]] std::string templateFileName(int row);

// The row's template file: every line followed by CR LF, so a file written by
// writeTemplateFile(t) reads back as t and one CR LF. Throws CalcError when the file is
// missing or cannot be read.
[[nodiscard]] std::string readTemplateFile(int row);
// Writes the text as one line (its own line breaks included) and CR LF. Throws CalcError when
// the file cannot be written; the previous file then stays.
void writeTemplateFile(int row, std::string_view text);

// The row's template. A row without a file first gets the first default template written for it
// (with DefaultFiles::KeepInMemory: the text that file would read back as, nothing written).
// An existing file that cannot be read is never replaced: it throws TemplateUnreadable. Throws
// CalcError when a missing file cannot be created.
[[nodiscard]] std::string readOrCreateTemplate(int row,
                                               DefaultFiles defaults = DefaultFiles::Write);

// A template file that is there but cannot be read (no permission, not a text file, a line too
// long for the readers); it is left as it is.
class TemplateUnreadable : public CalcError {
  public:
    using CalcError::CalcError;
};

// Whether a template can be stored so that it reads back: no line longer than the readers
// take.
[[nodiscard]] bool templateFitsFile(std::string_view text) noexcept;

// Where the time / life saved figure comes from: the copy builds it afresh for the selected
// person, the live preview takes it as the main window's last tick left it.
enum class TimeLifeSource { Rebuild, LastBuilt };

// Replaces the first occurrence of each variable, in the order of templateVariables, by the
// selected person's figure; each search runs on the text as changed so far, so a second
// occurrence of a variable stays as typed. The row's figures are taken as the last tick left
// them. A figure that cannot be worked out leaves its variable in place and the next one is
// processed. Never fails on the text itself, whatever it holds.
void expandVariables(std::string &text, AppState &state, const Clock &clock, TimeLifeSource source);

// Whether a copy shows what it put on the clipboard.
enum class Confirmation { Show, Suppress };

enum class CopyOutcome {
    Copied,             // the text is on the clipboard
    NobodySelected,     // the selected name is empty: nothing was copied
    TemplateUnreadable, // the template file is there but cannot be read; it is left alone
    TemplateUnusable,   // the template file is missing and cannot be created
    ClipboardRefused,   // the clipboard did not take the text
};

// One person's share of a copy: reads (or first creates) the selected row's template into
// state.templateText, expands it on its own and appends the result to state.clipboardText,
// then puts the whole of clipboardText on the clipboard. Unless state.quietCopy is set it then
// shows what was copied. With nobody selected it says so (also when quiet) and copies nothing.
// A template that cannot be read or created, or a clipboard that refuses the text, is left to
// the caller to report; clipboardText then holds what it held before.
CopyOutcome expandTemplate(AppState &state, UiServices &ui, const Clock &clock);

// "Copy to clipboard" of the main window: empties the working texts and the clipboard, then
// copies the selected person's expanded template, reporting every failure in a message.
// `confirmation` Suppress stands in for the confirmation when the caller shows the text itself.
CopyOutcome copyToClipboard(AppState &state, UiServices &ui, const Clock &clock,
                            Confirmation confirmation = Confirmation::Show);

// The messages of the copy.
inline constexpr const char *nobodySelectedCopyText = QT_TRANSLATE_NOOP(
    "clipboard",
    "Nobody is currently selected.\rClick on a name above to copy their information to the "
    "clipboard.");
inline constexpr const char *copiedTitle =
    QT_TRANSLATE_NOOP("clipboard", "Larkwell - Clipboard setting");
inline constexpr const char *pasteHintText = QT_TRANSLATE_NOOP(
    "clipboard",
    "To copy the above information into another windows program, simply go to that program "
    "and click EDIT and then PASTE.");
inline constexpr const char *clipboardRefusedText =
    QT_TRANSLATE_NOOP("clipboard", "The text could not be put on the clipboard. Please try again.");
// What the copy shows. A message box taller than the screen would hide its own OK button, so a
// text longer than messageTextLimit characters is shown cut; the clipboard keeps all of it.
[[nodiscard]] std::string copiedText(std::string_view clipboardText);
inline constexpr std::size_t messageTextLimit = 900;
// Cuts a message to messageTextLimit characters and says that the rest is on the clipboard, when
// the clipboard text it shows is longer than that.
void cutLongMessage(std::string &message, std::string_view clipboardText);
// The failures of a template file, naming it with the data folder's path.
[[nodiscard]] std::string templateUnusableText(int row);
[[nodiscard]] std::string templateUnreadableText(int row);
// The message of a copy that failed on its template (TemplateUnreadable or TemplateUnusable).
[[nodiscard]] std::string templateFailureText(CopyOutcome outcome, int row);

} // namespace larkwell
