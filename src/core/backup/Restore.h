// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/Backup.h"
#include "core/foundation/CalcError.h"
#include "core/state/AppState.h"

#include <string>

namespace larkwell {

// A restore that did not happen. The data files are as they were before it, and the message
// names the file that failed.
class RestoreError : public CalcError {
  public:
    explicit RestoreError(const std::string &what) : CalcError(what) {}
};

// Makes the working directory's data files those of `contents` (a checked backup or import):
// each file it holds is replaced, and each data file it does not hold is removed.
//
// Call it only while holding the data folder's lock. First the current files are kept as a
// before-restore backup in the backup folder (its path is returned). Then every data file changes
// in one folder transaction, so that a failure, a kill or a power cut at any point leaves (after
// the next start) the previous files or the backup's, never a mix. Throws RestoreError when
// anything fails: the previous files are whole then, or the message says that the next start
// puts them right.
std::string restoreBackup(const BackupContents &contents, const Clock &clock);
// The same from a backup file, read a piece at a time with every check of readBackupFile as its
// files are staged: a file that fails a check ends the restore before anything is replaced.
std::string restoreBackupFile(const std::string &path, const Clock &clock,
                              const ProgressFunction &progress = {});

// The same from an export (JSON), read a piece at a time with every check of importJson as its
// files are staged.
std::string restoreImportFile(const std::string &path, const Clock &clock,
                              const ProgressFunction &progress = {});

// After a restore: the program's table read from the restored files as at start-up (a side
// file that the backup did not hold gets its defaults), and the selected row's copy renewed.
void reloadRestoredState(AppState &state);

// The confirmation a restore asks before it changes anything: what the backup holds.
[[nodiscard]] std::string restoreQuestion(const BackupSummary &summary);

} // namespace larkwell
