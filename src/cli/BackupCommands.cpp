// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/BackupCommands.h"

#include "cli/MilestoneCommands.h"

#include "core/backup/AutoBackup.h"
#include "core/backup/Backup.h"
#include "core/backup/Export.h"
#include "core/backup/Restore.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/FolderLock.h"
#include "core/foundation/CalcError.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

namespace larkwell::cli {

namespace {

// Runs the command-line tool's backup, restore, import, backups and export commands.
// isFolderCommand recognises the first four and runFolderCommand carries them out with a session
// of its own, while export works on the session it is given and, without --format, passes to the
// milestone command. Wrong arguments leave as UsageError for the caller; a CalcError from the work
// itself becomes a line on the error stream and exitFailed.
constexpr const char *folderHeldText =
    "The desktop program is running on this data folder. Close it, then try again.";

// Keep in step with runFolderCommand: a name added here without a branch there would fall through
// to the import reader.
constexpr std::array<std::string_view, 4> folderCommands = {"backup", "restore", "import",
                                                            "backups"};

// Must run before runBackup or runRestore is chosen, since arguments[0] is read without another
// check.
void oneFile(const CliOptions &options) {
    if (options.arguments.size() != 1)
        throw UsageError(options.command + " takes one FILE");
}

int runBackup(const CliOptions &options, const Clock &clock, std::ostream &out, std::ostream &err) {
    const std::string path = userPath(options, options.arguments[0]);
    if (!mayWrite(options, path, err))
        return exitRefused;
    // Opened, not read: the files go into the archive a piece at a time. Read back with every
    // check a restore makes before it takes the name, so a backup that was written is one that
    // restores, and a refused one leaves the file as it was.
    out << summaryText(writeBackupFile(path, openDataFiles(clock)));
    return exitDone;
}

// Restore and import: the same checks, the same confirmation shown, the same restore. A backup
// is checked here and again as it is restored, a piece at a time; an import is held whole.
int runRestore(const BackupSummary &summary,
               const std::function<std::string(const Clock &)> &restore, const Clock &clock,
               std::ostream &out, std::ostream &err) {
    // Checked first, then locked: a file that fails its checks writes not even the lock.
    const FolderLock lock = FolderLock::tryTake(".");
    if (lock.status() == FolderLock::Status::Held) {
        err << folderHeldText << '\n';
        return exitRefused;
    }
    if (!lock.held()) {
        err << "The data folder cannot be locked, so nothing was restored.\n";
        return exitFailed;
    }
    out << summaryText(summary);
    try {
        const std::string kept = restore(clock);
        out << "Restored. The files it replaced are kept in " << kept << "\n";
    } catch (const CalcError &error) {
        err << error.what() << '\n';
        return exitFailed;
    }
    return exitDone;
}

// One line for each backup, with date, kind, size and path separated by tabs.
int runBackupsList(std::ostream &out) {
    for (const AutomaticBackup &backup : listAutomaticBackups())
        out << backup.date << '\t'
            << (backup.kind == AutomaticKind::Daily ? "daily" : "before-restore") << '\t'
            << backup.size << '\t' << backup.path() << '\n';
    return exitDone;
}

std::optional<CsvTable> csvTableNamed(std::string_view name) {
    if (name == "people")
        return CsvTable::People;
    if (name == "cravings")
        return CsvTable::Cravings;
    if (name == "attempts")
        return CsvTable::Attempts;
    return std::nullopt;
}

} // namespace

bool isFolderCommand(const CliOptions &options) {
    for (const std::string_view command : folderCommands)
        if (options.command == command)
            return true;
    return false;
}

int runFolderCommand(const CliOptions &options, std::ostream &out, std::ostream &err) {
    if (options.command == "backups") {
        if (!options.arguments.empty())
            throw UsageError("backups takes no arguments");
        return runBackupsList(out);
    }
    oneFile(options);
    const Session session(options); // the clock of --now, and no start-up
    try {
        if (options.command == "backup")
            return runBackup(options, *session.clock, out, err);
        const std::string path = userPath(options, options.arguments[0]);
        if (options.command == "restore")
            return runRestore(
                checkBackupFile(path),
                [&path](const Clock &clock) { return restoreBackupFile(path, clock); },
                *session.clock, out, err);
        return runRestore(
            checkImportFile(path),
            [&path](const Clock &clock) { return restoreImportFile(path, clock); }, *session.clock,
            out, err);
    } catch (const CalcError &error) {
        err << error.what() << '\n';
        return exitFailed;
    }
}

void checkExportArguments(const CliOptions &options) {
    if (!options.format) {
        checkMilestoneArguments(options);
        return;
    }
    if (*options.format != "json" && *options.format != "csv" && *options.format != "text")
        throw UsageError("--format takes json, csv or text, not \"" + *options.format + "\"");
    if (options.what && *options.format != "csv")
        throw UsageError("--what goes with --format csv");
    if (options.what && csvTableNamed(*options.what) == std::nullopt)
        throw UsageError("--what takes people, cravings or attempts, not \"" + *options.what +
                         "\"");
    if (options.arguments.size() > 1)
        throw UsageError("export takes at most one FILE");
}

bool isRecordFile(std::string_view name) {
    return cravingsFile.matches(name) || attemptsFile.matches(name);
}

int runExportCommand(Session &session, const CliOptions &options, std::ostream &out,
                     std::ostream &err) {
    if (!options.format)
        return runMilestoneCommand(session, options, out, err);
    try {
        const std::string path =
            options.arguments.empty() ? std::string() : userPath(options, options.arguments[0]);
        if (!path.empty() && !mayWrite(options, path, err))
            return exitRefused;
        if (*options.format == "json") {
            // A piece at a time from files opened at one moment, straight to where it goes.
            const FolderSnapshot snapshot = openDataFiles(*session.clock);
            if (path.empty())
                exportJson(snapshot, session.state, [&out](std::string_view piece) {
                    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                });
            else
                writeJsonExport(path, snapshot, session.state);
            return exitDone;
        }
        std::string text;
        if (*options.format == "csv") {
            const CsvTable table = csvTableNamed(options.what.value_or("people")).value();
            // The people come from the figures; only the cravings and attempts tables read
            // files, and only those.
            text = table == CsvTable::People
                       ? exportCsv(session.state)
                       : exportCsv(readSnapshot(openDataFiles(*session.clock), isRecordFile),
                                   session.state, table);
        } else
            text = exportText(collectDataFiles(*session.clock), session.state);
        if (path.empty())
            out << text;
        else
            writeExportFile(path, text);
    } catch (const CalcError &error) {
        err << error.what() << '\n';
        return exitFailed;
    }
    return exitDone;
}

} // namespace larkwell::cli
