// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/CravingFiles.h"

#include "core/cravings/Utf8.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/FileVersion.h"
#include "core/data/PersonTable.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace larkwell {
namespace {

void appendEscaped(std::string &out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
}

std::optional<std::string> unescaped(std::string_view field) {
    if (field.find('\\') == std::string_view::npos)
        return std::string(field);
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
            text += '\\';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case 'n':
            text += '\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    fields.reserve(8);
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

template <typename Number> std::optional<Number> numberField(std::string_view field) noexcept {
    Number value{};
    const char *end = field.data() + field.size();
    const auto [ptr, error] = std::from_chars(field.data(), end, value);
    if (error != std::errc() || ptr != end || field.empty())
        return std::nullopt;
    return value;
}

std::string numberText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string headerLine(std::string_view formatName, int version) {
    return std::string(formatName) + '\t' + std::to_string(version);
}

// The next line of `text` from `position`, which moves past its line end (CR LF, CR or LF).
std::string_view nextLine(std::string_view text, std::size_t &position) {
    // A plain loop: find_first_of searches the set of two for every byte.
    std::size_t end = position;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    const std::string_view line = text.substr(position, end - position);
    if (end == text.size()) {
        position = text.size();
    } else {
        position = end + 1;
        if (text[end] == '\r' && position < text.size() && text[position] == '\n')
            ++position;
    }
    return line;
}

// The version that the first line names, or nothing when it is not the first line of this
// kind of file. Fields after the version are left for later versions.
std::optional<int> headerVersion(std::string_view line, std::string_view formatName) {
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.size() < 2 || fields[0] != formatName)
        return std::nullopt;
    const std::optional<int> version = numberField<int>(fields[1]);
    if (!version || *version < 1)
        return std::nullopt;
    return version;
}

constexpr std::size_t minimumRecordLength = 30;

[[noreturn]] void throwNotOfKind(const std::string &fileName, std::string_view kind) {
    throw CalcError(fileName + " is not a " + std::string(kind) +
                    " file of this program; it was left as it is.");
}

template <typename Record, typename Parse>
RecordFile<Record> parseRecords(std::string_view text, std::string_view formatName,
                                const std::string &fileName, std::string_view kind, int row,
                                Parse parse) {
    RecordFile<Record> file;
    if (text.empty())
        return file;
    std::size_t position = 0;
    const std::optional<int> version = headerVersion(nextLine(text, position), formatName);
    if (!version)
        throwNotOfKind(fileName, kind);
    file.version = *version;
    // Room for a record on each line, but no more than the bytes can hold: no record's line is
    // shorter than its two moments or its moment and four short fields.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    file.records.reserve(std::min(lines, text.size() / minimumRecordLength));
    while (position < text.size()) {
        const std::string_view line = nextLine(text, position);
        // A line longer than any writer stores was not written by this program.
        std::optional<Record> record;
        if (line.size() <= TextFile::maxLineLength && isUtf8(line))
            record = parse(line, row);
        if (record)
            file.records.push_back(std::move(*record));
        else
            ++file.badLines;
    }
    return file;
}

bool fileExists(const std::string &fileName) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(fileName, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

// The whole file, or the empty text when there is none.
std::string readWhole(const std::string &fileName) {
    try {
        TextFile in = TextFile::openInput(fileName);
        std::string text = in.readAll();
        in.commit();
        return text;
    } catch (const CalcError &) {
        if (fileExists(fileName))
            throw; // there but unreadable: writing it anew would destroy it
        return {};
    }
}

// The file's bytes with `line` added at the end. A file that cannot be read whole, or is not of
// this kind, or would grow beyond what any reader takes, throws CalcError.
std::string appendedText(const std::string &fileName, std::string_view formatName, int version,
                         std::string_view kind, const std::string &line) {
    const std::string text = readWhole(fileName);
    if (!text.empty()) {
        std::size_t position = 0;
        if (!headerVersion(nextLine(text, position), formatName))
            throwNotOfKind(fileName, kind);
    }
    const bool needsLineEnd = !text.empty() && text.back() != '\n' && text.back() != '\r';
    const std::size_t header = text.empty() ? headerLine(formatName, version).size() + 2 : 0;
    if (text.size() + header + (needsLineEnd ? 2 : 0) + line.size() + 2 >
        static_cast<std::size_t>(TextFile::maxFileSize))
        throw CalcError(fileName + " is full: it cannot grow beyond 64 MiB.");
    // What the file already holds is written back as it is: a line there that the readers
    // refuse (put there from elsewhere) would make the new file, and every backup of it,
    // unreadable.
    requireReadableDataFile(fileName, text);
    requireReadableDataFile(fileName, line);

    std::string bytes;
    if (text.empty()) {
        bytes = headerLine(formatName, version) + "\r\n";
    } else {
        bytes = text;
        if (needsLineEnd)
            bytes += "\r\n";
    }
    bytes += line;
    bytes += "\r\n";
    return bytes;
}

void appendLaterFields(std::string &line, const std::vector<std::string> &laterFields) {
    for (const std::string &field : laterFields) {
        line += '\t';
        line += field;
    }
}

std::vector<std::string> laterFieldsOf(const std::vector<std::string_view> &fields,
                                       std::size_t known) {
    return {fields.begin() + static_cast<std::ptrdiff_t>(known), fields.end()};
}

constexpr std::size_t cravingFieldCount = 6;
constexpr std::size_t attemptFieldCount = 6;

} // namespace

std::string cravingsFileName(int row) {
    return cravingsFile.name(row);
}

std::string attemptsFileName(int row) {
    return attemptsFile.name(row);
}

std::string escapedText(std::string_view text) {
    std::string field;
    appendEscaped(field, text);
    return field;
}

std::string fileMomentText(DateTime moment) {
    const CivilDate date = civilFromDays(moment.day);
    const ClockTime time = clockTimeOf(moment);
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d", date.year,
                  date.month, date.day, time.hour, time.minute, time.second);
    return buffer.data();
}

