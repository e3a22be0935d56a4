// SPDX-License-Identifier: GPL-3.0-or-later
// The one error policy of the event handlers: the core's failures end the work quietly, any
// other failure is reported with what it says and stops a Debug build.
#include "ui/foundation/Guarded.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using larkwell::CalcError;
using larkwell::ui::guarded;

TEST(Guarded, WorkThatEndsNormallyOrWithTheCoresFailureSaysNothing) {
    int steps = 0;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(guarded([&] { ++steps; }));
    EXPECT_FALSE(guarded([&] {
        ++steps;
        throw CalcError("Unable to calculate");
        ++steps;
    }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(steps, 2);
}

#ifdef QT_NO_DEBUG
TEST(Guarded, AnyOtherFailureIsLoggedWithWhatItSays) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(guarded([] { throw std::out_of_range("row 11 of 10"); }));
    EXPECT_FALSE(guarded([] { throw 42; }));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("row 11 of 10"), std::string::npos);
    EXPECT_NE(log.find("unknown type"), std::string::npos);
}
#else
TEST(GuardedDeathTest, AnyOtherFailureIsLoggedWithWhatItSaysAndStopsADebugBuild) {
    EXPECT_DEATH(guarded([] { throw std::out_of_range("row 11 of 10"); }), "row 11 of 10");
    EXPECT_DEATH(guarded([] { throw std::bad_alloc(); }), "bad_alloc|bad allocation");
    EXPECT_DEATH(guarded([] { throw 42; }), "unknown type");
}
#endif
