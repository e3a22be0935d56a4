// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JournalCommands.h"

#include "core/foundation/Cp1252.h"
#include "core/journal/JournalModel.h"

#include <algorithm>
#include <ostream>

namespace larkwell::cli {

// Prints the journal's dates or the entry of one date. runJournal first passes the journal link,
// then loads the model and opens its view, and only then reads the dates; a step that does not
// succeed ends the command with its own exit code.
void checkJournalArguments(const std::vector<std::string> &arguments) {
    if (arguments.empty())
        throw UsageError("journal takes list or show DATE");
    if (arguments[0] == "list") {
        if (arguments.size() != 1)
            throw UsageError("journal list takes no further arguments");
        return;
    }
    if (arguments[0] == "show") {
        if (arguments.size() != 2)
            throw UsageError("journal show takes one DATE, as journal list prints it");
        return;
    }
    throw UsageError("unknown journal command " + arguments[0] + " (list or show DATE)");
}

int runJournal(Session &session, const std::vector<std::string> &arguments, std::ostream &out) {
    // The indexing of arguments[0] and arguments[1] below relies on the counts checked here.
    checkJournalArguments(arguments);
    switch (openJournalLink(session.state, session.ui)) {
    case JournalLink::Open:
        break;
    case JournalLink::NoName:
        return exitRefused;
    case JournalLink::Failed:
        return exitFailed;
    }
    JournalModel journal(session.state, *session.clock, session.ui);
    journal.load();
    if (!journal.viewJournal())
        return exitFailed;
    const std::vector<std::string> &dates = journal.dates();

    if (arguments[0] == "list") {
        for (const std::string &date : dates)
            out << terminalText(date) << '\n';
        return exitDone;
    }
    // The dates are held in Windows-1252, so DATE is converted before the comparison. The match is
    // exact: it has to be spelled as list prints it.
    const std::string wanted = utf8ToCp1252(arguments[1]);
    const auto found = std::find(dates.begin(), dates.end(), wanted);
    if (found == dates.end())
        return exitDone;
    // Selection goes by position in dates, and shownEntry then gives the entry of that position.
    journal.selectDate(static_cast<int>(found - dates.begin()));
    out << terminalText(journal.shownEntry());
    return exitDone;
}

} // namespace larkwell::cli
