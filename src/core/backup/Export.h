// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/Backup.h"
#include "core/state/AppState.h"

#include <functional>
#include <string>
#include <string_view>

namespace larkwell {

class FolderTransaction;

// The open exports of the data: JSON (everything, and read back by import), CSV (tables of the
// people, the cravings and the attempts, for a spreadsheet) and plain text (each person's
// figures and journal, for reading or printing elsewhere). All are UTF-8, each data file's text
// decoded by its own encoding.
inline constexpr int exportFormatVersion = 1;

// `files`: the data files as collectDataFiles gives them; `state`: the program after a tick, for
// the figures as the main window shows them. The JSON is described in docs/export-format.md.
[[nodiscard]] std::string exportJson(const BackupContents &files, const AppState &state);
// The same from a snapshot, handed to `sink` a piece at a time: only the file being written out
// is held. The files are checked before the first piece.
void exportJson(const FolderSnapshot &snapshot, const AppState &state,
                const std::function<void(std::string_view)> &sink);
// The JSON export of a snapshot written to `path` (private to the user) as writeExportFile
// writes, a piece at a time. Throws CalcError.
void writeJsonExport(const std::string &path, const FolderSnapshot &snapshot,
                     const AppState &state);

// The CSV tables: one row per named person, per craving or per ended attempt. Moments are ISO
// 8601 local times, figures plain numbers, and a text that a spreadsheet would take for a formula
// is marked as text.
enum class CsvTable { People, Cravings, Attempts };
[[nodiscard]] std::string exportCsv(const AppState &state); // the people
[[nodiscard]] std::string exportCsv(const BackupContents &files, const AppState &state,
                                    CsvTable table);
// The ISO 4217 code of a currency symbol (UTF-8) that one currency alone uses, or of a code typed
// as the symbol; empty for any other.
[[nodiscard]] std::string_view currencyCode(std::string_view symbol);

// A document: a title, the moment of the export, then each person's quit figures and journal.
// Throws CalcError when there is nothing to put in it (nobody named, no journal entry).
[[nodiscard]] std::string exportText(const BackupContents &files, const AppState &state);

// Whether something (a file, a link, anything) already stands at `path`.
[[nodiscard]] bool exportTargetExists(const std::string &path);

// Writes an export through a temporary file and a rename. Throws CalcError.
void writeExportFile(const std::string &path, std::string_view text);

// An export read back: exactly the data files it was made from, ready for restoreBackup. Every
// field is checked for its kind, the format version must be one this program reads, and the
// files must load whole through their readers. Throws BackupError starting "Not a usable export:
// " with one line naming what is wrong.
BackupContents importJson(std::string_view text);
// The same from a file (a regular file, at most maxImportFileSize bytes), read a piece at a time.
BackupContents readImportFile(const std::string &path);
// What restoring the export at `path` would bring back, with every check of importJson, but
// without holding its files: only the people's names and the journal entries are counted.
BackupSummary checkImportFile(const std::string &path, const ProgressFunction &progress = {});
// Stages the export's files into `transaction` as they are read, with every check of importJson,
// and the removal of each data file the export does not hold. Throws BackupError as importJson
// does; the transaction then holds nothing worth committing.
void stageImportFile(const std::string &path, FolderTransaction &transaction,
                     const ProgressFunction &progress = {});
// An export of any folder that backups take: each data byte may take up to six characters in
// JSON (a control character, escaped), and the document's own fields a little more.
[[nodiscard]] std::int64_t maxImportFileSize();
inline constexpr std::string_view unusableExportPrefix = "Not a usable export: ";

} // namespace larkwell
