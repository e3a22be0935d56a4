// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/PriceList.h"

#include "core/foundation/DateServices.h"
#include "core/stats/QuitFigures.h"

namespace larkwell {
namespace {

// Turns a row's price history into readable periods and prices the row's saved money under a given
// history. Both functions first read the quit moment, which throws when its texts are unreadable.
// priceLines then carries the start of the next counted period through its loop, while
// moneySavedTextWith takes the history as an argument, so a changed copy can be priced without
// touching the state.
constexpr const char *momentPattern = "mm/dd/yyyy hh:mm:ss";

} // namespace

std::vector<PriceLine> priceLines(const AppState &state, int row, DateTime now) {
    const PersonRow &person = state.table[row];
    const PriceHistory &prices = state.prices.at(static_cast<std::size_t>(row));
    const DateTime quit = quitMomentOf(person.quitDate, person.quitTime);
    std::vector<PriceLine> lines;
    lines.reserve(prices.entries().size() + 1);
    DateTime from = quit;
    for (const PriceEntry &entry : prices.entries()) {
        const std::string until = shownValue(entry.until, momentPattern);
        if (entry.until <= quit) {
            lines.push_back({"-", until, shownPlainNumberOf(entry.costText), beforeQuitNote});
        } else if (entry.until > now) {
            lines.push_back({"-", until, shownPlainNumberOf(entry.costText), afterNowNote});
        } else {
            lines.push_back(
                {shownValue(from, momentPattern), until, shownPlainNumberOf(entry.costText), {}});
            // Only a counted entry moves the start on. With a quit on day 10, now on day 25 and
            // entries ending on days 5, 20 and 30, the lines run "-" to 5, 10 to 20, "-" to 30,
            // then 20 to "now".
            from = entry.until;
        }
    }
    lines.push_back(
        {shownValue(from, momentPattern), "now", shownPlainNumberOf(person.costPerPack), {}});
    return lines;
}

std::string moneySavedTextWith(const AppState &state, int row, const PriceHistory &prices,
                               DateTime now) {
    const PersonRow &person = state.table[row];
    const DateTime quit = quitMomentOf(person.quitDate, person.quitTime);
    const double money =
        moneySavedUntil(&prices, quit, now, now, person.cigarettesPerDay, val(person.costPerPack));
    const std::string_view symbol =
        trimBlanks(person.currencySymbol).empty() ? std::string_view("$") : person.currencySymbol;
    return shownMoney(symbol, formatValue(money, "##,##0.00"));
}

} // namespace larkwell
