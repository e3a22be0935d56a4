// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/MilestoneNotifier.h"
#include "core/foundation/DisplayStyle.h"

#include "core/foundation/Calendar.h"
#include "core/foundation/DateText.h"
#include "core/foundation/Translate.h"

#include <algorithm>
#include <cstddef>

namespace larkwell {

// Compares each person's row with the data last seen, queues the milestones that fell due and
// hands the queue to the desktop as one message. check() drives this: a changed row only gets a
// new due moment, while an unchanged row whose due moment has come has its schedule searched. The
// queue, the pause and the last sending time are shared by all rows. The comparison here chooses
// between the two paths, so a field that shifts the schedule must be part of it, or an edit would
// leave a stale due moment.
bool MilestoneNotifier::sameSchedule(const PersonRow &a, const PersonRow &b) {
    return a.name == b.name && a.quitDate == b.quitDate && a.quitTime == b.quitTime &&
           a.cigarettesPerDay == b.cigarettesPerDay && a.costPerPack == b.costPerPack &&
           a.currencySymbol == b.currencySymbol && a.minutesPerCigarette == b.minutesPerCigarette;
}

bool isMajorMilestone(MilestoneUnit unit, std::int64_t count) noexcept {
    switch (unit) {
    case MilestoneUnit::Second:
    case MilestoneUnit::LifeSecond:
        return false;
    case MilestoneUnit::Year:
        return count >= 1;
    default:
        break;
    }
    // Zero must leave here, since 0 % 10 is 0 and the loop below would not end.
    if (count < 1)
        return false;
    // Strips factors of ten: 1000 goes to 100, 10 and 1 and is major, while 250 stops at 25 and is
    // not.
    while (count % 10 == 0)
        count /= 10;
    return count == 1;
}

void MilestoneNotifier::setChoice(NotificationChoice choice) {
    choice_ = choice;
    // What waits was chosen under the old choice; the new one decides whether it still goes.
    std::erase_if(pending_, [this](const Reached &reached) { return !told(reached.milestone); });
}

bool MilestoneNotifier::told(const ScheduledMilestone &milestone) const noexcept {
    switch (choice_) {
    case NotificationChoice::Every:
        return true;
    case NotificationChoice::Major:
        return isMajorMilestone(milestone.unit, milestone.count);
    case NotificationChoice::None:
        break;
    }
    return false;
}

void MilestoneNotifier::pause(DateTime from, DateTime until) {
    paused_ = Pause{from, until};
}

namespace {

std::optional<DateTime> firstAfter(const std::vector<ScheduledMilestone> &milestones,
                                   DateTime now) {
    // The first match is the earliest only because the milestones are in chronological order. One
    // due exactly now no longer counts as ahead.
    const auto next =
        std::find_if(milestones.begin(), milestones.end(),
                     [now](const ScheduledMilestone &milestone) { return milestone.when > now; });
    return next == milestones.end() ? std::nullopt : std::optional<DateTime>(next->when);
}

} // namespace

void MilestoneNotifier::rewatch(Watch &watch, const PersonRow &row, DateTime now) {
    watch.source = row;
    watch.nextDue = firstAfter(personMilestones(row, now), now);
}

void MilestoneNotifier::collectDue(Watch &watch, int r, const PersonRow &row, DateTime after,
                                   DateTime now) {
    const std::vector<ScheduledMilestone> milestones = personMilestones(row, now);
    for (const ScheduledMilestone &milestone : milestones) {
        // The interval excludes its start and includes its end, so consecutive checks share no
        // moment: with checks at 10:00 and 10:05, a milestone at 10:00 belongs to the earlier
        // check and one at 10:05 to this one.
        if (milestone.when > after && milestone.when <= now && told(milestone))
            pending_.push_back({r, row.name, milestone});
    }
    watch.nextDue = firstAfter(milestones, now);
}

void MilestoneNotifier::check(const PersonTable &table, DateTime now) {
    // Only what lies after the latest moment checked so far is due, so a clock that is set back
    // tells nothing twice.
    const bool first = !lastCheck_;
    const DateTime after = first ? now : *lastCheck_;
    for (int r = 0; r < personCount; ++r) {
        const PersonRow &row = table[r];
        Watch &watch = watches_.at(static_cast<std::size_t>(r));
        if (row.isFree()) {
            // Forgetting the source makes the next person entered in this row count as new, even
            // with identical data.
            watch = {};
        } else if (first || !watch.source || !sameSchedule(*watch.source, row)) {
            rewatch(watch, row, now); // new data: its past milestones were not reached just now
        } else if (watch.nextDue && *watch.nextDue <= now) {
            collectDue(watch, r, row, after, now);
        }
    }
    // Keeps the later moment: after a check at 12:00 and, with the clock set back, one at 11:30,
    // it stays at 12:00, and a milestone at 11:45 is not queued.
    lastCheck_ = std::max(after, now);
    if (lastSent_ && now < *lastSent_)
        lastSent_.reset(); // the clock went back: the minute cannot be counted
    // The pause is ended before the sending test below, so what waited can go out in this same
    // check.
    if (paused_ && (now >= paused_->until || now < paused_->from))
        paused_.reset();
    const bool minutePassed =
        !lastSent_ || dateDiff(DateUnit::Second, *lastSent_, now) >= secondsBetweenNotifications;
    if (!pending_.empty() && minutePassed && !paused_)
        send(now);
}

void MilestoneNotifier::send(DateTime now) {
    // Rows are checked one after another, so the queue need not be in order of time yet.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Reached &a, const Reached &b) {
        return a.milestone.when < b.milestone.when;
    });
    std::string summary;
    std::string body;
    NotificationSubject subject;
    const int row = pending_.front().row;
    if (std::all_of(pending_.begin(), pending_.end(),
                    [row](const Reached &reached) { return reached.row == row; }))
        subject = {row, pending_.front().name};
    if (pending_.size() == 1) {
        const Reached &reached = pending_.front();
        summary = reached.name + ": " + reached.milestone.label;
        body = withArgs(translate("progress", "A new milestone, reached on %1. Well done!"),
                        {shownValue(reached.milestone.when, "mm/dd/yyyy hh:mm:ss")});
    } else {
        summary = withArgs(translate("progress", "%1 milestones reached"),
                           {std::to_string(pending_.size())});
        const std::size_t listed = std::min(pending_.size(), listedInSummary);
        for (std::size_t i = 0; i < listed; ++i) {
            if (i > 0)
                body += "\r\n";
            body += pending_[i].name + ": " + pending_[i].milestone.label;
        }
        if (pending_.size() > listed)
            body += "\r\n" + withArgs(translate("progress", "and %1 more"),
                                      {std::to_string(pending_.size() - listed)});
    }
    // The queue is emptied and the time noted before the call, so an exception from it would not
    // make the same milestones go out again.
    pending_.clear();
    lastSent_ = now;
    desktop_.notify(summary, body, subject);
}

} // namespace larkwell
