// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Export.h"

#include "core/backup/BackupFiles.h"
#include "core/backup/JournalLayout.h"
#include "core/backup/JsonText.h"
#include "core/clipboard/ClipboardTemplate.h"
#include "core/cravings/CravingFiles.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/RegularFile.h"
#include "core/foundation/TextFile.h"
#include "core/journal/Journal.h"
#include "core/prices/PriceHistory.h"
#include "core/progress/NotificationSetting.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {

namespace {

using Json = nlohmann::ordered_json;

// Writes a backup's contents as JSON, CSV or plain text, and turns the JSON back into contents.
// exportJson shows the known files as fields, and adds to "fileTexts" the whole text of a file
// that the fields could not give back exactly. importJson goes through backupFileNames and for
// each name leaves the file out, takes its text from "fileTexts" or rebuilds it from the fields,
// then checks the result. The tables below tie files to JSON keys for both directions. Files hold
// Windows-1252, exports UTF-8.
constexpr const char *exportFormatName = "larkwell-export";
constexpr std::string_view crlf = "\r\n";

// The people file's five lines of a row, and the side files' one line, as JSON keys.
constexpr std::array<const char *, 5> peopleKeys = {"quitDate", "quitTime", "cigarettesPerDay",
                                                    "costPerPack", "name"};
// A file with one line for each row, shown as a field of that row's person.
struct SideFile {
    const char *fileName;
    const char *key;
};
// A file's position here is also its index in `sides`, in exportJson and importJson alike.
constexpr std::array<SideFile, 3> sideFiles = {{{currencyFileName, "currencySymbol"},
                                                {startFileName, "smokingStart"},
                                                {minutesFileName, "minutesPerCigarette"}}};
// A file of one line for the whole program, shown under "settings".
struct SettingFile {
    const char *fileName;
    const char *key;
};
constexpr std::array<SettingFile, 2> settingFiles = {
    {{colorFileName, "backgroundColor"}, {notificationFileName, "milestoneNotifications"}}};

std::string utf8(std::string_view bytes) {
    return cp1252ToUtf8(bytes);
}

// How a file's bytes read as text: the registry's encoding, except for a journal that a desktop
// editor saved as UTF-8, and a UTF-8 file that is not UTF-8 (damaged, or written by hand), whose
// bytes are then each read as Windows-1252 so that every one of them comes back on import.
FileEncoding textEncodingOf(std::string_view name, std::string_view bytes) {
    if (journalFile.matches(name))
        return isUtf8Journal(bytes) ? FileEncoding::Utf8 : FileEncoding::Windows1252;
    if (backupFileEncoding(name) == FileEncoding::Utf8 && isValidUtf8(bytes))
        return FileEncoding::Utf8;
    return FileEncoding::Windows1252;
}

FileEncoding registryEncodingOf(std::string_view name) {
    return backupFileEncoding(name) == FileEncoding::Utf8 ? FileEncoding::Utf8
                                                          : FileEncoding::Windows1252;
}

const char *encodingName(FileEncoding encoding) {
    return encoding == FileEncoding::Utf8 ? "utf-8" : "windows-1252";
}

// Appends text as a JSON string, converted from the file's encoding and escaped in one pass. The
// large texts (journals, whole files) go this way straight into the document, without the copies
// that a JSON value and its dump would make of each.
void appendJsonText(std::string &out, std::string_view bytes,
                    FileEncoding encoding = FileEncoding::Windows1252) {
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
        } else if (byte < 0x80 || encoding == FileEncoding::Utf8) {
            // UTF-8 was checked whole before: its sequences go through as they stand.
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

// The last line gets its CR LF too. Import builds the line files with this, so exactLines compares
// against what an import would write.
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
    // The count alone is not enough: a lone LF or a missing last line end would be lost when the
    // file is rebuilt from its lines, so the joined lines must equal the bytes.
    if (lines.size() != count || joinLines(lines) != bytes)
        return std::nullopt;
    return lines;
}

// What the JSON shows of a line file: its lines as the readers see them, `count` of them,
// padded with empty texts. Exact, or else the file's bytes go into "fileTexts" as well.
// The files kept whole in "fileTexts", converted only as the document is written.
using KeptFiles = std::vector<std::string>;

std::vector<std::string> shownLines(const ArchiveMember *file, std::size_t count,
                                    KeptFiles &fileTexts) {
    std::vector<std::string> lines(count);
    if (file == nullptr)
        return lines;
    const std::vector<std::string_view> read = dataFileLines(file->bytes);
    for (std::size_t i = 0; i < count && i < read.size(); ++i)
        lines[i] = read[i];
    if (!exactLines(file->bytes, count))
        fileTexts.push_back(file->name);
    return lines;
}

// Whether the structured part of the export holds the file.
bool isModelled(std::string_view name) {
    for (int row = 0; row < personCount; ++row)
        if (name == templateFileName(row) || name == journalFileName(row) ||
            name == cravingsFileName(row) || name == attemptsFileName(row) ||
            name == pricesFileName(row))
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
        fileTexts.push_back(file->name);
        return utf8(file->bytes);
    }
    return utf8(std::string_view(file->bytes).substr(0, file->bytes.size() - crlf.size()));
}

// The journal as a JSON list, one entry a line, written straight into text: a journal of many
// thousand entries would take many times its size in memory as JSON values.
// `grown` is called after each entry, for the text to go on to its sink as it grows.
using Grown = std::function<void()>;

void appendJournal(std::string &text, const ArchiveMember *file, KeptFiles &fileTexts,
                   std::string_view indent, const Grown &grown) {
    if (file == nullptr) {
        text += "null";
        return;
    }
    const std::optional<std::vector<JournalEntryView>> split = splitJournalViews(file->bytes);
    if (!split) {
        fileTexts.push_back(file->name);
        text += "[]";
        return;
    }
    if (split->empty()) {
        text += "[]";
        return;
    }
    const FileEncoding encoding = textEncodingOf(file->name, file->bytes);
    text += "[";
    for (std::size_t i = 0; i < split->size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += indent;
        text += "  {\"date\": ";
        appendJsonText(text, (*split)[i].date, encoding);
        text += ", \"text\": ";
        appendJsonText(text, (*split)[i].text, encoding);
        text += "}";
        grown();
    }
    text += "\n";
    text += indent;
    text += "]";
}

std::string headerLine(std::string_view formatName, int version) {
    return std::string(formatName) + '\t' + std::to_string(version);
}

