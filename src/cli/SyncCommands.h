// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"

#include <iosfwd>

namespace larkwell::cli {

// `sync-status [--merge]`: whether the data folder lies in a synced folder, the conflict copies
// found and what merging them does; with --merge, the merge itself. Like the folder commands it
// runs without the start-up.
int runSyncStatus(const CliOptions &options, std::ostream &out, std::ostream &err);

// At the start of a command that holds the folder: the synced folder's ignore lines, with
// their message the first time. A failure is said and changes nothing else.
void keepComputerFilesOutOfSync(std::ostream &err);

} // namespace larkwell::cli
