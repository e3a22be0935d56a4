// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupFiles.h"

#include "core/backup/BackupContents.h"
#include "core/data/DataFileRegistry.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const std::string shown = printableName(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw BackupError("Cannot open " + shown + ": " + std::strerror(errno));
    struct stat info {};
    std::string failure;
    std::string bytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        failure = "Cannot open " + shown + ": not a regular file";
    } else if (info.st_size > maxSize) {
        failure =
            "Cannot read " + shown + ": larger than " + std::to_string(maxSize >> 20) + " MiB";
    } else {
        // Sized once from the file: no copies while it is read.
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t count = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                failure = "Cannot read " + shown + ": " + std::strerror(errno);
            if (count <= 0)
                break;
            got += static_cast<std::size_t>(count);
        }
        bytes.resize(got); // a file that shrank meanwhile ends where it ends
    }
    ::close(fd);
    if (!failure.empty())
        throw BackupError(failure);
    return bytes;
}

void checkDataFileBytes(const std::string &name, std::string_view bytes) {
    if (const std::optional<std::string> problem = dataFileProblem(name, bytes))
        throw BackupError(std::string(unusableBackupPrefix) + *problem);
}

} // namespace larkwell
