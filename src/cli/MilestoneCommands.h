// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "cli/Commands.h"

#include <iosfwd>
#include <string_view>

namespace larkwell::cli {

// Throws UsageError when the command's arguments are not what it takes.
void checkMilestoneArguments(const CliOptions &options);

// Opens the milestones window for the session's selected row (load, then activation with the
// --minutes and --rate field texts) and prints what the command asks for; returns the exit code.
int runMilestoneCommand(Session &session, const CliOptions &options, std::ostream &out,
                        std::ostream &err);

} // namespace larkwell::cli