// A record file as its records would write it: the first line, then one line a record.
template <typename Record, typename LineOf>
std::string recordFileBytes(std::string_view formatName, int version,
                            const std::vector<Record> &records, LineOf lineOf) {
    std::string bytes = headerLine(formatName, version);
    bytes += crlf;
    for (const Record &record : records) {
        bytes += lineOf(record);
        bytes += crlf;
    }
    return bytes;
}

// The records of a row's cravings or attempts file, read as the cravings window reads them, or
// nothing when the file is not of its kind. The file's own text is kept in "fileTexts" unless
// the records give it back byte for byte.
template <typename File, typename Parse, typename LineOf>
std::optional<File> readRecords(const ArchiveMember *file, std::string_view formatName, int row,
                                Parse parse, LineOf lineOf, KeptFiles &fileTexts) {
    std::optional<File> read;
    try {
        read = parse(file->bytes, row);
    } catch (const CalcError &) {
        // Not a file of this kind: its bytes alone can bring it back.
    }
    if (!read || read->badLines > 0 || read->version == 0 ||
        recordFileBytes(formatName, read->version, read->records, lineOf) != file->bytes)
        fileTexts.push_back(file->name);
    return read;
}

void appendNumber(std::string &out, double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// A moment as the record files write it, without a text of its own for each.
std::string_view momentText(DateTime moment, std::array<char, 32> &buffer) {
    const CivilDate date = civilFromDays(moment.day);
    const ClockTime time = clockTimeOf(moment);
    const int length =
        std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d", date.year,
                      date.month, date.day, time.hour, time.minute, time.second);
    return {buffer.data(), static_cast<std::size_t>(std::max(length, 0))};
}

// A record's fields, in the order given, as one line of JSON at the end of `out`: written in
// place, since a file may hold many thousand records.
class RecordLine {
  public:
    explicit RecordLine(std::string &out) : out_(out) {}
    RecordLine &text(std::string_view key, std::string_view utf8) {
        name(key);
        appendJsonText(out_, utf8, FileEncoding::Utf8);
        return *this;
    }
    RecordLine &moment(std::string_view key, DateTime moment) {
        std::array<char, 32> buffer{};
        return text(key, momentText(moment, buffer));
    }
    RecordLine &number(std::string_view key, double value) {
        name(key);
        appendNumber(out_, value);
        return *this;
    }
    RecordLine &whole(std::string_view key, std::int64_t value) {
        name(key);
        out_ += std::to_string(value);
        return *this;
    }
    RecordLine &flag(std::string_view key, bool value) {
        name(key);
        out_ += value ? "true" : "false";
        return *this;
    }
    void end() { out_ += '}'; }

  private:
    void name(std::string_view key) {
        out_ += first_ ? "{\"" : ", \"";
        first_ = false;
        out_ += key;
        out_ += "\": ";
    }
    std::string &out_;
    bool first_ = true;
};

// Records as a JSON list, one record a line, written straight into text as the journal is: a
// file of many thousand records would take many times its size as JSON values.
template <typename Record, typename LineOf>
void appendRecordList(std::string &text, const std::vector<Record> &records,
                      std::string_view indent, LineOf lineOf, const Grown &grown) {
    if (records.empty()) {
        text += "[]";
        return;
    }
    text += "[";
    for (std::size_t i = 0; i < records.size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += indent;
        text += "  ";
        lineOf(RecordLine(text), records[i]);
        grown();
    }
    text += "\n";
    text += indent;
    text += "]";
}

// A row's earlier prices as records, oldest first. A file that its records do not give back byte
// for byte (bad lines, fields of a later version, not a price history at all) is kept as its
// text too, which then restores it.
void appendPrices(std::string &text, const ArchiveMember *file, int row, KeptFiles &fileTexts,
                  std::string_view indent, const Grown &grown) {
    if (file == nullptr) {
        text += "null";
        return;
    }
    std::optional<PriceHistory> history;
    try {
        history = parsePricesText(file->bytes, row);
    } catch (const CalcError &) {
        // Not a price history: its bytes alone can bring it back.
    }
    const bool exact =
        history && history->badLines == 0 && history->version != 0 &&
        std::none_of(history->entries().begin(), history->entries().end(),
                     [](const PriceEntry &entry) { return !entry.laterFields.empty(); }) &&
        pricesText(*history) == file->bytes;
    if (!exact)
        fileTexts.push_back(file->name);
    if (!history) {
        text += "[]";
        return;
    }
    appendRecordList(
        text, history->entries(), indent,
        [](RecordLine line, const PriceEntry &entry) {
            line.moment("until", entry.until).text("cost", entry.costText).end();
        },
        grown);
}

void appendCravings(std::string &text, const ArchiveMember *file,
                    const std::optional<AttemptsFile> &attempts, int row, KeptFiles &fileTexts,
                    std::string_view indent, const Grown &grown) {
    if (file == nullptr) {
        text += "null";
        return;
    }
    const std::optional<CravingsFile> read = readRecords<CravingsFile>(
        file, cravingsFormatName, row, parseCravingsText, cravingLine, fileTexts);
    if (!read) {
        text += "[]";
        return;
    }
    // A slip that began a new attempt ended the attempt at its own moment.
    std::set<std::int64_t> attemptEnds;
    if (attempts)
        for (const QuitAttempt &attempt : attempts->records)
            attemptEnds.insert(toSerialSeconds(attempt.endMoment));
    appendRecordList(
        text, read->records, indent,
        [&attemptEnds](RecordLine line, const CravingRecord &record) {
            const bool newAttempt =
                record.slip && attemptEnds.contains(toSerialSeconds(record.moment));
            line.moment("moment", record.moment)
                .whole("intensity", record.intensity)
                .text("trigger", triggerKey(record.trigger))
                .text("triggerText", record.triggerText)
                .flag("slip", record.slip)
                .flag("newAttempt", newAttempt)
                .text("note", record.note)
                .end();
        },
        grown);
}

void appendAttempts(std::string &text, bool fileThere, const std::optional<AttemptsFile> &attempts,
                    std::string_view indent, const Grown &grown) {
    if (!fileThere) {
        text += "null";
        return;
    }
    if (!attempts) {
        text += "[]";
        return;
    }
    appendRecordList(
        text, attempts->records, indent,
        [](RecordLine line, const QuitAttempt &attempt) {
            line.moment("start", attempt.quitMoment)
                .moment("end", attempt.endMoment)
                .whole("seconds", attempt.seconds)
                .number("cigarettesNotSmoked", attempt.cigarettesNotSmoked)
                .number("moneySaved", attempt.moneySaved)
                .text("currencySymbol", attempt.currencySymbol)
                .end();
        },
        grown);
}

