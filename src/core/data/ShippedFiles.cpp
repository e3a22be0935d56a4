// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/ShippedFiles.h"

#include "core/data/DataFolder.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {

namespace {

constexpr std::size_t sha256HexLength = std::size_t{2} * SHA256_DIGEST_SIZE;

std::string errnoText() {
    return std::strerror(errno);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    [[nodiscard]] int get() const { return fd_; }
    // Closes now, reporting the result (a delayed write error shows here).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// The whole of a regular file; nullopt when it cannot be read. Opened without following a link
// and without blocking, so that nothing but a regular file is ever read.
std::optional<std::string> readRegularFile(const std::filesystem::path &path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Puts `bytes` in place of `target` through a synced temporary file beside it. Empty on
// success, else what went wrong; the target is untouched then.
std::string replaceFile(const std::filesystem::path &target, std::string_view bytes, mode_t mode) {
    std::string temporary = target.string() + ".XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return "cannot create a file in " + target.parent_path().string() + ": " + errnoText();
    std::string problem;
    if (!writeAll(fd.get(), bytes) || ::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0)
        problem = "cannot write " + target.string() + ": " + errnoText();
    if (!fd.close() && problem.empty())
        problem = "cannot write " + target.string() + ": " + errnoText();
    if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        problem = "cannot replace " + target.string() + ": " + errnoText();
    if (!problem.empty())
        ::unlink(temporary.c_str());
    return problem;
}

bool isHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

ShippedFileResult bringIn(const std::string &name, const std::set<std::string> &versions,
                          const std::filesystem::path &shippedFolder,
                          const std::filesystem::path &dataFolder) {
    const std::filesystem::path target = dataFolder / name;
    const std::optional<std::string> shipped = readRegularFile(shippedFolder / name);
    if (!shipped)
        return {name, ShippedFileOutcome::Failed, "cannot read " + (shippedFolder / name).string()};

    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return {name, ShippedFileOutcome::Kept, {}};
        const std::optional<std::string> present = readRegularFile(target);
        if (!present)
            return {name, ShippedFileOutcome::Kept, {}};
        if (*present == *shipped)
            return {name, ShippedFileOutcome::Current, {}};
        if (!versions.contains(sha256Hex(*present)))
            return {name, ShippedFileOutcome::Kept, {}};
        std::string problem = replaceFile(target, *shipped, status.st_mode & 07777);
        if (!problem.empty())
            return {name, ShippedFileOutcome::Failed, std::move(problem)};
        return {name, ShippedFileOutcome::Updated, {}};
    }
    if (errno != ENOENT)
        return {name, ShippedFileOutcome::Failed,
                "cannot examine " + target.string() + ": " + errnoText()};
    // A new file gets the permissions the umask gives every data file. Reading the umask means
    // setting it; this runs at start-up, before any other thread exists.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::string problem = replaceFile(target, *shipped, 0666 & ~mask);
    if (!problem.empty())
        return {name, ShippedFileOutcome::Failed, std::move(problem)};
    return {name, ShippedFileOutcome::Copied, {}};
}

// Removes the temporary copies of shipped files that a start cut short (a crash, a kill, a power
// cut) left behind, once they are old enough not to be another start's copy in progress.
void removeStaleCopies(const std::vector<std::string> &names,
                       const std::filesystem::path &dataFolder) {
    std::error_code error;
    for (const std::filesystem::directory_entry &entry :
         std::filesystem::directory_iterator(dataFolder, error)) {
        const std::string entryName = entry.path().filename().string();
        const bool ours = std::any_of(names.begin(), names.end(), [&](const std::string &name) {
            return isTemporaryFileOf(entryName, name);
        });
        struct stat status {};
        if (ours && ::lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            std::time(nullptr) - status.st_mtime >= staleTemporaryAgeSeconds)
            ::unlink(entry.path().c_str());
    }
}

} // namespace

std::vector<ShippedVersion> readShippedHashList(const std::filesystem::path &file) {
    // Read whole through the system's calls, as every other file here: a C++ stream would set
    // up the library's locales at every start of the program, for one short list.
    const std::optional<std::string> bytes = readRegularFile(file);
    if (!bytes)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<ShippedVersion> versions;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.size() <= sha256HexLength + 2 || line.compare(sha256HexLength, 2, "  ") != 0)
            continue;
        std::string hash(line.substr(0, sha256HexLength));
        std::string name(line.substr(sha256HexLength + 2));
        // Only a bare name: the list can never make the program write outside the data folder.
        if (!isHex(hash) || name.find('/') != std::string::npos || name == "." || name == "..")
            continue;
        versions.push_back({std::move(name), std::move(hash)});
    }
    return versions;
}

std::vector<ShippedFileResult> bringInShippedFiles(const std::filesystem::path &shippedFolder,
                                                   const std::filesystem::path &dataFolder) {
    std::vector<ShippedVersion> list;
    try {
        list = readShippedHashList(shippedFolder / shippedHashListName);
    } catch (const std::runtime_error &error) {
        return {{std::string(shippedHashListName), ShippedFileOutcome::Failed, error.what()}};
    }
    // The names in the order of their first line, each with all its versions.
    std::vector<std::string> names;
    for (const ShippedVersion &version : list)
        if (std::find(names.begin(), names.end(), version.name) == names.end())
            names.push_back(version.name);
    removeStaleCopies(names, dataFolder);
    std::vector<ShippedFileResult> results;
    for (const std::string &name : names) {
        // A file shipped in the past and no longer: whatever the user has of it stays.
        std::error_code error;
        if (!std::filesystem::exists(shippedFolder / name, error))
            continue;
        std::set<std::string> versions;
        for (const ShippedVersion &version : list)
            if (version.name == name)
                versions.insert(version.sha256);
        results.push_back(bringIn(name, versions, shippedFolder, dataFolder));
    }
    return results;
}

} // namespace larkwell
