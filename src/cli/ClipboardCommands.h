// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Commands.h"

#include <iosfwd>

namespace larkwell::cli {

// "copy": the text "Copy to clipboard" puts on the clipboard for the selected row.
int runCopy(Session &session, std::ostream &out);
// "group-copy": the text "Copy Group Clipboard" puts on the clipboard.
int runGroupCopy(Session &session, std::ostream &out);

} // namespace larkwell::cli
