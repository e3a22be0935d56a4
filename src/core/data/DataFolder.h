// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/DataFileRegistry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// Whether `entry` is the name TextFile gives a temporary file of `target`: the target's name, a
// dot and the six letters or digits that mkstemp puts in place of its XXXXXX.
[[nodiscard]] bool isTemporaryFileOf(std::string_view entry, std::string_view target) noexcept;

// Removes the temporary files that a program ended during a write (a crash, a kill, a power
// cut) left in `directory` and in the folders the registry lists within it: only entries named
// as isTemporaryFileOf a name of a registry entry that is replaced through a temporary file, and
// of those only regular files. A link is never followed, and nothing else in the folder is
// touched. Returns the names removed, relative to `directory`. Never fails: what cannot be
// removed stays.
//
// A temporary file that is being written looks the same as one that was left behind, so call it
// only while holding the data folder's lock, which keeps every other program out: the
// command-line tool writes only while it holds that lock too (FolderLock). A temporary file
// changed within the last `minimumAgeSeconds` stays as well, for a tool of an older version that
// wrote without the lock: a real write takes milliseconds.
inline constexpr int staleTemporaryAgeSeconds = 60;
std::vector<std::string>
removeStaleTemporaryFiles(const std::string &directory = ".",
                          int minimumAgeSeconds = staleTemporaryAgeSeconds,
                          std::span<const DataFile *const> files = dataFiles());

} // namespace larkwell