// A value's JSON at a depth of `indent` blanks: every line after the first moved right.
std::string indented(const Json &value, std::string_view indent) {
    const std::string dumped = value.dump(2);
    std::string text;
    text.reserve(dumped.size());
    for (const char c : dumped) {
        text += c;
        if (c == '\n')
            text += indent;
    }
    return text;
}

using Reading = nlohmann::json;

// Never returns, which the callers rely on: member, for one, dereferences its iterator right after
// the check.
[[noreturn]] void unusable(const std::string &what) {
    throw BackupError(std::string(unusableExportPrefix) + what);
}

// The result refers into the parsed document and lives no longer than that. A key holding null
// counts as present; the callers' type checks refuse it.
const Reading &member(const Reading &object, const char *key, const std::string &where) {
    const auto found = object.find(key);
    if (found == object.end())
        unusable(where + "." + key + " is missing");
    return *found;
}

// A field that may be left out; null stands for an absent file, as leaving it out does.
const Reading *optional(const Reading &object, const char *key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The text as UTF-8; each file is encoded once it is whole.
std::string text(const Reading &value, const std::string &where) {
    if (!value.is_string())
        unusable(where + " is not a text");
    return value.get<std::string>();
}

std::string text(const Reading &object, const char *key, const std::string &where) {
    return text(member(object, key, where), where + "." + key);
}

const Reading &listAt(const Reading &object, const char *key, const std::string &where) {
    const Reading &value = member(object, key, where);
    if (!value.is_array())
        unusable(where + "." + key + " is not a list");
    return value;
}

const Reading &listIn(const Reading &value, const std::string &where) {
    if (!value.is_array())
        unusable(where + " is not a list");
    return value;
}

JournalEntry journalEntryFrom(const Reading &entry, const std::string &at) {
    if (!entry.is_object())
        unusable(at + " is not an object");
    return {text(entry, "date", at), text(entry, "text", at)};
}

DateTime momentFrom(const Reading &object, const char *key, const std::string &where) {
    const std::optional<DateTime> moment = parseFileMoment(text(object, key, where));
    if (!moment)
        unusable(where + "." + key + " is not a moment such as 2024-03-01T08:30:00");
    return *moment;
}

CravingRecord cravingFrom(const Reading &object, int row, const std::string &at) {
    if (!object.is_object())
        unusable(at + " is not an object");
    CravingRecord record;
    record.row = row;
    record.moment = momentFrom(object, "moment", at);
    const Reading &intensity = member(object, "intensity", at);
    if (!intensity.is_number_integer() || intensity.get<std::int64_t>() < minimumIntensity ||
        intensity.get<std::int64_t>() > maximumIntensity)
        unusable(at + ".intensity is not a whole number from 1 to 5");
    record.intensity = intensity.get<int>();
    const std::optional<Trigger> trigger = triggerWithKey(text(object, "trigger", at));
    if (!trigger)
        unusable(at + ".trigger is not one of " + triggerKeyList());
    record.trigger = *trigger;
    if (const Reading *triggerText = optional(object, "triggerText"))
        record.triggerText = text(*triggerText, at + ".triggerText");
    const Reading &slip = member(object, "slip", at);
    if (!slip.is_boolean())
        unusable(at + ".slip is not true or false");
    record.slip = slip.get<bool>();
    if (const Reading *note = optional(object, "note"))
        record.note = text(*note, at + ".note");
    if (const std::optional<std::string> problem = cravingProblem(record))
        unusable(at + ": " + *problem);
    return record;
}

double numberFrom(const Reading &object, const char *key, const std::string &where) {
    const Reading &value = member(object, key, where);
    if (!value.is_number())
        unusable(where + "." + key + " is not a number");
    return value.get<double>();
}

QuitAttempt attemptFrom(const Reading &object, int row, const std::string &at) {
    if (!object.is_object())
        unusable(at + " is not an object");
    QuitAttempt attempt;
    attempt.row = row;
    attempt.quitMoment = momentFrom(object, "start", at);
    attempt.endMoment = momentFrom(object, "end", at);
    if (attempt.endMoment < attempt.quitMoment)
        unusable(at + ".end lies before its start");
    attempt.seconds = toSerialSeconds(attempt.endMoment) - toSerialSeconds(attempt.quitMoment);
    if (const Reading *seconds = optional(object, "seconds");
        seconds != nullptr &&
        (!seconds->is_number_integer() || seconds->get<std::int64_t>() != attempt.seconds))
        unusable(at + ".seconds is not the span from start to end");
    attempt.cigarettesNotSmoked = numberFrom(object, "cigarettesNotSmoked", at);
    attempt.moneySaved = numberFrom(object, "moneySaved", at);
    attempt.currencySymbol = text(object, "currencySymbol", at);
    return attempt;
}

void addPriceFrom(PriceHistory &history, const Reading &object, const std::string &at) {
    if (!object.is_object())
        unusable(at + " is not an object");
    try {
        history.add(momentFrom(object, "until", at), text(object, "cost", at));
    } catch (const BackupError &) {
        throw;
    } catch (const CalcError &error) {
        unusable(at + ": " + error.what());
    }
}

std::map<std::string, FileEncoding> encodingsFrom(const Reading *given) {
    std::map<std::string, FileEncoding> encodings;
    if (given == nullptr || given->is_null())
        return encodings;
    if (!given->is_object())
        unusable("export.encodings is not an object");
    for (const auto &[name, value] : given->items()) {
        if (!isBackupFileName(name))
            unusable("export.encodings names \"" + printableName(name) +
                     "\", which is not a data file");
        if (value == "utf-8")
            encodings[name] = FileEncoding::Utf8;
        else if (value == "windows-1252")
            encodings[name] = FileEncoding::Windows1252;
        else
            unusable("export.encodings." + name + " is neither \"utf-8\" nor \"windows-1252\"");
    }
    return encodings;
}

} // namespace

namespace {

// The data files an export reads: from contents in memory, or from a snapshot one file at a time,
// so that only the file being written out is held.
class ExportFiles {
  public:
    explicit ExportFiles(const BackupContents &contents)
        : created(contents.created), program(contents.program), contents_(&contents) {}
    explicit ExportFiles(const FolderSnapshot &snapshot)
        : created(snapshot.created), program(snapshot.program), snapshot_(&snapshot) {}

