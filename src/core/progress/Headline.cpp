// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/Headline.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/stats/ElapsedText.h"
#include "core/stats/QuitFigures.h"
#include "core/stats/Statistics.h"

namespace larkwell {

namespace {

// Sets `target` to `text` without blanks at its ends, leaving it alone when it reads so already.
void assignTrimmed(std::string &target, const std::string &text) {
    const std::string_view kept = trimBlanks(text);
    if (target != kept)
        target.assign(kept);
}

} // namespace

void Headline::follow(const AppState &state) {
    // Starting from a fresh state keeps results of the person followed before out of the new one's
    // texts.
    person_ = AppState();
    person_.decimalMode = state.decimalMode;
    // The selected row must be a valid index into the table; its person moves to row 0, where at()
    // reads.
    person_.table[0] = state.table[state.selectedRow];
    selectRow(person_, 0);
}

// Recalculates the private copy, then carries its texts over. The reference returned is to a
// member, so the next call changes what it shows.
const HeadlineTexts &Headline::at(DateTime now, const std::optional<ScheduledMilestone> &next) {
    // One fixed moment for the whole calculation, the same one the milestone is measured against
    // below.
    const FixedClock clock(now);
    // The main window's tick over this one person: the same code makes the same texts.
    texts_.usable =
        !person_.table[0].isFree() && refreshStatistics(person_, clock) == TickOutcome::Computed;
    if (!texts_.usable) {
        // Clears everything, so no text of an earlier successful call stays beside usable = false.
        texts_ = HeadlineTexts();
        return texts_;
    }
    const PersonRow &row = person_.table[0];
    texts_.quitAhead = quitMomentOf(row.quitDate, row.quitTime) > now;
    assignTrimmed(texts_.timeNotSmoked, row.timeNotSmokedText);
    assignTrimmed(texts_.moneySaved, shownMoneyOf(row));
    assignTrimmed(texts_.cigarettesNotSmoked, shownNumber(row.cigarettesNotSmokedText));
    assignTrimmed(texts_.lifeRegained, person_.timeLifeSavedText);
    // A milestone due exactly now no longer counts as ahead, and its three texts are emptied
    // together.
    if (next && next->when > now) {
        assignTrimmed(texts_.nextMilestone, next->label);
        texts_.nextMilestoneWhen = shownValue(next->when, "mm/dd/yyyy hh:mm:ss");
        assignTrimmed(texts_.timeToNextMilestone, elapsedText(now, next->when));
    } else {
        texts_.nextMilestone.clear();
        texts_.nextMilestoneWhen.clear();
        texts_.timeToNextMilestone.clear();
    }
    return texts_;
}

} // namespace larkwell
