// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the running desktop program needs of backups at rest: the data files as bytes and the
// names and errors around them. Nothing here compresses or parses an archive, so the program
// that only collects the files never loads the archive libraries.

#include "core/foundation/CalcError.h"
#include "core/foundation/Clock.h"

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

// The data files of the working directory as they are now. A file that does not exist is left
// out; one that exists but cannot be read whole fails with CalcError naming it, and so does a
// folder that holds more than a backup may.
BackupContents collectDataFiles(const Clock &clock);

} // namespace larkwell
