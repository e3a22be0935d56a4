#include "core/backup/BackupFiles.h"

#include "core/backup/Archive.h"
#include "core/data/DataFileRegistry.h"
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

void checkDataFileBytes(const std::string &name, std::string_view bytes) {
    if (static_cast<std::int64_t>(bytes.size()) > TextFile::maxFileSize)
        throw BackupError(std::string(unusableBackupPrefix) + name + " is larger than 64 MiB");
    // The readers end a line at CR LF, a lone CR or a lone LF, as TextFile::readLine does.
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at <= bytes.size(); ++at) {
        if (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n')
            continue;
        if (at - lineStart > TextFile::maxLineLength)
            throw BackupError(std::string(unusableBackupPrefix) + name +
                              " has a line longer than 1 MiB, which the program cannot read");
        lineStart = at + 1;
    }
}

} // namespace larkwell
