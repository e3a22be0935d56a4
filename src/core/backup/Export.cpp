// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Export.h"

#include "core/backup/BackupFiles.h"
#include "core/backup/JournalLayout.h"
#include "core/backup/JsonText.h"
#include "core/clipboard/ClipboardTemplate.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/TextFile.h"
#include "core/journal/Journal.h"
#include "core/progress/NotificationSetting.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char *exportFormatName = "larkwell-export";
constexpr std::string_view crlf = "\r\n";

// The people file's five lines of a row, and the side files' one line, as JSON keys.
constexpr std::array<const char *, 5> peopleKeys = {"quitDate", "quitTime", "cigarettesPerDay",
                                                    "costPerPack", "name"};
struct SideFile {
    const char *fileName;
    const char *key;
};
constexpr std::array<SideFile, 3> sideFiles = {{{currencyFileName, "currencySymbol"},
                                                {startFileName, "smokingStart"},
                                                {minutesFileName, "minutesPerCigarette"}}};
struct SettingFile {
    const char *fileName;
    const char *key;
};
constexpr std::array<SettingFile, 2> settingFiles = {
    {{colorFileName, "backgroundColor"}, {notificationFileName, "milestoneNotifications"}}};

std::string utf8(std::string_view bytes) {
    return cp1252ToUtf8(bytes);
}

// Appends Windows-1252 text as a JSON string, converted and escaped in one pass. The large texts
// (journals, whole files) go this way straight into the document, without the copies that a
// JSON value and its dump would make of each.
void appendJsonText(std::string &out, std::string_view bytes) {
    constexpr std::string_view hex = "0123456789abcdef";
    out += '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4U];
            out += hex[byte & 0x0fU];
        } else if (byte < 0x80) {
            out += c;
        } else {
            // Windows-1252 reaches no further than U+2122: two or three bytes of UTF-8.
            const char32_t point = cp1252ToCodePoint(byte);
            if (point < 0x800) {
                out += static_cast<char>(0xc0U | (point >> 6U));
            } else {
                out += static_cast<char>(0xe0U | (point >> 12U));
                out += static_cast<char>(0x80U | ((point >> 6U) & 0x3fU));
            }
            out += static_cast<char>(0x80U | (point & 0x3fU));
        }
    }
    out += '"';
}

std::string joinLines(const std::vector<std::string> &lines) {
    std::string bytes;
    for (const std::string &line : lines) {
        bytes += line;
        bytes += crlf;
    }
    return bytes;
}

// The lines, when the bytes are exactly `count` lines each ended by CR LF.
std::optional<std::vector<std::string>> exactLines(std::string_view bytes, std::size_t count) {
    std::vector<std::string> lines;
    for (const std::string_view line : dataFileLines(bytes))
        lines.emplace_back(line);
    if (lines.size() != count || joinLines(lines) != bytes)
        return std::nullopt;
    return lines;
}

// What the JSON shows of a line file: its lines as the readers see them, `count` of them,
// padded with empty texts. Exact, or else the file's bytes go into "fileTexts" as well.
// The files kept whole in "fileTexts", converted only as the document is written.
using KeptFiles = std::vector<const ArchiveMember *>;

std::vector<std::string> shownLines(const ArchiveMember *file, std::size_t count,
                                    KeptFiles &fileTexts) {
    std::vector<std::string> lines(count);
    if (file == nullptr)
        return lines;
    const std::vector<std::string_view> read = dataFileLines(file->bytes);
    for (std::size_t i = 0; i < count && i < read.size(); ++i)
        lines[i] = read[i];
    if (!exactLines(file->bytes, count))
        fileTexts.push_back(file);
    return lines;
}

// Whether the structured part of the export holds the file.
bool isModelled(std::string_view name) {
    for (int row = 0; row < personCount; ++row)
        if (name == templateFileName(row) || name == journalFileName(row))
            return true;
    return name == peopleFileName ||
           std::any_of(sideFiles.begin(), sideFiles.end(),
                       [name](const SideFile &side) { return name == side.fileName; }) ||
           std::any_of(settingFiles.begin(), settingFiles.end(),
                       [name](const SettingFile &setting) { return name == setting.fileName; });
}

Json templateJson(const ArchiveMember *file, KeptFiles &fileTexts) {
    if (file == nullptr)
        return nullptr;
    if (!file->bytes.ends_with(crlf)) {
        fileTexts.push_back(file);
        return utf8(file->bytes);
    }
    return utf8(std::string_view(file->bytes).substr(0, file->bytes.size() - crlf.size()));
}

