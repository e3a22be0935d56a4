// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ClipboardCommands.h"

#include "core/clipboard/ClipboardTemplate.h"
#include "core/clipboard/GroupClipboard.h"

#include <ostream>

namespace larkwell::cli {

// The text printed is the text the clipboard holds; the confirmation that shows it in the
// window is what the command stands in for, so it is not printed. Failures reach standard
// error through the message boxes.

int runCopy(Session &session, std::ostream &out) {
    switch (copyToClipboard(session.state, session.ui, *session.clock, Confirmation::Suppress)) {
    case CopyOutcome::Copied:
        out << terminalText(session.ui.clipboard());
        return exitDone;
    case CopyOutcome::NobodySelected:
        return exitRefused;
    case CopyOutcome::TemplateUnreadable:
    case CopyOutcome::TemplateUnusable:
    case CopyOutcome::ClipboardRefused:
        break;
    }
    return exitFailed;
}

int runGroupCopy(Session &session, std::ostream &out) {
    AppState &state = session.state;
    const GroupCopyResult result = copyGroupClipboard(
        state, session.ui, *session.clock, [&state](int row) { selectRow(state, row); },
        Confirmation::Suppress);
    if (result.outcome != GroupCopyResult::Outcome::Copied)
        return exitFailed;
    out << terminalText(session.ui.clipboard());
    return exitDone;
}

} // namespace larkwell::cli
