// SPDX-License-Identifier: GPL-3.0-or-later
#include "../stats/StatsFixture.h"

#include "core/progress/HealthTimeline.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::at;

// Checks how the steps of a health timeline change state as time passes after a quit. Each test
// builds the timeline from a quit moment and a current moment, then looks at the step states, the
// index of the next step and the time left to it. The table walks one fixed quit across the
// boundaries, and the other tests cover a quit still ahead, the order of the steps and dates past
// the end of the calendar.
const DateTime quit = at("03/10/2020 08:00:00");

// Keeps step order, so a list of states in a case reads from the earliest step to the latest.
std::vector<StepState> states(const HealthTimeline &timeline) {
    std::vector<StepState> result;
    for (const TimelineStep &step : timeline.steps)
        result.push_back(step.state);
    return result;
}

constexpr StepState A = StepState::Ahead;
constexpr StepState U = StepState::UnderWay;
constexpr StepState R = StepState::Reached;

// What the timeline must show at one moment after the fixed quit.
struct BoundaryCase {
    const char *now;
    std::vector<StepState> states;
    // An index into the steps, or -1 when none is next.
    int next;
    // Compared without trimming, so the blank after the last unit is part of the expected text.
    const char *timeToNext;
};

// The case prints as its moment, so that test names stay the same from run to run.
void PrintTo(const BoundaryCase &c, std::ostream *os) {
    *os << c.now;
}

class HealthTimelineBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(HealthTimelineBoundaries, StepsAreReachedAtTheirBoundaries) {
    const BoundaryCase &c = GetParam();
    const HealthTimeline timeline = buildHealthTimeline(quit, at(c.now));
    EXPECT_EQ(states(timeline), c.states);
    EXPECT_EQ(timeline.next, c.next);
    EXPECT_EQ(timeline.timeToNext, c.timeToNext);
}

// The next step is the first one not yet begun, so a range under way is passed over. On March 24,
// two weeks in, step 2 is under way and next is 3, which is 2 weeks and 3 days off, on April 10.
// Step 2 ends after 12 weeks, on June 2 at 08:00, and one second earlier it is still under way.
INSTANTIATE_TEST_SUITE_P(
    Steps, HealthTimelineBoundaries,
    ::testing::Values(
        BoundaryCase{"03/10/2020 08:00:00", {A, A, A, A, A, A, A, A}, 0, "20 Minutes "},
        BoundaryCase{"03/10/2020 08:19:59", {A, A, A, A, A, A, A, A}, 0, "1 Second "},
        BoundaryCase{"03/10/2020 08:20:00", {R, A, A, A, A, A, A, A}, 1, "11 Hours 40 Minutes "},
        BoundaryCase{"03/10/2020 20:00:00", {R, R, A, A, A, A, A, A}, 2, "1 Week 6 Days 12 Hours "},
        // A range begins at its first figure and is reached at its last.
        BoundaryCase{"03/24/2020 08:00:00", {R, R, U, A, A, A, A, A}, 3, "2 Weeks 3 Days "},
        BoundaryCase{
            "06/02/2020 07:59:59", {R, R, U, U, A, A, A, A}, 4, "9 Months 1 Week 1 Day 1 Second "},
        BoundaryCase{"06/02/2020 08:00:00", {R, R, R, U, A, A, A, A}, 4, "9 Months 1 Week 1 Day "},
        BoundaryCase{"03/10/2026 08:00:00", {R, R, R, R, R, U, A, A}, 6, "4 Years "},
        BoundaryCase{"03/10/2035 08:00:00", {R, R, R, R, R, R, R, R}, -1, ""}));

// Before the quit the countdown runs to the first step, not to the quit: one day to the quit and
// 20 minutes more.
TEST(HealthTimeline, AQuitStillAheadHasEveryStepAhead) {
    const HealthTimeline timeline = buildHealthTimeline(quit, at("03/09/2020 08:00:00"));
    EXPECT_EQ(states(timeline), (std::vector<StepState>{A, A, A, A, A, A, A, A}));
    EXPECT_EQ(timeline.next, 0);
    EXPECT_EQ(timeline.timeToNext, "1 Day 20 Minutes ");
}

TEST(HealthTimeline, StepsBeginInOrderAndEndNoEarlierThanTheyBegin) {
    const HealthTimeline timeline = buildHealthTimeline(quit, quit);
    for (std::size_t i = 0; i < timeline.steps.size(); ++i) {
        const TimelineStep &step = timeline.steps[i];
        // Equality is allowed because a step with a single figure begins and ends at the same
        // moment.
        EXPECT_LE(step.begins, step.ends) << step.step->when;
        if (i > 0) {
            EXPECT_LE(timeline.steps[i - 1].begins, step.begins) << step.step->when;
        }
    }
}

TEST(HealthTimeline, StepsPastTheEndOfTheCalendarAreNeverNext) {
    const HealthTimeline timeline =
        buildHealthTimeline(at("06/01/9987 00:00:00"), at("06/01/9999 00:00:00"));
    // The indexes below rely on eight steps, so the test stops here if there are fewer.
    ASSERT_EQ(timeline.steps.size(), 8u);
    EXPECT_TRUE(timeline.steps[6].inCalendar);  // ten years: 9997
    EXPECT_FALSE(timeline.steps[7].inCalendar); // fifteen years: past 9999
    EXPECT_EQ(timeline.steps[7].state, StepState::Ahead);
    // The stroke range ends past the calendar: begun, and never complete.
    EXPECT_EQ(timeline.steps[5].state, StepState::UnderWay);
    // Step 7 is Ahead and yet not next, so an Ahead state alone doesn't mean there is something to
    // count down to.
    EXPECT_EQ(timeline.next, -1);
    EXPECT_EQ(timeline.timeToNext, "");
}

} // namespace
} // namespace larkwell
