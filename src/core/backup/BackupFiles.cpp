// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupFiles.h"

#include "core/backup/BackupContents.h"
#include "core/data/DataFileRegistry.h"
#include "core/foundation/RegularFile.h"
#include "core/foundation/TextFile.h"

#include <algorithm>

namespace larkwell {

// Picks from the registry the data files that belong in a backup and derives other rules from that
// list: the total size bound adds up its files' limits, and isBackupFileName accepts only names on
// it. Read failures and content problems leave here as BackupError, so callers have one type to
// catch.
std::vector<std::string> backupFileNames() {
    // Every file the program writes whole, of which each name is known: the archives of the
    // backup folder itself have made-up names and are left out.
    return dataFileNames(
        [](const DataFile &file) { return file.update == FileUpdate::Replaced && file.closed(); });
}

FileEncoding backupFileEncoding(std::string_view name) {
    // A name the registry does not know counts as Binary, so callers need no check of their own.
    const DataFile *file = findDataFile(name);
    return file != nullptr ? file->encoding : FileEncoding::Binary;
}

std::int64_t maxBackupDataSize() {
    // Summed on the first call only; the language makes this initialization safe across threads.
    static const std::int64_t total = [] {
        std::int64_t sum = 0;
        for (const std::string &name : backupFileNames())
            sum += dataFileSizeLimit(name);
        return sum;
    }();
    return total;
}

bool isBackupFileName(std::string_view name) {
    const std::vector<std::string> names = backupFileNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string readRegularFile(const std::string &path, std::int64_t maxSize) {
    try {
        return readWholeFile(path, maxSize);
    } catch (const FileReadError &error) {
        throw BackupError(error.message(printableName(path)));
    }
}

void checkDataFileBytes(const std::string &name, std::string_view bytes) {
    if (const std::optional<std::string> problem = dataFileProblem(name, bytes))
        throw BackupError(std::string(unusableBackupPrefix) + *problem);
}

} // namespace larkwell
