// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/JournalLayout.h"

#include "core/journal/Journal.h"

namespace larkwell {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view entryEnd = "\r\n\r\n";
constexpr std::string_view nextDateLine = "\r\nDate: ";

} // namespace

std::vector<std::string_view> dataFileLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.push_back(bytes.substr(start, end - start));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<std::vector<JournalEntryView>> splitJournalViews(std::string_view bytes) {
    std::vector<JournalEntryView> entries;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (!bytes.substr(at).starts_with(journalDatePrefix))
            return std::nullopt;
        const std::size_t dateEnd = bytes.find(lineEnd, at);
        if (dateEnd == std::string_view::npos)
            return std::nullopt;
        // The entry runs to the next line that begins with "Date: ", or to the end.
        const std::size_t found = bytes.find(nextDateLine, dateEnd);
        const std::size_t next =
            found == std::string_view::npos ? bytes.size() : found + lineEnd.size();
        const std::string_view body =
            bytes.substr(dateEnd + lineEnd.size(), next - dateEnd - lineEnd.size());
        // Text and its line end, then the empty line. The text's own line end is the first
        // half of entryEnd, so even an empty text leaves both.
        if (body.size() < entryEnd.size() || !body.ends_with(entryEnd))
            return std::nullopt;
        const std::size_t dateStart = at + journalDatePrefix.size();
        entries.push_back({bytes.substr(dateStart, dateEnd - dateStart),
                           body.substr(0, body.size() - entryEnd.size())});
        at = next;
    }
    // The split must give the file back exactly; a date stamp that holds a line break, for one,
    // would not. Compared in place, piece by piece, without building the file again.
    std::size_t from = 0;
    const auto follows = [&bytes, &from](std::string_view piece) {
        if (bytes.substr(from, piece.size()) != piece)
            return false;
        from += piece.size();
        return true;
    };
    for (const JournalEntryView &entry : entries)
        if (!follows(journalDatePrefix) || !follows(entry.date) || !follows(lineEnd) ||
            !follows(entry.text) || !follows(entryEnd))
            return std::nullopt;
    if (from != bytes.size())
        return std::nullopt;
    return entries;
}

std::optional<std::vector<JournalEntry>> splitJournal(std::string_view bytes) {
    const std::optional<std::vector<JournalEntryView>> views = splitJournalViews(bytes);
    if (!views)
        return std::nullopt;
    std::vector<JournalEntry> entries;
    entries.reserve(views->size());
    for (const JournalEntryView &view : *views)
        entries.push_back({std::string(view.date), std::string(view.text)});
    return entries;
}

std::string journalBytes(const std::vector<JournalEntry> &entries) {
    std::string bytes;
    for (const JournalEntry &entry : entries) {
        bytes += journalDatePrefix;
        bytes += entry.date;
        bytes += lineEnd;
        bytes += entry.text;
        bytes += entryEnd;
    }
    return bytes;
}

int countJournalEntries(std::string_view bytes) {
    int count = 0;
    for (const std::string_view line : dataFileLines(bytes))
        if (line.starts_with(journalDatePrefix))
            ++count;
    return count;
}

} // namespace larkwell
