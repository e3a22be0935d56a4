// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/CravingFiles.h"

#include "core/cravings/Utf8.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/FileVersion.h"
#include "core/data/PersonTable.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/FileDescriptor.h"
#include "core/foundation/LargeBuffers.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {
namespace {

// Turns cravings and quit attempts into tab-separated lines and back, and reads and extends the
// per-row files that hold them. Reading goes from readWhole to parseRecords, which checks the
// first line and hands the others to parseCravingLine or parseAttemptLine; a line they refuse is
// counted and skipped. Adding goes from appendCraving or appendAttempt through the line writers to
// appendLine, which rereads the file and writes it all again with one more line. Nothing is kept
// between calls, so an append costs time in proportion to the file's size. Texts are escaped
// before they are joined, which lets splitFields cut at each tab.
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

// Undoes appendEscaped. Gives nothing for a backslash at the end or before any character but \, t,
// r and n, so the caller refuses the record instead of storing a guessed text.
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
        // Steps onto the character after the backslash; the loop's own ++i then steps past it.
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

// The fields of a line split at its tabs: the first `known` in an array, whatever follows them
// (a later version's fields) in `rest`, so that a record of this version needs no allocation.
template <std::size_t known> struct Fields {
    std::array<std::string_view, known> field{};
    std::size_t count = 0;
    std::string_view rest; // after the tab that ends the last known field; empty without one
    bool hasRest = false;
};

template <std::size_t known> Fields<known> splitFields(std::string_view line) {
    Fields<known> fields;
    std::size_t start = 0;
    while (fields.count < known) {
        const std::size_t tab = line.find('\t', start);
        fields.field[fields.count++] = line.substr(start, tab - start);
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
    fields.rest = line.substr(start);
    fields.hasRest = true;
    return fields;
}

std::vector<std::string> laterFieldsOf(const std::string_view rest, bool hasRest) {
    std::vector<std::string> later;
    if (!hasRest)
        return later;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = rest.find('\t', start);
        later.emplace_back(rest.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return later;
        start = tab + 1;
    }
}

// The number must fill the whole field: "12x", " 12", "+12", an empty field and a value too large
// for Number all give nothing. from_chars ignores the locale, so the files read the same
// everywhere.
template <typename Number> std::optional<Number> numberField(std::string_view field) noexcept {
    Number value{};
    const char *end = field.data() + field.size();
    const auto [ptr, error] = std::from_chars(field.data(), end, value);
    if (error != std::errc() || ptr != end || field.empty())
        return std::nullopt;
    return value;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, with
// a point in any locale. Such a text takes at most 24 characters, so the buffer holds it.
std::string numberText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string headerLine(std::string_view formatName, int version) {
    return std::string(formatName) + '\t' + std::to_string(version);
}

// The next line of `text` from `position`, which moves past its line end (CR LF, CR or LF).
// `ascii`: whether the line holds no byte above 127 (found in the same pass), so that the UTF-8
// check can be left out.
std::string_view nextLine(std::string_view text, std::size_t &position, bool &ascii) {
    // A plain loop: find_first_of searches the set of two for every byte.
    std::size_t end = position;
    unsigned char high = 0;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
        high |= static_cast<unsigned char>(text[end]);
        ++end;
    }
    ascii = high < 0x80;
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

std::string_view nextLine(std::string_view text, std::size_t &position) {
    bool ascii = false;
    return nextLine(text, position, ascii);
}

// The version that the first line names, or nothing when it is not the first line of this
// kind of file. Fields after the version are left for later versions.
std::optional<int> headerVersion(std::string_view line, std::string_view formatName) {
    const Fields<2> fields = splitFields<2>(line);
    if (fields.count < 2 || fields.field[0] != formatName)
        return std::nullopt;
    const std::optional<int> version = numberField<int>(fields.field[1]);
    if (!version || *version < 1)
        return std::nullopt;
    return version;
}

// In bytes, and below both kinds. The shortest craving line takes 31: a moment of 19, one digit,
// the key "other", a 0, two empty texts and five tabs. The shortest attempt line takes 46.
constexpr std::size_t minimumRecordLength = 30;

// Callers reach this before they write anything, which is what makes the message's last words
// true.
[[noreturn]] void throwNotOfKind(const std::string &fileName, std::string_view kind) {
    throw CalcError(fileName + " is not a " + std::string(kind) +
                    " file of this program; it was left as it is.");
}

// The records of the lines in text[from, to), which starts at a line's start, appended to
// `records`; lines that are no record are counted in `badLines`. `longest`: the longest line.
template <typename Record, typename Parse>
void parseLines(std::string_view text, std::size_t from, std::size_t to, int row, Parse parse,
                std::vector<Record> &records, int &badLines, std::size_t &longest) {
    const std::string_view part = text.substr(0, to);
    std::size_t position = from;
    while (position < part.size()) {
        bool ascii = false;
        const std::string_view line = nextLine(part, position, ascii);
        longest = std::max(longest, line.size());
        // A line longer than any writer stores was not written by this program.
        std::optional<Record> record;
        if (line.size() <= TextFile::maxLineLength && (ascii || isUtf8(line)))
            record = parse(line, row);
        if (record)
            records.push_back(std::move(*record));
        else
            ++badLines;
    }
}

// Below this much text a file is read on one thread; above it, in parts of at least this size
// on several, so that a diary of a million cravings opens without a wait.
constexpr std::size_t parallelPartSize = std::size_t{1} << 20;
constexpr unsigned maximumParts = 8;

// Where the part that should begin near `at` begins: after the next LF. A CR LF ends there, and
// a lone CR or LF does too, so that a line never lies in two parts.
std::size_t partStart(std::string_view text, std::size_t at) {
    const std::size_t lf = text.find('\n', at);
    return lf == std::string_view::npos ? text.size() : lf + 1;
}

template <typename Record, typename Parse>
RecordFile<Record> parseRecords(std::string_view text, std::string_view formatName,
                                const std::string &fileName, std::string_view kind, int row,
                                Parse parse) {
    RecordFile<Record> file;
    if (text.empty())
        return file;
    std::size_t position = 0;
    const std::string_view header = nextLine(text, position);
    const std::optional<int> version = headerVersion(header, formatName);
    if (!version)
        throwNotOfKind(fileName, kind);
    file.version = *version;
    std::size_t longest = header.size();

    const std::size_t body = text.size() - position;
    const unsigned hardware = std::max(1U, std::thread::hardware_concurrency());
    const auto parts = static_cast<unsigned>(
        std::min<std::size_t>({body / parallelPartSize + 1, hardware, maximumParts}));
    std::vector<std::size_t> starts{position};
    for (unsigned i = 1; i < parts; ++i)
        starts.push_back(std::max(starts.back(), partStart(text, position + body * i / parts)));
    starts.push_back(text.size());

    struct Part {
        std::vector<Record> records;
        int badLines = 0;
        std::size_t longest = 0;
        std::exception_ptr failure;
    };
    std::vector<Part> results(parts);
    const auto run = [&](unsigned i) {
        Part &part = results[i];
        try {
            const std::size_t from = starts[i];
            const std::size_t to = starts[i + 1];
            // Room for as many records as the bytes can hold (no record's line is shorter than
            // its two moments or its moment and four short fields), so that the list never moves
            // while it grows: only the memory that records fill is taken.
            part.records.reserve((to - from) / minimumRecordLength + 1);
            preferHugePages(part.records.data(), part.records.capacity() * sizeof(Record));
            parseLines<Record>(text, from, to, row, parse, part.records, part.badLines,
                               part.longest);
        } catch (...) {
            part.failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        for (unsigned i = 1; i < parts; ++i)
            threads.emplace_back(run, i);
        run(0);
    }
    std::size_t total = 0;
    for (Part &part : results) {
        if (part.failure)
            std::rethrow_exception(part.failure);
        total += part.records.size();
    }
    if (parts == 1) {
        file.records = std::move(results[0].records);
    } else {
        // Room for a few more, so that the first records added later do not move them all.
        file.records.reserve(total + total / 256);
        preferHugePages(file.records.data(), file.records.capacity() * sizeof(Record));
    }
    for (Part &part : results) {
        if (parts > 1) {
            std::move(part.records.begin(), part.records.end(), std::back_inserter(file.records));
            std::vector<Record>().swap(part.records);
        }
        file.badLines += part.badLines;
        longest = std::max(longest, part.longest);
    }
    file.fitsReaders = longest <= TextFile::maxLineLength &&
                       static_cast<std::int64_t>(text.size()) <= TextFile::maxFileSize;
    return file;
}

// symlink_status does not follow links, so a link whose target is gone still counts as there, and
// readWhole passes the error on instead of taking the file for missing.
bool fileExists(const std::string &fileName) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(fileName, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

// The whole file, or the empty text when there is none.
std::string readWhole(const std::string &fileName) {
    // Reads first and asks whether the file exists only after a failure. A missing file is the
    // normal start for a row and gives the same result as an empty one.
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

// Written without escaping, because laterFieldsOf kept these fields in their stored form; a second
// escaping would double each backslash.
void appendLaterFields(std::string &line, const std::vector<std::string> &laterFields) {
    for (const std::string &field : laterFields) {
        line += '\t';
        line += field;
    }
}

// The fewest fields a line may have, and the index where later fields begin. Raising either number
// would turn the lines already stored with six fields into bad ones.
constexpr std::size_t cravingFieldCount = 6;
constexpr std::size_t attemptFieldCount = 6;

std::optional<struct stat> statusOf(const std::string &fileName) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return info;
}

std::int64_t nanoseconds(const struct timespec &time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           nanoseconds(a.st_mtim) == nanoseconds(b.st_mtim) &&
           nanoseconds(a.st_ctim) == nanoseconds(b.st_ctim);
}

// FNV-1a: enough to tell whether the last bytes are still those that were read.
std::uint64_t tailHashOf(std::string_view bytes) {
    const std::string_view tail =
        bytes.substr(bytes.size() - std::min(bytes.size(), seenTailLength));
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : tail) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// `bytes`: the whole file, or at least its last seenTailLength bytes.
SeenFile seenFrom(const struct stat &info, std::string_view bytes) {
    SeenFile seen;
    seen.valid = true;
    seen.device = static_cast<std::uint64_t>(info.st_dev);
    seen.inode = static_cast<std::uint64_t>(info.st_ino);
    seen.size = static_cast<std::int64_t>(info.st_size);
    seen.modifiedNanoseconds = nanoseconds(info.st_mtim);
    seen.changedNanoseconds = nanoseconds(info.st_ctim);
    seen.tailHash = tailHashOf(bytes);
    seen.endsLine = bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r';
    return seen;
}

// The last seenTailLength bytes of a file of `size` bytes (fewer when it is shorter, or when it
// cannot be read: then they will not match what was seen).
std::string readTail(const std::string &fileName, std::int64_t size) {
    const FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return {};
    const auto length = static_cast<std::size_t>(
        std::min<std::int64_t>(size, static_cast<std::int64_t>(seenTailLength)));
    std::string bytes(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd.get(), bytes.data() + got, length - got,
                                  static_cast<off_t>(size - static_cast<std::int64_t>(length) +
                                                     static_cast<std::int64_t>(got)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

// Whether the file is still the one `seen` describes: the same file, unchanged since.
bool stillSeen(const std::string &fileName, const SeenFile &seen) {
    const std::optional<struct stat> info = statusOf(fileName);
    if (!info || static_cast<std::uint64_t>(info->st_dev) != seen.device ||
        static_cast<std::uint64_t>(info->st_ino) != seen.inode ||
        static_cast<std::int64_t>(info->st_size) != seen.size ||
        nanoseconds(info->st_mtim) != seen.modifiedNanoseconds ||
        nanoseconds(info->st_ctim) != seen.changedNanoseconds)
        return false;
    const std::string tail = readTail(fileName, seen.size);
    return tail.size() == std::min(static_cast<std::size_t>(seen.size), seenTailLength) &&
           tailHashOf(tail) == seen.tailHash;
}

// A record this short is added in one write: a crash cannot leave part of a line that long
// behind. A longer one goes through a temporary file.
constexpr std::size_t largestInPlaceAppend = 4096;

// `added` at the end of the file of `size` bytes, in one write, synced; whatever reached the
// file is taken off again when the write fails, so the file is as it was.
void appendInPlace(const std::string &fileName, std::int64_t size, std::string_view added) {
    try {
        TextFile out = TextFile::openAppend(fileName);
        out.write(added);
        out.commit();
    } catch (const CalcError &) {
        if (::truncate(fileName.c_str(), static_cast<off_t>(size)) != 0) {
            // Nothing more can be done; the caller reports the failed write.
        }
        throw;
    }
}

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

// Padding with zeros gives a four-digit year's moment 19 characters, as in "2024-03-05T07:08:09",
// the length that parseFileMoment insists on.
std::string fileMomentText(DateTime moment) {
    const CivilDate date = civilFromDays(moment.day);
    const ClockTime time = clockTimeOf(moment);
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d", date.year,
                  date.month, date.day, time.hour, time.minute, time.second);
    return buffer.data();
}

// Checks the shape first, so that number() meets nothing but digits, and the ranges after it.
// "2024-3-05T07:08:09" fails on its length alone.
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
    // Builds the value digit by digit: in "2024-03-05T07:08:09", number(5, 2) gives 0 * 10 + 3 =
    // 3. Four digits at most cannot overflow an int.
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
    const ClockTime time{number(11, 2), number(14, 2), number(17, 2)};
    // The shape alone would let month 13 or hour 24 through. Years before 100 and a second of 60
    // are refused as well.
    if (date.year < 100 || !isValidCivil(date.year, date.month, date.day) || time.hour > 23 ||
        time.minute > 59 || time.second > 59)
        return std::nullopt;
    return makeDateTime(date, time);
}

// parseCravingLine finds the fields by position, so their order here must not change. The row is
// left out, as the file's name carries it. The record is not checked here: cravingProblem does
// that, and calls this function to measure the line.
std::string cravingLine(const CravingRecord &record) {
    std::string line = fileMomentText(record.moment);
    line += '\t';
    line += std::to_string(record.intensity);
    line += '\t';
    line += triggerKey(record.trigger);
    line += '\t';
    appendEscaped(line, record.triggerText);
    // This also writes the tabs on both sides of the slip field.
    line += record.slip ? "\t1\t" : "\t0\t";
    appendEscaped(line, record.note);
    appendLaterFields(line, record.laterFields);
    return line;
}

std::optional<CravingRecord> parseCravingLine(std::string_view line, int row) {
    const Fields<cravingFieldCount> split = splitFields<cravingFieldCount>(line);
    if (split.count < cravingFieldCount)
        return std::nullopt;
    const std::array<std::string_view, cravingFieldCount> &fields = split.field;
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
    record.laterFields = laterFieldsOf(split.rest, split.hasRest);
    return record;
}

// The seconds follow from the two moments but are written all the same: parseAttemptLine compares
// them and so notices a line that was changed in one place only.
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
    const Fields<attemptFieldCount> split = splitFields<attemptFieldCount>(line);
    if (split.count < attemptFieldCount)
        return std::nullopt;
    const std::array<std::string_view, attemptFieldCount> &fields = split.field;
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
    attempt.laterFields = laterFieldsOf(split.rest, split.hasRest);
    return attempt;
}

// Opens no file: the name serves only the message for a wrong first line.
CravingsFile parseCravingsText(std::string_view text, int row) {
    return parseRecords<CravingRecord>(text, cravingsFormatName, cravingsFileName(row), "cravings",
                                       row, parseCravingLine);
}

AttemptsFile parseAttemptsText(std::string_view text, int row) {
    return parseRecords<QuitAttempt>(text, attemptsFormatName, attemptsFileName(row), "attempts",
                                     row, parseAttemptLine);
}

CravingsFile readCravingsFile(int row) {
    const std::string fileName = cravingsFileName(row);
    // The file's identity before and after the read: when they differ, it changed while it was
    // read, and what was read is not known to be the file.
    const std::optional<struct stat> before = statusOf(fileName);
    const std::string text = readWhole(fileName);
    CravingsFile file = parseCravingsText(text, row);
    const std::optional<struct stat> after = statusOf(fileName);
    if (file.version > 0 && file.fitsReaders && before && after && sameFile(*before, *after) &&
        after->st_size == static_cast<off_t>(text.size()))
        file.seen = seenFrom(*after, text);
    return file;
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

void appendCraving(const CravingRecord &record, SeenFile *seen) {
    const std::string fileName = cravingsFileName(record.row);
    if (seen != nullptr && seen->valid) {
        SeenFile known = *seen;
        seen->valid = false; // until the file is known again
        if (const std::optional<std::string> problem = cravingProblem(record))
            throw CalcError(*problem);
        std::string added = known.endsLine ? std::string() : std::string("\r\n");
        added += cravingLine(record);
        added += "\r\n";
        if (added.size() <= largestInPlaceAppend && stillSeen(fileName, known)) {
            if (known.size + static_cast<std::int64_t>(added.size()) > TextFile::maxFileSize)
                throw CalcError(fileName + " is full: it cannot grow beyond 64 MiB.");
            appendInPlace(fileName, known.size, added);
            const std::int64_t size = known.size + static_cast<std::int64_t>(added.size());
            if (const std::optional<struct stat> after = statusOf(fileName);
                after && after->st_size == static_cast<off_t>(size))
                *seen = seenFrom(*after, readTail(fileName, size));
            return;
        }
    }
    // A diary replaced while the record was added to it (by the sync, or an editor) gets the
    // record added to the new one instead of losing what it brought.
    std::string bytes;
    (void)rewriteChecked(fileName, [&] {
        bytes = cravingsTextWith(record);
        return bytes;
    });
    if (seen != nullptr) {
        if (const std::optional<struct stat> after = statusOf(fileName);
            after && after->st_size == static_cast<off_t>(bytes.size()))
            *seen = seenFrom(*after, bytes);
    }
}

void appendAttempt(const QuitAttempt &attempt) {
    (void)rewriteChecked(attemptsFileName(attempt.row), [&] { return attemptsTextWith(attempt); });
}

} // namespace larkwell
