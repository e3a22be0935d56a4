// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupFiles.h"

#include "core/backup/BackupContents.h"
#include "core/data/DataFileRegistry.h"
#include "core/foundation/RegularFile.h"
#include "core/foundation/TextFile.h"

#include <algorithm>

namespace larkwell {

std::vector<std::string> backupFileNames() {
    // Every file the program writes whole, of which each name is known: the archives of the
    // backup folder itself have made-up names and are left out.
    return dataFileNames(
        [](const DataFile &file) { return file.update == FileUpdate::Replaced && file.closed(); });
}

FileEncoding backupFileEncoding(std::string_view name) {
    const DataFile *file = findDataFile(name);
    return file != nullptr ? file->encoding : FileEncoding::Binary;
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
    if (static_cast<std::int64_t>(bytes.size()) > TextFile::maxFileSize)
        throw BackupError(std::string(unusableBackupPrefix) + name + " is larger than 64 MiB");
    // The readers end a line at CR LF, a lone CR or a lone LF, as TextFile::readLine does. A line
    // longer than the limit holds one of the positions limit, 2 limit, 3 limit, ...; so only the
    // lines through those positions are measured, each within limit bytes to either side.
    constexpr std::size_t limit = TextFile::maxLineLength;
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    for (std::size_t probe = limit; probe < bytes.size(); probe += limit) {
        if (isLineEnd(bytes[probe]))
            continue;
        const std::size_t from = probe - limit;
        const std::string_view before = bytes.substr(from, limit);
        const std::size_t lastEnd = before.find_last_of("\r\n");
        const std::size_t start = lastEnd == std::string_view::npos ? from : from + lastEnd + 1;
        const std::string_view after = bytes.substr(probe, limit + 1);
        const std::size_t nextEnd = after.find_first_of("\r\n");
        const std::size_t end =
            nextEnd == std::string_view::npos ? probe + after.size() : probe + nextEnd;
        if (end - start > limit)
            throw BackupError(std::string(unusableBackupPrefix) + name +
                              " has a line longer than 1 MiB, which the program cannot read");
    }
}

} // namespace larkwell
