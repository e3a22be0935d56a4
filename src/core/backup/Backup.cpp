// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Backup.h"

#include "core/backup/BackupFiles.h"
#include "core/backup/JournalLayout.h"
#include "core/backup/JsonText.h"
#include "core/data/PersonFiles.h"
#include "core/data/ShippedFiles.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/TextFile.h"
#include "core/journal/Journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace larkwell {

namespace {

constexpr const char *backupFormatName = "larkwell-backup";
constexpr std::size_t peopleFileLinesPerRow = 5;
constexpr std::size_t nameLine = 4; // of a row's five lines

[[noreturn]] void unusable(const std::string &what) {
    throw BackupError(std::string(unusableBackupPrefix) + what);
}

std::string manifestText(const BackupContents &contents) {
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const ArchiveMember &file : contents.files)
        files.push_back(
            {{"name", file.name}, {"size", file.bytes.size()}, {"sha256", sha256Hex(file.bytes)}});
    const nlohmann::ordered_json manifest = {{"format", backupFormatName},
                                             {"version", backupFormatVersion},
                                             {"program", contents.program},
                                             {"created", contents.created},
                                             {"files", files}};
    return manifest.dump(2) + "\n";
}

// A manifest field of the given kind, or the message that it is missing or of another kind.
const nlohmann::json &field(const nlohmann::json &object, const char *name, bool isText) {
    const auto found = object.find(name);
    if (found == object.end() || (isText ? !found->is_string() : !found->is_number_unsigned()))
        unusable(std::string("the manifest's \"") + name + "\" is missing or not " +
                 (isText ? "a text" : "a whole number"));
    return *found;
}

struct ManifestEntry {
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
};

struct Manifest {
    std::string created;
    std::string program;
    std::vector<ManifestEntry> files;
};

Manifest parseManifest(std::string_view text) {
    const nlohmann::json json =
        parseBoundedJson(text, std::string(unusableBackupPrefix) + "the manifest is ");
    if (!json.is_object())
        unusable("the manifest is not a JSON object");
    if (field(json, "format", true) != backupFormatName)
        unusable("the manifest is not a backup manifest of this program");
    const std::uint64_t version = field(json, "version", false).get<std::uint64_t>();
    if (version > static_cast<std::uint64_t>(backupFormatVersion))
        unusable("made by a later version of the program (backup format " +
                 std::to_string(version) + ")");
    if (version == 0)
        unusable("the manifest names no backup format version");
    Manifest manifest;
    manifest.created = field(json, "created", true).get<std::string>();
    manifest.program = field(json, "program", true).get<std::string>();
    const auto files = json.find("files");
    if (files == json.end() || !files->is_array())
        unusable("the manifest's \"files\" is missing or not a list");
    for (const nlohmann::json &file : *files) {
        if (!file.is_object())
            unusable("an entry of the manifest's \"files\" is not an object");
        manifest.files.push_back({field(file, "name", true).get<std::string>(),
                                  field(file, "size", false).get<std::uint64_t>(),
                                  field(file, "sha256", true).get<std::string>()});
    }
    return manifest;
}

ArchiveLimits backupLimits() {
    return {[](std::string_view name) { return name == manifestName || isBackupFileName(name); },
            std::max(TextFile::maxFileSize, maxManifestSize), maxBackupDataSize};
}

std::int64_t serialSecondsOf(const std::string &iso) {
    CivilDate date;
    ClockTime time;
    if (std::sscanf(iso.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &date.year, &date.month, &date.day,
                    &time.hour, &time.minute, &time.second) != 6 ||
        !isValidCivil(date.year, date.month, date.day))
        return 0;
    return utcSecondsOfLocal(makeDateTime(date, time));
}

std::string quotedName(std::string_view name) {
    return "\"" + printableName(name) + "\"";
}

} // namespace

void writeBackupFile(const std::string &path, const BackupContents &contents,
                     const ProgressFunction &progress) {
    const ArchiveMember manifest{manifestName, manifestText(contents)};
    std::vector<const ArchiveMember *> members{&manifest};
    for (const ArchiveMember &file : contents.files)
        members.push_back(&file);
    TextFile out = TextFile::openOutput(path);
    // A member without a time of its own (the manifest) carries the moment of the backup.
    const std::int64_t modified = serialSecondsOf(contents.created);
    writeArchive(
        members, modified, [&out](std::string_view bytes) { out.write(bytes); }, progress);
    out.commit();
}

