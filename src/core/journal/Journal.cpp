// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal/Journal.h"

#include "core/data/DataFileRegistry.h"
#include "core/data/FileVersion.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DateTime.h"
#include "core/foundation/FileDescriptor.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace larkwell {

namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

constexpr const char *journalFullText =
    "The journal has grown as large as Larkwell can read, so this entry has not been added. "
    "Move older entries into another file with a text editor (Edit / Delete Entry) and try "
    "again.";

// The file's size and time of change, read from an open descriptor.
void stampOf(int fd, const std::string &fileName, std::int64_t &size, std::int64_t &modified) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw CalcError("Cannot read " + fileName);
    size = static_cast<std::int64_t>(info.st_size);
    modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
               static_cast<std::int64_t>(info.st_mtim.tv_nsec);
}

// Opened as the readers open a data file: a regular file only, never waiting on a FIFO.
FileDescriptor openForReading(const std::string &fileName) {
    FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        throw CalcError("Cannot read " + fileName);
    return fd;
}

// `length` bytes from `offset`; fewer only when the file ends first.
std::string readBytes(int fd, std::int64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, bytes.data() + got, length - got,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// Where the line from `pos` ends, and where the next one begins: a line ends at CR LF, a lone
// CR or a lone LF, as the readers end it.
struct LineAt {
    std::size_t end;
    std::size_t next;
};

LineAt lineAt(std::string_view bytes, std::size_t pos) {
    // The next LF found at memory speed; a CR before it (CR LF, or a lone CR) ends the line
    // earlier.
    const char *start = bytes.data() + pos;
    const std::size_t rest = bytes.size() - pos;
    const auto *lf = static_cast<const char *>(std::memchr(start, '\n', rest));
    const std::size_t upTo = lf == nullptr ? rest : static_cast<std::size_t>(lf - start);
    const auto *cr = static_cast<const char *>(std::memchr(start, '\r', upTo));
    std::size_t end = pos + (cr == nullptr ? upTo : static_cast<std::size_t>(cr - start));
    std::size_t next = end;
    if (next < bytes.size()) {
        next += bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n'
                    ? std::size_t{2}
                    : std::size_t{1};
    }
    return {end, next};
}

bool hasHighByte(std::string_view text) noexcept {
    // Eight bytes at a time: a journal is read whole for this.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        if ((word & 0x8080808080808080ULL) != 0)
            return true;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) > 127)
            return true;
    }
    return false;
}

std::string_view dateTextOf(std::string_view dateLine) {
    return dateLine.substr(journalDatePrefix.size());
}

} // namespace

std::string journalFileName(int row) {
    return journalFile.name(row);
}

void ensureJournalFile(const std::string &fileName, DefaultFiles defaults) {
    // A journal that is there, readable or not, is the user's: creating it anew would destroy it.
    if (!dataFileMissing(fileName) || defaults == DefaultFiles::KeepInMemory)
        return;
    TextFile::openOutput(fileName).commit();
}

