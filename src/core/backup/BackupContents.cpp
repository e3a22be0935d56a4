// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupContents.h"

#include "core/backup/BackupFiles.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace larkwell {

std::string printableName(std::string_view name) {
    constexpr std::size_t maxShown = 60;
    std::string shown;
    for (const char c : name.substr(0, maxShown))
        shown.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    if (name.size() > maxShown)
        shown += "...";
    return shown;
}

const ArchiveMember *BackupContents::find(std::string_view name) const {
    const auto found = std::find_if(files.begin(), files.end(), [name](const ArchiveMember &file) {
        return file.name == name;
    });
    return found == files.end() ? nullptr : &*found;
}

std::int64_t BackupContents::totalSize() const {
    std::int64_t total = 0;
    for (const ArchiveMember &file : files)
        total += static_cast<std::int64_t>(file.bytes.size());
    return total;
}

const char *programVersion() noexcept {
    return LARKWELL_VERSION;
}

std::string isoMoment(DateTime moment) {
    const CivilDate date = civilFromDays(moment.day);
    const ClockTime time = clockTimeOf(moment);
    char text[32]; // NOLINT: snprintf fills it
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                  date.day, time.hour, time.minute, time.second);
    return text;
}

BackupContents collectDataFiles(const Clock &clock) {
    BackupContents contents{isoMoment(clock.now()), programVersion(), {}};
    std::int64_t total = 0;
    for (const std::string &name : backupFileNames()) {
        struct stat info {};
        if (::lstat(name.c_str(), &info) != 0 && errno == ENOENT)
            continue; // never written: the backup holds no such file either
        std::string bytes = readRegularFile(name, TextFile::maxFileSize);
        const std::int64_t modified = ::lstat(name.c_str(), &info) == 0 ? info.st_mtim.tv_sec : 0;
        total += static_cast<std::int64_t>(bytes.size());
        // The manifest goes into the same bound.
        if (total > maxBackupDataSize - maxManifestSize)
            throw CalcError("Cannot back up: the data files together are larger than " +
                            std::to_string(maxBackupDataSize >> 20) + " MiB");
        contents.files.push_back({name, std::move(bytes), modified});
    }
    return contents;
}

} // namespace larkwell
