// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// A journal as the program writes it: each entry a date line ("Date: " and the stamp), the
// text as typed and an empty line, every line ended by CR LF.
struct JournalEntry {
    std::string date; // the stamp after "Date: "
    std::string text; // as typed, CR LF inside kept

    friend bool operator==(const JournalEntry &, const JournalEntry &) = default;
};

// An entry as a view into the journal's bytes.
struct JournalEntryView {
    std::string_view date;
    std::string_view text;
};

// The entries, when the bytes are exactly a journal of that layout (an empty file has none);
// nothing when they are not (edited elsewhere), so a caller keeps such a file as bytes.
[[nodiscard]] std::optional<std::vector<JournalEntry>> splitJournal(std::string_view bytes);
// The same as views into `bytes`, which must outlive them: no copy of a large journal.
[[nodiscard]] std::optional<std::vector<JournalEntryView>>
splitJournalViews(std::string_view bytes);
// The file that holds the entries.
[[nodiscard]] std::string journalBytes(const std::vector<JournalEntry> &entries);

// How many entries the journal window lists for these bytes: lines that begin with "Date: ".
[[nodiscard]] int countJournalEntries(std::string_view bytes);

// The lines of a data file as the readers see them: ended by CR LF, a lone CR or a lone LF; a
// last line without a line end is still a line.
[[nodiscard]] std::vector<std::string_view> dataFileLines(std::string_view bytes);

} // namespace larkwell
