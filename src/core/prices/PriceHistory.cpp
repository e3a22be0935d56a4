// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/prices/PriceHistory.h"
#include "core/foundation/DisplayStyle.h"

#include "core/data/FileVersion.h"

#include "core/data/DataFileRegistry.h"
#include "core/foundation/Arithmetic.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/DateText.h"
#include "core/foundation/NumberReading.h"
#include "core/foundation/TextFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <tuple>

namespace larkwell {
namespace {

// The cost is for a pack of this many cigarettes.
constexpr double pricePackSize = 20;

// Yields at least one field: an empty line gives one empty field, and a trailing tab gives an
// empty last one. The fields are views into the line, so they must not outlive its text.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the count is at least as large as the rest of the line, and substr
        // cuts it off at the end.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// Takes CR, LF or CR LF as a line end, returns the line without it and moves the position past it.
// At the end of the text the position equals its size, which is what stops the loop in
// parsePricesText.
std::string_view nextLine(std::string_view text, std::size_t &position) {
    std::size_t end = position;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    const std::string_view line = text.substr(position, end - position);
    if (end == text.size()) {
        position = text.size();
    } else {
        position = end + 1;
        // CR LF is one line end; taken as two it would produce an empty line after each entry,
        // which the parser would count as bad.
        if (text[end] == '\r' && position < text.size() && text[position] == '\n')
            ++position;
    }
    return line;
}

bool validUtf8(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (c < 0x80)
            length = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4;
        else
            return false;
        // A sequence cut off by the end of the text is refused here, before the loop below reads
        // its continuation bytes.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// Relies on the entries being sorted by moment. The result is the first entry not before the given
// moment, so it serves both as the insertion point and as the only place where an equal moment can
// be; callers must check for the end and compare the moment themselves.
auto findEntry(std::vector<PriceEntry> &entries, DateTime until) {
    return std::lower_bound(entries.begin(), entries.end(), until,
                            [](const PriceEntry &e, DateTime t) { return e.until < t; });
}

std::string shownMoment(DateTime moment) {
    return shownValue(moment, "mm/dd/yyyy hh:mm:ss");
}

bool fileExists(const std::string &fileName) {
    std::error_code error;
    // The status is that of the name itself, not of a link's target, so a link that leads nowhere
    // still counts as a file that is there.
    const auto status = std::filesystem::symlink_status(fileName, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

} // namespace

double PriceEntry::cost() const {
    return val(costText);
}

std::optional<std::string> priceCostProblem(std::string_view costText) {
    double cost = 0;
    try {
        cost = val(costText);
    } catch (const CalcError &) {
        return "The cost " + std::string(costText) + " is too large.";
    }
    // The finite test is needed beside the comparison, because NaN is not <= 0 and would pass.
    if (!std::isfinite(cost) || cost <= 0)
        return "The cost must be a number above 0: " + std::string(costText);
    // A tab would split the cost into two fields of the file and a line break would end its line,
    // so neither could be read back.
    if (costText.find_first_of("\t\r\n") != std::string_view::npos)
        return std::string("The cost must be one line without tabs.");
    return std::nullopt;
}

void PriceHistory::add(DateTime until, std::string_view costText) {
    if (const auto problem = priceCostProblem(costText))
        throw CalcError(*problem);
    const auto at = findEntry(entries_, until);
    if (at != entries_.end() && at->until == until)
        throw CalcError("There is already a price until " + shownMoment(until) + ".");
    // Inserting at the position found keeps the order that every binary search over the entries
    // needs.
    entries_.insert(at, PriceEntry{until, std::string(costText), {}});
    // The revision is part of the cache key in schedule(), so a change without this step could be
    // answered with the old periods.
    ++revision_;
}

void PriceHistory::change(DateTime until, DateTime newUntil, std::string_view costText) {
    if (const auto problem = priceCostProblem(costText))
        throw CalcError(*problem);
    const auto at = findEntry(entries_, until);
    if (at == entries_.end() || at->until != until)
        throw CalcError("There is no price until " + shownMoment(until) + ".");
    // An unchanged moment skips this search, which would otherwise find the entry itself and
    // report it as a duplicate.
    if (newUntil != until) {
        const auto other = findEntry(entries_, newUntil);
        if (other != entries_.end() && other->until == newUntil)
            throw CalcError("There is already a price until " + shownMoment(newUntil) + ".");
    }
    // The whole entry is moved out and put back, so its later fields survive the change. All
    // checks that can refuse the change come before this point.
    PriceEntry entry = std::move(*at);
    entries_.erase(at);
    entry.until = newUntil;
    entry.costText = std::string(costText);
    // The position is searched anew, since the erase has shifted the entries and the new moment
    // may belong elsewhere.
    entries_.insert(findEntry(entries_, newUntil), std::move(entry));
    ++revision_;
}

void PriceHistory::remove(DateTime until) {
    const auto at = findEntry(entries_, until);
    if (at == entries_.end() || at->until != until)
        throw CalcError("There is no price until " + shownMoment(until) + ".");
    entries_.erase(at);
    ++revision_;
}

void PriceHistory::clear() {
    entries_.clear();
    ++revision_;
}

// Leaves duplicates to the caller: parsePricesText compares the moment with all entries before it
// gets here.
void PriceHistory::insertRead(PriceEntry entry) {
    const auto at = findEntry(entries_, entry.until);
    entries_.insert(at, std::move(entry));
    ++revision_;
}

std::pair<std::size_t, std::size_t> PriceHistory::countingEntries(DateTime quit,
                                                                  DateTime now) const {
    // Both searches look for the first later entry, so an entry exactly at the quit is left out
    // and one exactly at now is included. With entries until days 10, 20 and 30, a quit on day 10
    // and now on day 20, the result is [1, 2): just the entry until day 20.
    const auto first =
        std::upper_bound(entries_.begin(), entries_.end(), quit,
                         [](DateTime t, const PriceEntry &e) { return t < e.until; });
    // Starting from the first counting entry keeps the range valid, and merely empty, when now
    // lies before the quit.
    const auto last = std::upper_bound(first, entries_.end(), now,
                                       [](DateTime t, const PriceEntry &e) { return t < e.until; });
    return {static_cast<std::size_t>(first - entries_.begin()),
            static_cast<std::size_t>(last - entries_.begin())};
}

const PriceSchedule &PriceHistory::schedule(DateTime quit, DateTime now,
                                            std::string_view cigarettesPerDay,
                                            double currentCost) const {
    const auto [first, last] = countingEntries(quit, now);
    // The key holds the range of counting entries instead of now, so the passing seconds reuse the
    // schedule until now reaches the next entry's moment. The initial key has revision 0 while a
    // history starts at 1, so the first call always builds.
    const CacheKey key{revision_, toSerialSeconds(quit), first,
                       last,      val(cigarettesPerDay), currentCost};
    // A NaN key never matches itself, so such figures are worked out anew every time.
    if (!(key == cacheKey_)) {
        // The key is set only after the schedule is built: if building throws, the old schedule
        // and its old key still belong together. The returned reference shows the new figures once
        // a later call rebuilds the cache.
        cache_ = PriceSchedule(this, quit, now, cigarettesPerDay, currentCost);
        cacheKey_ = key;
    }
    return cache_;
}

// Turns each counting entry into a period that starts where the one before ended, adding up the
// money as it goes. At 20 cigarettes a day one takes 4,320 seconds; 10 days are 864,000 seconds or
// 200 cigarettes, which at 5 a pack makes 50 saved before the next period.
PriceSchedule::PriceSchedule(const PriceHistory *history, DateTime quit, DateTime now,
                             std::string_view cigarettesPerDay, double currentCost)
    : secondsPerCigarette_(checkedDivide(secondsPerDay, val(cigarettesPerDay))) {
    std::size_t first = 0;
    std::size_t last = 0;
    if (history != nullptr)
        std::tie(first, last) = history->countingEntries(quit, now);
    // One more than the counting entries, for the open period at the current cost. Without a
    // history both bounds stay 0 and that period is the only one.
    periods_.reserve(last - first + 1);
    starts_.reserve(last - first + 1);
    DateTime from = quit;
    double before = 0;
    for (std::size_t i = first; i < last; ++i) {
        const PriceEntry &entry = history->entries()[i];
        const double cost = entry.cost();
        periods_.push_back({from, cost, before});
        starts_.push_back(toSerialSeconds(from));
        const double cigarettes =
            checkedDivide(static_cast<double>(toSerialSeconds(entry.until) - toSerialSeconds(from)),
                          secondsPerCigarette_);
        before = checkedFinite(before + checkedFinite(cigarettes / pricePackSize * cost));
        from = entry.until;
    }
    periods_.push_back({from, currentCost, before});
    starts_.push_back(toSerialSeconds(from));
}

// With starts at 0, 100 and 200, second 99 belongs to period 0 and second 100 to period 1. A
// moment before the quit falls to period 0 as well.
std::size_t PriceSchedule::periodAt(std::int64_t serialSeconds) const noexcept {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), serialSeconds);
    return after == starts_.begin() ? 0 : static_cast<std::size_t>(after - starts_.begin()) - 1;
}

// Needs a built schedule, as a default one has no period to index. Before the quit the seconds are
// negative, and so is the money.
double PriceSchedule::moneyAt(DateTime moment) const {
    const std::int64_t at = toSerialSeconds(moment);
    const std::size_t k = periodAt(at);
    const Period &period = periods_[k];
    const double cigarettes =
        checkedDivide(static_cast<double>(at - starts_[k]), secondsPerCigarette_);
    const double money = checkedFinite(cigarettes / pricePackSize * period.cost);
    // Adding the 0 before the first period could turn -0 into 0: leave that sum out.
    return k == 0 ? money : checkedFinite(period.moneyBefore + money);
}

// The cigarettes given are used only while one cost covers the whole span; with several periods
// they are ignored and the moment is priced by the other overload.
double PriceSchedule::moneyAt(std::int64_t secondsSinceQuit, double cigarettes) const {
    if (single())
        return checkedFinite(cigarettes / pricePackSize * periods_.front().cost);
    return moneyAt(fromSerialSeconds(starts_.front() + secondsSinceQuit));
}

DateTime PriceSchedule::momentOfMoney(double amount) const {
    // The first period whose start the amount has reached; costs of earlier prices are above 0,
    // so the money before each period grows from one to the next.
    std::size_t k = 0;
    // An amount equal to the money before a period belongs to that period and gives its start; a
    // negative amount stays in the first period and leads to a moment before the quit.
    while (k + 1 < periods_.size() && periods_[k + 1].moneyBefore <= amount)
        ++k;
    const Period &period = periods_[k];
    const double costPerCigarette = checkedFinite(period.cost / pricePackSize);
    // Only the part earned within the period is priced at its cost. With 50 saved in the first 10
    // days at 20 cigarettes a day and a cost of 10 from then on, an amount of 70 leaves 20, or 40
    // cigarettes at 0.5, which is 172,800 seconds: day 12.
    const double cigarettes =
        checkedDivide(k == 0 ? amount : amount - period.moneyBefore, costPerCigarette);
    return dateAdd(DateUnit::Second, checkedFinite(cigarettes * secondsPerCigarette_), period.from);
}

double moneySavedUntil(const PriceHistory *history, DateTime quit, DateTime moment, DateTime now,
                       std::string_view cigarettesPerDay, double currentCost) {
    // Here a schedule is built for this one call and dropped, as there is no history to keep it
    // in.
    if (history == nullptr || history->empty())
        return PriceSchedule(nullptr, quit, now, cigarettesPerDay, currentCost).moneyAt(moment);
    return history->schedule(quit, now, cigarettesPerDay, currentCost).moneyAt(moment);
}

std::string pricesFileName(int row) {
    return pricesFile.name(row);
}

std::string priceMomentText(DateTime moment) {
    const CivilDate date = civilFromDays(moment.day);
    const ClockTime time = clockTimeOf(moment);
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d", date.year,
                  date.month, date.day, time.hour, time.minute, time.second);
    return buffer.data();
}

std::optional<DateTime> parsePriceMoment(std::string_view text) noexcept {
    // A d stands for a digit and any other character for itself; the fixed length is what allows
    // the fixed offsets below.
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i])
            return std::nullopt;
    }
    // Does no checking of its own: the loop above has already made sure that these places hold
    // digits.
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
    const ClockTime time{number(11, 2), number(14, 2), number(17, 2)};
    if (date.year < 100 || !isValidCivil(date.year, date.month, date.day) || time.hour > 23 ||
        time.minute > 59 || time.second > 59)
        return std::nullopt;
    return makeDateTime(date, time);
}

