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
#include <map>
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

// The versions of one shipped file: its own name's and each language's ("bvinfo.de"), by hash.
struct VersionGroups {
    std::map<std::string, std::string> groupOfHash; // hash -> the listed name it ships as
};

ShippedFileResult bringIn(const std::string &name, const VersionGroups &groups,
                          const std::filesystem::path &shippedFolder,
                          const std::filesystem::path &dataFolder, std::string_view language) {
    const std::filesystem::path target = dataFolder / name;
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return {name, ShippedFileOutcome::Kept, {}};
        const std::optional<std::string> present = readShippedOrCopy(target);
        if (!present)
            return {name, ShippedFileOutcome::Kept, {}};
        const auto group = groups.groupOfHash.find(sha256Hex(*present));
        if (group == groups.groupOfHash.end())
            return {name, ShippedFileOutcome::Kept, {}};
        // An unchanged copy stays in its own language, brought to that language's current text.
        const std::filesystem::path source = shippedFolder / group->second;
        const std::optional<std::string> shipped = readShippedOrCopy(source);
        if (!shipped)
            return {name, ShippedFileOutcome::Failed, "cannot read " + source.string()};
        if (*present == *shipped)
            return {name, ShippedFileOutcome::Current, {}};
        std::string problem = replaceFile(target, *shipped);
        if (!problem.empty())
            return {name, ShippedFileOutcome::Failed, std::move(problem)};
        return {name, ShippedFileOutcome::Updated, {}};
    }
    if (errno != ENOENT)
        return {name, ShippedFileOutcome::Failed,
                "cannot examine " + target.string() + ": " + errnoText()};
    const std::filesystem::path source = shippedFileInLanguage(shippedFolder, name, language);
    const std::optional<std::string> shipped = readShippedOrCopy(source);
    if (!shipped)
        return {name, ShippedFileOutcome::Failed, "cannot read " + source.string()};
    std::string problem = replaceFile(target, *shipped);
    if (!problem.empty())
        return {name, ShippedFileOutcome::Failed, std::move(problem)};
    return {name, ShippedFileOutcome::Copied, {}};
}

// Whether a listed name is a language's version of another listed name ("bvinfo.de" of "bvinfo"),
// and of which.
std::optional<std::string> baseOfLanguageVersion(const std::string &listed,
                                                 const std::set<std::string> &names) {
    const std::size_t dot = listed.rfind('.');
    if (dot == std::string::npos || listed.size() - dot != 3)
        return std::nullopt;
    const std::string code = listed.substr(dot + 1);
    if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    std::string base = listed.substr(0, dot);
    if (!names.contains(base))
        return std::nullopt;
    return base;
}

bool isLanguageCode(std::string_view language) {
    return language.size() == 2 && std::all_of(language.begin(), language.end(),
                                               [](char c) { return c >= 'a' && c <= 'z'; });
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
                                                   const std::filesystem::path &dataFolder,
                                                   std::string_view language) {
    std::vector<ShippedVersion> list;
    try {
        list = readShippedHashList(shippedFolder / shippedHashListName);
    } catch (const std::runtime_error &error) {
        return {{std::string(shippedHashListName), ShippedFileOutcome::Failed, error.what()}};
    }
    std::set<std::string> listedNames;
    for (const ShippedVersion &version : list)
        listedNames.insert(version.name);
    // The names in the order of their first line, each with all its versions in every language.
    std::vector<std::string> names;
    std::map<std::string, VersionGroups> groups;
    for (const ShippedVersion &version : list) {
        const std::optional<std::string> base = baseOfLanguageVersion(version.name, listedNames);
        const std::string &name = base ? *base : version.name;
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
        groups[name].groupOfHash.emplace(version.sha256, version.name);
    }
    removeStaleCopies(names, dataFolder);
    std::vector<ShippedFileResult> results;
    for (const std::string &name : names) {
        // A file shipped in the past and no longer: whatever the user has of it stays.
        std::error_code error;
        if (!std::filesystem::exists(shippedFolder / name, error))
            continue;
        results.push_back(bringIn(name, groups[name], shippedFolder, dataFolder, language));
    }
    return results;
}

std::filesystem::path shippedFileInLanguage(const std::filesystem::path &shippedFolder,
                                            std::string_view name, std::string_view language) {
    const std::string_view code = language.substr(0, language.find_first_of("_-.@"));
    if (isLanguageCode(code) && code != "en") {
        std::filesystem::path translated =
            shippedFolder / (std::string(name) + "." + std::string(code));
        struct stat status {};
        if (::stat(translated.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            return translated;
    }
    return shippedFolder / std::string(name);
}

std::filesystem::path shownShippedFile(const std::filesystem::path &shippedFolder,
                                       const std::filesystem::path &dataFolder,
                                       std::string_view name, std::string_view language) {
    std::filesystem::path own = dataFolder / std::string(name);
    const std::optional<std::string> present = readShippedOrCopy(own);
    if (!present)
        return own;
    std::vector<ShippedVersion> list;
    try {
        list = readShippedHashList(shippedFolder / shippedHashListName);
    } catch (const std::runtime_error &) {
        return own;
    }
    std::set<std::string> listedNames;
    for (const ShippedVersion &version : list)
        listedNames.insert(version.name);
    const std::string hash = sha256Hex(*present);
    const bool unchangedShipped =
        std::any_of(list.begin(), list.end(), [&](const ShippedVersion &version) {
            const std::optional<std::string> base =
                baseOfLanguageVersion(version.name, listedNames);
            return version.sha256 == hash && (base ? *base : version.name) == name;
        });
    if (!unchangedShipped)
        return own;
    std::filesystem::path shipped = shippedFileInLanguage(shippedFolder, name, language);
    const std::optional<std::string> wanted = readShippedOrCopy(shipped);
    if (!wanted || *wanted == *present)
        return own;
    return shipped;
}

} // namespace larkwell