    // The files there are, in the program's order.
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> all;
        if (contents_ != nullptr)
            for (const ArchiveMember &file : contents_->files)
                all.push_back(file.name);
        else
            for (const SnapshotFile &file : snapshot_->files)
                all.push_back(file.name);
        return all;
    }
    // The file of that name, or null; from a snapshot, valid until the next call.
    const ArchiveMember *find(std::string_view name) {
        if (contents_ != nullptr)
            return contents_->find(name);
        if (loaded_ && loaded_->name == name)
            return &*loaded_;
        loaded_.reset(); // the one before goes first
        const SnapshotFile *file = snapshot_->find(name);
        if (file == nullptr)
            return nullptr;
        loaded_.emplace(ArchiveMember{file->name, {}, file->modified});
        loaded_->bytes.reserve(static_cast<std::size_t>(file->size));
        readSnapshotFile(*file, [this](std::string_view piece) { loaded_->bytes += piece; });
        return &*loaded_;
    }
    void release() { loaded_.reset(); }

    std::string created;
    std::string program;

  private:
    const BackupContents *contents_ = nullptr;
    const FolderSnapshot *snapshot_ = nullptr;
    std::optional<ArchiveMember> loaded_;
};

// Above this, the text built so far goes to the sink.
constexpr std::size_t flushSize = std::size_t{1} << 20;

void buildExportJson(ExportFiles &files, const AppState &state,
                     const std::function<void(std::string_view)> &sink) {
    KeptFiles fileTexts;
    const std::vector<std::string> present = files.names();
    const auto there = [&present](const std::string &name) {
        return std::find(present.begin(), present.end(), name) != present.end();
    };
    Json absent = Json::array();
    for (const std::string &name : backupFileNames())
        if (!there(name))
            absent.push_back(name);

    const std::vector<std::string> people =
        shownLines(files.find(peopleFileName), personCount * peopleKeys.size(), fileTexts);
    std::array<std::vector<std::string>, sideFiles.size()> sides;
    for (std::size_t side = 0; side < sideFiles.size(); ++side)
        sides[side] = shownLines(files.find(sideFiles[side].fileName), personCount, fileTexts);

    Json settings = Json::object();
    for (const SettingFile &setting : settingFiles) {
        const ArchiveMember *file = files.find(setting.fileName);
        settings[setting.key] =
            file == nullptr ? Json(nullptr) : Json(utf8(shownLines(file, 1, fileTexts)[0]));
    }

    // Where a file's text was read otherwise than its kind says, so import writes it back so.
    Json encodings = Json::object();
    for (const std::string &name : present) {
        const ArchiveMember *file = files.find(name);
        const FileEncoding encoding = textEncodingOf(file->name, file->bytes);
        if (encoding != registryEncodingOf(file->name))
            encodings[file->name] = encodingName(encoding);
    }
    files.release();

    const Json head = {{"format", exportFormatName},
                       {"version", exportFormatVersion},
                       {"program", files.program},
                       {"exported", files.created},
                       {"group",
                        {{"cigarettesNotSmoked", utf8(state.grid.totalCigarettes)},
                         {"moneySaved", utf8(state.grid.totalMoney)},
                         {"timeNotSmoked", utf8(state.grid.totalTime)}}},
                       {"settings", settings},
                       {"encodings", encodings}};
    // Appended piece by piece into a text that goes to the sink as it grows: only the file being
    // written out is held, once as data and once as its JSON text.
    std::string document = head.dump(2);
    document.resize(document.rfind('\n'));
    const auto flush = [&document, &sink](bool always) {
        if (always || document.size() >= flushSize) {
            sink(document);
            document.clear();
        }
    };
    const Grown grown = [&flush] { flush(false); };
    document += ",\n  \"people\": [";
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
        // The person's object without its closing brace, then the lists as its last fields.
        std::string object = indented(person, "    ");
        object.resize(object.rfind('\n'));
        document += row == 0 ? "\n    " : ",\n    ";
        document += object;
        const ArchiveMember *attemptsBytes = files.find(attemptsFileName(row));
        const bool attemptsThere = attemptsBytes != nullptr;
        const std::optional<AttemptsFile> attempts =
            attemptsBytes == nullptr
                ? std::nullopt
                : readRecords<AttemptsFile>(attemptsBytes, attemptsFormatName, row,
                                            parseAttemptsText, attemptLine, fileTexts);
        document += ",\n      \"cravings\": ";
        appendCravings(document, files.find(cravingsFileName(row)), attempts, row, fileTexts,
                       "      ", grown);
        flush(false);
        document += ",\n      \"attempts\": ";
        appendAttempts(document, attemptsThere, attempts, "      ", grown);
        document += ",\n      \"prices\": ";
        appendPrices(document, files.find(pricesFileName(row)), row, fileTexts, "      ", grown);
        document += ",\n      \"journal\": ";
        appendJournal(document, files.find(journalFileName(row)), fileTexts, "      ", grown);
        files.release();
        document += "\n    }";
        flush(false);
    }
    document += "\n  ]";

    // Data files that this format has no place for yet are kept as they are.
    for (const std::string &name : present)
        if (!isModelled(name))
            fileTexts.push_back(name);
    document += ",\n  \"fileTexts\": {";
    for (std::size_t i = 0; i < fileTexts.size(); ++i) {
        document += i == 0 ? "\n    " : ",\n    ";
        document += Json(fileTexts[i]).dump();
        document += ": ";
        const ArchiveMember *file = files.find(fileTexts[i]);
        appendJsonText(document, file->bytes, textEncodingOf(file->name, file->bytes));
        flush(false);
    }
    files.release();
    document += fileTexts.empty() ? "}" : "\n  }";
    document += ",\n  \"absentFiles\": ";
    document += indented(absent, "  ");
    document += "\n}\n";
    flush(true);
}

// An export is only worth making when it can be imported again: a folder whose files the
// readers refuse is said so before the first byte is written, not when the export is needed.
// Import's other checks are of the document's own form, which this writer keeps; the files
// are what come from outside.
void exportChecked(ExportFiles &files, const AppState &state,
                   const std::function<void(std::string_view)> &sink) {
    const auto refused = [](const CalcError &error) {
        std::string what = error.what();
        for (const std::string_view prefix : {unusableBackupPrefix, unusableExportPrefix})
            if (what.starts_with(prefix))
                what.erase(0, prefix.size());
        return CalcError("The export was not made: " + what);
    };
    try {
        for (const std::string &name : files.names())
            checkDataFileBytes(name, files.find(name)->bytes);
        files.release();
    } catch (const BackupError &error) {
        throw refused(error);
    }
    buildExportJson(files, state, sink);
}

} // namespace

