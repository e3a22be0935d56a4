// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Commands.h"

#include <iosfwd>

namespace larkwell::cli {

// `prices`, `prices add DATE TIME COST` and `prices remove DATE TIME`; throws UsageError for
// anything else, and for a date, time or cost that cannot be read (checked before the data
// directory is touched, so nothing is written).
void checkPriceArguments(const CliOptions &options);

// The price history of the selected row: lists its periods, one a line (from, until, cost, and
// why an entry counts for nothing), or adds or removes an entry and then lists them.
int runPriceCommand(Session &session, const CliOptions &options, std::ostream &out,
                    std::ostream &err);

} // namespace larkwell::cli
