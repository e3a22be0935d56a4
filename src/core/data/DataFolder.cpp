#include "core/data/DataFolder.h"

#include "core/data/PersonFiles.h"
#include "core/data/PersonTable.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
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

} // namespace

std::vector<std::string> replacedDataFileNames() {
    std::vector<std::string> names{peopleFileName, currencyFileName, startFileName, minutesFileName,
                                   colorFileName};
    // As templateFileName() and journalFileName() name them; a test holds the two lists together.
    for (int row = 0; row < personCount; ++row) {
        names.push_back("bvclip" + std::to_string(row) + ".dat");
        names.push_back("bvj" + std::to_string(row) + ".txt");
    }
    return names;
}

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
                                                   int minimumAgeSeconds) {
    std::vector<std::string> removed;
    // The directory is opened once and every entry is looked at and removed relative to it, so
    // a folder renamed or replaced meanwhile cannot turn the removal onto another one.
    const int folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (folder < 0)
        return removed;
    const int listing = ::dup(folder);
    const std::unique_ptr<DIR, DirectoryCloser> entries(listing >= 0 ? ::fdopendir(listing)
                                                                     : nullptr);
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        ::close(folder);
        return removed;
    }
    const std::vector<std::string> targets = replacedDataFileNames();
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name; // NOLINT: readdir's array, NUL-terminated
        const bool matches = std::any_of(targets.begin(), targets.end(), [name](const auto &t) {
            return isTemporaryFileOf(name, t);
        });
        if (!matches)
            continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        // A time in the future (a clock set back) counts as recent: the file stays.
        if (std::difftime(now, info.st_mtime) < minimumAgeSeconds)
            continue;
        // Were the entry swapped for a link or a directory since the look, unlinkat would
        // remove at most that link (never what it names) or fail on the directory.
        if (::unlinkat(folder, entry->d_name, 0) == 0)
            removed.emplace_back(name);
    }
    ::close(folder);
    std::sort(removed.begin(), removed.end());
    return removed;
}

} // namespace larkwell