std::string pricesText(const PriceHistory &history) {
    std::string text(pricesFormatName);
    text += '\t';
    // A file from a later version keeps its number, and a history that had no file, with version
    // 0, is written with the current one.
    text += std::to_string(std::max(history.version, pricesFormatVersion));
    text += "\r\n";
    for (const PriceEntry &entry : history.entries()) {
        text += priceMomentText(entry.until);
        text += '\t';
        text += entry.costText;
        for (const std::string &field : entry.laterFields) {
            text += '\t';
            text += field;
        }
        text += "\r\n";
    }
    return text;
}

PriceHistory parsePricesText(std::string_view text, int row) {
    PriceHistory history;
    if (text.empty())
        return history;
    std::size_t position = 0;
    const std::vector<std::string_view> header = splitFields(nextLine(text, position));
    int version = 0;
    if (header.size() >= 2 && header[0] == pricesFormatName) {
        const char *end = header[1].data() + header[1].size();
        const auto [ptr, error] = std::from_chars(header[1].data(), end, version);
        // The whole field must be a number: "1x" stops before the end and, like a number too large
        // for an int, counts as version 0, which is refused below.
        if (error != std::errc() || ptr != end)
            version = 0;
    }
    if (version < 1)
        throw CalcError(pricesFileName(row) +
                        " is not a price history of this program; it was left as it is.");
    history.version = version;
    while (position < text.size()) {
        const std::string_view line = nextLine(text, position);
        // An empty line at the very end is ignored; anywhere else it is a single field and counts
        // as bad.
        if (line.empty() && position == text.size())
            break;
        // A line that is too long or fails the byte check becomes an empty list, so it takes the
        // same path as a line with too few fields.
        const std::vector<std::string_view> fields =
            line.size() <= TextFile::maxLineLength && validUtf8(line)
                ? splitFields(line)
                : std::vector<std::string_view>{};
        const std::optional<DateTime> moment =
            fields.size() >= 2 ? parsePriceMoment(fields[0]) : std::nullopt;
        // The moment is set only when there are at least two fields, so testing it first protects
        // the access to the second.
        bool good = moment && !priceCostProblem(fields[1]);
        if (good) {
            // Of two lines with the same moment the first one wins.
            for (const PriceEntry &entry : history.entries())
                good = good && entry.until != *moment;
        }
        if (!good) {
            ++history.badLines;
            continue;
        }
        PriceEntry entry{*moment, std::string(fields[1]), {}};
        for (std::size_t i = 2; i < fields.size(); ++i)
            entry.laterFields.emplace_back(fields[i]);
        history.insertRead(std::move(entry));
    }
    return history;
}

PriceHistory readPricesFile(int row) {
    const std::string name = pricesFileName(row);
    std::string text;
    try {
        TextFile in = TextFile::openInput(name);
        text = in.readAll();
        in.commit();
    } catch (const CalcError &) {
        // Only a missing file becomes an empty history. Treating an unreadable one that way would
        // let changePricesFile write over prices it never saw.
        if (fileExists(name))
            throw;
        return {};
    }
    // Parsing stays outside the try block, so a file of another kind is reported in every case.
    return parsePricesText(text, row);
}

PriceHistory changePricesFile(int row, const std::function<void(PriceHistory &)> &change) {
    PriceHistory written;
    (void)rewriteChecked(pricesFileName(row), [&] {
        // The read happens inside the callback, so each run of it applies the change to freshly
        // read entries and not to the result of an earlier run.
        written = readPricesFile(row);
        change(written);
        return pricesText(written);
    });
    return written;
}

// Writes the history as given, without reading the file first as changePricesFile does, so entries
// that only the file holds are replaced.
void writePricesFile(int row, const PriceHistory &history) {
    TextFile out = TextFile::openOutput(pricesFileName(row));
    out.write(pricesText(history));
    out.commit();
}

} // namespace larkwell
