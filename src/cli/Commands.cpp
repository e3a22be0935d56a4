#include "Commands.h"

#include "MilestoneCommands.h"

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
constexpr std::array<std::string_view, 5> comingCommands = {
    "copy", "group-copy", "info", "journal", "deaths",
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
    const bool milestones = isMilestoneCommand(options.command);
    if (options.command != "stats" && !coming && !milestones)
        throw UsageError("unknown command " + options.command);
    if (milestones)
        checkMilestoneArguments(options);
    if (options.command == "stats" && !options.arguments.empty())
        throw UsageError("stats takes no arguments");

    if (coming) {
        err << "larkwell: " << options.command << " is not available yet\n";
        return exitUsage;
    }

    Session session(options);
    startUp(session, options, err);
    if (milestones)
        return runMilestoneCommand(session, options, out, err);
    return runStats(session, out, err);
}

} // namespace larkwell::cli