std::string exportJson(const BackupContents &files, const AppState &state) {
    ExportFiles source(files);
    std::string document;
    // Reserved, not touched: line ends and quotes take two characters in JSON, a Windows-1252
    // letter up to three, and the pages are only used as the text grows.
    document.reserve(static_cast<std::size_t>(files.totalSize()) * 3 + 65536);
    exportChecked(source, state, [&document](std::string_view piece) { document += piece; });
    return document;
}

void exportJson(const FolderSnapshot &snapshot, const AppState &state,
                const std::function<void(std::string_view)> &sink) {
    ExportFiles source(snapshot);
    exportChecked(source, state, sink);
}

void writeJsonExport(const std::string &path, const FolderSnapshot &snapshot,
                     const AppState &state) {
    // An export holds health data: the user's alone, wherever it goes.
    TextFile file = TextFile::openPrivateOutput(path);
    exportJson(snapshot, state, [&file](std::string_view piece) { file.write(piece); });
    file.commit();
}

namespace {

// Where the files of an import go as they are built: to memory, to a folder transaction's staged
// files, or only into the figures that a confirmation shows.
class ImportOutput {
  public:
    ImportOutput() = default;
    virtual ~ImportOutput() = default;
    ImportOutput(const ImportOutput &) = delete;
    ImportOutput &operator=(const ImportOutput &) = delete;
    virtual void begin(const std::string &name) = 0;
    virtual void write(std::string_view piece) = 0;
    virtual void finish() = 0;
    // The file turned out to come from elsewhere in the document, or not to exist.
    virtual void drop(const std::string &name) = 0;
    virtual void dropAll() = 0;
};

// The document has to be read again, knowing what this reading found out too late: that a
// journal goes in UTF-8 after all, or which encodings the files it has written take.
class ReadAgain : public std::exception {};

struct Learnt {
    std::optional<std::map<std::string, FileEncoding>> encodings;
    std::set<std::string> utf8Journals;
};

bool hasHighByte(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0x80U) != 0; });
}

// The files as the document gives them, one at a time, each piece converted to its encoding and
// checked as its reader would check it, then handed on. A file that another part of the document
// gives instead (its text in "fileTexts", or its name in "absentFiles") is only checked.
class ImportFiles {
  public:
    ImportFiles(ImportOutput &out, Learnt &learnt) : out_(out), learnt_(learnt) {}

    // `whole`: the file's text in "fileTexts", which wins over the fields.
    void begin(const std::string &name, bool whole) {
        if (whole)
            texts_.insert(name);
        name_ = name;
        writing_ = !absent_.contains(name) && (whole || !texts_.contains(name));
        started_ = true;
        const std::map<std::string, FileEncoding> noEncodings;
        const std::map<std::string, FileEncoding> &given =
            learnt_.encodings ? *learnt_.encodings : noEncodings;
        encoding_ = registryEncodingOf(name);
        guessing_ = false;
        if (const auto found = given.find(name); found != given.end())
            encoding_ = found->second;
        else if (journalFile.matches(name) && learnt_.utf8Journals.contains(name))
            encoding_ = FileEncoding::Utf8;
        else if (journalFile.matches(name))
            guessing_ = true; // Windows-1252, unless that loses characters or reads as UTF-8
        highByte_ = false;
        utf8_ = true;
        if (!writing_)
            return;
        drop(name);
        out_.begin(name);
        check_.emplace(name);
        written_[name] = 0;
    }

    // A piece of the file's text, UTF-8 as JSON gives it, at a line's start.
    void add(std::string_view text) {
        if (!writing_)
            return;
        std::string converted;
        std::string_view bytes = text;
        // Most text is plain ASCII, the same in either encoding.
        if (encoding_ == FileEncoding::Windows1252 && hasHighByte(text)) {
            // Characters that Windows-1252 cannot hold become "?", as they do when typed.
            converted = utf8ToCp1252(text);
            bytes = converted;
            if (guessing_) {
                if (cp1252ToUtf8(converted) != text)
                    readAgainInUtf8();
                highByte_ = highByte_ || hasHighByte(converted);
                utf8_ = utf8_ && isValidUtf8(converted);
            }
        }
        check_->add(bytes);
        if (const std::optional<std::string> problem = check_->problem())
            unusable(*problem);
        written_[name_] += static_cast<std::int64_t>(bytes.size());
        total_ += static_cast<std::int64_t>(bytes.size());
        if (total_ > maxBackupDataSize())
            unusable("the data files together are larger than " +
                     std::to_string(maxBackupDataSize() >> 20) + " MiB");
        out_.write(bytes);
    }

    void end() {
        if (!writing_)
            return;
        // A journal whose bytes would read as UTF-8 is kept so, as a desktop editor saves it.
        if (guessing_ && highByte_ && utf8_)
            readAgainInUtf8();
        writing_ = false;
        out_.finish();
    }

    void absent(const std::string &name) {
        absent_.insert(name);
        drop(name);
    }

    // Whether a file was begun, before the encodings were known.
    [[nodiscard]] bool started() const { return started_; }

  private:
    void drop(const std::string &name) {
        if (const auto found = written_.find(name); found != written_.end()) {
            total_ -= found->second;
            written_.erase(found);
            out_.drop(name);
        }
    }
    [[noreturn]] void readAgainInUtf8() {
        learnt_.utf8Journals.insert(name_);
        throw ReadAgain();
    }

    ImportOutput &out_;
    Learnt &learnt_;
    std::set<std::string> absent_;
    std::set<std::string> texts_;
    std::map<std::string, std::int64_t> written_;
    std::int64_t total_ = 0;
    std::string name_;
    bool writing_ = false;
    bool started_ = false;
    FileEncoding encoding_ = FileEncoding::Windows1252;
    bool guessing_ = false;
    bool highByte_ = false;
    bool utf8_ = true;
    std::optional<DataFileCheck> check_;
};

enum class ListKind { Journal, Cravings, Attempts, Prices };

struct PersonList {
    const char *key;
    ListKind kind;
};
constexpr std::array<PersonList, 4> personLists = {{{"journal", ListKind::Journal},
                                                    {"cravings", ListKind::Cravings},
                                                    {"attempts", ListKind::Attempts},
                                                    {"prices", ListKind::Prices}}};

