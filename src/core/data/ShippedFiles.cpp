// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/ShippedFiles.h"

#include "core/data/DataFolder.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/RegularFile.h"
#include "core/foundation/TextFile.h"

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

constexpr std::size_t sha256HexLength = 64; // the hexadecimal digits of a SHA-256

std::string errnoText() {
    return std::strerror(errno);
}

// The whole of a regular file; nullopt when it cannot be read. Not through a link, so that
// nothing but a regular file of the folder itself is ever read.
std::optional<std::string> readShippedOrCopy(const std::filesystem::path &path) {
    try {
        return readWholeFile(path.string(), TextFile::maxFileSize, FinalLink::Refuse);
    } catch (const FileReadError &) {
        return std::nullopt;
    }
}

// Puts `bytes` in place of `target` the way every data file is written: through a synced
// temporary file beside it, which keeps a replaced file's permissions. Empty on success, else
// what went wrong; the target is untouched then.
std::string replaceFile(const std::filesystem::path &target, std::string_view bytes) {
    try {
        TextFile file = TextFile::openOutput(target.string());
        file.write(bytes);
        file.commit();
        return {};
    } catch (const CalcError &error) {
        return error.what();
    }
}

bool isHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

ShippedFileResult bringIn(const std::string &name, const std::set<std::string> &versions,
                          const std::filesystem::path &shippedFolder,
                          const std::filesystem::path &dataFolder) {
    const std::filesystem::path target = dataFolder / name;
    const std::optional<std::string> shipped = readShippedOrCopy(shippedFolder / name);
    if (!shipped)
        return {name, ShippedFileOutcome::Failed, "cannot read " + (shippedFolder / name).string()};

    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return {name, ShippedFileOutcome::Kept, {}};
        const std::optional<std::string> present = readShippedOrCopy(target);
        if (!present)
            return {name, ShippedFileOutcome::Kept, {}};
        if (*present == *shipped)
            return {name, ShippedFileOutcome::Current, {}};
        if (!versions.contains(sha256Hex(*present)))
            return {name, ShippedFileOutcome::Kept, {}};
        std::string problem = replaceFile(target, *shipped);
        if (!problem.empty())
            return {name, ShippedFileOutcome::Failed, std::move(problem)};
        return {name, ShippedFileOutcome::Updated, {}};
    }
    if (errno != ENOENT)
        return {name, ShippedFileOutcome::Failed,
                "cannot examine " + target.string() + ": " + errnoText()};
    std::string problem = replaceFile(target, *shipped);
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
    const std::optional<std::string> bytes = readShippedOrCopy(file);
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