std::optional<DateTime> parseFileMoment(std::string_view text) noexcept {
    // yyyy-mm-ddThh:mm:ss
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i])
            return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
    const ClockTime time{number(11, 2), number(14, 2), number(17, 2)};
    if (date.year < 100 || !isValidCivil(date.year, date.month, date.day) || time.hour > 23 ||
        time.minute > 59 || time.second > 59)
        return std::nullopt;
    return makeDateTime(date, time);
}

std::string cravingLine(const CravingRecord &record) {
    std::string line = fileMomentText(record.moment);
    line += '\t';
    line += std::to_string(record.intensity);
    line += '\t';
    line += triggerKey(record.trigger);
    line += '\t';
    appendEscaped(line, record.triggerText);
    line += record.slip ? "\t1\t" : "\t0\t";
    appendEscaped(line, record.note);
    appendLaterFields(line, record.laterFields);
    return line;
}

std::optional<CravingRecord> parseCravingLine(std::string_view line, int row) {
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.size() < cravingFieldCount)
        return std::nullopt;
    CravingRecord record;
    record.row = row;
    const std::optional<DateTime> moment = parseFileMoment(fields[0]);
    const std::optional<int> intensity = numberField<int>(fields[1]);
    const std::optional<Trigger> trigger = triggerWithKey(fields[2]);
    std::optional<std::string> triggerText = unescaped(fields[3]);
    std::optional<std::string> note = unescaped(fields[5]);
    if (!moment || !intensity || *intensity < minimumIntensity || *intensity > maximumIntensity ||
        !trigger || !triggerText || (fields[4] != "0" && fields[4] != "1") || !note)
        return std::nullopt;
    record.moment = *moment;
    record.intensity = *intensity;
    record.trigger = *trigger;
    record.triggerText = std::move(*triggerText);
    record.slip = fields[4] == "1";
    record.note = std::move(*note);
    record.laterFields = laterFieldsOf(fields, cravingFieldCount);
    return record;
}

