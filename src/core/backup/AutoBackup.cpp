// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/AutoBackup.h"

#include "core/foundation/CalcError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {

namespace {

// Names, lists, thins out and schedules the backups in the backup folder. A file's name carries
// its date and kind, so the name builders and parseAutomaticName must agree on one layout.
// listAutomaticBackups parses the folder's entries and sorts them newest first; expiredBackups
// relies on that order to pick what goes, and removeExpiredBackups deletes it. DailyBackups
// answers from the clock, a remembered day and the last failure, looking at the disk last, and the
// caller reports back through markDone or markFailed. BackupFailureNotice holds a failure's reason
// until a backup succeeds.
constexpr std::string_view namePrefix = "larkwell-";
constexpr std::string_view nameSuffix = ".tar.zst";
constexpr std::string_view beforeRestoreSuffix = "-before-restore";
constexpr std::size_t dateLength = 10; // yyyy-mm-dd
constexpr std::size_t timeLength = 6;  // hhmmss

std::string dateOf(DateTime moment) {
    return isoMoment(moment).substr(0, dateLength);
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks the shape alone, so "2026-02-30" passes here. parseAutomaticName turns it away later,
// when dayOfName fails on it.
bool isDate(std::string_view text) {
    return text.size() == dateLength && allDigits(text.substr(0, 4)) && text[4] == '-' &&
           allDigits(text.substr(5, 2)) && text[7] == '-' && allDigits(text.substr(8, 2));
}

struct DirectoryCloser {
    void operator()(DIR *directory) const noexcept { ::closedir(directory); }
};

// The regular files of the backup folder with their sizes and modification times.
struct FolderEntry {
    std::string name;
    std::int64_t size = 0;
    std::time_t modified = 0;
};

// A folder that cannot be opened gives an empty list, the same as an empty folder, so callers
// cannot tell the two apart.
std::vector<FolderEntry> folderEntries() {
    std::vector<FolderEntry> entries;
    const std::unique_ptr<DIR, DirectoryCloser> folder(::opendir(backupFolderName));
    if (!folder)
        return entries;
    const int fd = ::dirfd(folder.get());
    while (const dirent *entry = ::readdir(folder.get())) {
        struct stat info {};
        // The name is looked up relative to the open folder, and a symbolic link is judged as a
        // link and so left out. A file that vanishes between readdir and here fails the call and
        // is skipped.
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            entries.push_back({entry->d_name, info.st_size, info.st_mtime});
    }
    return entries;
}

} // namespace

std::string dailyBackupName(DateTime day) {
    return std::string(namePrefix) + dateOf(day) + std::string(nameSuffix);
}

// The offsets pick the digits out of an ISO moment: "2026-12-20T07:45:12" has its hour at 11, its
// minute at 14 and its second at 17, which gives "074512". Sequence 1 adds no number, so the first
// copy of a second has the plain name.
std::string beforeRestoreBackupName(DateTime moment, int sequence) {
    const std::string iso = isoMoment(moment);
    return std::string(namePrefix) + iso.substr(0, dateLength) + "-" + iso.substr(11, 2) +
           iso.substr(14, 2) + iso.substr(17, 2) + std::string(beforeRestoreSuffix) +
           (sequence > 1 ? "-" + std::to_string(sequence) : std::string()) +
           std::string(nameSuffix);
}

// The word "backup-" before the date keeps this name from parsing as an automatic one: its first
// ten characters after the prefix are "backup-202", not a date. A file saved under it in the
// backup folder is therefore neither listed nor expired.
std::string suggestedBackupName(DateTime moment) {
    return std::string(namePrefix) + "backup-" + dateOf(moment) + std::string(nameSuffix);
}

std::string AutomaticBackup::path() const {
    return std::string(backupFolderName) + "/" + fileName;
}

namespace {

// Expects digits and nothing else, and few enough for an int; callers check with allDigits or
// isDate first.
int digitsValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

DateTime dayOfName(std::string_view date) {
    return makeDateTime(CivilDate{digitsValue(date.substr(0, 4)), digitsValue(date.substr(5, 2)),
                                  digitsValue(date.substr(8, 2))});
}

// The local moment of a file's modification time; nothing when the system cannot tell it.
std::optional<DateTime> localMoment(std::time_t seconds) {
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr)
        return std::nullopt;
    try {
        // tm counts years from 1900 and months from 0. A leap second arrives as 60 and is taken as
        // 59.
        return makeDateTime(CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                            ClockTime{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)});
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

} // namespace

// Fills `backup` step by step, so its fields mean something only when the result is true: a name
// with an impossible date or time fails after some of them were set. The size is left to the
// caller.
bool parseAutomaticName(std::string_view fileName, AutomaticBackup &backup) {
    if (!fileName.starts_with(namePrefix) || !fileName.ends_with(nameSuffix))
        return false;
    std::string_view middle = fileName.substr(namePrefix.size());
    // Prefix and suffix cannot overlap in a short name, since the prefix ends in "-" and the
    // suffix holds none, so this removes no more than is there.
    middle.remove_suffix(nameSuffix.size());
    if (middle.size() < dateLength || !isDate(middle.substr(0, dateLength)))
        return false;
    const std::string_view rest = middle.substr(dateLength);
    AutomaticKind kind = AutomaticKind::Daily;
    int sequence = 1;
    if (!rest.empty()) {
        // The length of "-074512-before-restore": 1 + 6 + 15 = 22 characters. What follows it can
        // be nothing or the sequence number.
        const std::size_t stamp = 1 + timeLength + beforeRestoreSuffix.size();
        if (rest.size() < stamp || rest[0] != '-' || !allDigits(rest.substr(1, timeLength)) ||
            rest.substr(1 + timeLength, beforeRestoreSuffix.size()) != beforeRestoreSuffix)
            return false;
        // "-2" to "-999" after the suffix: a later restore of the same second.
        if (const std::string_view number = rest.substr(stamp); !number.empty()) {
            // A leading zero is refused so that one sequence has one spelling: "-02" is no name of
            // ours. "-1" passes here and fails the test below, as the first copy carries no
            // number.
            if (number.size() < 2 || number.size() > 4 || number[0] != '-' || number[1] == '0' ||
                !allDigits(number.substr(1)))
                return false;
            sequence = std::stoi(std::string(number.substr(1)));
            if (sequence < 2)
                return false;
        }
        kind = AutomaticKind::BeforeRestore;
    }
    backup.fileName = fileName;
    backup.date = middle.substr(0, dateLength);
    backup.kind = kind;
    backup.sequence = sequence;
    try {
        backup.moment = dayOfName(backup.date);
    } catch (const CalcError &) {
        return false; // "2026-02-30": no name the program writes
    }
    if (kind == AutomaticKind::BeforeRestore) {
        const std::string_view time = rest.substr(1, timeLength);
        const int hour = digitsValue(time.substr(0, 2));
        const int minute = digitsValue(time.substr(2, 2));
        const int second = digitsValue(time.substr(4, 2));
        if (hour > 23 || minute > 59 || second > 59)
            return false;
        // The moment was midnight of the date until here, so the time of day is its seconds:
        // 07:45:12 gives 7 * 3600 + 45 * 60 + 12 = 27912.
        backup.moment.second = hour * 3600 + minute * 60 + second;
    }
    return true;
}

std::vector<AutomaticBackup> listAutomaticBackups() {
    std::vector<AutomaticBackup> backups;
    for (const FolderEntry &entry : folderEntries()) {
        AutomaticBackup backup;
        if (parseAutomaticName(entry.name, backup)) {
            backup.size = entry.size;
            if (backup.kind == AutomaticKind::Daily) {
                // The modification time counts only if it falls on the day in the name; otherwise
                // the moment stays at the midnight that parseAutomaticName set.
                const std::optional<DateTime> written = localMoment(entry.modified);
                if (written && written->day == backup.moment.day)
                    backup.moment = *written;
            }
            backups.push_back(std::move(backup));
        }
    }
    // Newest first by when each was taken.
    std::sort(backups.begin(), backups.end(),
              [](const AutomaticBackup &a, const AutomaticBackup &b) {
                  if (a.moment != b.moment)
                      return a.moment > b.moment;
                  if (a.kind != b.kind)
                      return a.kind == AutomaticKind::BeforeRestore;
                  // Restores of one second: the later copy has the higher number.
                  if (a.sequence != b.sequence)
                      return a.sequence > b.sequence;
                  return a.fileName > b.fileName;
              });
    return backups;
}

void ensureBackupFolder() {
    // An existing entry of that name is no error yet; the lstat below decides whether it is a
    // folder. As lstat does not follow links, a symbolic link to a folder is refused too.
    if (::mkdir(backupFolderName, 0700) != 0 && errno != EEXIST)
        throw CalcError(std::string("Cannot create the folder ") + backupFolderName + ": " +
                        std::strerror(errno));
    struct stat info {};
    if (::lstat(backupFolderName, &info) != 0 || !S_ISDIR(info.st_mode))
        throw CalcError(std::string("Cannot use the folder ") + backupFolderName +
                        ": not a folder");
    // Backups hold everything the data folder holds, so they are as private as it is.
    if ((info.st_mode & 077) != 0 && ::chmod(backupFolderName, 0700) != 0)
        throw CalcError(std::string("Cannot make the folder ") + backupFolderName +
                        " private: " + std::strerror(errno));
}

// The input must be newest first, because the first backup met of a day or month is the one kept
// for it. With one daily backup for each day from 2026-11-11 to 2026-12-20, the days December 20
// to 7 fill the 14 day places, November 30 is kept as the newest of its month, and the rest
// expire.
std::vector<std::string> expiredBackups(const std::vector<AutomaticBackup> &newestFirst) {
    std::vector<std::string> expired;
    std::set<std::string> days;
    std::set<std::string> months;
    int beforeRestore = 0;
    for (const AutomaticBackup &backup : newestFirst) {
        if (backup.kind == AutomaticKind::BeforeRestore) {
            if (++beforeRestore > keptBeforeRestoreBackups)
                expired.push_back(backup.fileName);
            continue;
        }
        bool keep = false;
        // Days that have a backup are counted, not calendar days, so a gap in use does not push
        // older backups out.
        if (static_cast<int>(days.size()) < keptDailyBackups && !days.contains(backup.date)) {
            days.insert(backup.date);
            keep = true;
        }
        // Runs for a backup kept by its day as well, so the newest of a month takes that month's
        // place and an older one of the same month cannot claim it.
        const std::string month = backup.date.substr(0, 7);
        if (static_cast<int>(months.size()) < keptMonthlyBackups && !months.contains(month)) {
            months.insert(month);
            keep = true;
        }
        if (!keep)
            expired.push_back(backup.fileName);
    }
    return expired;
}

std::vector<std::string> removeExpiredBackups() {
    std::vector<std::string> removed;
    const auto remove = [&removed](const std::string &name) {
        const std::string path = std::string(backupFolderName) + "/" + name;
        // A name is reported only if its file was really deleted; a failed unlink is passed over
        // and the file comes up again at the next clean-up.
        if (::unlink(path.c_str()) == 0)
            removed.push_back(name);
    };
    for (const std::string &name : expiredBackups(listAutomaticBackups()))
        remove(name);
    std::sort(removed.begin(), removed.end());
    return removed;
}

bool DailyBackups::due() {
    const DateTime now = clock_.now();
    // Comes before everything else so that the usual call, after today's backup is known, ends
    // without touching the disk.
    if (now.day == doneDay_)
        return false;
    if (failedAt_) {
        const std::int64_t since =
            (std::int64_t{now.day} - failedAt_->day) * 86400 + (now.second - failedAt_->second);
        // A clock set back does not hold the next try off for longer.
        if (since >= 0 && since < backupRetrySeconds)
            return false;
    }
    struct stat info {};
    const std::string path = std::string(backupFolderName) + "/" + dailyBackupName(now);
    // A backup found on disk, perhaps from an earlier run, is remembered in doneDay_, so later
    // calls that day stop at the first test.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        doneDay_ = now.day;
        return false;
    }
    return true;
}

std::string DailyBackups::todaysPath() const {
    return std::string(backupFolderName) + "/" + dailyBackupName(clock_.now());
}

// Takes the day the backup was made for, not the current one: a backup that finishes after
// midnight leaves the new day still due.
void DailyBackups::markDone(DateTime day) {
    doneDay_ = day.day;
    failedAt_.reset();
}

void DailyBackups::markFailed(DateTime moment) {
    failedAt_ = moment;
}

// The reason stays after it was shown, so the message comes back on the next day unless
// succeeded() clears it. A new failure on a day already shown waits for the next day too.
std::optional<std::string> BackupFailureNotice::take(DateTime now) {
    if (!reason_ || now.day == shownDay_)
        return std::nullopt;
    shownDay_ = now.day;
    return backupFailedText(*reason_);
}

std::string backupFailedText(std::string_view reason) {
    // The sentence below adds its own full stop, so "Disk full. " is cut to "Disk full" first.
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.remove_suffix(1);
    return "Today's automatic backup could not be made: " + std::string(reason) +
           ".\r\rYour earlier backups are kept. Larkwell tries again after your next change.";
}

} // namespace larkwell
