// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressCommands.h"

#include "cli/CliUiServices.h"
#include "core/foundation/Blanks.h"
#include "core/progress/NotificationSetting.h"
#include "core/progress/ProgressModel.h"

#include <ostream>
#include <string>

namespace larkwell::cli {
namespace {

// The model's texts break lines with CR LF; a terminal wants one line each.
void printBlock(std::ostream &out, const std::string &text, const char *indent) {
    // Each pass prints the text from `start` up to the next CR LF. For "a\r\nb" the first find
    // gives 1 and `start` becomes 3; the second finds nothing, prints "b" and breaks. An empty
    // text still prints one line holding the indent.
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find("\r\n", start);
        out << indent << terminalText(text.substr(start, end - start)) << '\n';
        // The last piece has no terminator, and substr cuts its oversized count at the end of the
        // text. Adding 2 to npos would wrap round to 1, so the loop has to stop first.
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
}

const char *stateWord(StepState state) {
    switch (state) {
    case StepState::Reached:
        return "reached";
    case StepState::UnderWay:
        return "under way";
    case StepState::Ahead:
        break;
    }
    return "ahead";
}

} // namespace

int runProgressCommand(const Session &session, std::ostream &out, std::ostream &err) {
    const AppState &state = session.state;
    if (state.table[state.selectedRow].isFree()) {
        err << "Please select a displayed name for whom to show progress charts.\n";
        return exitRefused;
    }
    const DateTime now = session.clock->now();
    const ProgressModel model = buildProgressModel(state, now);
    out << terminalText(model.caption) << '\n';
    // A row in use may still yield no person; then the reason is printed, and the group and
    // pension parts follow all the same.
    if (!model.person) {
        out << terminalText(model.personProblem) << '\n';
    } else {
        out << terminalText(model.personTitle) << '\n';
        printBlock(out, personFiguresText(model, now), "  ");
        out << "Milestones on the chart: " << model.markers.size() << '\n';
    }
    if (model.timeline) {
        out << "Health timeline:\n";
        for (std::size_t i = 0; i < model.timeline->steps.size(); ++i) {
            const TimelineStep &step = model.timeline->steps[i];
            // The word "next" takes the place of the state word for the step at this index, and
            // only that step gets the time left.
            const bool next = model.timeline->next == static_cast<int>(i);
            out << "  " << (next ? "next" : stateWord(step.state)) << ": "
                << terminalText(healthStepText(*step.step)) << " (" << healthSource().shortName
                << ")";
            if (next)
                out << ", in " << terminalText(trimBlanks(model.timeline->timeToNext));
            out << '\n';
        }
        out << "  " << healthSource().shortName << ": " << terminalText(healthSource().name)
            << '\n';
    }
    out << "Group totals:\n";
    const std::string group = groupFiguresText(model, now);
    // printBlock would turn an empty text into a bare indented line, so an empty group gets a
    // phrase of its own.
    printBlock(out, group.empty() ? std::string("nobody has quit yet") : group, "  ");
    for (const std::string &name : model.group.leftOut)
        out << "  left out: " << terminalText(name) << '\n';
    if (!model.pension.empty()) {
        out << "Pension:\n";
        for (std::size_t i = 0; i < model.pension.size(); ++i) {
            // Only the last point of each pension series is printed. Without the test below, `last
            // - 1` would wrap round for an empty series.
            const std::size_t last = model.pension[i].points.size();
            if (last > 0)
                printBlock(out, pensionPointText(model, i, last - 1), "  ");
        }
    }
    // Stands for every choice other than None and Every, which overwrite it below.
    const char *told = "major milestones only";
    if (const NotificationChoice choice = readNotificationChoice();
        choice == NotificationChoice::None)
        told = "off";
    else if (choice == NotificationChoice::Every)
        told = "every milestone";
    out << "Milestone notifications: " << told << '\n';
    return exitDone;
}

} // namespace larkwell::cli
