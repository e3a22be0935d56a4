// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/FolderAccess.h"
#include "core/foundation/CalcError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The journal files bvj0.txt to bvj9.txt: one per row of the person table, made of entries
// oldest first, each a date line ("Date: mm/dd/yyyy hh:mm:ss"), the text as typed and an empty
// line, every line ending in CR LF. The user may change a journal with another program at any
// time, so the readers accept any bytes at all.
//
// A journal is Windows-1252 text like every data file, unless a desktop editor saved it as
// UTF-8: a journal that is well-formed UTF-8 and holds a byte above 127 is read as UTF-8, and
// entries added to it are written in UTF-8, so that one file never mixes the two. The texts that
// these functions return are Windows-1252 either way (a character that the code page cannot
// hold reads as "?"; the file keeps it).
namespace larkwell {

inline constexpr std::string_view journalDatePrefix = "Date: ";

// "bvj" + the row as one digit + ".txt". Throws CalcError for a row outside 0..9.
std::string journalFileName(int row);

// Creates the journal empty when no file of that name exists (with DefaultFiles::KeepInMemory
// nothing is created: a missing journal reads as an empty one); an existing one is left alone,
// whether it can be read or not. Throws CalcError when a missing journal cannot be created.
void ensureJournalFile(const std::string &fileName, DefaultFiles defaults = DefaultFiles::Write);

// Whether a line of a journal is a date line: the whole line is "Date: " and a date-time that
// parseDateTime reads. Commas, quotes and other lines beginning with "Date: " are entry text.
[[nodiscard]] bool isJournalDateLine(std::string_view line);

// Whether journal bytes are to be read and written as UTF-8 (see above).
[[nodiscard]] bool isUtf8Journal(std::string_view bytes) noexcept;

// Where each entry of a journal lies, found by one read of the file: the date texts, and for
// each the bytes of its entry (the lines after its date line, up to the next date line). An
// entry is then read alone, without reading or decoding the rest of the file again.
struct JournalIndex {
    struct Entry {
        std::int64_t begin = 0;      // the first byte after the date line's line end
        std::int64_t end = 0;        // the next date line's first byte, or the file's size
        std::uint32_t dateStart = 0; // the date text in dateTexts
        std::uint32_t dateLength = 0;
    };
    // Every date text, one after another: a million dates are one block, not a million.
    std::string dateTexts;
    std::vector<Entry> entries; // in file order
    bool utf8 = false;
    // What the file was when it was read: an entry read later from a file that has changed
    // since is refused (JournalChanged) rather than cut at the wrong bytes.
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds

    [[nodiscard]] std::size_t count() const noexcept { return entries.size(); }
    // The text after "Date: " of entry `i`.
    [[nodiscard]] std::string_view date(std::size_t i) const noexcept {
        return std::string_view(dateTexts).substr(entries[i].dateStart, entries[i].dateLength);
    }
    [[nodiscard]] std::vector<std::string> dates() const;
};

// Reads the journal once and finds its entries. Throws CalcError when the file cannot be
// opened or read (a line longer than the readers take included).
JournalIndex indexJournal(const std::string &fileName);

// The journal changed since it was indexed; index it again.
class JournalChanged : public CalcError {
  public:
    using CalcError::CalcError;
};

// The entry of date `entry` of the index, as journalEntryText gives it, read from its bytes
// alone. Throws JournalChanged when the file is no longer the one indexed, CalcError when it
// cannot be read.
std::string readJournalEntry(const std::string &fileName, const JournalIndex &index,
                             std::size_t entry);

// The text after "Date: " of every date line, in file order. Throws CalcError when the file
// cannot be opened or read.
std::vector<std::string> listJournalDates(const std::string &fileName);

// The entry of the first date line whose date text is `date`: the lines after it, each with
// CR LF, up to the next date line or the end of the file. Empty when no date line has that
// text. Throws CalcError when the file cannot be opened or read.
std::string journalEntryText(const std::string &fileName, std::string_view date);

// An entry that appendJournalEntry refuses because the journal would no longer read back: a line
// longer than the readers take, or a file grown beyond their size limit. `what()` is the
// message for the user.
class JournalEntryRefused : public CalcError {
  public:
    using CalcError::CalcError;
};

// Adds an entry at the end: the date line `stamp`, `text` (CR LF inside it is kept as typed) and
// an empty line, in the journal's own encoding. A short entry is added at the end of the file
// in one write, and taken off again when that write fails; a long one (which a crash could
// leave half written) is added by rewriting the whole file through a temporary file. Either
// way a failed write leaves the journal as it was. A file that does not end with a line end
// (edited elsewhere) gets one first, so the new date line is a line of its own. A missing file
// is created. Throws JournalEntryRefused (nothing written) for an entry that would not read back,
// CalcError when the journal cannot be read or written.
void appendJournalEntry(const std::string &fileName, std::string_view stamp, std::string_view text);

// Empties the journal (the file stays, with zero length). Throws CalcError when it cannot be
// written.
void emptyJournal(const std::string &fileName);

} // namespace larkwell
