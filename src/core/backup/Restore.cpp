// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Restore.h"

#include "core/backup/AutoBackup.h"
#include "core/backup/BackupFiles.h"
#include "core/backup/Export.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace larkwell {

namespace {

constexpr const char *notRestored = "The backup was not restored: ";

} // namespace

namespace {

// Stages the files with `stage`, then puts them in place, all in one folder transaction, after
// keeping what they replace.
std::string restoreInOneChange(const Clock &clock,
                               const std::function<void(FolderTransaction &)> &stage) {
    std::string safetyPath;
    // Every data file in one change: a failure or a crash at any point of it leaves the old files
    // or the backup's, never some of each.
    FolderTransaction transaction;
    try {
        // What is replaced is kept first, so even a restore of the wrong backup can be undone.
        safetyPath = writeBeforeRestoreBackup(openDataFiles(clock), clock.now());
        stage(transaction);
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

} // namespace

std::string restoreBackup(const BackupContents &contents, const Clock &clock) {
    try {
        checkDataFiles(contents);
    } catch (const CalcError &error) {
        throw RestoreError(notRestored + std::string(error.what()) +
                           ". Your files are as they were.");
    }
    return restoreInOneChange(clock, [&contents](FolderTransaction &transaction) {
        for (const std::string &name : backupFileNames()) {
            if (const ArchiveMember *file = contents.find(name))
                transaction.replace(name, file->bytes);
            else
                transaction.remove(name);
        }
    });
}

std::string restoreBackupFile(const std::string &path, const Clock &clock,
                              const ProgressFunction &progress) {
    // The archive opens and its manifest reads before anything is written, even the copy of
    // the files it would replace.
    std::optional<BackupStream> opened;
    try {
        opened.emplace(BackupStream::ofFile(path));
    } catch (const CalcError &error) {
        throw RestoreError(notRestored + std::string(error.what()) +
                           ". Your files are as they were.");
    }
    BackupStream &stream = *opened;
    return restoreInOneChange(clock, [&](FolderTransaction &transaction) {
        // Each file goes from the archive to its staged copy as it is unpacked and checked; a
        // check that fails at a file's end (its checksum) ends the staging, and the transaction
        // removes what was staged.
        std::vector<std::string> restored;
        while (const std::optional<ArchiveReader::Header> file = stream.next()) {
            transaction.replace(file->name,
                                [&](const std::function<void(std::string_view)> &piece) {
                                    for (std::string_view bytes = stream.read(); !bytes.empty();
                                         bytes = stream.read()) {
                                        piece(bytes);
                                        if (progress)
                                            progress(stream.position(), stream.size());
                                    }
                                });
            restored.push_back(file->name);
        }
        for (const std::string &name : backupFileNames())
            if (std::find(restored.begin(), restored.end(), name) == restored.end())
                transaction.remove(name);
    });
}

std::string restoreImportFile(const std::string &path, const Clock &clock,
                              const ProgressFunction &progress) {
    return restoreInOneChange(clock, [&](FolderTransaction &transaction) {
        stageImportFile(path, transaction, progress);
    });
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
