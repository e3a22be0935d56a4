// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"

#include "cli/BackupCommands.h"
#include "cli/ClipboardCommands.h"
#include "cli/CravingCommands.h"
#include "cli/InfoCommands.h"
#include "cli/JournalCommands.h"
#include "cli/MilestoneCommands.h"
#include "cli/PriceCommands.h"
#include "cli/ProgressCommands.h"
#include "cli/SyncCommands.h"

#include "core/backup/Export.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DateServices.h"
#include "core/stats/Statistics.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

namespace larkwell::cli {

// Takes a parsed command line to its exit code. runCommand hands the folder commands and
// sync-status on at once; any other command is looked up in a table, has its arguments checked,
// and only then gets a Session. startUp fills that Session in a fixed order: lock, interrupted
// changes, data, row, two ticks. The command then works from the state this leaves behind. Wrong
// usage travels as a UsageError, while other failures go to the error stream and come back as an
// exit code.
std::unique_ptr<Clock> makeClock(const CliOptions &options) {
    if (!options.now)
        return std::make_unique<SystemClock>();
    try {
        // The Session constructor builds its clock here, so a bad --now is reported as wrong usage
        // before startUp takes the lock or loads data.
        return std::make_unique<FixedClock>(parseDateTime(*options.now));
    } catch (const CalcError &) {
        throw UsageError("--now takes a moment such as \"12/20/2026 07:30:00\", not \"" +
                         *options.now + "\"");
    }
}

namespace {

// Looks at the words after the command only; an option the command has no use for passes.
void noArguments(const CliOptions &options) {
    if (!options.arguments.empty())
        throw UsageError(options.command + " takes no arguments");
}

// Every command: how its arguments are checked (before anything touches the data directory)
// and what it runs after the start-up.
struct Command {
    std::string_view name;
    void (*check)(const CliOptions &options);
    int (*run)(Session &session, const CliOptions &options, std::ostream &out, std::ostream &err);
};

// The size is part of the type: an entry too many does not compile, but one too few leaves a last
// entry with an empty name and null functions. The lambdas become plain function pointers, so they
// cannot capture; they drop the parameters their command does not take.
const std::array<Command, 14> commands = {{
    {"stats", noArguments,
     [](Session &s, const CliOptions &, std::ostream &out, std::ostream &err) {
         return runStats(s, out, err);
     }},
    {"milestones", checkMilestoneArguments, runMilestoneCommand},
    {"report", checkMilestoneArguments, runMilestoneCommand},
    {"export", checkExportArguments, runExportCommand},
    {"target", checkMilestoneArguments, runMilestoneCommand},
    {"copy", noArguments,
     [](Session &s, const CliOptions &, std::ostream &out, std::ostream &) {
         return runCopy(s, out);
     }},
    {"group-copy", noArguments,
     [](Session &s, const CliOptions &, std::ostream &out, std::ostream &) {
         return runGroupCopy(s, out);
     }},
    {"info", checkInfoArguments,
     [](Session &s, const CliOptions &o, std::ostream &out, std::ostream &) {
         // info and deaths share one function, which tells them apart by options.command.
         return runInfoCommand(s, o, out);
     }},
    {"deaths", checkInfoArguments,
     [](Session &s, const CliOptions &o, std::ostream &out, std::ostream &) {
         return runInfoCommand(s, o, out);
     }},
    {"journal", [](const CliOptions &o) { checkJournalArguments(o.arguments); },
     [](Session &s, const CliOptions &o, std::ostream &out, std::ostream &) {
         return runJournal(s, o.arguments, out);
     }},
    {"progress", noArguments,
     [](Session &s, const CliOptions &, std::ostream &out, std::ostream &err) {
         return runProgressCommand(s, out, err);
     }},
    {"craving", checkCravingArguments, runCravingCommand},
    {"attempts", checkCravingArguments, runCravingCommand},
    {"prices", checkPriceArguments, runPriceCommand},
}};

} // namespace

// The command line is UTF-8; what is typed into a prompt is held as the program's texts are.
Session::Session(const CliOptions &options)
    : clock(makeClock(options)),
      ui(options.answer ? std::optional<std::string>(utf8ToCp1252(*options.answer))
                        : std::nullopt) {}

void startUp(Session &session, const CliOptions &options, std::ostream &err) {
    AppState &state = session.state;
    state.programStartTime = session.clock->now();
    // The folder is named relative to the working directory, so the process must already stand in
    // the data directory.
    session.lock.emplace(FolderLock::tryTake("."));
    // Has to be settled before loadPersonTable, which is handed this value.
    state.defaultFiles = session.lock->held() ? DefaultFiles::Write : DefaultFiles::KeepInMemory;
    // Holding the folder, the tool completes or undoes a change of several files that a crash
    // interrupted, as the desktop program does at its start, so both read the same.
    if (session.lock->held()) {
        (void)completeInterruptedTransaction();
        keepComputerFilesOutOfSync(err);
    }
    // Loaded after the interrupted change is dealt with, so the table comes from files that belong
    // together.
    loadPersonTable(state.table, state.defaultFiles);
    // Kept and printed at the end, after a possible "Unable to calculate".
    session.priceProblems = loadPriceHistories(state);
    selectRow(state, options.row);
    state.decimalMode = options.decimals ? 1 : 0;
    // Twice, as the running window does: the second tick sees the grid of the first.
    for (int tick = 0; tick < 2; ++tick) {
        // The flags are set and not cleared again: if the first tick fails and the second
        // succeeds, the session still counts as failed.
        switch (refreshStatistics(state, *session.clock)) {
        case TickOutcome::Computed:
            break;
        case TickOutcome::NoUsablePerson:
            session.noUsablePerson = true;
            break;
        case TickOutcome::Failed:
            session.tickFailed = true;
            break;
        }
    }
    if (session.tickFailed)
        err << "Unable to calculate\n";
    err << session.priceProblems;
}

// Prints tab-separated lines: one per row, starting with its number, then lines that start with a
// label. A failed tick gets no message here because startUp has already written it.
int runStats(const Session &session, std::ostream &out, std::ostream &err) {
    if (session.noUsablePerson) {
        err << "No usable person is selected.\n";
        return exitNoUsablePerson;
    }
    if (session.tickFailed)
        return exitFailed;
    const AppState &state = session.state;
    for (int row = 0; row < personCount; ++row) {
        out << row << '\t' << terminalText(state.table[row].name);
        // Starts at 1 because the name from the table stands in the place of column 0.
        for (int column = 1; column < statsColumnCount; ++column)
            out << '\t' << terminalText(state.grid.cell(row, column));
        out << '\n';
    }
    out << "totals\t" << terminalText(state.groupCigarettesText) << '\t'
        << terminalText(state.groupMoneyText) << '\t' << terminalText(state.groupTimeText) << '\n';
    out << "caption\t" << terminalText(state.caption) << '\n';
    out << "timelife\t" << terminalText(state.timeLifeSavedText) << '\n';
    out << "now\t" << terminalText(state.nowText) << '\n';
    return exitDone;
}

// With the start directory /home/me, "out.csv" becomes "/home/me/out.csv". An absolute path stays
// as it is, and without a start directory the path is left relative to the working directory.
std::string userPath(const CliOptions &options, const std::string &path) {
    if (path.starts_with('/') || options.startDirectory.empty())
        return path;
    return options.startDirectory + "/" + path;
}

bool mayWrite(const CliOptions &options, const std::string &path, std::ostream &err) {
    if (options.force || !exportTargetExists(path))
        return true;
    std::string shown;
    // Control characters become "?", so a line break in a file name cannot split the message. The
    // cast matters where char is signed: the bytes of a UTF-8 "é" would be negative there, fall
    // below 0x20 and be replaced too.
    for (const char c : path)
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    err << shown << " already exists; add --force to replace it.\n";
    return false;
}

int runCommand(const CliOptions &options, std::ostream &out, std::ostream &err) {
    if (options.command.empty())
        throw UsageError("no command given (see larkwell --help)");
    // The result is not judged yet: the commands handled next have no entry in the table and would
    // be called unknown.
    const auto command =
        std::find_if(commands.begin(), commands.end(),
                     [&options](const Command &c) { return c.name == options.command; });
    if (isFolderCommand(options))
        return runFolderCommand(options, out, err);
    if (options.command == "sync-status")
        return runSyncStatus(options, out, err);
    if (command == commands.end())
        throw UsageError("unknown command " + options.command);
    // Comes before the Session, so wrong arguments throw while the folder is neither locked nor
    // changed.
    command->check(options);

    // A local of this function, so the lock it holds lasts until the command has returned.
    Session session(options);
    startUp(session, options, err);
    return command->run(session, options, out, err);
}

} // namespace larkwell::cli
