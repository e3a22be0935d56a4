// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupContents.h"

#include "core/backup/BackupFiles.h"
#include "core/foundation/TextFile.h"

#include "core/foundation/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {

// Gathers the program's data files for a backup in two steps. openDataFiles opens them all and
// records each one's size; readSnapshotFile then streams one file up to that size, and
// readSnapshot builds whole in-memory contents on top of it. The open descriptors in
// FolderSnapshot tie the steps together, so a snapshot must live until its last read. File names
// in read errors go through printableName, which swaps bytes outside printable ASCII for "?".
std::string printableName(std::string_view name) {
    constexpr std::size_t maxShown = 60;
    std::string shown;
    for (const char c : name.substr(0, maxShown))
        shown.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    // The dots come on top of the limit: a name of 61 characters gives 60 and "...", 63 in all.
    if (name.size() > maxShown)
        shown += "...";
    return shown;
}

// The pointer leads into `files`, so it holds only until that vector changes.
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

const SnapshotFile *FolderSnapshot::find(std::string_view name) const {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [name](const SnapshotFile &file) { return file.name == name; });
    return found == files.end() ? nullptr : &*found;
}

std::int64_t FolderSnapshot::totalSize() const {
    std::int64_t total = 0;
    for (const SnapshotFile &file : files)
        total += file.size;
    return total;
}

void readSnapshotFile(const SnapshotFile &file, const std::function<void(std::string_view)> &piece,
                      std::size_t pieceSize) {
    // Never larger than the file; an empty file gets an empty buffer, and the loop below does not
    // run.
    std::vector<char> buffer(std::min<std::size_t>(pieceSize, static_cast<std::size_t>(file.size)));
    std::int64_t at = 0;
    while (at < file.size) {
        // Stops at the recorded size, so bytes appended since are left out: 2.5 MiB in pieces of 1
        // MiB comes as 1, 1 and 0.5 MiB.
        const std::size_t wanted =
            std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(file.size - at));
        const ssize_t count = ::pread(file.fd.get(), buffer.data(), wanted, at);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw CalcError("Cannot read " + printableName(file.name) + ": " +
                            std::strerror(errno));
        // End of file before the recorded size. Without this throw, `at` would stop advancing and
        // the loop would never end.
        if (count == 0)
            throw CalcError("Cannot read " + printableName(file.name) +
                            ": it was cut short while it was read");
        at += count;
        // The view points into the buffer that the next round overwrites, so the callback must
        // copy what it wants to keep.
        piece(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    }
}

FolderSnapshot openDataFiles(const Clock &clock) {
    FolderSnapshot snapshot{isoMoment(clock.now()), programVersion(), {}};
    std::int64_t over = 0; // how many are larger than their readers take
    for (const std::string &name : backupFileNames()) {
        struct stat info {};
        // Only a missing name is skipped. lstat does not follow links, so a dangling link counts
        // as present and goes on to the open below.
        if (::lstat(name.c_str(), &info) != 0 && errno == ENOENT)
            continue; // never written: the backup holds no such file either
        OpenedFile opened;
        try {
            // Opened without a size bound, so that an oversized file is counted below and the loop
            // still sees every other file.
            opened = openRegularFile(name, unboundedFileSize);
        } catch (const FileReadError &error) {
            throw BackupError(error.message(printableName(name)));
        }
        // Asks the descriptor, not the name, so the time belongs to the file that was opened even
        // if the name has been replaced since.
        const std::int64_t modified =
            ::fstat(opened.fd.get(), &info) == 0 ? info.st_mtim.tv_sec : 0;
        snapshot.files.push_back({name, opened.size, modified, std::move(opened.fd)});
        if (opened.size > dataFileSizeLimit(name))
            ++over;
    }
    if (over > 0) {
        const auto largest = std::max_element(
            snapshot.files.begin(), snapshot.files.end(),
            [](const SnapshotFile &a, const SnapshotFile &b) { return a.size < b.size; });
        // The size is rounded up and the limit down: one byte over a limit of 5 MiB reads as 6 MiB
        // against 5.
        throw CalcError("Cannot back up: " + largest->name + " holds " +
                        std::to_string((largest->size + (1 << 20) - 1) >> 20) +
                        " MiB, more than the " +
                        std::to_string(dataFileSizeLimit(largest->name) >> 20) +
                        " MiB the program reads of a data file");
    }
    return snapshot;
}

BackupContents readSnapshot(const FolderSnapshot &snapshot, bool (*keep)(std::string_view name)) {
    BackupContents contents{snapshot.created, snapshot.program, {}};
    for (const SnapshotFile &file : snapshot.files) {
        if (keep != nullptr && !keep(file.name))
            continue;
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(file.size));
        readSnapshotFile(file, [&bytes](std::string_view piece) { bytes += piece; });
        contents.files.push_back({file.name, std::move(bytes), file.modified});
    }
    return contents;
}

BackupContents collectDataFiles(const Clock &clock) {
    // The temporary snapshot lives until readSnapshot returns, which keeps its descriptors open
    // for the whole read.
    return readSnapshot(openDataFiles(clock));
}

} // namespace larkwell
