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

// All the data of one backup together: far above a real folder (ten people writing a page a
// day for a lifetime stay below 100 MiB), and low enough to hold in memory while it is checked.
inline constexpr std::int64_t maxBackupDataSize = std::int64_t{256} << 20;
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