namespace {

int digitsAt(std::string_view text, std::size_t pos, std::size_t count) noexcept {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The date lines that the program itself writes, "mm/dd/yyyy hh:mm:ss", checked without the
// general reader: a journal of a million entries has a million of them. Anything else goes to
// the general reader.
bool isStampedDate(std::string_view date) noexcept {
    if (date.size() != 19 || date[2] != '/' || date[5] != '/' || date[10] != ' ' ||
        date[13] != ':' || date[16] != ':')
        return false;
    const int month = digitsAt(date, 0, 2);
    const int day = digitsAt(date, 3, 2);
    const int year = digitsAt(date, 6, 4);
    const int hour = digitsAt(date, 11, 2);
    const int minute = digitsAt(date, 14, 2);
    const int second = digitsAt(date, 17, 2);
    return year >= 1000 && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
           second < 60 && isValidCivil(year, month, day);
}

} // namespace

bool isJournalDateLine(std::string_view line) {
    if (!line.starts_with(journalDatePrefix))
        return false;
    if (isStampedDate(dateTextOf(line)))
        return true;
    try {
        (void)parseDateTime(dateTextOf(line));
        return true;
    } catch (const CalcError &) {
        return false;
    }
}

bool isUtf8Journal(std::string_view bytes) noexcept {
    return hasHighByte(bytes) && isValidUtf8(bytes);
}

std::vector<std::string> JournalIndex::dates() const {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        texts.emplace_back(date(i));
    return texts;
}

namespace {

// Notes a line of the journal, read as the program shows it: a date line begins an entry and
// ends the one before, whose end is then known; the last one ends with the file.
void noteLine(JournalIndex &index, std::string_view text, std::int64_t start, std::int64_t next) {
    if (!isJournalDateLine(text))
        return;
    if (!index.entries.empty())
        index.entries.back().end = static_cast<std::uint32_t>(start);
    const std::string_view date = dateTextOf(text);
    index.entries.push_back({static_cast<std::uint32_t>(next), 0,
                             static_cast<std::uint32_t>(index.dateTexts.size()),
                             static_cast<std::uint32_t>(date.size())});
    index.dateTexts += date;
}

void checkLineLength(std::size_t length, const std::string &fileName) {
    if (length > TextFile::maxLineLength)
        throw CalcError("Cannot read " + fileName + ": a line longer than 1 MiB");
}

// The journal read whole, for one whose date lines must be decoded first: a UTF-8 journal with
// a mark before its first line, or with letters above 127 in a line beginning "Date: ".
void indexWhole(JournalIndex &index, const std::string &bytes, const std::string &fileName) {
    index.dateTexts.clear();
    index.entries.clear();
    // Line ends are ASCII and cannot split a UTF-8 sequence, so the bytes tell for the lines.
    index.utf8 = isUtf8Journal(bytes);
    std::size_t pos = 0;
    // The mark that some editors put before the first line is no character of the text.
    if (index.utf8 && std::string_view(bytes).starts_with(utf8ByteOrderMark))
        pos = utf8ByteOrderMark.size();
    const std::string_view all(bytes);
    while (pos < all.size()) {
        const LineAt line = lineAt(all, pos);
        checkLineLength(line.end - pos, fileName);
        std::string_view text = all.substr(pos, line.end - pos);
        std::string decoded;
        if (index.utf8 && text.starts_with(journalDatePrefix) && hasHighByte(text)) {
            decoded = utf8ToCp1252(text);
            text = decoded;
        }
        noteLine(index, text, static_cast<std::int64_t>(pos), static_cast<std::int64_t>(line.next));
        pos = line.next;
    }
}

} // namespace

JournalIndex indexJournal(const std::string &fileName) {
    JournalIndex index;
    const FileDescriptor file = openForReading(fileName);
    const int fd = file.get();
    stampOf(fd, fileName, index.size, index.modified);
    if (index.size > TextFile::maxFileSize) {
        throw CalcError("Cannot read " + fileName + ": larger than 64 MiB");
    }
    // Room for as many entries as the file could hold, so that the lists never move while they
    // grow: only the pages written to take memory.
    index.entries.reserve(static_cast<std::size_t>(index.size) / 16 + 1);
    index.dateTexts.reserve(static_cast<std::size_t>(index.size) / 2 + 1);
    // Read a piece at a time, so that even the largest journal never sits in memory whole.
    constexpr std::size_t piece = std::size_t{1} << 20;
    std::string buffer;
    std::int64_t base = 0; // the file offset of buffer[0]
    bool atEnd = false;
    bool anyHighByte = false;
    bool validUtf8 = true;
    bool needsDecoding = false;
    try {
        for (;;) {
            const std::size_t had = buffer.size();
            const std::string more = readBytes(fd, base + static_cast<std::int64_t>(had), piece);
            atEnd = more.empty();
            buffer += more;
            const std::string_view all(buffer);
            std::size_t pos = 0;
            while (pos < all.size()) {
                const LineAt line = lineAt(all, pos);
                // A line not ended yet, or a CR that the next piece may pair with its LF.
                if (!atEnd && (line.end == all.size() ||
                               (all[line.end] == '\r' && line.end + 1 == all.size())))
                    break;
                checkLineLength(line.end - pos, fileName);
                const std::string_view text = all.substr(pos, line.end - pos);
                if (hasHighByte(text)) {
                    anyHighByte = true;
                    validUtf8 = validUtf8 && isValidUtf8(text);
                    if (text.starts_with(journalDatePrefix) ||
                        (base + static_cast<std::int64_t>(pos) == 0 &&
                         text.starts_with(utf8ByteOrderMark)))
                        needsDecoding = true;
                }
                noteLine(index, text, base + static_cast<std::int64_t>(pos),
                         base + static_cast<std::int64_t>(line.next));
                pos = line.next;
            }
            checkLineLength(all.size() - pos, fileName);
            if (atEnd)
                break;
            buffer.erase(0, pos);
            base += static_cast<std::int64_t>(pos);
        }
        const std::int64_t total = base + static_cast<std::int64_t>(buffer.size());
        // Grown or shrunk while it was read: what was read is not what an entry is read from.
        if (total != index.size)
            index.modified = -1;
        index.size = total;
        if (needsDecoding) {
            buffer.clear();
            buffer.shrink_to_fit();
            indexWhole(index, readBytes(fd, 0, static_cast<std::size_t>(index.size)), fileName);
        } else {
            index.utf8 = anyHighByte && validUtf8;
        }
    } catch (...) {
        throw;
    }
    if (!index.entries.empty())
        index.entries.back().end = static_cast<std::uint32_t>(index.size);
    return index;
}

std::string readJournalEntry(const std::string &fileName, const JournalIndex &index,
                             std::size_t entry) {
    if (entry >= index.entries.size())
        return {};
    const FileDescriptor file = openForReading(fileName);
    const int fd = file.get();
    std::int64_t size = 0;
    std::int64_t modified = 0;
    stampOf(fd, fileName, size, modified);
    if (size != index.size || modified != index.modified) {
        throw JournalChanged(fileName + " has changed since it was read");
    }
    const JournalIndex::Entry span = index.entries[entry];
    const std::string bytes =
        readBytes(fd, span.begin, static_cast<std::size_t>(span.end - span.begin));
    if (static_cast<std::int64_t>(bytes.size()) != span.end - span.begin)
        throw JournalChanged(fileName + " has changed since it was read");

    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    const std::string_view all(bytes);
    for (std::size_t pos = 0; pos < all.size();) {
        const LineAt line = lineAt(all, pos);
        const std::string_view raw = all.substr(pos, line.end - pos);
        if (index.utf8 && hasHighByte(raw))
            text += utf8ToCp1252(raw);
        else
            text += raw;
        text += "\r\n";
        pos = line.next;
    }
    return text;
}

std::vector<std::string> listJournalDates(const std::string &fileName) {
    return indexJournal(fileName).dates();
}

std::string journalEntryText(const std::string &fileName, std::string_view date) {
    const JournalIndex index = indexJournal(fileName);
    for (std::size_t i = 0; i < index.count(); ++i) {
        if (index.date(i) == date)
            return readJournalEntry(fileName, index, i);
    }
    return {};
}

namespace {

// Small enough to reach the file in one write, which a crash or a kill does not split.
constexpr std::size_t largestAppend = 4096;
// A journal replaced under every attempt is being rewritten all the time by something else.
constexpr int journalWriteAttempts = 5;

// The size of an existing journal and whether its last byte ends a line (an empty file does).
void tailOf(const std::string &fileName, std::int64_t &size, bool &endsLine) {
    const FileDescriptor file = openForReading(fileName);
    const int fd = file.get();
    std::int64_t modified = 0;
    stampOf(fd, fileName, size, modified);
    endsLine = true;
    if (size > 0) {
        const std::string last = readBytes(fd, size - 1, 1);
        endsLine = last.empty() || last[0] == '\n' || last[0] == '\r';
    }
}

} // namespace

void appendJournalEntry(const std::string &fileName, std::string_view stamp,
                        std::string_view text) {
    // What the entry looks like depends on the journal (its encoding, whether its last line
    // ends): when the journal is replaced between the look and the write (an editor saved it,
    // the sync brought another computer's), the entry is made again for the new one.
    for (int attempt = 0;; ++attempt) {
        const FileIdentity before = fileIdentity(fileName);
        const bool missing = !before.exists || dataFileMissing(fileName);
        std::string journal;
        std::int64_t size = 0;
        bool endsLine = true;
        bool utf8 = false;
        if (!missing) {
            if (hasHighByte(stamp) || hasHighByte(text)) {
                // Only an entry with a byte above 127 depends on the journal's encoding.
                TextFile in = TextFile::openInput(fileName);
                journal = in.readAll();
                in.commit();
                utf8 = isUtf8Journal(journal);
                size = static_cast<std::int64_t>(journal.size());
                endsLine = journal.empty() || journal.back() == '\n' || journal.back() == '\r';
            } else {
                tailOf(fileName, size, endsLine);
            }
        }
        // A journal saved as UTF-8 stays UTF-8; the program's texts are Windows-1252.
        const std::string entryText = utf8 ? cp1252ToUtf8(text) : std::string(text);
        const std::string entryStamp = utf8 ? cp1252ToUtf8(stamp) : std::string(stamp);
        if (!linesFitReaders(entryStamp) || !linesFitReaders(entryText))
            throw JournalEntryRefused(lineTooLongText);
        std::string entry;
        entry.reserve(entryStamp.size() + entryText.size() + 8);
        if (!endsLine)
            entry += "\r\n";
        entry += entryStamp;
        entry += "\r\n";
        entry += entryText;
        entry += "\r\n\r\n";
        if (static_cast<std::uint64_t>(size) + entry.size() >
            static_cast<std::uint64_t>(TextFile::maxFileSize))
            throw JournalEntryRefused(journalFullText);
        const bool lastAttempt = attempt + 1 == journalWriteAttempts;

        if (!missing && entry.size() <= largestAppend) {
            if (fileIdentity(fileName) != before && !lastAttempt)
                continue;
            try {
                TextFile out = TextFile::openAppend(fileName);
                out.write(entry);
                out.commit();
            } catch (const CalcError &) {
                // Whatever part of the entry reached the file goes again, so the journal is as
                // it was.
                if (::truncate(fileName.c_str(), static_cast<off_t>(size)) != 0) {
                    // Nothing more can be done; the caller reports the failed write.
                }
                throw;
            }
            return;
        }

        if (!missing && journal.empty() && size > 0) {
            TextFile in = TextFile::openInput(fileName);
            journal = in.readAll();
            in.commit();
        }
        TextFile out = TextFile::openOutput(fileName);
        out.write(journal);
        out.write(entry);
        // Staged first, so that only the rename is left between the check and the change.
        out.stage();
        if (fileIdentity(fileName) != before) {
            if (lastAttempt)
                throw FileKeptChanging(fileName +
                                       " was changed by another program each time the entry was "
                                       "about to be added, so it was not added.");
            continue; // the entry is added to the journal as it stands now
        }
        out.commit();
        return;
    }
}

void emptyJournal(const std::string &fileName) {
    TextFile::openOutput(fileName).commit();
}

} // namespace larkwell
