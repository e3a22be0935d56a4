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

// Who publishes the steps. Every step comes from this one source: the bodies that publish such
// timelines draw their ranges differently, so the steps of two of them would not fit together.
struct HealthSource {
    const char *shortName; // "WHO", shown with a step where room is short
    const char *name;      // the full citation, shown once with the steps
};

// One step of the recovery: it begins `from` units after the quit moment and, for a step that
// the source gives as a range, is complete `to` units after it (`to` equals `from` otherwise).
// The texts are our own wording of the source's facts, Windows-1252.
struct HealthStep {
    DateUnit unit;
    int from;
    int to;
    const char *when; // "2 to 12 weeks"
    const char *text; // what happens, one or more sentences
};

// The steps in the order they begin. They are the single list of the program: the progress
// window's timeline shows them, and the second subject of the information texts is written from
// them (tools/make-bvinfo.py reads the table, and a test holds the shipped file to it).
std::span<const HealthStep> healthSteps() noexcept;
const HealthSource &healthSource() noexcept;

// A step as both places write it: "2 to 12 weeks: " and what happens.
std::string healthStepText(const HealthStep &step);
// Every step's when and text, as marked for the translation tools.
std::span<const char *const> healthStepMarkedTexts();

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
