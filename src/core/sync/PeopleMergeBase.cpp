// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/PeopleMerge.h"

#include "core/backup/AutoBackup.h"
#include "core/backup/Backup.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"

#include <sys/stat.h>

namespace larkwell {

namespace {

std::int64_t modifiedSeconds(const std::string &name) {
    struct stat found {};
    return ::stat(name.c_str(), &found) == 0 ? static_cast<std::int64_t>(found.st_mtime) : 0;
}

// The people file's rows as the newest backup older than both sides' changes held them.
std::optional<PersonTable> baseTable(std::int64_t before) {
    for (const AutomaticBackup &backup : listAutomaticBackups()) {
        if (modifiedSeconds(backup.path()) > before)
            continue;
        try {
            const BackupContents contents = readBackupFile(backup.path());
            const ArchiveMember *people = contents.find(peopleFileName);
            const ArchiveMember *currencies = contents.find(currencyFileName);
            return peopleFromBytes(people != nullptr ? people->bytes : std::string(),
                                   currencies != nullptr ? currencies->bytes : std::string());
        } catch (const CalcError &) {
            // An unusable backup is no base; an older one may be.
        }
    }
    return std::nullopt;
}

} // namespace

PeopleMergePlan planPeopleMerge(const PeopleCopy &copy) {
    return planPeopleMerge(copy, &baseTable);
}

} // namespace larkwell
