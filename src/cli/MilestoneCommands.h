#pragma once

#include "CliOptions.h"
#include "Commands.h"

#include <iosfwd>
#include <string_view>

namespace larkwell::cli {

// The commands that show the milestones window: milestones, report, export and target.
[[nodiscard]] bool isMilestoneCommand(std::string_view command) noexcept;

// Throws UsageError when the command's arguments are not what it takes.
void checkMilestoneArguments(const CliOptions &options);

// Opens the milestones window for the session's selected row (load, then activation with the
// --minutes and --rate field texts) and prints what the command asks for; returns the exit code.
int runMilestoneCommand(Session &session, const CliOptions &options, std::ostream &out,
                        std::ostream &err);

} // namespace larkwell::cli
