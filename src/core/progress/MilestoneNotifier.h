// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/PersonTable.h"
#include "core/foundation/DateTime.h"
#include "core/milestones/MilestoneSchedule.h"
#include "core/progress/DesktopNotifications.h"
#include "core/progress/PersonMilestones.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace larkwell {

// Which of the milestones reached are told.
enum class NotificationChoice : std::uint8_t {
    Every, // each one of the schedule
    Major, // the major ones only (isMajorMilestone)
    None,
};

// The major milestones are those a person would mark on a calendar; a heavy smoker's schedule
// has a dozen entries in the first hour, of which these keep a few:
// - every whole year since the quit (each anniversary);
// - in every other unit, the first and the powers of ten: 1, 10, 100, 1000 ... minutes, hours,
//   days, weeks, months, cigarettes, packs, units of money, and minutes to weeks of time / life
//   saved;
// - never a count of seconds, of time or of time / life saved: a second is not an achievement
//   and a thousand of them (16 minutes 40 seconds) is not a round time.
[[nodiscard]] bool isMajorMilestone(MilestoneUnit unit, std::int64_t count) noexcept;

// Tells the desktop when a named person reaches an entry of their milestone schedule while the
// program runs. The main window calls check() after every tick it computed.
//
// A milestone is due when it lies after the previous check and not after this one, so each one
// is told once, also when the ticks come late (a suspended machine, a long dialog). Milestones
// reached before the first check, or by changing a person's data, are not news and are not told.
// At most one notification goes out a minute: what falls due meanwhile waits and is summed up
// with the rest in the next one. The choice decides which milestones count at all: those it
// leaves out are dropped, not kept for later. A pause holds back what falls due, which goes out
// summed up in one notification when the pause ends.
class MilestoneNotifier {
  public:
    static constexpr int secondsBetweenNotifications = 60;
    // A summary lists this many milestones by name and counts the rest.
    static constexpr std::size_t listedInSummary = 5;

    explicit MilestoneNotifier(DesktopNotifications &desktop) : desktop_(desktop) {}

    void setChoice(NotificationChoice choice);
    [[nodiscard]] NotificationChoice choice() const noexcept { return choice_; }

    // Holds notifications back from `from` until `until`. The pause ends at the first check at
    // or after `until`, or before `from` (a clock set back), or on resume().
    void pause(DateTime from, DateTime until);
    void resume() noexcept { paused_.reset(); }
    // The end of the pause, while there is one.
    [[nodiscard]] std::optional<DateTime> pausedUntil() const noexcept {
        return paused_ ? std::optional<DateTime>(paused_->until) : std::nullopt;
    }

    void check(const PersonTable &table, DateTime now);

    struct Reached {
        int row = 0;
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
    struct Pause {
        DateTime from;
        DateTime until;
    };
    static bool sameSchedule(const PersonRow &a, const PersonRow &b);
    [[nodiscard]] bool told(const ScheduledMilestone &milestone) const noexcept;
    void rewatch(Watch &watch, const PersonRow &row, DateTime now);
    void collectDue(Watch &watch, int r, const PersonRow &row, DateTime after, DateTime now);
    void send(DateTime now);

    DesktopNotifications &desktop_;
    NotificationChoice choice_ = NotificationChoice::Major;
    std::optional<Pause> paused_;
    std::optional<DateTime> lastCheck_; // the latest moment checked so far
    std::optional<DateTime> lastSent_;
    std::array<Watch, personCount> watches_;
    std::vector<Reached> pending_;
};

} // namespace larkwell