std::optional<ListKind> personListNamed(std::string_view key) {
    for (const PersonList &list : personLists)
        if (key == list.key)
            return list.kind;
    return std::nullopt;
}

std::string listFileName(ListKind kind, int row) {
    switch (kind) {
    case ListKind::Journal:
        return journalFileName(row);
    case ListKind::Cravings:
        return cravingsFileName(row);
    case ListKind::Attempts:
        return attemptsFileName(row);
    case ListKind::Prices:
        break;
    }
    return pricesFileName(row);
}

struct ImportHead {
    std::string created;
    std::string program;
};

// Reads an export as it streams past: the few small fields are kept as values, but the people's
// lists go to their files an element at a time and the texts of "fileTexts" straight to theirs,
// so that neither the document nor a file is ever held whole.
class ImportReader final : public nlohmann::json_sax<Reading> {
  public:
    ImportReader(ImportOutput &out, Learnt &learnt) : files_(out, learnt), learnt_(learnt) {}

    bool null() override { return scalar(Reading(nullptr)); }
    bool boolean(bool value) override { return scalar(Reading(value)); }
    bool number_integer(number_integer_t value) override { return scalar(Reading(value)); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(Reading(value)); }
    bool number_float(number_float_t value, const string_t &) override {
        return scalar(Reading(value));
    }
    bool string(string_t &value) override {
        if (!frames_.empty() && frames_.back().place == Place::FileTexts) {
            const std::string &name = frames_.back().key;
            files_.begin(name, true);
            files_.add(value);
            files_.end();
            return true;
        }
        return scalar(Reading(std::move(value)));
    }
    bool binary(binary_t &) override { return scalar(Reading(nullptr)); }
    bool start_object(std::size_t) override { return start(true); }
    bool start_array(std::size_t) override { return start(false); }
    bool key(string_t &key) override {
        Frame &top = frames_.back();
        if (top.place == Place::FileTexts && !isBackupFileName(key))
            unusable("export.fileTexts holds \"" + printableName(key) +
                     "\", which is not a data file");
        top.key = key;
        return true;
    }
    bool end_object() override { return end(); }
    bool end_array() override { return end(); }
    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::detail::exception &) override {
        throw BackupError(std::string(unusableExportPrefix) + "not valid JSON (at byte " +
                          std::to_string(position) + ")");
    }

    // After the document's last byte, what it said of itself.
    ImportHead finish() {
        if (!wholeObject_)
            unusable("the file is not a JSON object");
        const auto optionalText = [this](const char *key, const char *otherwise) {
            const Reading *value = optional(root_, key);
            return value == nullptr ? std::string(otherwise)
                                    : text(*value, std::string("export.") + key);
        };
        return {optionalText("exported", "at an unknown moment"),
                optionalText("program", "unknown")};
    }

  private:
    // What the reader is inside of: the document, its list of people, a person, one of a
    // person's lists, "fileTexts", a small value kept whole, or anything in a document that is
    // not an object (passed over, to be refused once it is known to be JSON).
    enum class Place { Root, People, Person, List, FileTexts, Value, Skip };
    struct Frame {
        Place place;
        Reading *value = nullptr;
        std::string key;
        std::size_t count = 0;
        ListKind list = ListKind::Journal;
    };
    static Frame frame(Place place, Reading *value = nullptr, ListKind list = ListKind::Journal) {
        Frame made{};
        made.place = place;
        made.value = value;
        made.list = list;
        return made;
    }

    bool scalar(Reading value) {
        if (frames_.empty()) {
            wholeObject_ = false;
            return true;
        }
        Frame &top = frames_.back();
        switch (top.place) {
        case Place::Value:
            insert(top, std::move(value));
            break;
        case Place::Root:
            root_[top.key] = std::move(value);
            rootMember(top.key);
            break;
        case Place::People:
            (void)personAt(top, false);
            break;
        case Place::Person:
            person_[top.key] = std::move(value);
            break;
        case Place::List:
            (void)elementAt(top);
            unusable(elementWhere(top, top.count - 1) + " is not an object");
        case Place::FileTexts:
            unusable("export.fileTexts." + top.key + " is not a text");
        case Place::Skip:
            break;
        }
        return true;
    }

    bool start(bool object) {
        if (frames_.size() + 1 > static_cast<std::size_t>(maxJsonDepth))
            unusable("nested deeper than " + std::to_string(maxJsonDepth) + " levels");
        if (frames_.empty()) {
            wholeObject_ = object;
            frames_.push_back(frame(object ? Place::Root : Place::Skip, &root_));
            return true;
        }
        Frame &top = frames_.back();
        Reading empty = object ? Reading::object() : Reading::array();
        switch (top.place) {
        case Place::Skip:
            frames_.push_back(frame(Place::Skip));
            break;
        case Place::Value:
            frames_.push_back(frame(Place::Value, &insert(top, std::move(empty))));
            break;
        case Place::Root:
            if (top.key == "people" && !object) {
                checkHead(false);
                frames_.push_back(frame(Place::People));
            } else if (top.key == "fileTexts" && object) {
                checkHead(false);
                frames_.push_back(frame(Place::FileTexts));
            } else {
                Reading &member = root_[top.key] = std::move(empty);
                frames_.push_back(frame(Place::Value, &member));
            }
            break;
        case Place::People:
            row_ = personAt(top, object);
            person_ = Reading::object();
            frames_.push_back(frame(Place::Person, &person_));
            break;
        case Place::Person:
            if (const std::optional<ListKind> list = personListNamed(top.key); list && !object) {
                person_.erase(top.key);
                beginList(*list);
                frames_.push_back(frame(Place::List, nullptr, *list));
            } else {
                Reading &member = person_[top.key] = std::move(empty);
                frames_.push_back(frame(Place::Value, &member));
            }
            break;
        case Place::List: {
            const std::size_t at = elementAt(top);
            if (!object)
                unusable(elementWhere(top, at) + " is not an object");
            element_ = Reading::object();
            frames_.push_back(frame(Place::Value, &element_));
            break;
        }
        case Place::FileTexts:
            unusable("export.fileTexts." + top.key + " is not a text");
        }
        return true;
    }

    bool end() {
        const Frame done = std::move(frames_.back());
        frames_.pop_back();
        switch (done.place) {
        case Place::Value:
            if (frames_.back().place == Place::Root)
                rootMember(frames_.back().key);
            else if (frames_.back().place == Place::List)
                addElement(frames_.back());
            break;
        case Place::Person:
            endPerson();
            break;
        case Place::List:
            endList(done.list);
            break;
        case Place::People:
            people_ = done.count;
            break;
        case Place::Root:
            endDocument();
            break;
        case Place::FileTexts:
        case Place::Skip:
            break;
        }
        return true;
    }

    static Reading &insert(Frame &frame, Reading value) {
        if (frame.value->is_array()) {
            frame.value->push_back(std::move(value));
            return frame.value->back();
        }
        return (*frame.value)[frame.key] = std::move(value);
    }

    [[nodiscard]] static std::string personWhere(std::size_t row) {
        return "export.people[" + std::to_string(row) + "]";
    }

    // The next person's row; refused when the list holds more than ten, or this is no object.
    static int personAt(Frame &people, bool object) {
        const std::size_t row = people.count++;
        if (row >= static_cast<std::size_t>(personCount))
            unusable("export.people does not hold ten people");
        if (!object)
            unusable(personWhere(row) + " is not an object");
        return static_cast<int>(row);
    }

    static std::size_t elementAt(Frame &list) { return list.count++; }

    [[nodiscard]] std::string elementWhere(const Frame &list, std::size_t at) const {
        for (const PersonList &named : personLists)
            if (named.kind == list.list)
                return personWhere(static_cast<std::size_t>(row_)) + "." + named.key + "[" +
                       std::to_string(at) + "]";
        return {};
    }

    void beginList(ListKind kind) {
        files_.begin(listFileName(kind, row_), false);
        if (kind == ListKind::Cravings)
            files_.add(headerLine(cravingsFormatName, cravingsFormatVersion) + std::string(crlf));
        else if (kind == ListKind::Attempts)
            files_.add(headerLine(attemptsFormatName, attemptsFormatVersion) + std::string(crlf));
        prices_ = PriceHistory();
    }

    void addElement(const Frame &list) {
        const std::string at = elementWhere(list, list.count - 1);
        switch (list.list) {
        case ListKind::Journal:
            files_.add(journalBytes({journalEntryFrom(element_, at)}));
            break;
        case ListKind::Cravings:
            files_.add(cravingLine(cravingFrom(element_, row_, at)) + std::string(crlf));
            break;
        case ListKind::Attempts:
            files_.add(attemptLine(attemptFrom(element_, row_, at)) + std::string(crlf));
            break;
        case ListKind::Prices:
            addPriceFrom(prices_, element_, at);
            break;
        }
        element_ = Reading();
    }

    void endList(ListKind kind) {
        if (kind == ListKind::Prices)
            files_.add(pricesText(prices_));
        files_.end();
    }

    void endPerson() {
        const int row = row_;
        const std::string where = personWhere(static_cast<std::size_t>(row));
        const Reading &number = member(person_, "row", where);
        if (!number.is_number_unsigned() || number.get<std::uint64_t>() != std::uint64_t(row))
            unusable(where + ".row is not " + std::to_string(row));
        for (const char *key : peopleKeys)
            peopleLines_.push_back(text(person_, key, where));
        for (std::size_t side = 0; side < sideFiles.size(); ++side)
            sides_[side].push_back(text(person_, sideFiles[side].key, where));
        for (const PersonList &list : personLists)
            if (optional(person_, list.key) != nullptr)
                unusable(where + "." + list.key + " is not a list");
        if (const Reading *clip = optional(person_, "template"))
            wholeFile(templateFileName(row), text(*clip, where + ".template") + std::string(crlf));
        person_ = Reading();
    }

    void wholeFile(const std::string &name, const std::string &utf8Text) {
        files_.begin(name, false);
        files_.add(utf8Text);
        files_.end();
    }

    // The format and version, before anything is written when they come first, as they do in
    // an export of this program.
    void checkHead(bool last) {
        if (last || root_.contains("format"))
            if (text(root_, "format", "export") != exportFormatName)
                unusable("the file is not an export of this program");
        if (!last && !root_.contains("version"))
            return;
        const Reading &version = member(root_, "version", "export");
        if (!version.is_number_unsigned() || version.get<std::uint64_t>() == 0)
            unusable("export.version is not a format version");
        if (version.get<std::uint64_t>() > static_cast<std::uint64_t>(exportFormatVersion))
            unusable("made by a later version of the program (export format " +
                     std::to_string(version.get<std::uint64_t>()) + ")");
    }

    void rootMember(const std::string &key) {
        if (key == "absentFiles") {
            const Reading &given = root_[key];
            if (given.is_null())
                return;
            for (const Reading &name : listIn(given, "export.absentFiles")) {
                if (!name.is_string() || !isBackupFileName(name.get<std::string>()))
                    unusable("export.absentFiles names something that is not a data file");
                files_.absent(name.get<std::string>());
            }
        } else if (key == "encodings") {
            std::map<std::string, FileEncoding> encodings = encodingsFrom(&root_[key]);
            if (learnt_.encodings)
                return; // known from the reading before
            learnt_.encodings = std::move(encodings);
            if (files_.started())
                throw ReadAgain();
        }
    }

    void endDocument() {
        checkHead(true);
        if (const Reading *people = optional(root_, "people"); people != nullptr || !people_)
            (void)listAt(root_, "people", "export");
        if (*people_ != static_cast<std::size_t>(personCount))
            unusable("export.people does not hold ten people");
        if (optional(root_, "fileTexts") != nullptr)
            unusable("export.fileTexts is not an object");
        wholeFile(peopleFileName, joinLines(peopleLines_));
        for (std::size_t side = 0; side < sideFiles.size(); ++side)
            wholeFile(sideFiles[side].fileName, joinLines(sides_[side]));
        if (const Reading *settings = optional(root_, "settings")) {
            if (!settings->is_object())
                unusable("export.settings is not an object");
            for (const SettingFile &setting : settingFiles)
                if (const Reading *value = optional(*settings, setting.key))
                    wholeFile(setting.fileName,
                              text(*value, std::string("export.settings.") + setting.key) +
                                  std::string(crlf));
        }
    }

    ImportFiles files_;
    Learnt &learnt_;
    std::vector<Frame> frames_;
    bool wholeObject_ = true;
    Reading root_ = Reading::object();
    Reading person_;
    Reading element_;
    int row_ = 0;
    std::optional<std::size_t> people_;
    PriceHistory prices_;
    std::vector<std::string> peopleLines_;
    std::array<std::vector<std::string>, sideFiles.size()> sides_;
};