// The journal as a JSON list, one entry a line, written straight into text: a journal of many
// thousand entries would take many times its size in memory as JSON values.
std::string journalJson(const ArchiveMember *file, KeptFiles &fileTexts, std::string_view indent) {
    if (file == nullptr)
        return "null";
    std::optional<std::vector<JournalEntry>> split = splitJournal(file->bytes);
    if (!split) {
        fileTexts.push_back(file);
        return "[]";
    }
    if (split->empty())
        return "[]";
    std::string text = "[";
    text.reserve(file->bytes.size() * 2);
    for (std::size_t i = 0; i < split->size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += indent;
        text += "  {\"date\": ";
        appendJsonText(text, (*split)[i].date);
        text += ", \"text\": ";
        appendJsonText(text, (*split)[i].text);
        text += "}";
    }
    return text + "\n" + std::string(indent) + "]";
}

// A value's JSON at a depth of `indent` blanks: every line after the first moved right.
std::string indented(const Json &value, std::string_view indent) {
    std::string text = value.dump(2);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        text.insert(at + 1, indent);
    return text;
}

using Reading = nlohmann::json;

[[noreturn]] void unusable(const std::string &what) {
    throw BackupError(std::string(unusableExportPrefix) + what);
}

const Reading &member(const Reading &object, const char *key, const std::string &where) {
    const auto found = object.find(key);
    if (found == object.end())
        unusable(where + "." + key + " is missing");
    return *found;
}

std::string text(const Reading &object, const char *key, const std::string &where) {
    const Reading &value = member(object, key, where);
    if (!value.is_string())
        unusable(where + "." + key + " is not a text");
    // Characters that Windows-1252 cannot hold become "?", as they do when typed.
    return utf8ToCp1252(value.get<std::string>());
}

const Reading &objectAt(const Reading &object, const char *key, const std::string &where) {
    const Reading &value = member(object, key, where);
    if (!value.is_object())
        unusable(where + "." + key + " is not an object");
    return value;
}

const Reading &listAt(const Reading &object, const char *key, const std::string &where) {
    const Reading &value = member(object, key, where);
    if (!value.is_array())
        unusable(where + "." + key + " is not a list");
    return value;
}

std::string journalFrom(const Reading &person, const std::string &where) {
    const Reading &entries = listAt(person, "journal", where);
    std::vector<JournalEntry> journal;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = where + ".journal[" + std::to_string(i) + "]";
        if (!entries[i].is_object())
            unusable(at + " is not an object");
        journal.push_back({text(entries[i], "date", at), text(entries[i], "text", at)});
    }
    return journalBytes(journal);
}

} // namespace

namespace {

std::string buildExportJson(const BackupContents &files, const AppState &state) {
    KeptFiles fileTexts;
    Json absent = Json::array();
    for (const std::string &name : backupFileNames())
        if (files.find(name) == nullptr)
            absent.push_back(name);

    const std::vector<std::string> people =
        shownLines(files.find(peopleFileName), personCount * peopleKeys.size(), fileTexts);
    std::array<std::vector<std::string>, sideFiles.size()> sides;
    for (std::size_t side = 0; side < sideFiles.size(); ++side)
        sides[side] = shownLines(files.find(sideFiles[side].fileName), personCount, fileTexts);

    std::string persons = "[";
    for (int row = 0; row < personCount; ++row) {
        Json person = {{"row", row}};
        for (std::size_t key = 0; key < peopleKeys.size(); ++key)
            person[peopleKeys[key]] =
                utf8(people[static_cast<std::size_t>(row) * peopleKeys.size() + key]);
        for (std::size_t side = 0; side < sideFiles.size(); ++side)
            person[sideFiles[side].key] = utf8(sides[side][static_cast<std::size_t>(row)]);
        if (!state.table[row].isFree())
            person["figures"] = {{"cigarettesNotSmoked", utf8(state.grid.cell(row, 1))},
                                 {"moneySaved", utf8(state.grid.cell(row, 2))},
                                 {"timeNotSmoked", utf8(state.grid.cell(row, 3))}};
        person["template"] = templateJson(files.find(templateFileName(row)), fileTexts);
        // The person's object without its closing brace, then the journal as its last field.
        std::string object = indented(person, "    ");
        object.resize(object.rfind('\n'));
        persons += (row == 0 ? "\n    " : ",\n    ") + object + ",\n      \"journal\": " +
                   journalJson(files.find(journalFileName(row)), fileTexts, "      ") + "\n    }";
    }
    persons += "\n  ]";

    Json settings = Json::object();
    for (const SettingFile &setting : settingFiles)
        settings[setting.key] = utf8(shownLines(files.find(setting.fileName), 1, fileTexts)[0]);

    // Data files that this format has no place for yet are kept as they are.
    for (const ArchiveMember &file : files.files)
        if (!isModelled(file.name))
            fileTexts.push_back(&file);

    const Json head = {{"format", exportFormatName},
                       {"version", exportFormatVersion},
                       {"program", files.program},
                       {"exported", files.created},
                       {"group",
                        {{"cigarettesNotSmoked", utf8(state.grid.totalCigarettes)},
                         {"moneySaved", utf8(state.grid.totalMoney)},
                         {"timeNotSmoked", utf8(state.grid.totalTime)}}},
                       {"settings", settings}};
    // Appended piece by piece: a large file is held once as data and once as its JSON text.
    std::string document = head.dump(2);
    document.resize(document.rfind('\n'));
    std::size_t kept = 0;
    for (const ArchiveMember *file : fileTexts)
        kept += file->bytes.size();
    // Line ends and quotes take two characters in JSON, a Windows-1252 letter up to three.
    document.reserve(document.size() + persons.size() + kept * 2 + 4096);
    document += ",\n  \"people\": ";
    document += persons;
    document += ",\n  \"fileTexts\": {";
    for (std::size_t i = 0; i < fileTexts.size(); ++i) {
        document += i == 0 ? "\n    " : ",\n    ";
        document += Json(fileTexts[i]->name).dump();
        document += ": ";
        appendJsonText(document, fileTexts[i]->bytes);
    }
    document += fileTexts.empty() ? "}" : "\n  }";
    document += ",\n  \"absentFiles\": ";
    document += indented(absent, "  ");
    document += "\n}\n";
    return document;
}

} // namespace

