// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SyncCommands.h"

#include "cli/Commands.h"

#include "core/data/FolderLock.h"
#include "core/data/FolderTransaction.h"
#include "core/data/SyncFolder.h"
#include "core/foundation/CalcError.h"
#include "core/sync/PeopleMerge.h"
#include "core/sync/SyncConflicts.h"
#include "core/sync/SyncDevices.h"

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace larkwell::cli {

// Reports how the data folder stands with file synchronisation and, with --merge, merges the
// conflict copies found in it. A merge first takes the folder lock, completes an interrupted
// transaction and brings the ignore lines up to date; a plain status does none of this. Conflict
// copies of files come first, then those of the people, which are compared row by row. Results go
// to out as tab-separated lines with sentences between them, and copies that cannot be read are
// explained on err. leftInPlace collects what a merge could not finish and decides the exit code.
void keepComputerFilesOutOfSync(std::ostream &err) {
    try {
        const SyncIgnoreOutcome outcome = ensureSyncIgnore(".");
        if (outcome.kind == SyncIgnoreOutcome::Kind::Added)
            err << syncIgnoreMessage(outcome) << '\n';
    } catch (const CalcError &error) {
        err << "The synced folder's " << syncIgnoreName
            << " could not be brought up to date: " << error.what() << '\n';
    }
}

int runSyncStatus(const CliOptions &options, std::ostream &out, std::ostream &err) {
    if (!options.arguments.empty())
        throw UsageError("sync-status takes no arguments");
    const std::optional<std::filesystem::path> root = syncFolderRoot(".");
    if (root)
        out << "synced\t" << root->string() << '\n';
    else
        out << "synced\tno\n";

    // Declared outside the block so that the lock lasts until the function returns and covers both
    // the file merges and the people merges.
    std::optional<FolderLock> lock;
    if (options.merge) {
        // Checked and locked before anything is read, so that what is shown is what is merged.
        lock.emplace(FolderLock::tryTake("."));
        // Tested before held(), so that a running program gets its own message and exitRefused;
        // any other failure to lock ends in exitFailed.
        if (lock->status() == FolderLock::Status::Held) {
            err << "The desktop program is running on this data folder. Close it, then try "
                   "again.\n";
            return exitRefused;
        }
        if (!lock->held()) {
            err << "The data folder cannot be locked, so nothing was merged.\n";
            return exitFailed;
        }
        // A merge that a crash cut short is completed (or undone) before a new one is planned.
        (void)completeInterruptedTransaction();
        if (root)
            keepComputerFilesOutOfSync(err);
    }

    std::vector<MergePlan> plans;
    if (options.merge) {
        // Planned again when a file changes meanwhile (the sync, the desktop program's start).
        try {
            plans = mergeConflictCopies();
        } catch (const CalcError &error) {
            // plans is still empty after the exception, so the copies are counted afresh.
            out << "conflict-copies\t" << findConflictCopies().size() << '\n';
            err << "Nothing was merged: " << error.what() << '\n';
            return exitFailed;
        }
    } else {
        // Plans only; nothing is applied without --merge.
        plans = planMerges(findConflictCopies());
    }
    out << "conflict-copies\t" << plans.size() << '\n';
    bool leftInPlace = false;
    // The other computers by the names the local Syncthing gives them.
    const std::map<std::string, std::string> devices = localSyncDeviceNames();
    for (const MergePlan &plan : plans) {
        out << (plan.valid ? "merge\t" : "invalid\t") << plan.copy.name << '\t'
            << plan.copy.original << '\t' << plan.added << '\n';
        if (!plan.valid) {
            leftInPlace = true;
            err << mergeMessage(plan, options.merge) << '\n';
        } else {
            out << mergeMessage(plan, options.merge, deviceNameOf(devices, plan.copy.device))
                << '\n';
        }
    }
    // The people, by rows: what only the other computer changed comes in; a person both changed
    // stays as it is here, the copy kept for a choice.
    for (const PeopleCopy &copy : findPeopleCopies()) {
        PeopleMergePlan plan = planPeopleMerge(copy);
        const std::optional<std::string> name = deviceNameOf(devices, copy.device);
        // Falls back to the device text from the copy when the local names do not include it.
        const std::string from =
            name ? "the computer '" + *name + "'" : "the other computer (" + copy.device + ")";
        out << (plan.valid ? "people\t" : "invalid\t") << copy.people << '\t' << plan.taken.size()
            << '\t' << plan.choices.size() << '\n';
        if (!plan.valid) {
            leftInPlace = true;
            err << "The conflict copy " << copy.people << " cannot be read (" << plan.problem
                << "); it was left in place and nothing of it was merged.\n";
            continue;
        }
        // One open choice holds back the whole copy: with two rows to take and one to choose,
        // nothing is applied and the messages below say "would be".
        if (options.merge && plan.choices.empty()) {
            bool applied = false;
            try {
                // A file that changed since the plan (the sync) is planned again, once.
                applied = applyPeopleMerge(plan, {});
                if (!applied) {
                    plan = planPeopleMerge(copy);
                    // The new plan may have become unreadable or gained a choice, so both are
                    // tested again before the second attempt.
                    applied = plan.valid && plan.choices.empty() && applyPeopleMerge(plan, {});
                }
            } catch (const CalcError &error) {
                err << "Nothing of " << copy.people << " was merged: " << error.what() << '\n';
                // Ends the whole command; copies merged earlier in the loop stay merged.
                return exitFailed;
            }
            if (!applied) {
                leftInPlace = true;
                err << "The people changed while " << copy.people
                    << " was being merged; it was left in place.\n";
                continue;
            }
        }
        // Rows count from 0 in the plan and from 1 in the messages, so row 0 is shown as row 1.
        for (const int row : plan.taken)
            out << "The quit data of row " << row + 1 << " (" << plan.merged[row].name << ") from "
                << from << (options.merge && plan.choices.empty() ? " was" : " would be")
                << " taken.\n";
        if (!plan.choices.empty()) {
            if (options.merge)
                leftInPlace = true;
            // An open choice is unfinished work for a merge and goes to err; for a status it is
            // part of the answer and goes to out.
            for (const RowChoice &choice : plan.choices)
                (options.merge ? err : out)
                    << "Row " << choice.row + 1 << " was changed on both computers ('"
                    << choice.here.name << "' here, '" << choice.there.name << "' on " << from
                    << "): nothing was overwritten; " << copy.people
                    << " stays until one of them is chosen.\n";
        }
    }
    // Without --merge the result is exitDone even when copies are unreadable, since nothing was
    // meant to change.
    return options.merge && leftInPlace ? exitFailed : exitDone;
}

} // namespace larkwell::cli
