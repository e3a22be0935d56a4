// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "cli/CliUiServices.h"

#include "core/foundation/Clock.h"
#include "core/state/AppState.h"

#include <iosfwd>
#include <memory>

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
    std::unique_ptr<Clock> clock;
    CliUiServices ui;
    AppState state;
    bool noUsablePerson = false; // the window would have opened the entry window
    bool tickFailed = false;     // "Unable to calculate" was shown

    explicit Session(const CliOptions &options);
};

// Loads the data of the working directory, selects the row and runs the ticks. Reports a
// failed tick on `err`, once.
void startUp(Session &session, const CliOptions &options, std::ostream &err);

int runStats(const Session &session, std::ostream &out, std::ostream &err);

// Runs the command of `options`; returns the exit code.
int runCommand(const CliOptions &options, std::ostream &out, std::ostream &err);

} // namespace larkwell::cli
