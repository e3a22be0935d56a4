// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Calendar.h"
#include "core/foundation/DateTime.h"

#include <span>
#include <string>
#include <vector>

// How the body recovers after the last cigarette, step by step, as public health bodies publish
// it, and where a person stands on that road.
namespace larkwell {

// One step of the recovery: it begins `from` units after the quit moment and, for a step that
// the source gives as a range, is complete `to` units after it (`to` equals `from` otherwise).
// The texts are our own wording of the source's facts, Windows-1252.
struct HealthStep {
    DateUnit unit;
    int from;
    int to;
    const char *when;        // "2 to 12 weeks"
    const char *text;        // what happens
    const char *sourceShort; // the source's short name, shown with the step
    const char *source;      // who publishes it, in full
};

// The steps in the order they begin, all from one source so that the ranges fit together.
std::span<const HealthStep> healthSteps() noexcept;

enum class StepState {
    Ahead,    // not begun yet
    UnderWay, // a range that has begun and is not complete
    Reached,
};

struct TimelineStep {
    const HealthStep *step = nullptr;
    DateTime begins;
    DateTime ends; // equal to begins for a step that is no range
    StepState state = StepState::Ahead;
    bool inCalendar = false; // false: the step would begin past the end of the calendar
};

struct HealthTimeline {
    std::vector<TimelineStep> steps;
    // The first step not begun yet, -1 when every step has begun.
    int next = -1;
    // The time until the next step begins in long unit words ("3 Days 4 Hours "), empty when
    // there is no next step.
    std::string timeToNext;
};

// Where the steps stand at `now` for a quit at `quitMoment` (a quit still ahead has every step
// ahead). A step whose moment would lie past the end of the calendar stays ahead for good and is
// never the next one. Never fails.
HealthTimeline buildHealthTimeline(DateTime quitMoment, DateTime now);

} // namespace larkwell
