// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the list of handed files that the desktop program sends its backup
// writer, then writes the daily backup from what was read, as the writer does. Reading must
// end, never crash, and either refuse the list as a BackupError or give a snapshot that lists
// the same files. Writing must either give a backup that restores exactly those files, or fail
// (the writer reports any std::exception as one line) and leave no file behind.
#include "FuzzWorkDirectory.h"
#include "core/backup/AutoBackup.h"
#include "core/backup/Backup.h"
#include "core/backup/ContentsStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

bool backupFolderEmpty() {
    std::error_code error;
    return std::filesystem::is_empty(larkwell::backupFolderName, error) || error;
}

void emptyBackupFolder() {
    std::error_code error;
    std::filesystem::remove_all(larkwell::backupFolderName, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace larkwell;
    const fuzz::WorkDirectory workDirectory;
    emptyBackupFolder();
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    FolderSnapshot snapshot;
    try {
        snapshot = readHandedFiles(bytes);
    } catch (const BackupError &) {
        return 0; // refused: the one allowed failure of the reader
    }
    BackupContents contents;
    try {
        contents = readSnapshot(snapshot);
    } catch (const CalcError &) {
        return 0; // a descriptor of the fuzzer's that is no file of this size
    }

    const std::string path = std::string(backupFolderName) + "/larkwell-2026-12-20.tar.zst";
    try {
        if (!writeDailyBackup(path, snapshot))
            std::abort(); // the folder was empty
    } catch (const std::exception &) {
        if (!backupFolderEmpty())
            std::abort(); // a refused backup leaves nothing behind
        return 0;
    }
    const BackupContents restored = readBackupFile(path);
    if (restored.files.size() != contents.files.size() || restored.created != contents.created ||
        restored.program != contents.program)
        std::abort();
    for (const ArchiveMember &file : contents.files) {
        const ArchiveMember *back = restored.find(file.name);
        if (back == nullptr || back->bytes != file.bytes)
            std::abort();
    }
    emptyBackupFolder();
    return 0;
}
