// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Commands.h"

#include <iosfwd>

namespace larkwell::cli {

// What the progress window shows for the session's selected row: the figures now, the next
// milestone, the health timeline, the group's totals, the pension after 40 years and whether
// notifications are on. Returns the exit code.
int runProgressCommand(const Session &session, std::ostream &out, std::ostream &err);

} // namespace larkwell::cli
