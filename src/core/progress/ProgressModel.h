// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Translate.h"
#include "core/progress/HealthTimeline.h"
#include "core/progress/PersonMilestones.h"
#include "core/progress/ProgressSeries.h"
#include "core/state/AppState.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace larkwell {

// A milestone of the schedule as a marker on the selected person's charts.
struct MilestoneMarker {
    ScheduledMilestone milestone;
    QuitFiguresAt figures; // where it lies on the cigarettes and the money curves
};

// Everything the progress window shows, built at once from the shared state and the clock; the
// window only draws it.
struct ProgressModel {
    std::string caption;

    // The selected person. When the row cannot be computed, `personProblem` says so and the
    // person's charts, markers and timeline are empty.
    std::string personProblem;
    std::optional<PersonSeries> person;
    std::optional<QuitLine> line;         // the person's figures at any moment
    std::vector<MilestoneMarker> markers; // the schedule's milestones within the span
    std::optional<ScheduledMilestone> nextMilestone;
    // The person's chart title: the name and, when there is one, the next milestone.
    std::string personTitle;
    std::optional<HealthTimeline> timeline;

    GroupSeries group;

    std::vector<ChartCurve> pension; // one curve per rate of pensionRates
    std::string pensionCurrency;
};

// The rates of the pension curves, percent a year: the milestones window's default and one on
// either side.
inline constexpr std::array<double, 3> pensionRates = {3.0, 5.0, 7.0};

// What the window says when the selected person's figures cannot be computed.
inline constexpr const char *unusablePersonText = QT_TRANSLATE_NOOP(
    "progress", "The figures of this person cannot be calculated. Please correct the quit data.");

ProgressModel buildProgressModel(const AppState &state, DateTime now);

// The tooltips of the charts: the exact figures at a moment, a milestone or a pension point, as
// lines separated by CR LF. Empty where the model has nothing there.
std::string personFiguresText(const ProgressModel &model, DateTime moment);
std::string groupFiguresText(const ProgressModel &model, DateTime moment);
std::string markerText(const ProgressModel &model, const MilestoneMarker &marker);
std::string pensionPointText(const ProgressModel &model, std::size_t curve, std::size_t point);

} // namespace larkwell
