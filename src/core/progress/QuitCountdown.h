// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/ProgressSeries.h"

#include <optional>
#include <string>

// A quit still ahead, counted down: the time left to it and what the days before it still cost.
// Both figures fall evenly to nothing at the quit, so one curve tells either.
namespace larkwell {

struct QuitCountdown {
    std::string name;
    std::string currency;
    DateTime now;
    DateTime quitMoment;
    double cigarettesPerDay = 0; // what each day before the quit costs
    double moneyPerDay = 0;
    double cigarettesLeft = 0; // what the whole time up to the quit costs
    double moneyLeft = 0;
    ChartCurve cigarettes; // from now to the quit, falling to 0 there
    ChartCurve money;
    // "Jordan quits in 2 Days 18 Hours 30 Minutes, on 12/23/2026 at 08:30:00"
    std::string title;
    // "Until the quit: 25 cigarettes and $6.25 a day, 69 cigarettes and $17.19 in all"
    std::string costText;
};

// The whole cigarettes still to smoke of `left`: a cigarette begun is one to smoke, as the main
// window's figure counts it before a quit (46.25 to come is 47), so the headline and the chart
// say the same number. Noise of the arithmetic (25.000000000004) is no cigarette.
[[nodiscard]] double wholeCigarettesToCome(double left) noexcept;

// Nothing when the quit is not ahead of `now`. Throws CalcError when the figures cannot be
// computed.
[[nodiscard]] std::optional<QuitCountdown> buildQuitCountdown(const std::string &name,
                                                              const QuitLine &line, DateTime now);

// The tooltip at a moment up to the quit, lines separated by CR LF: the moment, then the
// cigarettes and the money still to come before the quit. Empty outside the countdown.
[[nodiscard]] std::string countdownFiguresText(const QuitCountdown &countdown, DateTime moment);

} // namespace larkwell
