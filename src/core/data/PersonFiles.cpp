#include "core/data/PersonFiles.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/TextFile.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>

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

void writeColumnLines(TextFile &file, const PersonTable &table, Column column) {
    for (const PersonRow &row : table.rows)
        file.writeLine(row.*column);
}

void writeColumn(const char *fileName, const PersonTable &table, Column column) {
    TextFile file = TextFile::openOutput(fileName);
    writeColumnLines(file, table, column);
    file.commit();
}

void writePeopleLines(TextFile &file, const PersonTable &table) {
    for (const PersonRow &row : table.rows) {
        file.writeLine(row.quitDate);
        file.writeLine(row.quitTime);
        file.writeLine(row.cigarettesPerDay);
        file.writeLine(row.costPerPack);
        file.writeLine(row.name);
    }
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

// The people file, five lines a row in file order, into the table's people columns. Throws at
// the first line that cannot be read; the rows read before it are filled.
void readPeopleFile(PersonTable &table) {
    TextFile file = TextFile::openInput(peopleFileName);
    for (PersonRow &row : table.rows)
        for (Column column : peopleColumns)
            row.*column = file.readLine();
    file.commit();
}

} // namespace

void loadPersonTable(PersonTable &table, DefaultFiles defaults) {
    // People: five lines a row, in file order. What was read before a failure stays, so a file
    // that ends inside a row leaves that row without a name (free), and the rows after it free.
    for (PersonRow &row : table.rows)
        for (Column column : peopleColumns)
            (row.*column).clear();
    try {
        readPeopleFile(table);
    } catch (const std::exception &) {
        // Unreadable, short, or a line too long to hold in memory. No repair: the people file
        // is written only when the user accepts an entry.
    }

    loadSideColumn(table, currencyFileName, &PersonRow::currencySymbol, defaultCurrency,
                   defaultCurrency, defaults);
    loadSideColumn(table, startFileName, &PersonRow::smokingStartDateTime, defaultSmokingStart,
                   defaultSmokingStart, defaults);
    loadSideColumn(table, minutesFileName, &PersonRow::minutesPerCigarette, defaultMinutesLine,
                   defaultMinutesText, defaults);
}

void reloadPersonTable(PersonTable &table) {
    PersonTable people = table;
    try {
        readPeopleFile(people);
        table = std::move(people);
    } catch (const std::exception &) {
        // The table keeps what was just written.
    }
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

void writePeopleFile(const PersonTable &table) {
    TextFile file = TextFile::openOutput(peopleFileName);
    writePeopleLines(file, table);
    file.commit();
}

void writeCurrencyFile(const PersonTable &table) {
    writeColumn(currencyFileName, table, &PersonRow::currencySymbol);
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

void writePeopleAndCurrencyFiles(const PersonTable &table) {
    using Kind = PeopleSaveError::Kind;
    // Without the old people file a failed currency write could not be undone.
    std::optional<FileBackup> previousPeople;
    try {
        previousPeople.emplace(peopleFileName);
    } catch (const CalcError &error) {
        throw PeopleSaveError(Kind::PeopleFileUnreadable, error.what());
    }

    // Everything that needs disk space happens before the first rename: both new files and the
    // copy of the old people file that puts it back. After that only renames are left.
    std::optional<TextFile> currency;
    try {
        TextFile people = TextFile::openOutput(peopleFileName);
        writePeopleLines(people, table);
        people.stage();
        currency.emplace(TextFile::openOutput(currencyFileName));
        writeColumnLines(*currency, table, &PersonRow::currencySymbol);
        currency->stage();
        previousPeople->prepareRestore();
        people.commit();
    } catch (const CalcError &error) {
        throw PeopleSaveError(Kind::NothingSaved, error.what());
    }
    try {
        currency->commit();
    } catch (const CalcError &error) {
        const bool restored = previousPeople->restore();
        throw PeopleSaveError(restored ? Kind::NothingSaved : Kind::CurrencyNotSaved, error.what());
    }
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
