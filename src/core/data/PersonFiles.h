// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/DataFileRegistry.h"
#include "core/data/FolderAccess.h"
#include "core/data/FolderTransaction.h"
#include "core/data/PersonTable.h"
#include "core/foundation/CalcError.h"

#include <string>
#include <string_view>
#include <utility>

namespace larkwell {

// File names, opened in the working directory.
inline constexpr const char *peopleFileName = peopleFile.pattern.data();
inline constexpr const char *currencyFileName = currencyFile.pattern.data();
inline constexpr const char *startFileName = startFile.pattern.data();
inline constexpr const char *minutesFileName = minutesFile.pattern.data();
inline constexpr const char *colorFileName = colorFile.pattern.data();
inline constexpr const char *pairMarkFileName = pairMarkFile.pattern.data();

inline constexpr const char *defaultSmokingStart = "03/17/1991 00:00:01";

// Fills the stored fields of all ten rows from the data files, in four stages: people,
// currency, start dates, minutes per cigarette. A missing or short people file leaves the rows
// it does not reach free; a missing, short or unreadable side file is rewritten with its
// defaults (with DefaultFiles::KeepInMemory the rows get them and nothing is written). Never
// fails: when a default file cannot be written the defaults stay in memory. Leaves the derived
// texts alone.
void loadPersonTable(PersonTable &table, DefaultFiles defaults = DefaultFiles::Write);

// Reads the files back after a save, as loadPersonTable does, except that a file which cannot
// be read whole leaves its columns as the table holds them and nothing is repaired: a passing
// read failure just after a save can neither empty the table in memory (which the next save
// would write) nor overwrite a file that was just written with its defaults.
void reloadPersonTable(PersonTable &table);

// Writers, each producing the exact file format, each line ended by CR LF. They throw CalcError
// when the file cannot be written; the previous file then stays as it was.
void writeStartFile(const PersonTable &table);   // ten lines
void writeMinutesFile(const PersonTable &table); // ten lines, each text as held
void writeColorFile(int colorNumber);            // one line, " 8 "

// The people file (50 lines, five per row) and the currency file (ten lines), as the pair that
// accepting the entry window writes: one folder transaction, so that the two files agree
// whatever ends the write, and a full disk fails before anything changes. Refuses a table whose
// people file could not be read at start-up (peopleFileUnread): writing it would overwrite the
// people in it. Throws PeopleSaveError, which tells what the files hold afterwards.
void writePeopleAndCurrencyFiles(const PersonTable &table);
// The same two files staged into a larger change (a slip that starts a new attempt), which the
// caller commits. Throws PeopleSaveError as above, with nothing replaced.
void stagePeopleAndCurrencyFiles(FolderTransaction &transaction, const PersonTable &table);

// The people and currencies as the files hold them now, read as loadPersonTable reads them but
// with nothing repaired. Never fails.
[[nodiscard]] PersonTable peopleOnDisk();

// The people and currency files' bytes, as the writers write them, and back: lines end where the
// readers end them (CR LF, a lone CR or LF); a short people file leaves the rows it does not
// reach free, and currencies that are missing or short are "$".
[[nodiscard]] std::string peopleFileBytes(const PersonTable &table);
[[nodiscard]] std::string currencyFileBytes(const PersonTable &table);
[[nodiscard]] PersonTable peopleFromBytes(std::string_view people, std::string_view currencies);

// Whether two rows hold the same people and currency fields (what the pair of files stores).
[[nodiscard]] bool samePeopleFields(const PersonRow &a, const PersonRow &b) noexcept;
// Gives `to` the people and currency fields of `from`.
void copyPeopleFields(PersonRow &to, const PersonRow &from);

// Keeps `table`'s people and currencies beside the files as conflict copies of this computer's
// own, named as the sync names its copies (NAME.sync-conflict-STAMP-DEVICE.EXT, `stamp` being
// "yyyymmdd-hhmmss"), so that a change that could not go in is not lost. Returns the names of
// the people copy and the currency copy. Throws CalcError when the copies cannot be written.
std::pair<std::string, std::string> keepPeopleConflictCopies(const PersonTable &table,
                                                             const std::string &stamp,
                                                             const std::string &device);

// What a start found of a pair commit of an earlier version that a crash interrupted.
enum class PairRecovery {
    Nothing,   // no commit was in progress (or its mark was no mark of this program's)
    Completed, // the new people and currencies are both in place now
    Undone,    // the old people and currencies are both in place
    Failed,    // the files could not be put right; the mark stays for the next start
};

// Completes or undoes a commit of the people and currency files that an earlier version began
// and a crash interrupted (its mark is bvpair.dat), so that the two files agree again; the mark
// is gone afterwards. completeInterruptedTransaction() calls it: call that instead. The data
// folder is the working directory. Never fails.
PairRecovery completeInterruptedPairCommit() noexcept;

// A failed write of the people and currency files, with what it left on disk.
class PeopleSaveError : public CalcError {
  public:
    enum class Kind {
        PeopleFileUnreadable, // the old people file cannot be read, so nothing was written
        PeopleFileNotLoaded,  // it could not be read at start-up, so nothing was written
        NothingSaved,         // both files are as they were
        PartlySaved,          // one file holds the change and the other not, until the next start
                              // completes or undoes it
    };
    PeopleSaveError(Kind kind, const std::string &what) : CalcError(what), kind_(kind) {}
    [[nodiscard]] Kind kind() const noexcept { return kind_; }

  private:
    Kind kind_;
};

// What the program says at start-up when the people file is there but could not be read
// (PersonTable::peopleFileUnread).
[[nodiscard]] std::string peopleFileUnreadText();

// The stored background colour number: val() of the first line of bvcolor.dat rounded to the
// nearest whole number (ties to even), 0 when the file is missing or unreadable (the caller maps
// 0 to 7), -1 when the number lies outside the int range (so that colorOf refuses it). Never
// fails.
int readColorNumber() noexcept;

} // namespace larkwell