// An export file read a piece at a time, for the parser as a run of characters.
class ImportSource {
  public:
    explicit ImportSource(const std::string &path) : path_(path) {
        try {
            file_ = openRegularFile(path, maxImportFileSize());
        } catch (const FileReadError &error) {
            throw BackupError(error.message(printableName(path)));
        }
        buffer_.resize(std::size_t{1} << 20);
        (void)fill();
    }

    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char *;
        using reference = const char &;

        Iterator() = default;
        explicit Iterator(ImportSource *source) : source_(source) {}
        reference operator*() const { return source_->buffer_[source_->at_]; }
        Iterator &operator++() {
            if (++source_->at_ == source_->length_)
                (void)source_->fill();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator &other) const { return done() == other.done(); }

      private:
        [[nodiscard]] bool done() const {
            return source_ == nullptr || source_->at_ == source_->length_;
        }
        ImportSource *source_ = nullptr;
    };

    Iterator begin() { return Iterator(this); }
    static Iterator end() { return {}; }

    void onProgress(ProgressFunction progress) { progress_ = std::move(progress); }

  private:
    bool fill() {
        at_ = 0;
        length_ = 0;
        for (;;) {
            const ssize_t got = ::read(file_.fd.get(), buffer_.data(), buffer_.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw BackupError("Cannot read " + printableName(path_) + ": " +
                                  std::strerror(errno));
            length_ = static_cast<std::size_t>(got);
            read_ += got;
            if (read_ > maxImportFileSize())
                throw BackupError("Cannot read " + printableName(path_) + ": larger than " +
                                  std::to_string(maxImportFileSize() >> 20) + " MiB");
            if (progress_)
                progress_(read_, std::max(read_, file_.size));
            return length_ > 0;
        }
    }

    std::string path_;
    OpenedFile file_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t length_ = 0;
    std::int64_t read_ = 0;
    ProgressFunction progress_;
};

