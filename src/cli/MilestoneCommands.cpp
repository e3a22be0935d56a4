// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MilestoneCommands.h"

#include "core/backup/Export.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"
#include "core/milestones/MilestoneCalendar.h"
#include "core/milestones/MilestonesModel.h"
#include "core/milestones/TargetCalculators.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace larkwell::cli {
namespace {

// Runs the commands that work on the milestones window's model: the schedule, its calendar file,
// the reports, the export text and the target calculators. checkMilestoneArguments vets the
// command line first, and runMilestoneCommand relies on that when it takes arguments by position.
// The run refuses a row whose milestones cannot be opened, then fills one model in a fixed order
// and hands it to a single print function, whose result is the exit code. Where the model would
// ask for confirmation, QuietMessages answers in the user's place.
constexpr std::array<std::string_view, 4> milestoneCommands = {"milestones", "report", "export",
                                                               "target"};
// The words checkMilestoneArguments accepts after report. printReport tests for the first two by
// name and takes whatever is left as pension, so a new name here needs its own branch there.
constexpr std::array<std::string_view, 3> reportNames = {"current", "old", "pension"};

// Stands in for the confirmations and explanations that a command replaces: every message is
// answered with its first button and printed nowhere; everything else goes to the tool's own
// services.
class QuietMessages final : public UiServices {
  public:
    // Keeps a reference, not a copy: the wrapped services must outlive this object. Both users
    // create it on the stack around session.ui for one model call.
    explicit QuietMessages(UiServices &inner) : inner_(inner) {}

    // A YesNo question gets Yes, so the action asked about goes ahead; any other set of buttons
    // gets Ok.
    Answer messageBox(std::string_view, MessageKind kind, const Title &) override {
        return kind.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    std::string inputBox(std::string_view prompt, const Title &title,
                         std::string_view defaultText) override {
        return inner_.inputBox(prompt, title, defaultText);
    }
    void setClipboardText(std::string_view text) override { inner_.setClipboardText(text); }
    void clearClipboard() override { inner_.clearClipboard(); }
    void printLine(std::string_view text) override { inner_.printLine(text); }
    bool endDocument() override { return inner_.endDocument(); }
    void openFile(const std::string &path) override { inner_.openFile(path); }
    void startProgram(const std::string &program, const std::string &argument) override {
        inner_.startProgram(program, argument);
    }

  private:
    UiServices &inner_;
};

void printLines(std::ostream &out, const std::vector<std::string> &lines) {
    for (const std::string &line : lines)
        out << terminalText(line) << '\n';
}

int printSchedule(const MilestonesModel &model, std::ostream &out) {
    out << terminalText(model.caption()) << '\n';
    const auto &entries = model.scheduleEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The index is converted to int to match selectedEntry(), so a value outside the list
        // marks no line. With selectedEntry() at 2, the third line starts with "* " and the others
        // with two spaces.
        const bool selected = static_cast<int>(i) == model.selectedEntry();
        out << (selected ? "* " : "  ") << terminalText(entries[i]) << '\n';
    }
    return exitDone;
}

// The coming milestones as a calendar file, on standard output or into FILE.
int writeCalendar(const MilestonesModel &model, const Session &session, const CliOptions &options,
                  std::ostream &out, std::ostream &err) {
    // Read once, so that the calendar and the UTC seconds passed with it belong to the same
    // moment.
    const DateTime now = session.clock->now();
    const std::string calendar =
        milestoneCalendar(model.schedule(), session.state, now, utcSecondsOfLocal(now));
    if (options.arguments.empty()) {
        out << calendar;
        return exitDone;
    }
    // The working directory is the data folder by now, so FILE goes through userPath with the
    // options instead of being opened as typed.
    const std::string path = userPath(options, options.arguments[0]);
    // A refused overwrite and a failed write give different exit codes, exitRefused here and
    // exitFailed below.
    if (!mayWrite(options, path, err))
        return exitRefused;
    try {
        writeExportFile(path, calendar);
    } catch (const CalcError &error) {
        err << error.what() << '\n';
        return exitFailed;
    }
    return exitDone;
}

int printReport(const MilestonesModel &model, std::string_view name, std::ostream &out) {
    // The lines are printed before completeness is checked, so an incomplete report still shows
    // what it has and only the exit code tells of the failure. The pension report has no such
    // check.
    if (name == "current") {
        printLines(out, model.currentQuitStats());
        return model.currentQuitStatsComplete() ? exitDone : exitFailed;
    }
    if (name == "old") {
        printLines(out, model.oldSmokingStats());
        return model.oldSmokingStatsComplete() ? exitDone : exitFailed;
    }
    printLines(out, model.pensionReport());
    return exitDone;
}

int printExport(const MilestonesModel &model, Session &session, std::ostream &out,
                std::ostream &err) {
    if (!model.copyVisible()) {
        err << "Print and Copy To Clipboard are not available.\n";
        return exitFailed;
    }
    QuietMessages ui(session.ui);
    if (!model.copyToClipboard(session.state, ui))
        return exitFailed;
    // copyToClipboard hands its text to the wrapper, which forwards it to session.ui; reading that
    // clipboard back gives the text to print.
    out << terminalText(session.ui.clipboard());
    return exitDone;
}

int printTarget(const MilestonesModel &model, Session &session, TargetKind kind,
                std::ostream &out) {
    QuietMessages ui(session.ui);
    const TargetResult result = model.runTarget(kind, session.state, ui);
    // Printed before the outcome is looked at, so a failed calculation shows its text too. A
    // cancelled one counts as done.
    out << terminalText(result.text);
    switch (result.outcome) {
    case TargetResult::Outcome::Answered:
    case TargetResult::Outcome::Cancelled:
        return exitDone;
    case TargetResult::Outcome::Failed:
        break;
    }
    return exitFailed;
}

} // namespace

