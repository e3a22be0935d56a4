// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/Archive.h"
#include "core/backup/AutoBackup.h"
#include "core/backup/BackupContents.h"
#include "core/foundation/Clock.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace larkwell {

// The member that describes the others: JSON with the format's version, the program's version,
// the moment, and each file's name, size and SHA-256.
inline constexpr const char *manifestName = "manifest.json";
inline constexpr int backupFormatVersion = 1;

// What a restore shows before it asks for confirmation.
struct BackupSummary {
    std::string created;
    std::vector<std::string> names; // the people's names, Windows-1252, free rows left out
    int journalEntries = 0;
};

// Writes the backup to `path` (private to the user, 0600) through a temporary file beside it,
// which is read back with every check a restore makes before it is renamed over `path`: a
// backup that was written is one that restores, and a failure leaves any earlier file of that
// name whole and nothing else behind. Throws CalcError naming `path`. What it holds, as read
// back. From a snapshot, no file is ever held whole.
BackupSummary writeBackupFile(const std::string &path, const BackupContents &contents,
                              const ProgressFunction &progress = {});
BackupSummary writeBackupFile(const std::string &path, const FolderSnapshot &snapshot,
                              const ProgressFunction &progress = {});

// Writes a prepared daily backup to `path` as writeBackupFile does, but never over an existing
// file: creates the folder, writes, removes what expired. False when a backup of that name was
// there already (it is kept, and nothing expires). Throws CalcError; older backups stay then.
// Safe on a worker thread or in another process when the contents were collected before.
bool writeDailyBackup(const std::string &path, const BackupContents &contents,
                      const ProgressFunction &progress = {});
bool writeDailyBackup(const std::string &path, const FolderSnapshot &snapshot,
                      const ProgressFunction &progress = {});

// Keeps `contents` (the files a restore is about to replace) in the backup folder under a name
// of `moment` that no file has yet, as writeBackupFile writes. Returns the path it took. Throws
// CalcError.
std::string writeBeforeRestoreBackup(const BackupContents &contents, DateTime moment);
std::string writeBeforeRestoreBackup(const FolderSnapshot &snapshot, DateTime moment);

// A backup read a piece at a time, with every check that readBackupFile makes, in the order the
// pieces come: the manifest first, each file held to its entry before its data are read and to
// its checksum at its end, and every file the manifest lists there by the archive's end. Throws
// BackupError at the first thing wrong; whatever was done with the pieces before must then be
// undone by the caller.
class BackupStream {
  public:
    // `checkLines`: the readers' line limit as well (a before-restore copy is kept as it is).
    static BackupStream ofFile(const std::string &path, bool checkLines = true);
    static BackupStream ofBytes(std::string_view bytes);
    ~BackupStream();
    BackupStream(BackupStream &&) noexcept;
    BackupStream &operator=(BackupStream &&) noexcept;

    [[nodiscard]] const std::string &created() const;
    [[nodiscard]] const std::string &program() const;
    // The next data file; nothing after the last. What was left of the file before is read and
    // checked first.
    std::optional<ArchiveReader::Header> next();
    // The next piece of the file, valid until the next call; empty at its end, once its
    // checksum was found right.
    std::string_view read();
    [[nodiscard]] std::int64_t position() const;
    [[nodiscard]] std::int64_t size() const;

  private:
    struct State;
    explicit BackupStream(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// Reads a backup through with every check of readBackupFile, holding a piece at a time, and
// gives what it holds.
BackupSummary checkBackupFile(const std::string &path, const ProgressFunction &progress = {});

// Reads a backup with every check, before anything is touched: the archive opens; each member
// is a regular file under the bare name of a data file, declared within the data files' limits
// and the backup's total; the manifest is there, of a format this program reads, and agrees on
// every file's size and checksum; and every file loads whole through its own reader. Throws
// BackupError with a one-line message naming what is wrong.
BackupContents readBackupFile(const std::string &path, const ProgressFunction &progress = {});
// The same checks on archive bytes in memory.
BackupContents readBackupBytes(std::string_view bytes);
// The checks that follow the archive's own, on members already read (also used by import).
BackupContents checkedContents(std::vector<ArchiveMember> members);
// The manifest's checks alone: every member listed, of its size and checksum, and nothing else.
BackupContents checkedArchive(std::vector<ArchiveMember> members);
// The data files' own checks alone, for contents from elsewhere (an import).
void checkDataFiles(const BackupContents &contents);

[[nodiscard]] BackupSummary summarize(const BackupContents &contents);
// The summary as a few lines of UTF-8 text, for a confirmation or a listing.
[[nodiscard]] std::string summaryText(const BackupSummary &summary);

} // namespace larkwell
