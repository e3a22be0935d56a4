// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace larkwell::testing {

// A backup or an export that must be refused, with what its one-line message must say.
struct HostileInput {
    std::string name; // a file name for it: "<case>.tar.zst" or "<case>.json"
    std::string bytes;
    std::string message; // a part of the message that names what is wrong
};

// A small, valid backup: a people file with one person, a journal and a template.
[[nodiscard]] std::string validBackupBytes();

// Archives that restore must refuse: truncated, corrupted, a path or an absolute path, a
// symbolic link, a FIFO, a member declaring 2 GB, ten thousand members, a zip bomb and a zstd
// bomb, a manifest lying about a checksum, a later format, a deeply nested manifest.
[[nodiscard]] std::vector<HostileInput> hostileBackups();

// Exports that import must refuse: wrong types, a later format, 100 MB of nesting, and more.
[[nodiscard]] std::vector<HostileInput> hostileExports();

} // namespace larkwell::testing
