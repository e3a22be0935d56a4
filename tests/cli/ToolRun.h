// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace larkwell::testing {

// How one run of the command-line tool ended, with everything it printed.
struct ToolRun {
    bool finished = false; // false: killed at the time limit
    int exitCode = -1;     // -1 when ended by a signal
    int signal = 0;
    long maxResidentKiB = 0;
    std::string out;
    std::string err;
};

// Runs the tool on `args` in the C locale, so dates come out as "mm/dd/yyyy hh:mm:ss", with no
// input. Output is drained as it comes; a run that takes longer than `limit` is killed and
// reported as unfinished.
ToolRun runTool(std::vector<std::string> args,
                std::chrono::seconds limit = std::chrono::seconds(60));

} // namespace larkwell::testing
