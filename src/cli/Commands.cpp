#include "Commands.h"

#include "ClipboardCommands.h"
#include "InfoCommands.h"
#include "JournalCommands.h"

#include "data/PersonFiles.h"
#include "foundation/CalcError.h"
#include "foundation/DateServices.h"
#include "stats/Statistics.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

namespace larkwell::cli {
namespace {

std::unique_ptr<Clock> makeClock(const CliOptions &options) {
    if (!options.now)
        return std::make_unique<SystemClock>();
    try {
        return std::make_unique<FixedClock>(parseDateTime(*options.now));
    } catch (const CalcError &) {
        throw UsageError("--now takes a moment such as \"12/20/2026 07:30:00\", not \"" +
                         *options.now + "\"");
    }
}

// The commands that later windows bring; known, so that a script gets a clear answer.
constexpr std::array<std::string_view, 4> comingCommands = {
    "milestones",
    "report",
    "export",
    "target",
};

} // namespace

Session::Session(const CliOptions &options) : clock(makeClock(options)), ui(options.answer) {}

void startUp(Session &session, const CliOptions &options, std::ostream &err) {
    AppState &state = session.state;
    state.programStartTime = session.clock->now();
    loadPersonTable(state.table);
    selectRow(state, options.row);
    state.decimalMode = options.decimals ? 1 : 0;
    // Twice, as the running window does: the second tick sees the grid of the first.
    for (int tick = 0; tick < 2; ++tick) {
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
}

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

int runCommand(const CliOptions &options, std::ostream &out, std::ostream &err) {
    if (options.command.empty())
        throw UsageError("no command given (see larkwell --help)");
    const bool coming = std::find(comingCommands.begin(), comingCommands.end(), options.command) !=
                        comingCommands.end();
    const bool journal = options.command == "journal";
    const bool clipboardCommand = options.command == "copy" || options.command == "group-copy";
    const bool info = isInfoCommand(options.command);
    if (options.command != "stats" && !coming && !journal && !clipboardCommand && !info)
        throw UsageError("unknown command " + options.command);
    if (info)
        checkInfoArguments(options);
    if (options.command == "stats" && !options.arguments.empty())
        throw UsageError("stats takes no arguments");
    if (clipboardCommand && !options.arguments.empty())
        throw UsageError(options.command + " takes no arguments");

    if (journal)
        checkJournalArguments(options.arguments);

    if (coming) {
        err << "larkwell: " << options.command << " is not available yet\n";
        return exitUsage;
    }

    Session session(options);
    startUp(session, options, err);
    if (journal)
        return runJournal(session, options.arguments, out);
    if (options.command == "copy")
        return runCopy(session, out);
    if (options.command == "group-copy")
        return runGroupCopy(session, out);
    if (info)
        return runInfoCommand(session, options, out);
    return runStats(session, out, err);
}

} // namespace larkwell::cli
