// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PriceCommands.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/stats/PriceList.h"
#include "core/stats/QuitFigures.h"

#include <ostream>

namespace larkwell::cli {
namespace {

// Checks and carries out the prices command, which lists the selected row's price history after an
// optional add or remove. Both stages read the date and time through momentArgument, which turns a
// CalcError into a UsageError naming the text given. The check must come first, because the run
// indexes the arguments without testing their number. A change goes to the prices file, then into
// the session's state, and the listing is made from that state.
DateTime momentArgument(const std::string &date, const std::string &time) {
    try {
        return quitMomentOf(date, time);
    } catch (const CalcError &) {
        throw UsageError("prices takes a date and a time such as 01/01/2017 00:00:00, not " + date +
                         " " + time);
    }
}

} // namespace

void checkPriceArguments(const CliOptions &options) {
    const std::vector<std::string> &arguments = options.arguments;
    if (arguments.empty())
        return;
    if (arguments[0] == "add") {
        // The word add counts as well: add, DATE, TIME and COST make four.
        if (arguments.size() != 4)
            throw UsageError("prices add takes DATE TIME COST");
        (void)momentArgument(arguments[1], arguments[2]);
        if (const auto problem = priceCostProblem(arguments[3]))
            throw UsageError(*problem);
        return;
    }
    if (arguments[0] == "remove") {
        if (arguments.size() != 3)
            throw UsageError("prices remove takes DATE TIME");
        (void)momentArgument(arguments[1], arguments[2]);
        return;
    }
    throw UsageError("unknown prices command " + arguments[0] + " (add or remove)");
}

int runPriceCommand(Session &session, const CliOptions &options, std::ostream &out,
                    std::ostream &err) {
    AppState &state = session.state;
    const int row = state.selectedRow;
    if (state.table[row].isFree()) {
        err << "Please select a person above.\n";
        return exitRefused;
    }
    const std::vector<std::string> &arguments = options.arguments;
    // Only a change is refused while the lock is held elsewhere; a plain listing still runs.
    if (!arguments.empty()) {
        // The desktop program holds its histories in memory and writes them on its own changes.
        if (session.lock && session.lock->status() == FolderLock::Status::Held) {
            err << "Larkwell is running on this data folder: change the prices in its window.\n";
            return exitRefused;
        }
        PriceHistory changed;
        try {
            // Read again, since the check threw its result away, and before the file is touched.
            const DateTime until = momentArgument(arguments[1], arguments[2]);
            // Applied to the file as it stands now, so a history the sync brought is not undone.
            changed = changePricesFile(row, [&](PriceHistory &history) {
                // checkPriceArguments lets only add and remove through, so anything that is not
                // add is a removal.
                if (arguments[0] == "add")
                    history.add(until, std::string(trimBlanks(arguments[3])));
                else
                    history.remove(until);
            });
        } catch (const CalcError &error) {
            err << error.what() << '\n';
            return exitFailed;
        }
        // Reached only when the file was changed without an error, so a failure leaves the history
        // in memory as it was. Without this step the listing below would show the old prices.
        state.prices.at(static_cast<std::size_t>(row)) = std::move(changed);
    }
    // priceLines finishes before the first row is printed, so an error in it leaves no partial
    // list. A change made above stays even if the listing fails.
    try {
        for (const PriceLine &line : priceLines(state, row, session.clock->now()))
            out << line.from << '\t' << line.until << '\t' << line.cost
                << (line.note.empty() ? "" : "\t") << line.note << '\n';
    } catch (const CalcError &error) {
        err << error.what() << '\n';
        return exitFailed;
    }
    return exitDone;
}

} // namespace larkwell::cli
