// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the running desktop program needs of backups at rest: the data files as bytes and the
// names and errors around them. Nothing here compresses or parses an archive, so the program
// that only collects the files never loads the archive libraries.

#include "core/foundation/CalcError.h"
#include "core/foundation/Clock.h"
#include "core/foundation/FileDescriptor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// A backup that cannot be used: damaged, hostile, or not a backup at all. The message is one
// line that names what is wrong.
class BackupError : public CalcError {
  public:
    explicit BackupError(const std::string &what) : CalcError(what) {}
};

// Reports how far a long piece of work has come: `done` of `total` (bytes, or any unit the
// caller names). Called from the thread that does the work.
using ProgressFunction = std::function<void(std::int64_t done, std::int64_t total)>;

struct ArchiveMember {
    std::string name;
    std::string bytes;
    std::int64_t modified = 0; // seconds since 1970 UTC; 0 when unknown
};

// The prefix of every BackupError's message.
inline constexpr std::string_view unusableBackupPrefix = "Not a usable backup: ";

// A name from outside made safe to show on one line: printable ASCII kept, anything else "?",
// at most 60 characters.
[[nodiscard]] std::string printableName(std::string_view name);

// One backup: every data file there was, as bytes, and when and by what they were taken.
struct BackupContents {
    std::string created;              // local moment, "yyyy-mm-ddThh:mm:ss"
    std::string program;              // the program's version
    std::vector<ArchiveMember> files; // in the order of backupFileNames(); absent files left out

    [[nodiscard]] const ArchiveMember *find(std::string_view name) const;
    [[nodiscard]] std::int64_t totalSize() const;
};

// The program's version, as backups and exports record it.
[[nodiscard]] const char *programVersion() noexcept;

// "yyyy-mm-ddThh:mm:ss" of a local moment.
[[nodiscard]] std::string isoMoment(DateTime moment);

// One data file of a snapshot: open, and the size it had at that moment.
struct SnapshotFile {
    std::string name;
    std::int64_t size = 0;
    std::int64_t modified = 0; // seconds since 1970 UTC
    FileDescriptor fd;         // read only with pread(), so others may share it
};

// The data files of the folder at one moment, open but not read: a backup, a restore's copy of
// the files it replaces and an export read them from here a piece at a time, and see the state
// of that moment whatever the program writes later. The program replaces a data file by
// renaming a new one over it, which leaves the open old file as it was, or appends to it in
// place, past the size recorded here, which is never read beyond.
struct FolderSnapshot {
    std::string created; // local moment, "yyyy-mm-ddThh:mm:ss"
    std::string program;
    std::vector<SnapshotFile> files; // in the order of backupFileNames(); absent files left out

    [[nodiscard]] const SnapshotFile *find(std::string_view name) const;
    [[nodiscard]] std::int64_t totalSize() const;
};

// The bytes a snapshot's file held, in pieces of at most `pieceSize`, in order. Throws CalcError
// when the file cannot be read or no longer holds them (cut short by something else).
void readSnapshotFile(const SnapshotFile &file, const std::function<void(std::string_view)> &piece,
                      std::size_t pieceSize = std::size_t{1} << 20);

// Opens every data file of the working directory at once. A file that does not exist is left
// out; one that exists but cannot be opened fails with CalcError naming it, and so does one
// larger than its reader takes (the largest of them is named), so a folder over the limits is
// refused before anything is written.
FolderSnapshot openDataFiles(const Clock &clock);

// The data files of the working directory as they are now, read whole: for small folders and
// tests. Fails as openDataFiles does.
BackupContents collectDataFiles(const Clock &clock);
// A snapshot read whole; with `keep`, only the files whose names it accepts.
BackupContents readSnapshot(const FolderSnapshot &snapshot,
                            bool (*keep)(std::string_view name) = nullptr);

} // namespace larkwell