// Reads the export through `parse` (handed the reader's events) into `out`, again when a
// reading finds out something that changes the files it wrote before.
ImportHead readImport(const std::function<bool(ImportReader &)> &parse, ImportOutput &out) {
    Learnt learnt;
    for (;;) {
        ImportReader reader(out, learnt);
        try {
            (void)parse(reader);
            return reader.finish();
        } catch (const ReadAgain &) {
            out.dropAll();
        }
    }
}

ImportHead readImportFrom(const std::string &path, const ProgressFunction &progress,
                          ImportOutput &out) {
    return readImport(
        [&path, &progress](ImportReader &reader) {
            ImportSource source(path);
            source.onProgress(progress);
            return Reading::sax_parse(source.begin(), ImportSource::end(), &reader);
        },
        out);
}

class MemoryOutput final : public ImportOutput {
  public:
    void begin(const std::string &name) override { current_ = &files_[name]; }
    void write(std::string_view piece) override { *current_ += piece; }
    void finish() override { current_ = nullptr; }
    void drop(const std::string &name) override { files_.erase(name); }
    void dropAll() override { files_.clear(); }

    // In the program's order.
    BackupContents contents(const ImportHead &head) {
        BackupContents contents{head.created, head.program, {}};
        for (const std::string &name : backupFileNames())
            if (const auto found = files_.find(name); found != files_.end()) {
                contents.files.push_back({name, std::move(found->second)});
                files_.erase(found);
            }
        return contents;
    }

  private:
    std::map<std::string, std::string> files_;
    std::string *current_ = nullptr;
};

// Only what a confirmation shows: the people's names and how many journal entries there are.
class SummaryOutput final : public ImportOutput {
  public:
    void begin(const std::string &name) override {
        name_ = name;
        entries_[name] = 0;
        if (name == peopleFileName)
            people_.clear();
    }
    void write(std::string_view piece) override {
        if (name_ == peopleFileName)
            people_ += piece;
        else if (journalFile.matches(name_))
            entries_[name_] += countJournalEntries(piece);
    }
    void finish() override {}
    void drop(const std::string &name) override {
        entries_.erase(name);
        if (name == peopleFileName)
            people_.clear();
    }
    void dropAll() override {
        entries_.clear();
        people_.clear();
    }

    BackupSummary summary(const ImportHead &head) const {
        BackupContents people{head.created, head.program, {}};
        if (entries_.contains(peopleFileName))
            people.files.push_back({peopleFileName, people_});
        BackupSummary summary = summarize(people);
        for (const auto &[name, count] : entries_)
            summary.journalEntries += count;
        return summary;
    }

  private:
    std::string name_;
    std::string people_;
    std::map<std::string, int> entries_;
};

class StagingOutput final : public ImportOutput {
  public:
    explicit StagingOutput(FolderTransaction &transaction) : transaction_(transaction) {}
    void begin(const std::string &name) override { transaction_.begin(name); }
    void write(std::string_view piece) override { transaction_.write(piece); }
    void finish() override { transaction_.finish(); }
    void drop(const std::string &name) override { transaction_.unstage(name); }
    void dropAll() override {
        for (const std::string &name : transaction_.names())
            transaction_.unstage(name);
    }

  private:
    FolderTransaction &transaction_;
};

} // namespace

std::int64_t maxImportFileSize() {
    return maxBackupDataSize() * 6 + (std::int64_t{1} << 20);
}

BackupContents importJson(std::string_view input) {
    MemoryOutput out;
    const ImportHead head = readImport(
        [input](ImportReader &reader) {
            return Reading::sax_parse(input.begin(), input.end(), &reader);
        },
        out);
    return out.contents(head);
}

BackupContents readImportFile(const std::string &path) {
    MemoryOutput out;
    const ImportHead head = readImportFrom(path, {}, out);
    return out.contents(head);
}

BackupSummary checkImportFile(const std::string &path, const ProgressFunction &progress) {
    SummaryOutput out;
    const ImportHead head = readImportFrom(path, progress, out);
    return out.summary(head);
}

void stageImportFile(const std::string &path, FolderTransaction &transaction,
                     const ProgressFunction &progress) {
    StagingOutput out(transaction);
    (void)readImportFrom(path, progress, out);
    const std::vector<std::string> staged = transaction.names();
    for (const std::string &name : backupFileNames())
        if (std::find(staged.begin(), staged.end(), name) == staged.end())
            transaction.remove(name);
}

bool exportTargetExists(const std::string &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

void writeExportFile(const std::string &path, std::string_view text) {
    // An export holds health data: the user's alone, wherever it goes.
    TextFile file = TextFile::openPrivateOutput(path);
    file.write(text);
    file.commit();
}

} // namespace larkwell
