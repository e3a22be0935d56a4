// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Export.h"

#include "core/backup/BackupFiles.h"
#include "core/backup/JournalLayout.h"
#include "core/backup/JsonText.h"
#include "core/clipboard/ClipboardTemplate.h"
#include "core/cravings/CravingFiles.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/Cp1252.h"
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
#include <map>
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

[[noreturn]] void unusable(const std::string &what) {
    throw BackupError(std::string(unusableExportPrefix) + what);
}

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

const Reading &objectIn(const Reading &list, std::size_t i, const std::string &where) {
    if (!list[i].is_object())
        unusable(where + " is not an object");
    return list[i];
}

std::string journalFrom(const Reading &entries, const std::string &where) {
    std::vector<JournalEntry> journal;
    for (std::size_t i = 0; i < listIn(entries, where).size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Reading &entry = objectIn(entries, i, at);
        journal.push_back({text(entry, "date", at), text(entry, "text", at)});
    }
    return journalBytes(journal);
}

DateTime momentFrom(const Reading &object, const char *key, const std::string &where) {
    const std::optional<DateTime> moment = parseFileMoment(text(object, key, where));
    if (!moment)
        unusable(where + "." + key + " is not a moment such as 2024-03-01T08:30:00");
    return *moment;
}

std::string cravingsFrom(const Reading &records, int row, const std::string &where) {
    std::vector<CravingRecord> cravings;
    for (std::size_t i = 0; i < listIn(records, where).size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Reading &object = objectIn(records, i, at);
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
        cravings.push_back(std::move(record));
    }
    return recordFileBytes(cravingsFormatName, cravingsFormatVersion, cravings, cravingLine);
}

double numberFrom(const Reading &object, const char *key, const std::string &where) {
    const Reading &value = member(object, key, where);
    if (!value.is_number())
        unusable(where + "." + key + " is not a number");
    return value.get<double>();
}

std::string attemptsFrom(const Reading &records, int row, const std::string &where) {
    std::vector<QuitAttempt> attempts;
    for (std::size_t i = 0; i < listIn(records, where).size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Reading &object = objectIn(records, i, at);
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
        attempts.push_back(std::move(attempt));
    }
    return recordFileBytes(attemptsFormatName, attemptsFormatVersion, attempts, attemptLine);
}

std::string pricesFrom(const Reading &records, const std::string &where) {
    PriceHistory history;
    for (std::size_t i = 0; i < listIn(records, where).size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Reading &object = objectIn(records, i, at);
        try {
            history.add(momentFrom(object, "until", at), text(object, "cost", at));
        } catch (const BackupError &) {
            throw;
        } catch (const CalcError &error) {
            unusable(at + ": " + error.what());
        }
    }
    return pricesText(history);
}

// How import stores a file's text. A journal that the export does not say more of is written
// as the program writes a new one, unless Windows-1252 cannot hold its text or its bytes would
// then read as UTF-8: it is written in UTF-8 then, as a desktop editor saves it, instead of
// losing characters.
std::string encodedText(const std::string &name, const std::string &text,
                        const std::map<std::string, FileEncoding> &encodings) {
    FileEncoding encoding = registryEncodingOf(name);
    if (const auto given = encodings.find(name); given != encodings.end()) {
        encoding = given->second;
    } else if (journalFile.matches(name)) {
        std::string bytes = utf8ToCp1252(text);
        if (cp1252ToUtf8(bytes) == text && !isUtf8Journal(bytes))
            return bytes;
        encoding = FileEncoding::Utf8;
    }
    // Characters that Windows-1252 cannot hold become "?", as they do when typed.
    return encoding == FileEncoding::Utf8 ? text : utf8ToCp1252(text);
}

