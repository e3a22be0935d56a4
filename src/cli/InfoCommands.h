// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "cli/Commands.h"

#include <iosfwd>
#include <string_view>

namespace larkwell::cli {

// Checks the arguments before start-up touches the data directory; throws UsageError.
void checkInfoArguments(const CliOptions &options);

int runInfoCommand(const Session &session, const CliOptions &options, std::ostream &out);

} // namespace larkwell::cli
