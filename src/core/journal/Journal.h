// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The journal files bvj0.txt to bvj9.txt: one per row of the person table, made of entries
// oldest first, each a date line ("Date: mm/dd/yyyy hh:mm:ss"), the text as typed and an empty
// line, every line ending in CR LF. The user may change a journal with another program at any
// time, so the readers accept any bytes at all.
namespace larkwell {

inline constexpr std::string_view journalDatePrefix = "Date: ";

// "bvj" + the row as one digit + ".txt". Throws CalcError for a row outside 0..9.
std::string journalFileName(int row);

// Creates the journal empty when no file of that name exists; an existing one is left alone.
// Throws CalcError when it can be neither read nor created.
void ensureJournalFile(const std::string &fileName);

// The dates of the entries in file order. The file is read as comma-separated fields (a comma
// ends a field as a line end does, leading blanks are skipped, a quoted field runs to its
// closing quote or the line end), and every field that begins with "Date: " gives the rest of
// the field. So entry text with "Date: " at a line start or after a comma lists a date of its
// own. Throws CalcError when the file cannot be opened or read.
std::vector<std::string> listJournalDates(const std::string &fileName);

// The entry whose date line (any line of at least 7 characters whose text from the seventh
// character on is `date`) comes first: the lines after it, each with CR LF, up to the next line
// that begins with "Date: " or the end of the file. Empty when no line matches. Throws CalcError
// when the file cannot be opened or read.
std::string journalEntryText(const std::string &fileName, std::string_view date);

// Adds an entry at the end: the date line `stamp`, `text` (CR LF inside it is kept as typed) and
// an empty line. The whole file is rewritten through a temporary file, so a failed write leaves
// the journal as it was. A file that does not end with a line end (edited elsewhere) gets one
// first, so the new date line is a line of its own. A missing file is created. Throws CalcError
// when the journal cannot be read or written.
void appendJournalEntry(const std::string &fileName, std::string_view stamp, std::string_view text);

// Empties the journal (the file stays, with zero length). Throws CalcError when it cannot be
// written.
void emptyJournal(const std::string &fileName);

} // namespace larkwell
