// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the folder's lock file. Whatever a stale lock holds, reading it ends
// at once, never reads more than a lock can hold, and the folder is taken over, unless the
// record names a holder on another computer, which is respected. A record that reads writes
// back the same.
#include "FuzzWorkDirectory.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/FolderLock.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using larkwell::FolderLock;
    const larkwell::fuzz::WorkDirectory workDirectory;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<larkwell::LockHolder> holder = larkwell::parseLockFileText(bytes);
    if (holder && larkwell::parseLockFileText(larkwell::lockFileText(*holder)) != holder)
        std::abort();

    larkwell::fuzz::writeInputFile(larkwell::lockFile.pattern.data(), data, size);
    const larkwell::LockFileReading reading = larkwell::readLockFile(".");
    const bool named = reading.kind == larkwell::LockFileReading::Kind::Holder;
    if (named != (holder.has_value() && size <= larkwell::maxLockFileSize))
        std::abort();

    const FolderLock lock = FolderLock::take(".", "brenvale");
    // Only a record of another computer stands; one of this computer's whose system lock is free
    // is stale, whatever else it holds.
    const bool elsewhere = named && !larkwell::onThisComputer(reading.holder);
    if (lock.status() != (elsewhere ? FolderLock::Status::Held : FolderLock::Status::Taken))
        std::abort();
    return 0;
}
