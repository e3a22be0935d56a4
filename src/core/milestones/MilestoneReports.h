// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The three reports of the milestones window. Each builder reads the selected person, the
// window's field texts and the clock, and returns its lines; a line "" is an empty line.
namespace larkwell {

struct Report {
    std::vector<std::string> lines;
    // False when a step could not be computed: the report ends there, the lines so far stay.
    bool complete = false;
    // The old smoking stats only: the start lies after the quit, so the report stopped after its
    // quit date line; the caller says so.
    bool startAfterQuit = false;
};

inline constexpr const char *startAfterQuitText =
    QT_TRANSLATE_NOOP("milestones", "Quit date is before the start date?");

// What a report shows in place of an amount too large to show (see showableAmount).
inline constexpr const char *unrepresentableAmountText =
    QT_TRANSLATE_NOOP("milestones", "too large to show");
// From this size on a double no longer holds an amount to the cent (16 digits before the point),
// and the figure would run to digits that mean nothing.
inline constexpr double smallestAmountTooLargeToShow = 1e15;

// The quit so far: totals in every unit, the cigarettes not smoked, the share of the smoking
// time and the time / life regained. Sets `smokingStartText` from the selected row when it gets
// that far (it is read by the old smoking stats).
Report currentQuitStats(const AppState &state, std::string_view minutesText, DateTime now,
                        std::string &smokingStartText);

// The smoking before the quit, from `smokingStartText` (or the row's start when that is empty)
// to the quit. A start after the quit has no smoking to count: the report stops after its quit
// date line and says why in startAfterQuit. A bank value too large to show is said in words and
// the report goes on; one that cannot be computed at all (an infinite rate, a result that is no
// finite number) ends it, as any other step that cannot be computed does.
Report oldSmokingStats(const AppState &state, std::string_view minutesText,
                       std::string_view rateText, std::string_view smokingStartText, DateTime now);

// What the money no longer spent would grow to at the rate, after 5 to 40 years. Never fails:
// an amount that cannot be computed or is too large to show reads unrepresentableAmountText,
// and the report goes on.
std::vector<std::string> pensionReport(const AppState &state, std::string_view rateText);

// The money no longer spent in an average month (30.4375 days), throwing CalcError when it is
// beyond any number.
double monthlySavingOf(const SelectedPerson &person);
// What that saving, paid in at the end of every month, grows to after `months` at `ratePercent`
// a year. Throws CalcError when it cannot be computed (an infinite rate, a result that is not a
// finite number).
double grownSaving(double monthlySaving, double months, double ratePercent);
// An amount that can be shown to the cent: finite and below smallestAmountTooLargeToShow in
// size.
[[nodiscard]] bool showableAmount(double amount) noexcept;
// grownSaving when it can be computed and shown; nothing otherwise.
std::optional<double> bankValue(double monthlySaving, double months, double ratePercent);

// A span of `seconds` laid back from now, in short unit words with a blank after each part
// ("3 Days 4 Hrs 1 Min "); empty when no unit reaches 1. Throws CalcError when the start falls
// outside what a date step can reach.
std::string spanBackFromNowText(double seconds, DateTime now);

} // namespace larkwell
