// SPDX-License-Identifier: GPL-3.0-or-later
// The exports for other programs to read: CSV tables for a spreadsheet, and the journals with
// each person's figures as a plain text document.
#include "core/backup/Export.h"

#include "core/backup/JournalLayout.h"
#include "core/cravings/CravingFiles.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/NumberReading.h"
#include "core/journal/Journal.h"
#include "core/stats/QuitFigures.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

namespace larkwell {

namespace {

constexpr std::string_view csvLineEnd = "\r\n";

// A cell a spreadsheet takes as the start of a formula (or, after a tab or CR, of one).
bool startsLikeFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos;
}

// RFC 4180: every field quoted, quotes doubled. A text that a spreadsheet would evaluate gets a
// leading apostrophe, which the spreadsheets show as a text mark and never run.
void appendTextCell(std::string &csv, std::string_view utf8) {
    csv += '"';
    if (startsLikeFormula(utf8))
        csv += '\'';
    for (const char c : utf8) {
        if (c == '"')
            csv += '"';
        csv += c;
    }
    csv += '"';
}

// A number the program computed: digits with an optional sign and point, never a formula.
void appendNumberCell(std::string &csv, std::string_view number) {
    csv += '"';
    csv += number;
    csv += '"';
}

struct Cell {
    std::string text;
    bool number = false;
};

void appendRow(std::string &csv, const std::vector<Cell> &cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            csv += ',';
        if (cells[i].number)
            appendNumberCell(csv, cells[i].text);
        else
            appendTextCell(csv, cells[i].text);
    }
    csv += csvLineEnd;
}

void appendHeader(std::string &csv, std::initializer_list<std::string_view> names) {
    std::vector<Cell> cells;
    for (const std::string_view name : names)
        cells.push_back({std::string(name), false});
    appendRow(csv, cells);
}

Cell textCell(std::string text) {
    return {std::move(text), false};
}

// Plain number text of a shown figure ("$10,899.72" after its symbol, "1,234"): the thousands
// separators dropped. Empty when the figure is not a number (a tick that failed).
Cell numberCell(std::string_view shown) {
    std::string plain;
    for (const char c : trimBlanks(shown))
        if (c != ',')
            plain += c;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (plain.empty() || error != std::errc() || end != plain.data() + plain.size())
        plain.clear();
    return {plain, true};
}

Cell numberCell(double value, int decimals = -1) {
    if (!std::isfinite(value))
        return {"", true};
    std::array<char, 64> buffer{};
    const auto result = decimals < 0
                            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    return {std::string(buffer.data(), result.ptr), true};
}

Cell momentCell(DateTime moment) {
    return {fileMomentText(moment), true};
}

// The symbol a row's money is shown with: as typed, or the dollar when none was.
std::string shownSymbol(const PersonRow &person) {
    return trimBlanks(person.currencySymbol).empty() ? std::string("$") : person.currencySymbol;
}

std::string personName(const AppState &state, int row) {
    return state.table[row].isFree() ? "Row " + std::to_string(row + 1)
                                     : cp1252ToUtf8(state.table[row].name);
}

std::string peopleCsv(const AppState &state) {
    std::string csv;
    appendHeader(csv, {"Name", "Quit", "Cigarettes a day", "Cost of a pack", "Currency symbol",
                       "Currency code", "Cigarettes not smoked", "Money saved", "Time not smoked"});
    for (int row = 0; row < personCount; ++row) {
        const PersonRow &person = state.table[row];
        if (person.isFree())
            continue;
        Cell quit{"", true};
        try {
            quit = momentCell(quitMomentOf(person.quitDate, person.quitTime));
        } catch (const CalcError &) {
            // A quit date the program cannot read has no moment: the cell stays empty.
        }
        const std::string symbol = shownSymbol(person);
        std::string_view money = state.grid.cell(row, 2);
        if (money.starts_with(symbol))
            money.remove_prefix(symbol.size());
        const std::string symbolText = cp1252ToUtf8(symbol);
        appendRow(csv,
                  {textCell(cp1252ToUtf8(person.name)), quit,
                   numberCell(val(person.cigarettesPerDay)), numberCell(val(person.costPerPack)),
                   textCell(symbolText), textCell(std::string(currencyCode(symbolText))),
                   numberCell(state.grid.cell(row, 1)), numberCell(money),
                   textCell(cp1252ToUtf8(state.grid.cell(row, 3)))});
    }
    return csv;
}

