// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/DataFolder.h"

#include "core/data/DataFileRegistry.h"
#include "core/foundation/FileDescriptor.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace larkwell {

namespace {

// What mkstemp puts in place of the six X: letters and digits only.
constexpr std::string_view temporarySuffixCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t temporarySuffixLength = 6;

struct DirectoryCloser {
    void operator()(DIR *directory) const noexcept { ::closedir(directory); }
};

bool leavesTemporaryFiles(const DataFile &file) {
    return file.update == FileUpdate::Replaced || file.update == FileUpdate::Mark;
}

// Whether `path` (relative to the data folder) is a temporary file of a name of `file`.
bool isTemporaryOfEntry(std::string_view path, const DataFile &file) noexcept {
    if (path.size() <= 1 + temporarySuffixLength)
        return false;
    const std::string_view stem = path.substr(0, path.size() - 1 - temporarySuffixLength);
    return isTemporaryFileOf(path, stem) && file.matches(stem);
}

// The moment a file changed now would carry: the later of the fine clock and the time stamp
// the folder's file system gives a file created this moment (an unnamed one, which nothing else
// sees). The system's seconds clock is no measure: a file system that stamps with a finer clock
// makes a file written a moment ago look up to a second in the future, and a remote one stamps
// with its own clock.
struct timespec folderNow(int folder) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const FileDescriptor probe(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    struct stat info {};
    if (probe.valid() && ::fstat(probe.get(), &info) == 0 &&
        (info.st_mtim.tv_sec > now.tv_sec ||
         (info.st_mtim.tv_sec == now.tv_sec && info.st_mtim.tv_nsec > now.tv_nsec)))
        now = info.st_mtim;
    return now;
}

// How long ago `then` was at `now`, in nanoseconds; negative for a moment ahead.
long double nanosecondsBetween(const struct timespec &then, const struct timespec &now) {
    return (static_cast<long double>(now.tv_sec) - static_cast<long double>(then.tv_sec)) * 1e9L +
           (static_cast<long double>(now.tv_nsec) - static_cast<long double>(then.tv_nsec));
}

// Removes the stale temporary files of the registry's entries in `subfolder` ("" or a folder
// name with its final '/') of the open data folder `dataFolder`, adding their paths to
// `removed`.
void removeIn(int dataFolder, std::string_view subfolder, std::span<const DataFile *const> files,
              const struct timespec &now, int minimumAgeSeconds,
              std::vector<std::string> &removed) {
    // Every folder is opened relative to the one before and never through a link, so a folder
    // renamed or replaced meanwhile cannot turn the removal onto another one.
    const FileDescriptor folderFd(
        subfolder.empty()
            ? ::dup(dataFolder)
            : ::openat(dataFolder, std::string(subfolder.substr(0, subfolder.size() - 1)).c_str(),
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (!folderFd.valid())
        return;
    const int folder = folderFd.get();
    FileDescriptor listing(::dup(folder));
    const std::unique_ptr<DIR, DirectoryCloser> entries(listing.valid() ? ::fdopendir(listing.get())
                                                                        : nullptr);
    if (!entries)
        return;
    (void)listing.release(); // the listing owns it now
    while (const dirent *entry = ::readdir(entries.get())) {
        const std::string path =
            std::string(subfolder) + entry->d_name; // NOLINT: readdir's array, NUL-terminated
        const bool matches = std::any_of(files.begin(), files.end(), [&path](const DataFile *f) {
            return leavesTemporaryFiles(*f) && isTemporaryOfEntry(path, *f);
        });
        if (!matches)
            continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        // A time in the future (a clock set back) counts as recent: the file stays.
        if (nanosecondsBetween(info.st_mtim, now) <
            static_cast<long double>(minimumAgeSeconds) * 1e9L)
            continue;
        // Were the entry swapped for a link or a directory since the look, unlinkat would
        // remove at most that link (never what it names) or fail on the directory.
        if (::unlinkat(folder, entry->d_name, 0) == 0)
            removed.push_back(path);
    }
}

} // namespace

bool isTemporaryFileOf(std::string_view entry, std::string_view target) noexcept {
    if (target.empty() || entry.size() != target.size() + 1 + temporarySuffixLength ||
        !entry.starts_with(target) || entry[target.size()] != '.')
        return false;
    const std::string_view suffix = entry.substr(target.size() + 1);
    return std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return temporarySuffixCharacters.find(c) != std::string_view::npos;
    });
}

std::vector<std::string> removeStaleTemporaryFiles(const std::string &directory,
                                                   int minimumAgeSeconds,
                                                   std::span<const DataFile *const> files) {
    std::vector<std::string> removed;
    const FileDescriptor folderFd(
        ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (!folderFd.valid())
        return removed;
    const int folder = folderFd.get();
    // The data folder itself, then each folder within it that holds replaced files.
    std::vector<std::string_view> folders{""};
    for (const DataFile *file : files)
        if (leavesTemporaryFiles(*file) &&
            std::find(folders.begin(), folders.end(), file->folder()) == folders.end())
            folders.push_back(file->folder());
    const struct timespec now = folderNow(folder);
    for (const std::string_view subfolder : folders)
        removeIn(folder, subfolder, files, now, minimumAgeSeconds, removed);
    std::sort(removed.begin(), removed.end());
    return removed;
}

} // namespace larkwell
