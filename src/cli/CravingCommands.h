// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Commands.h"

#include <iosfwd>

namespace larkwell::cli {

// `craving add|list|summary` and `attempts`; throws UsageError for anything else, and for
// options of `craving add` that cannot make a craving (checked before the data directory is
// touched, so nothing is written).
void checkCravingArguments(const CliOptions &options);

// The cravings window of the selected row: adds a craving (a slip with --new-attempt ends the
// attempt as the window's "Start a new attempt now." does), or prints its list, its summaries
// or the attempts. A free row is refused with the window's message.
int runCravingCommand(Session &session, const CliOptions &options, std::ostream &out,
                      std::ostream &err);

} // namespace larkwell::cli