// The records of a row's file, or none when it is missing or not of its kind (the JSON export
// keeps such a file whole).
template <typename File, typename Parse>
File recordsOf(const BackupContents &files, const std::string &name, int row, Parse parse) {
    const ArchiveMember *file = files.find(name);
    if (file == nullptr)
        return {};
    try {
        return parse(file->bytes, row);
    } catch (const CalcError &) {
        return {};
    }
}

std::string cravingsCsv(const BackupContents &files, const AppState &state) {
    std::string csv;
    appendHeader(csv, {"Name", "Moment", "Intensity", "Trigger", "Trigger text", "Slip",
                       "New attempt", "Note"});
    for (int row = 0; row < personCount; ++row) {
        const CravingsFile cravings =
            recordsOf<CravingsFile>(files, cravingsFileName(row), row, parseCravingsText);
        std::set<std::int64_t> attemptEnds;
        for (const QuitAttempt &attempt :
             recordsOf<AttemptsFile>(files, attemptsFileName(row), row, parseAttemptsText).records)
            attemptEnds.insert(toSerialSeconds(attempt.endMoment));
        const std::string name = personName(state, row);
        for (const CravingRecord &record : cravings.records) {
            const bool newAttempt =
                record.slip && attemptEnds.contains(toSerialSeconds(record.moment));
            appendRow(csv, {textCell(name), momentCell(record.moment), numberCell(record.intensity),
                            textCell(std::string(triggerLabel(record.trigger))),
                            textCell(record.triggerText), numberCell(record.slip ? 1 : 0),
                            numberCell(newAttempt ? 1 : 0), textCell(record.note)});
        }
    }
    return csv;
}

std::string attemptsCsv(const BackupContents &files, const AppState &state) {
    std::string csv;
    appendHeader(csv, {"Name", "Start", "End", "Seconds", "Cigarettes not smoked", "Money saved",
                       "Currency symbol", "Currency code"});
    for (int row = 0; row < personCount; ++row) {
        const std::string name = personName(state, row);
        for (const QuitAttempt &attempt :
             recordsOf<AttemptsFile>(files, attemptsFileName(row), row, parseAttemptsText).records)
            appendRow(csv, {textCell(name), momentCell(attempt.quitMoment),
                            momentCell(attempt.endMoment),
                            numberCell(static_cast<double>(attempt.seconds)),
                            numberCell(std::floor(attempt.cigarettesNotSmoked)),
                            numberCell(attempt.moneySaved, 2), textCell(attempt.currencySymbol),
                            textCell(std::string(currencyCode(attempt.currencySymbol)))});
    }
    return csv;
}

// The number of characters of UTF-8 text: what a heading's underline must match.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xc0U) != 0x80U)
            ++count;
    return count;
}

void appendHeading(std::string &out, std::string_view title, char underline) {
    out += title;
    out += '\n';
    out.append(characterCount(title), underline);
    out += "\n\n";
}

// "yyyy-mm-ddThh:mm:ss" with a blank for the T, for a reader rather than a program.
std::string readableMoment(std::string moment) {
    if (moment.size() > 10 && moment[10] == 'T')
        moment[10] = ' ';
    return moment;
}

} // namespace

