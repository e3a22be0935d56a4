#pragma once

#include "CliOptions.h"
#include "Commands.h"

#include <iosfwd>
#include <string_view>

namespace larkwell::cli {

// The information window's commands: `info N` prints the text of subject N as the window's
// box shows it, `deaths SECONDS` the death count that many seconds after the program started.
[[nodiscard]] bool isInfoCommand(std::string_view command);

// Checks the arguments before start-up touches the data directory; throws UsageError.
void checkInfoArguments(const CliOptions &options);

int runInfoCommand(const Session &session, const CliOptions &options, std::ostream &out);

} // namespace larkwell::cli