std::map<std::string, FileEncoding> encodingsFrom(const Reading &json) {
    std::map<std::string, FileEncoding> encodings;
    const Reading *given = optional(json, "encodings");
    if (given == nullptr)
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

BackupContents importParsed(const Reading &json) {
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

    // When and by what: shown before a restore, so a hand-written file may leave them out.
    const auto optionalText = [&json](const char *key, const char *otherwise) {
        const Reading *value = optional(json, key);
        return value == nullptr ? std::string(otherwise)
                                : text(*value, std::string("export.") + key);
    };
    BackupContents contents{
        optionalText("exported", "at an unknown moment"), optionalText("program", "unknown"), {}};
    std::set<std::string> absent;
    if (const Reading *absentFiles = optional(json, "absentFiles")) {
        for (const Reading &name : listIn(*absentFiles, "export.absentFiles")) {
            if (!name.is_string() || !isBackupFileName(name.get<std::string>()))
                unusable("export.absentFiles names something that is not a data file");
            absent.insert(name.get<std::string>());
        }
    }
    static const Reading noFileTexts = Reading::object();
    const Reading *givenTexts = optional(json, "fileTexts");
    if (givenTexts != nullptr && !givenTexts->is_object())
        unusable("export.fileTexts is not an object");
    const Reading &fileTexts = givenTexts != nullptr ? *givenTexts : noFileTexts;
    for (const auto &[name, value] : fileTexts.items()) {
        if (!isBackupFileName(name))
            unusable("export.fileTexts holds \"" + printableName(name) +
                     "\", which is not a data file");
        if (!value.is_string())
            unusable("export.fileTexts." + name + " is not a text");
    }
    const std::map<std::string, FileEncoding> encodings = encodingsFrom(json);

    // Every file the fields give, as UTF-8 text; a file no field and no "fileTexts" entry gives
    // did not exist.
    std::map<std::string, std::string> built;
    const auto build = [&](const std::string &name, std::string fileText) {
        if (!absent.contains(name) && !fileTexts.contains(name))
            built[name] = std::move(fileText);
    };
    const Reading &people = listAt(json, "people", "export");
    if (people.size() != static_cast<std::size_t>(personCount))
        unusable("export.people does not hold ten people");
    std::vector<std::string> peopleLines;
    std::array<std::vector<std::string>, sideFiles.size()> sides;
    for (int row = 0; row < personCount; ++row) {
        const std::string where = "export.people[" + std::to_string(row) + "]";
        const Reading &person = objectIn(people, static_cast<std::size_t>(row), where);
        const Reading &number = member(person, "row", where);
        if (!number.is_number_unsigned() || number.get<std::uint64_t>() != std::uint64_t(row))
            unusable(where + ".row is not " + std::to_string(row));
        for (const char *key : peopleKeys)
            peopleLines.push_back(text(person, key, where));
        for (std::size_t side = 0; side < sideFiles.size(); ++side)
            sides[side].push_back(text(person, sideFiles[side].key, where));
        if (const Reading *clip = optional(person, "template"))
            build(templateFileName(row), text(*clip, where + ".template") + std::string(crlf));
        if (const Reading *journal = optional(person, "journal"))
            build(journalFileName(row), journalFrom(*journal, where + ".journal"));
        if (const Reading *cravings = optional(person, "cravings"))
            build(cravingsFileName(row), cravingsFrom(*cravings, row, where + ".cravings"));
        if (const Reading *attempts = optional(person, "attempts"))
            build(attemptsFileName(row), attemptsFrom(*attempts, row, where + ".attempts"));
        if (const Reading *prices = optional(person, "prices"))
            build(pricesFileName(row), pricesFrom(*prices, where + ".prices"));
    }
    build(peopleFileName, joinLines(peopleLines));
    for (std::size_t side = 0; side < sideFiles.size(); ++side)
        build(sideFiles[side].fileName, joinLines(sides[side]));
    if (const Reading *settings = optional(json, "settings")) {
        if (!settings->is_object())
            unusable("export.settings is not an object");
        for (const SettingFile &setting : settingFiles)
            if (const Reading *value = optional(*settings, setting.key))
                build(setting.fileName,
                      text(*value, std::string("export.settings.") + setting.key) +
                          std::string(crlf));
    }

    for (const std::string &name : backupFileNames()) {
        if (absent.contains(name))
            continue;
        if (fileTexts.contains(name)) {
            contents.files.push_back(
                {name, encodedText(name, fileTexts.at(name).get<std::string>(), encodings)});
        } else if (const auto found = built.find(name); found != built.end()) {
            contents.files.push_back({name, encodedText(name, found->second, encodings)});
            built.erase(found); // held once as text, not twice
        }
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

} // namespace

BackupContents importJson(std::string_view input) {
    return importParsed(parseBoundedJson(input, unusableExportPrefix));
}

BackupContents readImportFile(const std::string &path) {
    Reading json;
    {
        const std::string text = readRegularFile(path, maxImportFileSize);
        json = parseBoundedJson(text, unusableExportPrefix);
    } // the text goes before the files are built from the document
    return importParsed(json);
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
