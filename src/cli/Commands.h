// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "cli/CliUiServices.h"

#include "core/data/FolderLock.h"
#include "core/foundation/Clock.h"
#include "core/state/AppState.h"

#include <iosfwd>
#include <memory>
#include <optional>

namespace larkwell::cli {

enum ExitCode {
    exitDone = 0,
    exitUsage = 2,
    exitFailed = 3,
    exitNoUsablePerson = 4,
    exitRefused = 5,
};

// The program as the main window has it after start-up and two timer ticks.
struct Session {
    // The data folder's lock, held for the whole command when it could be taken. Without it
    // the desktop program works on the folder (or no lock can be made there), so the command
    // writes nothing and uses the defaults it would have written as if they were on disk.
    std::optional<FolderLock> lock;
    std::unique_ptr<Clock> clock;
    CliUiServices ui;
    AppState state;
    std::string priceProblems;   // price histories that could not be read, one line each
    bool noUsablePerson = false; // the window would have opened the entry window
    bool tickFailed = false;     // "Unable to calculate" was shown

    explicit Session(const CliOptions &options);
};

// The clock of --now, or the local clock without it; throws UsageError for a --now that is no
// moment of the calendar.
std::unique_ptr<Clock> makeClock(const CliOptions &options);

// Takes the data folder's lock if it can, loads the data of the working directory, selects the
// row and runs the ticks. Reports a failed tick on `err`, once.
void startUp(Session &session, const CliOptions &options, std::ostream &err);

// A FILE named on the command line: where the user stood, not in the data directory.
[[nodiscard]] std::string userPath(const CliOptions &options, const std::string &path);

// Whether the command may write `path`: nothing stands there yet, or --force was given. When it
// may not, one line says so on `err`; the command then exits with exitRefused.
[[nodiscard]] bool mayWrite(const CliOptions &options, const std::string &path, std::ostream &err);

int runStats(const Session &session, std::ostream &out, std::ostream &err);

// Runs the command of `options`; returns the exit code.
int runCommand(const CliOptions &options, std::ostream &out, std::ostream &err);

} // namespace larkwell::cli