std::string exportJson(const BackupContents &files, const AppState &state) {
    const auto refused = [](const CalcError &error) {
        std::string what = error.what();
        for (const std::string_view prefix : {unusableBackupPrefix, unusableExportPrefix})
            if (what.starts_with(prefix))
                what.erase(0, prefix.size());
        return CalcError("The export was not made: " + what);
    };
    // An export is only worth making when it can be imported again: a folder whose files the
    // readers refuse is said so now, not when the export is needed. Import's other checks are
    // of the document's own form, which this writer keeps; the files are what come from
    // outside.
    try {
        checkDataFiles(files);
    } catch (const BackupError &error) {
        throw refused(error);
    }
    return buildExportJson(files, state);
}

BackupContents importJson(std::string_view input) {
    const Reading json = parseBoundedJson(input, unusableExportPrefix);
    if (!json.is_object())
        unusable("the file is not a JSON object");
    if (text(json, "format", "export") != exportFormatName)
        unusable("the file is not an export of this program");
    const Reading &version = member(json, "version", "export");
    if (!version.is_number_unsigned() || version.get<std::uint64_t>() == 0)
        unusable("export.version is not a format version");
    if (version.get<std::uint64_t>() > static_cast<std::uint64_t>(exportFormatVersion))
        unusable("made by a later version of the program (export format " +
                 std::to_string(version.get<std::uint64_t>()) + ")");

    BackupContents contents{text(json, "exported", "export"), text(json, "program", "export"), {}};
    const std::vector<std::string> names = backupFileNames();
    std::set<std::string> absent;
    for (const Reading &name : listAt(json, "absentFiles", "export")) {
        if (!name.is_string() || !isBackupFileName(name.get<std::string>()))
            unusable("export.absentFiles names something that is not a data file");
        absent.insert(name.get<std::string>());
    }
    const Reading &fileTexts = objectAt(json, "fileTexts", "export");
    for (const auto &[name, value] : fileTexts.items()) {
        if (!isBackupFileName(name))
            unusable("export.fileTexts holds \"" + printableName(name) +
                     "\", which is not a data file");
        if (!value.is_string())
            unusable("export.fileTexts." + name + " is not a text");
    }

    const Reading &people = listAt(json, "people", "export");
    if (people.size() != static_cast<std::size_t>(personCount))
        unusable("export.people does not hold ten people");
    std::vector<std::string> peopleLines;
    std::array<std::vector<std::string>, sideFiles.size()> sides;
    std::vector<std::pair<std::string, std::string>> perRow; // file name, bytes
    for (int row = 0; row < personCount; ++row) {
        const std::string where = "people[" + std::to_string(row) + "]";
        const Reading &person = people[static_cast<std::size_t>(row)];
        if (!person.is_object())
            unusable(where + " is not an object");
        const Reading &number = member(person, "row", where);
        if (!number.is_number_unsigned() || number.get<std::uint64_t>() != std::uint64_t(row))
            unusable(where + ".row is not " + std::to_string(row));
        for (const char *key : peopleKeys)
            peopleLines.push_back(text(person, key, where));
        for (std::size_t side = 0; side < sideFiles.size(); ++side)
            sides[side].push_back(text(person, sideFiles[side].key, where));
        const std::string templateName = templateFileName(row);
        if (!absent.contains(templateName) && !fileTexts.contains(templateName))
            perRow.emplace_back(templateName, text(person, "template", where) + std::string(crlf));
        const std::string journalName = journalFileName(row);
        if (!absent.contains(journalName) && !fileTexts.contains(journalName))
            perRow.emplace_back(journalName, journalFrom(person, where));
    }
    const Reading &settings = objectAt(json, "settings", "export");

    for (const std::string &name : names) {
        if (absent.contains(name))
            continue;
        if (fileTexts.contains(name)) {
            contents.files.push_back({name, utf8ToCp1252(fileTexts.at(name).get<std::string>())});
            continue;
        }
        std::optional<std::string> bytes;
        if (name == peopleFileName)
            bytes = joinLines(peopleLines);
        for (std::size_t side = 0; side < sideFiles.size(); ++side)
            if (name == sideFiles[side].fileName)
                bytes = joinLines(sides[side]);
        for (const SettingFile &setting : settingFiles)
            if (name == setting.fileName)
                bytes = text(settings, setting.key, "export.settings") + std::string(crlf);
        for (auto &[fileName, fileBytes] : perRow)
            if (name == fileName)
                bytes = std::move(fileBytes);
        if (!bytes)
            unusable("export.fileTexts does not hold " + name);
        contents.files.push_back({name, std::move(*bytes)});
    }
    try {
        checkDataFiles(contents);
    } catch (const BackupError &error) {
        std::string what = error.what();
        if (what.starts_with(unusableBackupPrefix))
            what.erase(0, unusableBackupPrefix.size());
        unusable(what);
    }
    return contents;
}

