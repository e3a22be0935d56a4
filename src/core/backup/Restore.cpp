// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Restore.h"

#include "core/backup/AutoBackup.h"
#include "core/backup/BackupFiles.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/TextFile.h"

namespace larkwell {

namespace {

constexpr const char *notRestored = "The backup was not restored: ";

} // namespace

std::string restoreBackup(const BackupContents &contents, const Clock &clock) {
    std::string safetyPath;
    // Every data file in one change: a failure or a crash at any point of it leaves the old files
    // or the backup's, never some of each.
    FolderTransaction transaction;
    try {
        checkDataFiles(contents);
        // What is replaced is kept first, so even a restore of the wrong backup can be undone.
        safetyPath = writeBeforeRestoreBackup(collectDataFiles(clock), clock.now());

        for (const std::string &name : backupFileNames()) {
            if (const ArchiveMember *file = contents.find(name))
                transaction.replace(name, file->bytes);
            else
                transaction.remove(name);
        }
    } catch (const CalcError &error) {
        throw RestoreError(notRestored + std::string(error.what()) +
                           ". Your files are as they were.");
    }
    try {
        transaction.commit();
    } catch (const TransactionError &error) {
        if (error.undone())
            throw RestoreError(notRestored + std::string(error.what()) +
                               ". Your files are as they were.");
        throw RestoreError(notRestored + std::string(error.what()) +
                           ", and the files could not all be put back; Larkwell completes or "
                           "undoes the restore when it next starts, and " +
                           safetyPath + " holds your files as they were.");
    }
    return safetyPath;
}

void reloadRestoredState(AppState &state) {
    loadPersonTable(state.table);
    (void)loadPriceHistories(state);
    selectRow(state, state.selectedRow);
}

std::string restoreQuestion(const BackupSummary &summary) {
    std::string names;
    for (const std::string &name : summary.names)
        names += (names.empty() ? "" : ", ") + name;
    return "This backup was taken " + summary.created + ".\r" +
           "People: " + (names.empty() ? std::string("none") : names) + "\r" +
           "Journal entries: " + std::to_string(summary.journalEntries) + "\r\r" +
           "Restoring it replaces every data file. Your files as they are now are kept in the "
           "backups folder first. Restore this backup?";
}

} // namespace larkwell
