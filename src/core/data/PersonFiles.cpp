// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/PersonFiles.h"

#include "core/data/DataFolder.h"
#include "core/data/FolderTransaction.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/TextFile.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace larkwell {

namespace {

using Column = std::string PersonRow::*;

// The line the loader writes to a fresh bvls.dat, and the text the rows then hold.
constexpr const char *defaultMinutesLine = " 10 ";
constexpr const char *defaultMinutesText = "10";
constexpr const char *defaultCurrency = "$";

std::size_t slot(int row) {
    return static_cast<std::size_t>(row);
}

// The bytes of the people file: five lines a row, each ended by CR LF.
std::string peopleBytes(const PersonTable &table) {
    std::string bytes;
    for (const PersonRow &row : table.rows)
        for (const std::string *field :
             {&row.quitDate, &row.quitTime, &row.cigarettesPerDay, &row.costPerPack, &row.name})
            bytes += *field + "\r\n";
    return bytes;
}

// The bytes of a side file: a line a row.
std::string columnBytes(const PersonTable &table, Column column) {
    std::string bytes;
    for (const PersonRow &row : table.rows)
        bytes += row.*column + "\r\n";
    return bytes;
}

void writeColumn(const char *fileName, const PersonTable &table, Column column) {
    TextFile file = TextFile::openOutput(fileName);
    file.write(columnBytes(table, column));
    file.commit();
}

// One side file's ten lines; nothing when it is missing, short or unreadable.
std::optional<std::array<std::string, personCount>> readSideColumn(const char *fileName) {
    std::array<std::string, personCount> lines;
    try {
        TextFile file = TextFile::openInput(fileName);
        for (std::string &line : lines)
            line = file.readLine();
        file.commit();
    } catch (const std::exception &) {
        // Unreadable, short, or a line too long to hold in memory.
        return std::nullopt;
    }
    return lines;
}

void setColumn(PersonTable &table, Column column, std::array<std::string, personCount> &lines) {
    for (int row = 0; row < personCount; ++row)
        table.rows[slot(row)].*column = std::move(lines[slot(row)]);
}

// One side file: one line per row. A missing, short or unreadable file gives every row the
// default and is rewritten with `defaultLine` ten times. When even that write fails the defaults
// stay in memory, so the program goes on with a usable table.
void loadSideColumn(PersonTable &table, const char *fileName, Column column,
                    const char *defaultLine, const char *defaultText, DefaultFiles defaults) {
    std::optional<std::array<std::string, personCount>> lines = readSideColumn(fileName);
    if (lines) {
        setColumn(table, column, *lines);
        return;
    }
    for (PersonRow &row : table.rows)
        row.*column = defaultText;
    if (defaults == DefaultFiles::KeepInMemory)
        return;
    try {
        // A file that could not be read is replaced by one that can, whatever it was.
        TextFile file = TextFile::openRepair(fileName);
        for (int row = 0; row < personCount; ++row)
            file.writeLine(defaultLine);
        file.commit();
    } catch (const CalcError &) {
        // Nothing to tell the user: the defaults are in place and the next start tries again.
    }
}

constexpr std::array<Column, 5> peopleColumns = {&PersonRow::quitDate, &PersonRow::quitTime,
                                                 &PersonRow::cigarettesPerDay,
                                                 &PersonRow::costPerPack, &PersonRow::name};

// How far the people file could be read.
enum class PeopleRead {
    Whole,      // all fifty lines
    Short,      // to its end, which comes early: the rows it does not reach are free
    Missing,    // no file of that name
    Unreadable, // there, but it could not be read (a read error, no permission, not a file,
                // a line too long to hold in memory): it may hold every person
};

// The people file, five lines a row in file order, into the table's people columns; the rows
// read before an early end or a failure are filled.
PeopleRead readPeopleFile(PersonTable &table) {
    try {
        TextFile file = TextFile::openInput(peopleFileName);
        for (PersonRow &row : table.rows)
            for (Column column : peopleColumns) {
                if (file.atEnd())
                    return PeopleRead::Short;
                row.*column = file.readLine();
            }
        file.commit();
        return PeopleRead::Whole;
    } catch (const std::exception &) {
        // A name that leads nowhere (a link to nothing included) is a missing file.
        struct stat info {};
        return ::stat(peopleFileName, &info) != 0 && errno == ENOENT ? PeopleRead::Missing
                                                                     : PeopleRead::Unreadable;
    }
}

// The mark that earlier versions wrote while they replaced the people and currency files: it
// names the staged files and tells the new contents apart from the old. A start that finds one
// completes that commit, or undoes what an interrupted undo left; nothing writes it any more.
constexpr std::string_view pairMarkFormat = "larkwell pair commit 1";

struct PairMark {
    std::string people;   // the staged people file
    std::string currency; // the staged currency file
    std::string previous; // the staged copy of the old people file; "" when there was none
    std::uint64_t peopleHash = 0;
    std::uint64_t currencyHash = 0;
};

// FNV-1a over the bytes: enough to tell a file's new content from its old one.
std::uint64_t contentHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::optional<std::uint64_t> parseHex(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.size() != 16 || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The hash of a file's bytes; nothing when it is missing or cannot be read.
std::optional<std::uint64_t> fileHash(const char *name) {
    try {
        TextFile file = TextFile::openInput(name);
        const std::string bytes = file.readAll();
        file.commit();
        return contentHash(bytes);
    } catch (const CalcError &) {
        return std::nullopt;
    }
}

bool isEntry(const std::string &name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

bool isRegularFile(const std::string &name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

void loadPersonTable(PersonTable &table, DefaultFiles defaults) {
    // People: five lines a row, in file order. What was read before a failure stays, so a file
    // that ends inside a row leaves that row without a name (free), and the rows after it free.
    for (PersonRow &row : table.rows)
        for (Column column : peopleColumns)
            (row.*column).clear();
    // No repair: the people file is written only when the user accepts an entry, and one that
    // is there but could not be read must not be written over with the free rows this leaves.
    table.peopleFileUnread = readPeopleFile(table) == PeopleRead::Unreadable;

    loadSideColumn(table, currencyFileName, &PersonRow::currencySymbol, defaultCurrency,
                   defaultCurrency, defaults);
    loadSideColumn(table, startFileName, &PersonRow::smokingStartDateTime, defaultSmokingStart,
                   defaultSmokingStart, defaults);
    loadSideColumn(table, minutesFileName, &PersonRow::minutesPerCigarette, defaultMinutesLine,
                   defaultMinutesText, defaults);
}

void reloadPersonTable(PersonTable &table) {
    PersonTable people = table;
    // Anything but the whole file: the table keeps what was just written.
    if (readPeopleFile(people) == PeopleRead::Whole)
        table = std::move(people);
    constexpr std::array<Column, 3> sideColumns = {&PersonRow::currencySymbol,
                                                   &PersonRow::smokingStartDateTime,
                                                   &PersonRow::minutesPerCigarette};
    constexpr std::array<const char *, 3> sideFiles = {currencyFileName, startFileName,
                                                       minutesFileName};
    for (std::size_t side = 0; side < sideColumns.size(); ++side)
        if (std::optional<std::array<std::string, personCount>> lines =
                readSideColumn(sideFiles[side]))
            setColumn(table, sideColumns[side], *lines);
}

void writeStartFile(const PersonTable &table) {
    writeColumn(startFileName, table, &PersonRow::smokingStartDateTime);
}

void writeMinutesFile(const PersonTable &table) {
    writeColumn(minutesFileName, table, &PersonRow::minutesPerCigarette);
}

void writeColorFile(int colorNumber) {
    // A number with a blank where its sign would be and one after it: " 8 ".
    std::string line = colorNumber < 0 ? "" : " ";
    line += std::to_string(colorNumber);
    line += ' ';
    TextFile file = TextFile::openOutput(colorFileName);
    file.writeLine(line);
    file.commit();
}

std::string peopleFileBytes(const PersonTable &table) {
    return peopleBytes(table);
}

std::string currencyFileBytes(const PersonTable &table) {
    return columnBytes(table, &PersonRow::currencySymbol);
}

PersonTable peopleFromBytes(std::string_view people, std::string_view currencies) {
    const auto linesOf = [](std::string_view text) {
        std::vector<std::string> lines;
        while (!text.empty()) {
            const std::size_t end = text.find_first_of("\r\n");
            lines.emplace_back(text.substr(0, end));
            if (end == std::string_view::npos)
                break;
            const std::size_t next =
                text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2
                                                                                    : end + 1;
            text.remove_prefix(next);
        }
        return lines;
    };
    PersonTable table;
    const std::vector<std::string> peopleLines = linesOf(people);
    std::size_t next = 0;
    for (PersonRow &row : table.rows)
        for (Column column : peopleColumns)
            row.*column = next < peopleLines.size() ? peopleLines[next++] : std::string();
    const std::vector<std::string> currencyLines = linesOf(currencies);
    for (int r = 0; r < personCount; ++r)
        table[r].currencySymbol = currencyLines.size() >= static_cast<std::size_t>(personCount)
                                      ? currencyLines[slot(r)]
                                      : std::string(defaultCurrency);
    return table;
}

PersonTable peopleOnDisk() {
    PersonTable table;
    loadPersonTable(table, DefaultFiles::KeepInMemory);
    return table;
}

bool samePeopleFields(const PersonRow &a, const PersonRow &b) noexcept {
    return a.quitDate == b.quitDate && a.quitTime == b.quitTime &&
           a.cigarettesPerDay == b.cigarettesPerDay && a.costPerPack == b.costPerPack &&
           a.name == b.name && a.currencySymbol == b.currencySymbol;
}

void copyPeopleFields(PersonRow &to, const PersonRow &from) {
    for (Column column : peopleColumns)
        to.*column = from.*column;
    to.currencySymbol = from.currencySymbol;
}

std::pair<std::string, std::string> keepPeopleConflictCopies(const PersonTable &table,
                                                             const std::string &stamp,
                                                             const std::string &device) {
    const auto copyName = [&](std::string_view file) {
        const std::size_t dot = file.rfind('.');
        return std::string(file.substr(0, dot)) + ".sync-conflict-" + stamp + "-" + device +
               std::string(file.substr(dot));
    };
    const std::string people = copyName(peopleFileName);
    const std::string currencies = copyName(currencyFileName);
    for (const auto &[name, bytes] :
         {std::pair{currencies, columnBytes(table, &PersonRow::currencySymbol)},
          std::pair{people, peopleBytes(table)}}) {
        TextFile file = TextFile::openOutput(name);
        file.write(bytes);
        // A copy of that name kept within the same second holds this same change.
        if (!file.commitAsNew(name))
            file.commit();
    }
    return {people, currencies};
}

void stagePeopleAndCurrencyFiles(FolderTransaction &transaction, const PersonTable &table) {
    using Kind = PeopleSaveError::Kind;
    if (table.peopleFileUnread)
        throw PeopleSaveError(Kind::PeopleFileNotLoaded,
                              std::string(peopleFileName) + " could not be read at start-up");
    // Without the old people file a failed currency write could not be undone.
    try {
        const FileBackup previousPeople(peopleFileName);
    } catch (const CalcError &error) {
        throw PeopleSaveError(Kind::PeopleFileUnreadable, error.what());
    }
    try {
        transaction.replace(peopleFileName, peopleBytes(table));
        transaction.replace(currencyFileName, columnBytes(table, &PersonRow::currencySymbol));
    } catch (const CalcError &error) {
        throw PeopleSaveError(Kind::NothingSaved, error.what());
    }
}

void writePeopleAndCurrencyFiles(const PersonTable &table) {
    FolderTransaction transaction;
    stagePeopleAndCurrencyFiles(transaction, table);
    try {
        transaction.commit();
    } catch (const TransactionError &error) {
        throw PeopleSaveError(error.undone() ? PeopleSaveError::Kind::NothingSaved
                                             : PeopleSaveError::Kind::PartlySaved,
                              error.what());
    }
}

PairRecovery completeInterruptedPairCommit() noexcept {
    if (!isEntry(pairMarkFileName))
        return PairRecovery::Nothing;
    PairMark mark;
    std::string peopleTarget;
    std::string currencyTarget;
    bool valid = false;
    try {
        TextFile file = TextFile::openInput(pairMarkFileName);
        valid = file.readLine() == pairMarkFormat;
        mark.people = file.readLine();
        mark.currency = file.readLine();
        mark.previous = file.readLine();
        const std::optional<std::uint64_t> peopleHash = parseHex(file.readLine());
        const std::optional<std::uint64_t> currencyHash = parseHex(file.readLine());
        file.commit();
        peopleTarget = TextFile::replacedPath(peopleFileName);
        currencyTarget = TextFile::replacedPath(currencyFileName);
        // Only the staged files of these very targets are ever renamed or removed: a mark
        // that names anything else is no mark of this program's.
        valid = valid && peopleHash && currencyHash &&
                isTemporaryFileOf(mark.people, peopleTarget) &&
                isTemporaryFileOf(mark.currency, currencyTarget) &&
                (mark.previous.empty() ||
                 (isTemporaryFileOf(mark.previous, peopleTarget) && mark.previous != mark.people));
        mark.peopleHash = peopleHash.value_or(0);
        mark.currencyHash = currencyHash.value_or(0);
    } catch (const std::exception &) {
        valid = false;
    }
    if (!valid) {
        ::unlink(pairMarkFileName);
        return PairRecovery::Nothing;
    }

    const auto rename = renameAskingFaults;
    // Puts the old people file back, or removes the new one when there was none.
    const auto undoPeople = [&] {
        if (mark.previous.empty())
            return ::unlink(peopleTarget.c_str()) == 0 || errno == ENOENT;
        return isRegularFile(mark.previous) && rename(mark.previous, peopleTarget);
    };
    PairRecovery outcome = PairRecovery::Nothing;
    bool done = true;
    if (isRegularFile(mark.people)) {
        // Nothing was renamed: the new pair goes in whole, or (its currency file gone) not at
        // all.
        if (isRegularFile(mark.currency) && rename(mark.people, peopleTarget)) {
            outcome = PairRecovery::Completed;
            if (!rename(mark.currency, currencyTarget)) {
                done = undoPeople();
                outcome = PairRecovery::Undone;
            }
        } else {
            outcome = PairRecovery::Undone;
        }
    } else if (fileHash(peopleFileName) == mark.peopleHash) {
        // The new people are in place; the currency file follows, or the people go back.
        if (isRegularFile(mark.currency) && rename(mark.currency, currencyTarget)) {
            outcome = PairRecovery::Completed;
        } else if (fileHash(currencyFileName) != mark.currencyHash) {
            done = undoPeople();
            outcome = PairRecovery::Undone;
        }
    } else {
        // The old people are in place (the people file's rename failed, or was undone): the
        // new currencies must not follow them.
        outcome = PairRecovery::Undone;
    }
    if (!done)
        return PairRecovery::Failed; // the mark stays, for the next start to try again
    for (const std::string *staged : {&mark.people, &mark.currency, &mark.previous})
        if (!staged->empty() && isRegularFile(*staged))
            ::unlink(staged->c_str());
    ::unlink(pairMarkFileName);
    return outcome;
}

std::string peopleFileUnreadText() {
    return std::string("The quit data in ") + peopleFileName +
           " could not be read, so the people in it are not shown.\r\rNothing will be saved "
           "over that file, so that they are not lost. Check that the file can be read (its "
           "disk may not be ready, or it may not be readable for you), then start Larkwell "
           "again.";
}

int readColorNumber() noexcept {
    // The colour is cosmetic: nothing about its file may stop the start-up.
    std::string line;
    try {
        TextFile file = TextFile::openInput(colorFileName);
        line = file.readLine();
        file.commit();
    } catch (const std::exception &) {
        return 0; // missing, empty or unreadable
    }
    double value = 0;
    try {
        value = std::nearbyint(val(line)); // ties to even
    } catch (const CalcError &) {
        return -1; // a number too large even for a double
    }
    // Outside the int range: a number that no colour has, which colorOf then refuses.
    if (!(value >= -2147483648.0 && value <= 2147483647.0))
        return -1;
    return static_cast<int>(value);
}

} // namespace larkwell
