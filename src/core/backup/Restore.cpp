// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Restore.h"

#include "core/backup/AutoBackup.h"
#include "core/backup/BackupFiles.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/TextFile.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {

namespace {

constexpr const char *notRestored = "The backup was not restored: ";

bool exists(const std::string &name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 || errno != ENOENT;
}

} // namespace

std::string restoreBackup(const BackupContents &contents, const Clock &clock) {
    const std::vector<std::string> names = backupFileNames();
    std::string safetyPath;
    std::vector<FileBackup> previous;
    std::vector<std::optional<TextFile>> staged(names.size());
    try {
        checkDataFiles(contents);
        // What is replaced is kept first, so even a restore of the wrong backup can be undone.
        safetyPath = writeBeforeRestoreBackup(collectDataFiles(clock), clock.now());

        previous.reserve(names.size());
        for (const std::string &name : names)
            previous.emplace_back(name);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (const ArchiveMember *file = contents.find(names[i])) {
                staged[i].emplace(TextFile::openOutput(names[i]));
                staged[i]->write(file->bytes);
                staged[i]->stage();
            }
        }
        for (FileBackup &old : previous)
            old.prepareRestore();
    } catch (const CalcError &error) {
        throw RestoreError(notRestored + std::string(error.what()) +
                           ". Your files are as they were.");
    }

    // Only renames and removals from here on: each undone in reverse when a later one fails.
    std::size_t done = 0;
    try {
        for (; done < names.size(); ++done) {
            if (staged[done]) {
                staged[done]->commit();
            } else if (exists(names[done]) && ::unlink(names[done].c_str()) != 0) {
                throw CalcError("Cannot remove " + names[done] + ": " + std::strerror(errno));
            }
        }
    } catch (const CalcError &error) {
        std::string unrestored;
        // The file that failed is as it was; each one before it is put back.
        for (std::size_t i = 0; i < done; ++i)
            if (!previous[i].restore())
                unrestored += (unrestored.empty() ? "" : ", ") + names[i];
        if (unrestored.empty())
            throw RestoreError(notRestored + std::string(error.what()) +
                               ". Your files are as they were.");
        throw RestoreError(notRestored + std::string(error.what()) + ", and " + unrestored +
                           " could not be put back; " + safetyPath +
                           " holds your files as they were.");
    }
    return safetyPath;
}

void reloadRestoredState(AppState &state) {
    loadPersonTable(state.table);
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
