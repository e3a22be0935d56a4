// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipboard/ClipboardTemplate.h"
#include "core/data/FileVersion.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"

#include <array>
#include <string>
#include <string_view>

namespace larkwell {

// One of the settings window's links that insert a variable into the template.
struct VariableLink {
    TemplateVariable variable;
    const char *caption;         // the link's text
    const char *includedMessage; // shown instead when the template holds the variable already
};

// The links from top to bottom.
[[nodiscard]] const std::array<VariableLink, 8> &variableLinks();

// Whether the template holds the variable somewhere (exact, letter case included).
[[nodiscard]] bool holdsVariable(std::string_view templateText, TemplateVariable variable);

// The live preview of a template being edited: the variables filled in as a copy fills them,
// but with the time / life saved figure as the main window last built it.
[[nodiscard]] std::string previewText(std::string_view templateText, AppState &state,
                                      const Clock &clock);
// The preview, also put on the clipboard; a refused clipboard is not reported, the next change
// tries again.
std::string refreshPreview(std::string_view templateText, AppState &state, UiServices &ui,
                           const Clock &clock);

// The texts of the settings window for the selected row's person.
struct ClipboardSettingsTexts {
    std::string caption;     // "Clipboard settings for " + name
    std::string editorLabel; // "Enter text for " + name + "'s clipboard here..."
    std::string previewLabel;
};
[[nodiscard]] ClipboardSettingsTexts clipboardSettingsTexts(const AppState &state);

// The template the window opens with: the selected row's file without the line end that saving
// put after the text, or the first default template (not written) when the file cannot be
// read.
[[nodiscard]] std::string templateToEdit(const AppState &state);

// Save: writes the edited template to the selected row's file. False, after telling the user,
// when it cannot be written or holds a line too long to read back; the file then stays as it
// was.
bool saveTemplate(const AppState &state, std::string_view templateText, UiServices &ui);
// The same for a window that read the template file as `read`: when the file was changed since
// (the sync, another program), that version stays, the edited text is kept beside it as a
// conflict copy stamped `now`, the user is told, and `read` becomes the file as it stands, so
// that saving again replaces it. False then, as nothing of the edit reached the template.
bool saveTemplate(const AppState &state, std::string_view templateText, UiServices &ui,
                  FileVersion &read, DateTime now);

inline constexpr const char *saveFailedTemplateText =
    QT_TRANSLATE_NOOP("clipboard", "Unable to save the file");
inline constexpr const char *nobodySelectedSettingsText = QT_TRANSLATE_NOOP(
    "clipboard",
    "Nobody is currently selected.\rClick on a name above to change the clipboard configuration.");
inline constexpr const char *clipboardHelpTitle =
    QT_TRANSLATE_NOOP("clipboard", "Larkwell - Clipboard Help");
[[nodiscard]] std::string clipboardHelpText();

} // namespace larkwell