BackupContents readImportFile(const std::string &path) {
    return importJson(readRegularFile(path, maxImportFileSize));
}

std::string exportCsv(const AppState &state) {
    // RFC 4180: every field quoted, quotes doubled, CR LF between records.
    const auto field = [](std::string_view value) {
        std::string quoted = "\"";
        for (const char c : utf8(value)) {
            if (c == '"')
                quoted += '"';
            quoted += c;
        }
        return quoted + "\"";
    };
    std::string csv = "Name,Quit date,Quit time,Cigarettes a day,Cost of a pack,Currency,"
                      "Cigarettes not smoked,Money saved,Time not smoked\r\n";
    for (int row = 0; row < personCount; ++row) {
        const PersonRow &person = state.table[row];
        if (person.isFree())
            continue;
        const std::array<std::string_view, 9> fields = {person.name,
                                                        person.quitDate,
                                                        person.quitTime,
                                                        person.cigarettesPerDay,
                                                        person.costPerPack,
                                                        person.currencySymbol,
                                                        state.grid.cell(row, 1),
                                                        state.grid.cell(row, 2),
                                                        state.grid.cell(row, 3)};
        for (std::size_t i = 0; i < fields.size(); ++i)
            csv += (i == 0 ? "" : ",") + field(fields[i]);
        csv += crlf;
    }
    return csv;
}

std::string exportText(const BackupContents &files, const AppState &state) {
    std::string out;
    for (int row = 0; row < personCount; ++row) {
        const ArchiveMember *journal = files.find(journalFileName(row));
        if (journal == nullptr || journal->bytes.empty())
            continue;
        const std::string name = state.table[row].isFree() ? "Row " + std::to_string(row + 1)
                                                           : utf8(state.table[row].name);
        const std::string title = name + "'s Journal";
        out += (out.empty() ? "" : "\n") + title + "\n" + std::string(title.size(), '=') + "\n\n";
        // Plain text for any reader: each line end as LF.
        for (const std::string_view line : dataFileLines(journal->bytes)) {
            out += utf8(line);
            out += '\n';
        }
    }
    return out;
}

void writeExportFile(const std::string &path, std::string_view text) {
    // An export holds health data: the user's alone, wherever it goes.
    TextFile file = TextFile::openPrivateOutput(path);
    file.write(text);
    file.commit();
}

} // namespace larkwell
