// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cravings/RideItOut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace larkwell {
namespace {

// Checks breathAt and countdownClockText, each called with just a number of seconds: the first
// against exact samples and a top rate of change, the second against the text it returns,
// including for a time below zero.
TEST(RideItOut, TheCircleGrowsForFourSecondsAndShrinksForSix) {
    struct Case {
        double at;
        bool breathingIn;
        double size;
    };
    // Nine seconds into a breath is five sixths of the way through the shrinking: (1 + cos 150°) /
    // 2 gives 0.0669872981. A straight line would give 0.1667, so this row pins the curve.
    const Case cases[] = {
        {0, true, 0},
        {2, true, 0.5},
        {4, false, 1},
        {7, false, 0.5},
        {10, true, 0},
        {12, true, 0.5},
        {179, false, 0.0669872981}, // 9 s into the eighteenth breath
        {-1, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at);
        const Breath breath = breathAt(c.at);
        EXPECT_EQ(breath.breathingIn, c.breathingIn);
        EXPECT_NEAR(breath.size, c.size, 1e-9);
    }
    // No step between two samples is faster than the rate the window redraws for.
    const double rate = fastestBreathChangePerSecond();
    for (int step = 0; step < 2000; ++step) {
        const double t = step * 0.01;
        EXPECT_LE(std::abs(breathAt(t + 0.01).size - breathAt(t).size), rate * 0.01 + 1e-12) << t;
    }
}

TEST(RideItOut, TheClockCountsWholeSecondsDown) {
    EXPECT_EQ(countdownClockText(180), "3:00");
    // Fractions round up: 179.2 still reads 3:00, and 0.3 reads 0:01.
    EXPECT_EQ(countdownClockText(179.2), "3:00");
    EXPECT_EQ(countdownClockText(179), "2:59");
    EXPECT_EQ(countdownClockText(61), "1:01");
    EXPECT_EQ(countdownClockText(0.3), "0:01");
    EXPECT_EQ(countdownClockText(0), "0:00");
    EXPECT_EQ(countdownClockText(-2), "0:00");
}

// Told once a minute, as the clock shows each whole minute left, whether a tick comes a little
// early or late.
TEST(RideItOut, TheMinutesLeftFallOnceAMinute) {
    std::vector<std::pair<int, int>> told; // seconds left on the clock, minutes then begun
    int last = minutesBegun(rideItOutSeconds);
    EXPECT_EQ(last, 3);
    for (int second = rideItOutSeconds - 1; second >= 0; --second) {
        const double jitter = second % 2 == 0 ? 0.004 : -0.004;
        const int begun = minutesBegun(second + jitter);
        if (begun < last)
            told.emplace_back(second, begun);
        last = begun;
    }
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{120, 2}, {60, 1}, {0, 0}}));
}

} // namespace
} // namespace larkwell
