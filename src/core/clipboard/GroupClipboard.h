// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clipboard/ClipboardTemplate.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"

#include <functional>
#include <string>
#include <string_view>

namespace larkwell {

// Selects a row as a click on the main window's option button of that row does. The main
// window passes its own, so that the grid shows each selection; without a window selectRow()
// of the state does.
using RowSelector = std::function<void(int row)>;

struct GroupCopyResult {
    enum class Outcome {
        Copied,           // the group text is on the clipboard
        TemplateUnusable, // failedRow's template cannot be read, or is missing and cannot be
                          // created
        ClipboardRefused, // the clipboard did not take the text
    };
    Outcome outcome = Outcome::Copied;
    // The row selected when a template failed: the caller opens the settings window for it.
    int failedRow = -1;
};

// "Copy Group Clipboard": every named person's expanded template in row order, each followed
// by an empty line, then an empty line and the group totals, all in state.clipboardText and on
// the clipboard; the person selected before is selected again, and the text is shown (cut
// after 900 characters, the clipboard keeps all of it) unless `confirmation` is Suppress.
//
// When a template cannot be read, or is missing and cannot be created, the copy stops there:
// the failing row stays selected, its person is told to change the settings (an unreadable file
// is named), and the clipboard keeps what the last successful expansion put on it. A refused
// clipboard is reported as such and the person selected before is selected again.
GroupCopyResult copyGroupClipboard(AppState &state, UiServices &ui, const Clock &clock,
                                   const RowSelector &select,
                                   Confirmation confirmation = Confirmation::Show);

// The group totals that end the group text, each line ended by CR LF.
[[nodiscard]] std::string groupSummaryText(const AppState &state);
// What the group copy shows: a text longer than messageTextLimit characters is shown cut.
[[nodiscard]] std::string groupCopiedText(std::string_view clipboardText);
[[nodiscard]] std::string templateNotFoundText(std::string_view name);

} // namespace larkwell
