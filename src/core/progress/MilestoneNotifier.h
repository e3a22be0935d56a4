// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/PersonTable.h"
#include "core/foundation/DateTime.h"
#include "core/progress/DesktopNotifications.h"
#include "core/progress/PersonMilestones.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace larkwell {

// Tells the desktop when a named person reaches an entry of their milestone schedule while the
// program runs. The main window calls check() after every tick it computed.
//
// A milestone is due when it lies after the previous check and not after this one, so each one
// is told once, also when the ticks come late (a suspended machine, a long dialog). Milestones
// reached before the first check, or by changing a person's data, are not news and are not told.
// At most one notification goes out a minute: what falls due meanwhile waits and is summed up
// with the rest in the next one. While notifications are off, due milestones are dropped, not
// kept for later.
class MilestoneNotifier {
  public:
    static constexpr int secondsBetweenNotifications = 60;
    // A summary lists this many milestones by name and counts the rest.
    static constexpr std::size_t listedInSummary = 5;

    explicit MilestoneNotifier(DesktopNotifications &desktop) : desktop_(desktop) {}

    void setEnabled(bool enabled);
    [[nodiscard]] bool enabled() const noexcept { return enabled_; }

    void check(const PersonTable &table, DateTime now);

    struct Reached {
        std::string name;
        ScheduledMilestone milestone;
    };
    // What waits for the next notification.
    [[nodiscard]] const std::vector<Reached> &pending() const noexcept { return pending_; }

  private:
    // What a person's schedule was built from, and the first of its milestones still to come.
    struct Watch {
        std::optional<PersonRow> source;
        std::optional<DateTime> nextDue;
    };
    static bool sameSchedule(const PersonRow &a, const PersonRow &b);
    void rewatch(Watch &watch, const PersonRow &row, DateTime now);
    void collectDue(Watch &watch, const PersonRow &row, DateTime after, DateTime now);
    void send(DateTime now);

    DesktopNotifications &desktop_;
    bool enabled_ = true;
    std::optional<DateTime> lastCheck_; // the latest moment checked so far
    std::optional<DateTime> lastSent_;
    std::array<Watch, personCount> watches_;
    std::vector<Reached> pending_;
};

} // namespace larkwell
