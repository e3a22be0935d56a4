// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"
#include "core/milestones/MilestoneSchedule.h"
#include "core/state/AppState.h"

#include <cstdint>
#include <string>

namespace larkwell {

// The selected person's coming milestones as an iCalendar file (RFC 5545) for a desktop calendar:
// one event for each milestone later than `now`, its label as the summary.
//
// The program's moments are wall-clock times without a zone, and so are the events: floating
// local times, which a calendar shows at the same hour in whatever zone it is in, as the quit
// itself is counted. Each event's UID is made of the row, the person's name and the milestone,
// so importing the file again after the quit date moved updates the events instead of doubling
// them. `stamp` is the moment of the file in seconds since 1970 UTC (DTSTAMP). Lines end in
// CR LF and are folded at 75 octets.
[[nodiscard]] std::string milestoneCalendar(const MilestoneSchedule &schedule,
                                            const AppState &state, DateTime now,
                                            std::int64_t stamp);

} // namespace larkwell