void writeDailyBackup(const std::string &path, const BackupContents &contents,
                      const ProgressFunction &progress) {
    ensureBackupFolder();
    writeBackupFile(path, contents, progress);
    removeExpiredBackups();
}

BackupContents checkedContents(std::vector<ArchiveMember> members) {
    const auto manifestMember =
        std::find_if(members.begin(), members.end(),
                     [](const ArchiveMember &member) { return member.name == manifestName; });
    if (manifestMember == members.end())
        unusable("the archive has no manifest");
    const Manifest manifest = parseManifest(manifestMember->bytes);
    members.erase(manifestMember);

    BackupContents contents{manifest.created, manifest.program, {}};
    for (const ManifestEntry &entry : manifest.files) {
        if (!isBackupFileName(entry.name))
            unusable("the manifest lists " + quotedName(entry.name) +
                     ", which is not a data file of the program");
        if (std::any_of(contents.files.begin(), contents.files.end(),
                        [&entry](const ArchiveMember &file) { return file.name == entry.name; }))
            unusable("the manifest lists " + quotedName(entry.name) + " twice");
        const auto member =
            std::find_if(members.begin(), members.end(),
                         [&entry](const ArchiveMember &file) { return file.name == entry.name; });
        if (member == members.end())
            unusable("the manifest lists " + entry.name + ", which the archive does not hold");
        if (member->bytes.size() != entry.size)
            unusable(entry.name + " does not have the size that the manifest gives");
        if (sha256Hex(member->bytes) != entry.sha256)
            unusable(entry.name + " does not match its checksum in the manifest");
        contents.files.push_back(std::move(*member));
        members.erase(member);
    }
    if (!members.empty())
        unusable("the archive holds " + members.front().name +
                 ", which the manifest does not list");
    // The program's own order, whatever the archive's was.
    const std::vector<std::string> order = backupFileNames();
    std::sort(contents.files.begin(), contents.files.end(),
              [&order](const ArchiveMember &a, const ArchiveMember &b) {
                  return std::find(order.begin(), order.end(), a.name) <
                         std::find(order.begin(), order.end(), b.name);
              });
    checkDataFiles(contents);
    return contents;
}

void checkDataFiles(const BackupContents &contents) {
    std::int64_t total = 0;
    for (const ArchiveMember &file : contents.files) {
        checkDataFileBytes(file.name, file.bytes);
        total += static_cast<std::int64_t>(file.bytes.size());
    }
    if (total > maxBackupDataSize)
        unusable("the data files together are larger than " +
                 std::to_string(maxBackupDataSize >> 20) + " MiB");
}

BackupContents readBackupFile(const std::string &path, const ProgressFunction &progress) {
    return checkedContents(readArchiveFile(path, backupLimits(), progress));
}

BackupContents readBackupBytes(std::string_view bytes) {
    return checkedContents(readArchiveBytes(bytes, backupLimits()));
}

BackupSummary summarize(const BackupContents &contents) {
    BackupSummary summary{contents.created, {}, 0};
    if (const ArchiveMember *people = contents.find(peopleFileName)) {
        const std::vector<std::string_view> lines = dataFileLines(people->bytes);
        for (int row = 0; row < personCount; ++row) {
            const std::size_t line =
                static_cast<std::size_t>(row) * peopleFileLinesPerRow + nameLine;
            if (line < lines.size() && !lines[line].empty())
                summary.names.emplace_back(lines[line]);
        }
    }
    for (int row = 0; row < personCount; ++row)
        if (const ArchiveMember *journal = contents.find(journalFileName(row)))
            summary.journalEntries += countJournalEntries(journal->bytes);
    return summary;
}

std::string summaryText(const BackupSummary &summary) {
    std::string names;
    for (const std::string &name : summary.names)
        names += (names.empty() ? "" : ", ") + cp1252ToUtf8(name);
    std::string text = "Taken: " + summary.created + "\n";
    text += "People: " + (names.empty() ? std::string("none") : names) + "\n";
    text += "Journal entries: " + std::to_string(summary.journalEntries) + "\n";
    return text;
}

} // namespace larkwell
