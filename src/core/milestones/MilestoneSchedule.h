// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"
#include "core/state/AppState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace larkwell {

// What a milestone counts: calendar time since the quit, cigarettes or packs not smoked, money
// saved, or time / life saved in one of its units.
enum class MilestoneUnit : std::uint8_t {
    Second,
    Minute,
    Hour,
    Day,
    Week,
    Month,
    Year,
    Cigarette,
    Pack,
    Money, // whole units of the person's currency
    LifeSecond,
    LifeMinute,
    LifeHour,
    LifeDay,
    LifeWeek,
    LifeYear,
};

// The dates on which fixed amounts of time, cigarettes not smoked, money saved and time / life
// saved are (or will be) reached since the selected person quit, in chronological order, with
// the first one still to come picked out.
//
// The schedule is rebuilt in place: its texts keep their buffers from one build to the next, so
// a rebuild of the 471 entries allocates nothing once the first one has run.
class MilestoneSchedule {
  public:
    // A milestone: when it is reached and what it is ("8 years", "$15000 saved"), which is
    // `count` of `unit` (8 years, 15000 of the currency).
    struct Milestone {
        DateTime when;
        std::string_view label;
        MilestoneUnit unit = MilestoneUnit::Second;
        std::int64_t count = 0;
    };

    // Every milestone there can be; fewer when some cannot be computed.
    static constexpr std::size_t fullCount = 471;

    // Rebuilds everything from the selected person, the minutes field's text (not the stored
    // value) and the current moment. Never fails: a milestone that cannot be computed is left
    // out, as described for each group, and failed() tells that one was (a time / life saved
    // entry beyond the reach of a date step is left out without counting as a failure).
    void build(const AppState &state, std::string_view minutesText, DateTime now);
    // Empties the two lists (the window closing); the caption stays.
    void clear() noexcept;

    // The working entries: "yyyy/mm/dd hh:mm:ss", two blanks, the label; in text order, which
    // the fixed-width year-first date makes chronological.
    [[nodiscard]] std::vector<std::string_view> milestoneEntries() const;
    // The milestones of milestoneEntries(), in the same order; the labels live as long as the
    // schedule is not rebuilt.
    [[nodiscard]] std::vector<Milestone> milestones() const;
    // The entries as the schedule list shows them, month first: "mm/dd/yyyy hh:mm:ss  label".
    [[nodiscard]] const std::vector<std::string> &visibleEntries() const noexcept {
        return visible_;
    }
    // The first entry later than now, the last entry when none is, -1 when there are none.
    [[nodiscard]] int selectedEntry() const noexcept { return selected_; }
    // The window caption set by the last build.
    [[nodiscard]] const std::string &caption() const noexcept { return caption_; }
    // Whether some milestone of the last build could not be computed, which hides Print and
    // Copy To Clipboard until a report completes.
    [[nodiscard]] bool failed() const noexcept { return failed_; }

  private:
    struct Entry {
        DateTime when;
        std::string text; // year-first date-time, two blanks, label
        std::size_t labelStart = 0;
        MilestoneUnit unit = MilestoneUnit::Second;
        std::int64_t count = 0;
    };

    // Appends an entry at `when` with `label`, reusing a buffer of an earlier build.
    void add(DateTime when, std::string_view label, MilestoneUnit unit, std::int64_t count);
    void addTimeGroups(DateTime quitMoment);
    void addCigaretteGroups(const AppState &state, DateTime quitMoment);
    void addMoneyGroups(const AppState &state, DateTime quitMoment, DateTime now);
    void addTimeLifeGroups(const AppState &state, std::string_view minutesText,
                           DateTime quitMoment);
    void sortAndShow(DateTime now);

    std::vector<Entry> entries_; // the first count_ are this build's
    std::size_t count_ = 0;
    std::vector<const Entry *> order_;
    std::vector<std::string> visible_;
    int selected_ = -1;
    std::string caption_;
    std::string label_; // scratch buffer for one label
    bool failed_ = false;
};

} // namespace larkwell