void checkMilestoneArguments(const CliOptions &options) {
    const std::string &command = options.command;
    const std::vector<std::string> &args = options.arguments;
    // Tested before the plain form, because only the calendar form may name a FILE: "milestones
    // --format ics a.ics" passes, while "milestones a.ics" is turned down below.
    if (command == "milestones" && options.format) {
        if (*options.format != "ics")
            throw UsageError("milestones --format takes ics, not \"" + *options.format + "\"");
        if (args.size() > 1)
            throw UsageError("milestones --format ics takes at most one FILE");
        return;
    }
    if (command == "milestones" || command == "export") {
        if (!args.empty())
            throw UsageError(command + " takes no arguments");
        return;
    }
    if (command == "report") {
        const bool known = args.size() == 1 && std::find(reportNames.begin(), reportNames.end(),
                                                         args[0]) != reportNames.end();
        if (!known)
            throw UsageError("report takes one of current, old or pension");
        return;
    }
    // Any command not handled above is treated as target. The name must be known here, since
    // runMilestoneCommand dereferences targetKindNamed without testing it.
    if (args.size() != 1 || !targetKindNamed(args[0])) {
        throw UsageError("target takes one of money, cigarettes, seconds, minutes, hours, days, "
                         "weeks, months or years");
    }
}

int runMilestoneCommand(Session &session, const CliOptions &options, std::ostream &out,
                        std::ostream &err) {
    AppState &state = session.state;
    if (!milestonesOpenFor(state)) {
        err << milestonesRefusedText << '\n';
        return exitRefused;
    }
    // The order matters: the rate text goes in after load and before the activation, the minutes
    // after the activation, and buildAll comes last so that it works with both texts.
    MilestonesModel model;
    model.load();
    // The fields hold the program's texts; the command line is UTF-8.
    if (options.rate)
        model.setRateText(utf8ToCp1252(*options.rate));
    model.prepareActivation(state);
    if (options.minutes)
        model.typeMinutes(utf8ToCp1252(*options.minutes));
    model.buildAll(state, *session.clock, session.ui);

    const std::string &command = options.command;
    if (command == "milestones")
        return options.format ? writeCalendar(model, session, options, out, err)
                              : printSchedule(model, out);
    if (command == "report")
        return printReport(model, options.arguments.at(0), out);
    if (command == "export")
        return printExport(model, session, out, err);
    return printTarget(model, session, *targetKindNamed(options.arguments.at(0)), out);
}

} // namespace larkwell::cli
