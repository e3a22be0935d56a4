// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CravingCommands.h"

#include "core/cravings/CravingFiles.h"
#include "core/cravings/CravingsModel.h"
#include "core/cravings/QuitAttempts.h"
#include "core/data/FolderLock.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateText.h"

#include <charconv>
#include <ostream>
#include <string>

namespace larkwell::cli {
namespace {

// Serves `craving add`, `craving list`, `craving summary` and `attempts` for the selected row.
// checkCravingArguments has to run first: runCravingCommand and addCraving read the options and
// arguments without testing again that they are there. Adding is the one path that logs something;
// the others build a CravingsModel and print from it. Results go to `out`, messages to `err`, and
// the exit code tells a refusal from a failure.
int parseIntensity(const std::string &text) {
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "4.5" stops at the dot and is refused, as are "+4" and an
    // empty text. The message spells out 1 to 5, so it has to follow when the two limits change.
    if (error != std::errc() || ptr != end || value < minimumIntensity || value > maximumIntensity)
        throw UsageError("--intensity takes a whole number from 1 to 5, not \"" + text + "\"");
    return value;
}

// Takes the key of a trigger, such as "stress". The message gets its keys from triggerKeyList(),
// whereas the help text lists them by hand.
Trigger parseTrigger(const std::string &text) {
    const std::optional<Trigger> trigger = triggerWithKey(text);
    if (!trigger)
        throw UsageError("unknown trigger \"" + text + "\" (one of " + triggerKeyList() + ")");
    return *trigger;
}

// moment, intensity, trigger, trigger text, "slip" or "", note, "new-attempt" or "" (last, so
// that a reader of the first six fields reads them as before)
std::string listLine(const CravingRecord &record, bool beganAttempt) {
    // An empty field keeps its tab, so a field is found by its position: a slip without texts
    // still has "slip" as the fifth. The two texts a person types go through escapedText; the
    // other fields are made by the program.
    return momentText(record.moment) + '\t' + std::to_string(record.intensity) + '\t' +
           std::string(triggerKey(record.trigger)) + '\t' + escapedText(record.triggerText) + '\t' +
           (record.slip ? "slip" : "") + '\t' + escapedText(record.note) + '\t' +
           (beganAttempt ? "new-attempt" : "");
}

// `end` is a text because it is either the moment an attempt ended or the word "now".
void printAttempt(std::ostream &out, const std::string &number, const QuitAttempt &attempt,
                  const std::string &end) {
    const AttemptTexts texts = attemptTexts(attempt);
    out << number << '\t' << momentText(attempt.quitMoment) << '\t' << end << '\t' << texts.time
        << '\t' << texts.cigarettes << '\t' << texts.money << '\n';
}

int addCraving(Session &session, const CliOptions &options, std::ostream &out, std::ostream &err) {
    CravingRecord record;
    // Taken from the session's clock, so --now also sets the moment that is logged.
    record.moment = session.clock->now();
    record.row = session.state.selectedRow;
    // The options are dereferenced untested, since checkCravingArguments has refused a line
    // without them. It threw its parsed values away, so they are parsed again here.
    record.intensity = parseIntensity(*options.intensity);
    record.trigger = parseTrigger(*options.trigger);
    record.slip = options.slip;
    record.triggerText = options.triggerText.value_or(std::string());
    record.note = options.note.value_or(std::string());

    // The desktop program keeps its table in memory and writes it back whole on Accept, so a
    // craving (which may end an attempt) is never written behind its back.
    if (session.lock && session.lock->status() == FolderLock::Status::Held) {
        err << "Larkwell is running on this data folder: log the craving in its window.\n";
        return exitRefused;
    }
    try {
        // The line on `out` is printed only once this has returned; a CalcError leaves `out` empty
        // and gives exitFailed.
        logCraving(session.state, record,
                   options.newAttempt ? SlipAnswer::StartNewAttempt : SlipAnswer::KeepQuitDate);
    } catch (const CalcError &error) {
        err << error.what() << '\n';
        return exitFailed;
    }
    // Logged with the new attempt, the slip's moment is now the quit moment.
    out << listLine(record, options.newAttempt && record.slip) << '\n';
    return exitDone;
}

} // namespace

void checkCravingArguments(const CliOptions &options) {
    const std::vector<std::string> &arguments = options.arguments;
    if (options.command == "attempts") {
        if (!arguments.empty())
            throw UsageError("attempts takes no arguments");
        return;
    }
    if (arguments.size() != 1)
        throw UsageError("craving takes add, list or summary");
    // The options of `craving add` are not looked at for these two.
    if (arguments[0] == "list" || arguments[0] == "summary")
        return;
    if (arguments[0] != "add")
        throw UsageError("unknown craving command " + arguments[0] + " (add, list or summary)");
    if (!options.intensity)
        throw UsageError("craving add needs --intensity N, 1 to 5");
    if (!options.trigger)
        throw UsageError("craving add needs --trigger NAME (one of " + triggerKeyList() + ")");
    // Called for the exception alone; the values are dropped.
    parseIntensity(*options.intensity);
    parseTrigger(*options.trigger);
    if (options.newAttempt && !options.slip)
        throw UsageError("--new-attempt goes with --slip");
    // A trial record, so that cravingProblem can object to the texts before start-up. It has no
    // moment and no row, which are known only once there is a Session.
    CravingRecord record;
    record.intensity = parseIntensity(*options.intensity);
    record.triggerText = options.triggerText.value_or(std::string());
    record.note = options.note.value_or(std::string());
    if (const std::optional<std::string> problem = cravingProblem(record))
        throw UsageError(*problem);
}

int runCravingCommand(Session &session, const CliOptions &options, std::ostream &out,
                      std::ostream &err) {
    const AppState &state = session.state;
    const int row = state.selectedRow;
    // Holds for all four commands, so nothing is logged for a row without a person.
    if (state.table[row].isFree()) {
        err << selectPersonText << '\n';
        return exitRefused;
    }
    // The command is tested first because `attempts` has no arguments, and arguments[0] must not
    // be read then.
    if (options.command == "craving" && options.arguments[0] == "add")
        return addCraving(session, options, out, err);

    // Read once, so that all figures of one output belong to the same moment even while the local
    // clock runs on.
    const DateTime now = session.clock->now();
    const CravingsModel model = buildCravingsModel(state, row, now);
    if (!model.problem.empty()) {
        err << model.problem << '\n';
        return exitFailed;
    }
    // Lines that could not be read are reported, but do not stop the output or change the exit
    // code.
    for (const std::string &text : badLineTexts(model))
        err << text << '\n';

    if (options.command == "attempts") {
        // Numbered from 1: after two ended attempts the output has 1, 2 and then "current".
        for (std::size_t i = 0; i < model.endedAttempts.size(); ++i)
            printAttempt(out, std::to_string(i + 1), model.endedAttempts[i],
                         momentText(model.endedAttempts[i].endMoment));
        // The ended attempts are already printed by now, so exitFailed can come with part of the
        // output.
        if (!model.quitMoment) {
            err << "The quit date of this person cannot be read, so the current attempt is not "
                   "known.\n";
            return exitFailed;
        }
        if (const std::optional<QuitAttempt> current = currentAttempt(state, row, now)) {
            printAttempt(out, "current", *current, "now");
        } else if (*model.quitMoment > now) {
            // The quit moment is still ahead, so the line ends after "not begun", without the
            // three figures.
            out << "current\t" << momentText(*model.quitMoment) << "\tnot begun\n";
        } else {
            // Begun, as the summary counts it; only the figures (0 cigarettes a day, say)
            // cannot be calculated, and their fields stay empty.
            out << "current\t" << momentText(*model.quitMoment) << "\tnow\t"
                << attemptSpanText(*model.quitMoment, now) << "\t\t\n";
        }
        return exitDone;
    }
    if (options.arguments[0] == "list") {
        // The model holds the oldest first, so walking backwards gives the newest first.
        for (auto record = model.oldestFirst.rbegin(); record != model.oldestFirst.rend(); ++record)
            out << listLine(*record, startedNewAttempt(model, *record)) << '\n';
        return exitDone;
    }
    // Only `summary` is left here: add and list have returned, and checkCravingArguments lets no
    // other word through.
    for (const std::string &line : summaryLines(model, now))
        out << line << '\n';
    for (const DayCravings &day : model.summary.days) {
        // The record holds a day without a time, so a DateTime with time 0 is made just to format
        // the date.
        out << "  " << formatValue(DateTime{day.day, 0}, "mm/dd/yyyy") << '\t' << day.cravings;
        // The slips are a third field that is left out when there are none: three cravings with
        // one slip end in "3", a tab and "1 slip", three without a slip in "3".
        if (day.slips > 0)
            out << '\t' << (day.slips == 1 ? "1 slip" : std::to_string(day.slips) + " slips");
        out << '\n';
    }
    return exitDone;
}

} // namespace larkwell::cli