std::string_view currencyCode(std::string_view symbol) {
    // Symbols that one currency alone uses. "$", "¥" and "kr" stand for several and get none.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 30> symbols = {{
        {"\xc2\xa3", "GBP"},     {"\xe2\x82\xac", "EUR"}, {"\xe2\x82\xb9", "INR"},
        {"\xe2\x82\xa9", "KRW"}, {"\xe2\x82\xbd", "RUB"}, {"\xe2\x82\xba", "TRY"},
        {"\xe2\x82\xaa", "ILS"}, {"\xe2\x82\xb4", "UAH"}, {"\xe0\xb8\xbf", "THB"},
        {"\xe2\x82\xb1", "PHP"}, {"\xe2\x82\xab", "VND"}, {"\xe2\x82\xa6", "NGN"},
        {"z\xc5\x82", "PLN"},    {"K\xc4\x8d", "CZK"},    {"Ft", "HUF"},
        {"R$", "BRL"},           {"US$", "USD"},          {"C$", "CAD"},
        {"CA$", "CAD"},          {"A$", "AUD"},           {"AU$", "AUD"},
        {"NZ$", "NZD"},          {"HK$", "HKD"},          {"S$", "SGD"},
        {"\xe2\x82\xb8", "KZT"}, {"\xe2\x82\xbc", "AZN"}, {"\xe2\x82\xbe", "GEL"},
        {"\xd8\x8b", "AFN"},     {"\xe2\x82\xae", "MNT"}, {"\xe2\x82\xad", "LAK"},
    }};
    // A code typed as the symbol stands for itself.
    static constexpr std::array<std::string_view, 32> codes = {
        "USD", "EUR", "GBP", "JPY", "CNY", "CHF", "CAD", "AUD", "NZD", "SEK", "NOK",
        "DKK", "ISK", "PLN", "CZK", "HUF", "RON", "BGN", "INR", "BRL", "MXN", "ZAR",
        "KRW", "RUB", "TRY", "ILS", "SGD", "HKD", "UAH", "THB", "PHP", "VND"};
    const std::string_view trimmed = trimBlanks(symbol);
    for (const auto &[shown, code] : symbols)
        if (trimmed == shown)
            return code;
    for (const std::string_view code : codes)
        if (trimmed == code)
            return code;
    return {};
}

std::string exportCsv(const AppState &state) {
    return peopleCsv(state);
}

std::string exportCsv(const BackupContents &files, const AppState &state, CsvTable table) {
    switch (table) {
    case CsvTable::Cravings:
        return cravingsCsv(files, state);
    case CsvTable::Attempts:
        return attemptsCsv(files, state);
    case CsvTable::People:
        break;
    }
    return peopleCsv(state);
}

std::string exportText(const BackupContents &files, const AppState &state) {
    std::string body;
    for (int row = 0; row < personCount; ++row) {
        const PersonRow &person = state.table[row];
        const ArchiveMember *journal = files.find(journalFileName(row));
        // A journal of nothing but empty lines (one emptied by the journal window) holds no
        // entry either.
        const bool hasText =
            journal != nullptr && journal->bytes.find_first_not_of(" \t\r\n") != std::string::npos;
        if (person.isFree() && !hasText)
            continue;
        body += '\n';
        appendHeading(body, personName(state, row), '-');
        if (!person.isFree()) {
            std::string quit;
            try {
                quit =
                    readableMoment(fileMomentText(quitMomentOf(person.quitDate, person.quitTime)));
            } catch (const CalcError &) {
                // Shown as stored, so the reader sees what the program could not read.
                quit = cp1252ToUtf8(person.quitDate + " " + person.quitTime);
            }
            body += "Quit: " + quit + "\n";
            body += "Cigarettes not smoked: " + cp1252ToUtf8(state.grid.cell(row, 1)) + "\n";
            body += "Money saved: " + cp1252ToUtf8(state.grid.cell(row, 2)) + "\n";
            body += "Time not smoked: " + cp1252ToUtf8(state.grid.cell(row, 3)) + "\n\n";
        }
        if (!hasText) {
            body += "(no journal entries)\n";
            continue;
        }
        // The journal as the journal window reads it; every line end as LF, for any reader.
        const bool utf8 = isUtf8Journal(journal->bytes);
        for (const std::string_view line : dataFileLines(journal->bytes)) {
            body += utf8 ? std::string(line) : cp1252ToUtf8(line);
            body += '\n';
        }
    }
    if (body.empty())
        throw CalcError("There is nothing to export: nobody is named and no journal holds an "
                        "entry.");
    std::string out;
    appendHeading(out, "Larkwell: journals and quit figures", '=');
    out += "Exported: " + readableMoment(files.created) + "\n";
    return out + body;
}

} // namespace larkwell
