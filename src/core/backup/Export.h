// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/Backup.h"
#include "core/state/AppState.h"

#include <string>
#include <string_view>

namespace larkwell {

// The open exports of the data: JSON (everything, and read back by import), CSV (one row per
// person with the main figures, for a spreadsheet) and plain text (each journal, for reading or
// printing elsewhere). All are UTF-8; the data files' Windows-1252 texts are converted.
inline constexpr int exportFormatVersion = 1;

// `files`: the data files as collectDataFiles gives them; `state`: the program after a tick, for
// the figures as the main window shows them. The JSON is described in docs/export-format.md.
[[nodiscard]] std::string exportJson(const BackupContents &files, const AppState &state);
[[nodiscard]] std::string exportCsv(const AppState &state);
[[nodiscard]] std::string exportText(const BackupContents &files, const AppState &state);

// Writes an export through a temporary file and a rename. Throws CalcError.
void writeExportFile(const std::string &path, std::string_view text);

// An export read back: exactly the data files it was made from, ready for restoreBackup. Every
// field is checked for its kind, the format version must be one this program reads, and the
// files must load whole through their readers. Throws BackupError starting "Not a usable export:
// " with one line naming what is wrong.
BackupContents importJson(std::string_view text);
// The same from a file (a regular file, at most maxImportFileSize bytes).
BackupContents readImportFile(const std::string &path);
inline constexpr std::int64_t maxImportFileSize = std::int64_t{512} << 20;
inline constexpr std::string_view unusableExportPrefix = "Not a usable export: ";

} // namespace larkwell
