// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cravings/CravingRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two files of each row: bvcravings0.txt .. bvcravings9.txt and bvattempts0.txt ..
// bvattempts9.txt, beside the other data files. Unlike the files the program inherited they are
// UTF-8, one record a line, fields separated by tabs, every line ending in CR LF. The first line
// names the kind of file and its version ("larkwell-cravings<TAB>1"). A later version may add
// fields after ours; this version reads the fields it knows, and a file is only ever added to,
// so whatever stands in it stays as it was.
//
// Moments are written "yyyy-mm-ddThh:mm:ss" in local time. In texts, a backslash, a tab, a CR
// and a LF are written \\, \t, \r and \n, so a record is always one line.
namespace larkwell {

inline constexpr int cravingsFormatVersion = 1;
inline constexpr int attemptsFormatVersion = 1;
inline constexpr std::string_view cravingsFormatName = "larkwell-cravings";
inline constexpr std::string_view attemptsFormatName = "larkwell-attempts";

// The names of a row's two files, as the data folder's registry names them. Throws CalcError for
// a row outside 0..9.
std::string cravingsFileName(int row);
std::string attemptsFileName(int row);

// One record as its line (without the line end), and back. Parsing gives nothing for a line
// that is not a record of this kind; fields after the known ones go to laterFields.
std::string cravingLine(const CravingRecord &record);
std::optional<CravingRecord> parseCravingLine(std::string_view line, int row);
std::string attemptLine(const QuitAttempt &attempt);
std::optional<QuitAttempt> parseAttemptLine(std::string_view line, int row);

// What a reader saw of a file it read whole and found fit to be added to (of this kind, every
// line within the readers' limit): enough to tell later, without reading it again, that the
// file is still the one it read, so that a record can be added at its end in place.
struct SeenFile {
    bool valid = false; // false: nothing is known, the next addition reads the file whole
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;
    std::uint64_t tailHash = 0; // of the last bytes, up to seenTailLength of them
    bool endsLine = true;       // the last byte is a CR or a LF
};
inline constexpr std::size_t seenTailLength = 4096;

// A file as read: the records in file order, and how many lines could not be read.
template <typename Record> struct RecordFile {
    int version = 0; // 0: there is no file (or it is empty)
    std::vector<Record> records;
    int badLines = 0;
    // Whether every line is within the readers' limit (so that the file reads back whole).
    bool fitsReaders = true;
    SeenFile seen; // as read by readCravingsFile; not set by the parsers
};
using CravingsFile = RecordFile<CravingRecord>;
using AttemptsFile = RecordFile<QuitAttempt>;

// Reads a row's file with the data files' limits; a missing or empty file has no records. A
// bad line is skipped and counted. Throws CalcError when the file exists but cannot be read,
// or when its first line does not name this kind of file.
CravingsFile readCravingsFile(int row);
AttemptsFile readAttemptsFile(int row);
// The same reading over bytes already in memory (what the two functions above do after the
// read), for the fuzzer and the benchmark.
CravingsFile parseCravingsText(std::string_view text, int row);
AttemptsFile parseAttemptsText(std::string_view text, int row);

// Add one record at the end of the row's file, through a temporary file and a rename, so a
// failed write leaves the file exactly as it was. A missing or empty file is created with its
// first line. Throws CalcError, writing nothing, when the record cannot be stored
// (cravingProblem), when the file cannot be read whole or is not of this kind, or when the
// write fails.
//
// With `seen` (what readCravingsFile saw, or the last call left): when the file is still that
// one (its identity, size, times and last bytes unchanged), it is known to read whole without
// reading it again, and a short record is added in place in one write, synced, and cut off
// again when the write fails. Otherwise the file is read whole as above. Either way `seen`
// then describes the file as written (or is cleared when that is not known).
void appendCraving(const CravingRecord &record, SeenFile *seen = nullptr);
void appendAttempt(const QuitAttempt &attempt);

// What the row's file holds with the record added, as appendCraving and appendAttempt write it,
// for a change of several files that stages them together. Throws CalcError as they do.
std::string cravingsTextWith(const CravingRecord &record);
std::string attemptsTextWith(const QuitAttempt &attempt);

// A text as one tab-separated field, with the files' escapes for \, tab, CR and LF.
std::string escapedText(std::string_view text);

// The moment as the files write it, and back (nothing for any other text).
std::string fileMomentText(DateTime moment);
std::optional<DateTime> parseFileMoment(std::string_view text) noexcept;

} // namespace larkwell
