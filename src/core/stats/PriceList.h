// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/AppState.h"

#include <string>
#include <vector>

// A row's price periods as a person reads them, for the price history window and larkwell.
namespace larkwell {

struct PriceLine {
    std::string from;  // "mm/dd/yyyy hh:mm:ss"; "-" for an entry that counts for nothing
    std::string until; // "mm/dd/yyyy hh:mm:ss"; "now" for the current cost
    std::string cost;  // as stored
    std::string note;  // "before the quit", "after now", or empty
};

inline constexpr const char *beforeQuitNote = "before the quit";
inline constexpr const char *afterNowNote = "after now";

// Every entry of the row's history in order, each a period from the end of the one before it
// (the quit for the first), then the current cost from the last one on. Throws CalcError when
// the row's quit cannot be read.
std::vector<PriceLine> priceLines(const AppState &state, int row, DateTime now);

// The row's money saved at `now` as the main window shows it ("$1,234.57"), with `prices` as its
// history: for showing the figure before and after a change. Throws CalcError as the tick fails.
std::string moneySavedTextWith(const AppState &state, int row, const PriceHistory &prices,
                               DateTime now);

} // namespace larkwell
