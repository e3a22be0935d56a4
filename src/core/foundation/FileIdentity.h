// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace larkwell {

// A file as it stands on the disk: which file it is and when it last changed. Two equal
// identities are the same file, untouched in between: any write or rename moves the status-change
// time, which no tool can set back.
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of `name` (links followed). Never fails: a name that cannot be looked at counts
// as missing.
[[nodiscard]] FileIdentity fileIdentity(const std::string &name) noexcept;

// The program's own writes, so that whoever watches the data files for changes from outside can
// tell them apart: every replace and append of a data file notes the file as it left it.
void noteOwnWrite(const std::string &name) noexcept;
// Whether `name` stands as this program's last write of it left it.
[[nodiscard]] bool standsAsWrittenHere(const std::string &name) noexcept;

} // namespace larkwell
