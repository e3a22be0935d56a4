// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/DataFileRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// Every data file that a backup holds, by bare name, in the order the program names them.
[[nodiscard]] std::vector<std::string> backupFileNames();
[[nodiscard]] bool isBackupFileName(std::string_view name);
// How the file's bytes are to be read as text, from the registry.
[[nodiscard]] FileEncoding backupFileEncoding(std::string_view name);

// All the data of one backup together: what the readers of every data file take, so that a
// backup covers any folder the program accepts. Backups are written and read a piece at a
// time, so this bounds the disk, not the memory.
[[nodiscard]] std::int64_t maxBackupDataSize();
// The manifest's share of that bound.
inline constexpr std::int64_t maxManifestSize = std::int64_t{1} << 20;

// The whole of a regular file of at most `maxSize` bytes, read at once without blocking, so a
// FIFO or a device fails at once. Throws BackupError: "Cannot open NAME: ..." or "Cannot read
// NAME: ...".
[[nodiscard]] std::string readRegularFile(const std::string &path, std::int64_t maxSize);

// Whether the bytes, stored as the data file `name`, load whole through that file's reader:
// within the size of any data file and without a line that the readers refuse (the people
// loader would stop there and leave every later row free). Throws BackupError naming the file.
void checkDataFileBytes(const std::string &name, std::string_view bytes);

} // namespace larkwell
