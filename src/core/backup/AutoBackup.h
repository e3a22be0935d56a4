// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backup/BackupContents.h"
#include "core/foundation/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// The automatic backups live in this folder inside the data folder, private to the user as the
// data folder is.
inline constexpr const char *backupFolderName = "backups";
inline constexpr int keptDailyBackups = 14;
inline constexpr int keptMonthlyBackups = 12;
inline constexpr int keptBeforeRestoreBackups = 5;
// How long a failed automatic backup waits before it is tried again: the cause (a full disk, a
// file the program cannot read) seldom passes sooner, and each try reads the whole folder.
inline constexpr std::int64_t backupRetrySeconds = 3600;

// "larkwell-2026-12-20.tar.zst": the backup of a day. A restore first keeps the files it replaces
// as "larkwell-2026-12-20-074512-before-restore.tar.zst", and a later restore within the same
// second as "larkwell-2026-12-20-074512-before-restore-2.tar.zst" (sequence 2), and so on.
[[nodiscard]] std::string dailyBackupName(DateTime day);
[[nodiscard]] std::string beforeRestoreBackupName(DateTime moment, int sequence = 1);
// The default name that "back up now" offers.
[[nodiscard]] std::string suggestedBackupName(DateTime moment);

enum class AutomaticKind { Daily, BeforeRestore };

struct AutomaticBackup {
    std::string fileName; // within the backup folder
    std::string date;     // "yyyy-mm-dd", from the name
    AutomaticKind kind = AutomaticKind::Daily;
    int sequence = 1; // of the before-restore backups of one second
    std::int64_t size = 0;
    // When it was taken: a before-restore copy's time is in its name; a daily backup's is the
    // time of day it was written (midnight of its date when the file was written on another
    // day, as a copy from elsewhere is).
    DateTime moment;

    [[nodiscard]] std::string path() const; // "backups/" + fileName
};

// What the name is, when it is one of the automatic backups' names.
[[nodiscard]] bool parseAutomaticName(std::string_view fileName, AutomaticBackup &backup);

// The automatic backups in the working directory's backup folder, newest first (by their
// moments; of two at the same second, the before-restore copy, which was made after the daily
// backup it may hold); regular files only. Empty when there is no folder.
[[nodiscard]] std::vector<AutomaticBackup> listAutomaticBackups();

// Creates the backup folder when it is missing and makes it private (0700). Throws CalcError.
void ensureBackupFolder();

// Of the automatic backups (newest first), those the clean-up removes: beyond the newest
// keptDailyBackups days and the newest backup of each of the last keptMonthlyBackups months, and
// before-restore backups beyond the newest keptBeforeRestoreBackups.
[[nodiscard]] std::vector<std::string>
expiredBackups(const std::vector<AutomaticBackup> &newestFirst);

// Removes the expired backups. Returns the names removed. Never fails: what cannot be removed
// stays. (What an interrupted backup leaves behind goes with the data folder's own clean-up,
// which knows the backups' names from the registry.)
std::vector<std::string> removeExpiredBackups();

// The automatic backups of a running program: one a day at most, taken at start-up and at the
// first change of a day. The check itself touches no file once today's backup is known to
// exist, so calling it after every change costs nothing.
class DailyBackups {
  public:
    explicit DailyBackups(const Clock &clock) : clock_(clock) {}

    // Whether today's backup is still to be written. False when it was written or found today,
    // and for backupRetrySeconds after one failed.
    [[nodiscard]] bool due();
    // Where today's backup goes, for the front end that writes it (a worker, another process).
    [[nodiscard]] std::string todaysPath() const;
    // A note that the backup of `day` was written: no further one is due that day.
    void markDone(DateTime day);
    // A note that a backup failed at `moment`: none is due for backupRetrySeconds.
    void markFailed(DateTime moment);

  private:
    const Clock &clock_;
    std::int32_t doneDay_ = -1000000000;
    std::optional<DateTime> failedAt_;
};

// What the user is told of an automatic backup that failed (a full disk, a file that cannot be
// read): the reason, once a day, at the next moment they look at the program, until a backup is
// written again. A failure is never only a line in a log: their backups may be older than they
// think.
class BackupFailureNotice {
  public:
    void failed(std::string reason) { reason_ = std::move(reason); }
    void succeeded() noexcept { reason_.reset(); }
    [[nodiscard]] bool pending() const noexcept { return reason_.has_value(); }
    // The message to show now: while a failure waits and none was shown on the day of `now`.
    // What it returns counts as shown for that day.
    [[nodiscard]] std::optional<std::string> take(DateTime now);

  private:
    std::optional<std::string> reason_;
    std::int32_t shownDay_ = -1000000000;
};

// The message of a failed automatic backup, `reason` being one line (Windows-1252).
[[nodiscard]] std::string backupFailedText(std::string_view reason);

} // namespace larkwell
