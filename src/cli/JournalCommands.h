// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Commands.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace larkwell::cli {

// `journal list` and `journal show DATE`; throws UsageError for anything else.
void checkJournalArguments(const std::vector<std::string> &arguments);

// The main window's "Journal Entry" link, then "View Journal": prints the dates listed, or for
// `show` the entry shown when DATE is selected. The window's messages go to standard error.
int runJournal(Session &session, const std::vector<std::string> &arguments, std::ostream &out);

} // namespace larkwell::cli
