// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a backup archive, with every check a restore makes, and as a JSON
// export. Each must end, never crash, and either refuse the input as a BackupError or give data
// files that pass the checks themselves.
#include "core/backup/Backup.h"
#include "core/backup/BackupFiles.h"
#include "core/backup/Export.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void requireSound(const larkwell::BackupContents &contents) {
    for (const larkwell::ArchiveMember &file : contents.files)
        if (!larkwell::isBackupFileName(file.name))
            std::abort();
    larkwell::checkDataFiles(contents); // what was accepted passes again
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        requireSound(larkwell::readBackupBytes(bytes));
    } catch (const larkwell::BackupError &) {
        // refused: the one allowed failure
    }
    try {
        requireSound(larkwell::importJson(bytes));
    } catch (const larkwell::BackupError &) {
    }
    return 0;
}