std::string attemptLine(const QuitAttempt &attempt) {
    std::string line = fileMomentText(attempt.quitMoment);
    line += '\t';
    line += fileMomentText(attempt.endMoment);
    line += '\t';
    line += std::to_string(attempt.seconds);
    line += '\t';
    line += numberText(attempt.cigarettesNotSmoked);
    line += '\t';
    line += numberText(attempt.moneySaved);
    line += '\t';
    appendEscaped(line, attempt.currencySymbol);
    appendLaterFields(line, attempt.laterFields);
    return line;
}

std::optional<QuitAttempt> parseAttemptLine(std::string_view line, int row) {
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.size() < attemptFieldCount)
        return std::nullopt;
    QuitAttempt attempt;
    attempt.row = row;
    const std::optional<DateTime> quit = parseFileMoment(fields[0]);
    const std::optional<DateTime> end = parseFileMoment(fields[1]);
    const std::optional<std::int64_t> seconds = numberField<std::int64_t>(fields[2]);
    const std::optional<double> cigarettes = numberField<double>(fields[3]);
    const std::optional<double> money = numberField<double>(fields[4]);
    std::optional<std::string> symbol = unescaped(fields[5]);
    // An attempt ends after it began, and its span is the one between its two moments.
    if (!quit || !end || *end < *quit || !seconds ||
        *seconds != toSerialSeconds(*end) - toSerialSeconds(*quit) || !cigarettes ||
        !std::isfinite(*cigarettes) || !money || !std::isfinite(*money) || !symbol)
        return std::nullopt;
    attempt.quitMoment = *quit;
    attempt.endMoment = *end;
    attempt.seconds = *seconds;
    attempt.cigarettesNotSmoked = *cigarettes;
    attempt.moneySaved = *money;
    attempt.currencySymbol = std::move(*symbol);
    attempt.laterFields = laterFieldsOf(fields, attemptFieldCount);
    return attempt;
}

CravingsFile parseCravingsText(std::string_view text, int row) {
    return parseRecords<CravingRecord>(text, cravingsFormatName, cravingsFileName(row), "cravings",
                                       row, parseCravingLine);
}

AttemptsFile parseAttemptsText(std::string_view text, int row) {
    return parseRecords<QuitAttempt>(text, attemptsFormatName, attemptsFileName(row), "attempts",
                                     row, parseAttemptLine);
}

CravingsFile readCravingsFile(int row) {
    return parseCravingsText(readWhole(cravingsFileName(row)), row);
}

AttemptsFile readAttemptsFile(int row) {
    return parseAttemptsText(readWhole(attemptsFileName(row)), row);
}

std::string cravingsTextWith(const CravingRecord &record) {
    if (const std::optional<std::string> problem = cravingProblem(record))
        throw CalcError(*problem);
    return appendedText(cravingsFileName(record.row), cravingsFormatName, cravingsFormatVersion,
                        "cravings", cravingLine(record));
}

std::string attemptsTextWith(const QuitAttempt &attempt) {
    if (!isUtf8(attempt.currencySymbol))
        throw CalcError("The currency symbol is not UTF-8 text.");
    return appendedText(attemptsFileName(attempt.row), attemptsFormatName, attemptsFormatVersion,
                        "attempts", attemptLine(attempt));
}

// A diary replaced while the record was added to it (by the sync, or an editor) gets the record
// added to the new one instead of losing what it brought.
void appendCraving(const CravingRecord &record) {
    (void)rewriteChecked(cravingsFileName(record.row), [&] { return cravingsTextWith(record); });
}

void appendAttempt(const QuitAttempt &attempt) {
    (void)rewriteChecked(attemptsFileName(attempt.row), [&] { return attemptsTextWith(attempt); });
}

} // namespace larkwell
