// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/TimeLifeSaved.h"

#include "core/data/PersonFiles.h"
#include "core/foundation/DateServices.h"
#include "core/stats/ElapsedText.h"
#include "core/stats/QuitFigures.h"

#include <cstdint>

namespace larkwell {

void buildTimeLifeSavedText(AppState &state, const Clock &clock) {
    if (trimBlanks(state.selectedPerson.name).empty())
        return;
    const PersonRow &row = state.table[state.selectedRow];
    const DateTime now = clock.now();
    const DateTime quitMoment = quitMomentOf(row.quitDate, row.quitTime);
    const std::int64_t secondsSinceQuit = dateDiff(DateUnit::Second, quitMoment, now);
    // A quit still ahead has regained nothing yet; counting a negative span would describe no
    // real time at all. Nothing else of the row is read then, so nothing else can fail.
    if (secondsSinceQuit < 0) {
        state.timeLifeSavedText.clear();
        return;
    }
    const double cigarettes = cigarettesNotSmoked(secondsSinceQuit, row.cigarettesPerDay);
    const double lifeRegained = checkedFinite(cigarettes * val(row.minutesPerCigarette) * 60);
    const DateTime start = offsetBySeconds(now, -lifeRegained);
    const CalendarSpan span = calendarSpan(start, now);
    shortSpanTextInto(state.timeLifeSavedText, span);
}

void saveMinutesPerCigarette(AppState &state, const std::string &text) {
    state.table[state.selectedRow].minutesPerCigarette = plainNumberText(val(text));
    writeMinutesFile(state.table);
}

} // namespace larkwell
