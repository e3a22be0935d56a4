// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Commands.h"

#include <iosfwd>

namespace larkwell::cli {

// `backup FILE`, `restore FILE`, `import FILE` and `backups`: they work on the data files as
// they are on disk, so they run without the start-up (whose repairs would write). Nothing when
// the command is another one.
[[nodiscard]] bool isFolderCommand(const CliOptions &options);
int runFolderCommand(const CliOptions &options, std::ostream &out, std::ostream &err);

// `export --format json|csv|text [FILE]`; `export` without --format is the milestone window's.
void checkExportArguments(const CliOptions &options);
int runExportCommand(Session &session, const CliOptions &options, std::ostream &out,
                     std::ostream &err);

} // namespace larkwell::cli
