// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A person's earlier costs per pack. brenvale.dat holds the cost that applies now; the history
// holds the ones before it, each with the moment until which it applied. So the periods run from
// the quit until the first entry's moment at the first entry's cost, from there until the next
// entry's moment at the next cost, and from the last entry's moment on at the current cost. An
// entry at or before the quit, or after now, stays in the file but counts for nothing.
//
// The file, bvprices0.txt .. bvprices9.txt, is UTF-8, one entry a line, fields separated by tabs,
// every line ending in CR LF, after a first line naming the kind of file and its version
// ("larkwell-prices<TAB>1"):
//
//   yyyy-mm-ddThh:mm:ss<TAB>COST            the moment until which COST (per pack of 20) applied
//
// Fields after these two, from a later version, are kept as they stand on every rewrite.
namespace larkwell {

inline constexpr int pricesFormatVersion = 1;
inline constexpr std::string_view pricesFormatName = "larkwell-prices";

struct PriceEntry {
    DateTime until;
    std::string costText; // as typed; val() of it is the cost, always above 0
    std::vector<std::string> laterFields;

    [[nodiscard]] double cost() const;
};

class PriceHistory;

// The periods of one person's money as they stand at `now`, worked out once: each period's start,
// its cost and the money saved before it, so that the money at a moment is one search and one
// multiplication. Without an entry that counts there is one period from the quit at the current
// cost, and every figure is worked out exactly as it is without a history.
class PriceSchedule {
  public:
    PriceSchedule() = default;
    // Throws CalcError when val(cigarettesPerDay) is 0 or a sum is not finite.
    PriceSchedule(const PriceHistory *history, DateTime quit, DateTime now,
                  std::string_view cigarettesPerDay, double currentCost);

    // The money saved from the quit until `moment`, unrounded (negative before the quit).
    [[nodiscard]] double moneyAt(DateTime moment) const;
    // The same for a moment given as seconds since the quit, with the cigarettes of the whole
    // span already worked out (what the tick has at hand): no history, no new division.
    [[nodiscard]] double moneyAt(std::int64_t secondsSinceQuit, double cigarettes) const;
    // The moment at which the money saved reaches `amount`. Throws CalcError when it cannot be
    // worked out (a cost of 0, a moment outside the calendar).
    [[nodiscard]] DateTime momentOfMoney(double amount) const;

    struct Period {
        DateTime from;
        double cost = 0;
        double moneyBefore = 0; // saved from the quit until `from`
    };
    // At least one period once built; the last one has no end.
    [[nodiscard]] const std::vector<Period> &periods() const noexcept { return periods_; }
    [[nodiscard]] bool single() const noexcept { return periods_.size() <= 1; }

  private:
    [[nodiscard]] std::size_t periodAt(std::int64_t serialSeconds) const noexcept;

    std::vector<Period> periods_;
    std::vector<std::int64_t> starts_; // the periods' starts as serial seconds, for the search
    double secondsPerCigarette_ = 0;
};

// One row's history, its entries in order of their moments, no two at the same moment.
class PriceHistory {
  public:
    [[nodiscard]] const std::vector<PriceEntry> &entries() const noexcept { return entries_; }
    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
    // Bumped by every change, so that what was worked out from the entries can tell it is stale.
    [[nodiscard]] std::uint64_t revision() const noexcept { return revision_; }

    // Adds an entry; throws CalcError with a one-line message, changing nothing, when the cost
    // is not above 0 or another entry has the same moment.
    void add(DateTime until, std::string_view costText);
    // Changes the entry at `until` to the new moment and cost; throws as add() does, and when
    // there is no entry at `until`.
    void change(DateTime until, DateTime newUntil, std::string_view costText);
    // Removes the entry at `until`; throws CalcError when there is none.
    void remove(DateTime until);
    void clear();

    // Lines of the file that could not be read when it was loaded.
    int badLines = 0;
    int version = 0; // 0: there was no file

    // The entries that count at `now` for a quit at `quit`: [first, last) of entries().
    [[nodiscard]] std::pair<std::size_t, std::size_t> countingEntries(DateTime quit,
                                                                      DateTime now) const;

    // The schedule for these figures, kept from the last call while they stay the same (the
    // tick asks every second with the same figures).
    [[nodiscard]] const PriceSchedule &schedule(DateTime quit, DateTime now,
                                                std::string_view cigarettesPerDay,
                                                double currentCost) const;

    // Used by the file reader only: puts an entry in place without the checks of add().
    void insertRead(PriceEntry entry);

  private:
    std::vector<PriceEntry> entries_;
    std::uint64_t revision_ = 1;

    struct CacheKey {
        std::uint64_t revision = 0;
        std::int64_t quit = 0;
        std::size_t first = 0;
        std::size_t last = 0;
        double cigarettesPerDay = 0;
        double currentCost = 0;
        friend bool operator==(const CacheKey &, const CacheKey &) = default;
    };
    mutable CacheKey cacheKey_;
    mutable PriceSchedule cache_;
};

// The money saved from `quit` until `moment` with the row's history (null: none), unrounded.
// Without an entry that counts it is the figure worked out without a history, to the bit.
double moneySavedUntil(const PriceHistory *history, DateTime quit, DateTime moment, DateTime now,
                       std::string_view cigarettesPerDay, double currentCost);

// Why `costText` cannot be a cost, or nothing when it can.
std::optional<std::string> priceCostProblem(std::string_view costText);

std::string pricesFileName(int row);
// The moment as the file writes it, and back.
std::string priceMomentText(DateTime moment);
std::optional<DateTime> parsePriceMoment(std::string_view text) noexcept;

// The file's text, and back. Parsing skips and counts a bad line, and a line whose moment
// another line already has; it throws CalcError when the first line does not name this kind
// of file.
std::string pricesText(const PriceHistory &history);
PriceHistory parsePricesText(std::string_view text, int row);
// Reads a row's file (a missing one is an empty history); throws CalcError when it is there
// but cannot be read, or is not of this kind.
PriceHistory readPricesFile(int row);
// Writes a row's file through a temporary file and a rename.
void writePricesFile(int row, const PriceHistory &history);
// Applies `change` to the row's history as the file holds it now (the sync may have brought
// another computer's version since it was read) and writes the result, checked as every
// read-modify-write is; returns the history written. Throws CalcError, from `change` too, with
// the file left as it was.
PriceHistory changePricesFile(int row, const std::function<void(PriceHistory &)> &change);

} // namespace larkwell
