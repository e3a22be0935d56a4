// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal/Journal.h"

#include "core/data/DataFileRegistry.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DateText.h"
#include "core/foundation/TextFile.h"

#include <algorithm>

namespace larkwell {

namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

constexpr const char *journalFullText =
    "The journal has grown as large as Larkwell can read, so this entry has not been added. "
    "Move older entries into another file with a text editor (Edit / Delete Entry) and try "
    "again.";

// Every line of the journal as the program shows it: Windows-1252, a UTF-8 journal decoded.
std::vector<std::string> journalLines(const std::string &fileName) {
    TextFile file = TextFile::openInput(fileName);
    std::vector<std::string> lines;
    while (!file.atEnd())
        lines.push_back(file.readLine());
    file.commit();
    // Line ends are ASCII and cannot split a UTF-8 sequence, so the lines tell for the file.
    const bool anyHighByte = std::any_of(lines.begin(), lines.end(), [](const std::string &line) {
        return std::any_of(line.begin(), line.end(),
                           [](char c) { return static_cast<unsigned char>(c) > 127; });
    });
    const bool utf8 =
        anyHighByte && std::all_of(lines.begin(), lines.end(),
                                   [](const std::string &line) { return isValidUtf8(line); });
    if (utf8) {
        // The mark that some editors put before the first line is no character of the text.
        if (lines.front().starts_with(utf8ByteOrderMark))
            lines.front().erase(0, utf8ByteOrderMark.size());
        for (std::string &line : lines)
            line = utf8ToCp1252(line);
    }
    return lines;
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

bool isJournalDateLine(std::string_view line) {
    if (!line.starts_with(journalDatePrefix))
        return false;
    try {
        (void)parseDateTime(dateTextOf(line));
        return true;
    } catch (const CalcError &) {
        return false;
    }
}

bool isUtf8Journal(std::string_view bytes) noexcept {
    const bool anyHighByte = std::any_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
    return anyHighByte && isValidUtf8(bytes);
}

std::vector<std::string> listJournalDates(const std::string &fileName) {
    std::vector<std::string> dates;
    for (const std::string &line : journalLines(fileName)) {
        if (isJournalDateLine(line))
            dates.emplace_back(dateTextOf(line));
    }
    return dates;
}

std::string journalEntryText(const std::string &fileName, std::string_view date) {
    const std::vector<std::string> lines = journalLines(fileName);
    auto line = std::find_if(lines.begin(), lines.end(), [date](const std::string &text) {
        return isJournalDateLine(text) && dateTextOf(text) == date;
    });
    if (line == lines.end())
        return {};
    std::string text;
    for (++line; line != lines.end() && !isJournalDateLine(*line); ++line) {
        text += *line;
        text += "\r\n";
    }
    return text;
}

void appendJournalEntry(const std::string &fileName, std::string_view stamp,
                        std::string_view text) {
    std::string journal;
    if (!dataFileMissing(fileName)) {
        TextFile in = TextFile::openInput(fileName);
        journal = in.readAll();
        in.commit();
    }
    // A journal saved as UTF-8 stays UTF-8; the program's texts are Windows-1252.
    const bool utf8 = isUtf8Journal(journal);
    const std::string entryText = utf8 ? cp1252ToUtf8(text) : std::string(text);
    const std::string entryStamp = utf8 ? cp1252ToUtf8(stamp) : std::string(stamp);
    if (!linesFitReaders(entryStamp) || !linesFitReaders(entryText))
        throw JournalEntryRefused(lineTooLongText);
    const std::size_t lineEnds = 8; // the one a file edited elsewhere may lack, and three more
    if (journal.size() + entryStamp.size() + entryText.size() + lineEnds >
        static_cast<std::size_t>(TextFile::maxFileSize))
        throw JournalEntryRefused(journalFullText);

    TextFile out = TextFile::openOutput(fileName);
    out.write(journal);
    if (!journal.empty() && journal.back() != '\n' && journal.back() != '\r')
        out.write("\r\n");
    out.writeLine(entryStamp);
    out.writeLine(entryText);
    out.writeLine("");
    out.commit();
}

void emptyJournal(const std::string &fileName) {
    TextFile::openOutput(fileName).commit();
}

} // namespace larkwell
