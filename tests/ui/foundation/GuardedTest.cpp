// SPDX-License-Identifier: GPL-3.0-or-later
// The one error policy of the event handlers: the core's failures end the work, shown once where
// the handler has a place for a message and quietly where it has none; any other failure is
// reported with what it says and stops a Debug build.
#include "ui/foundation/Guarded.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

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

// A failure the user has not been told of goes to the handler's place for messages once; one that
// was shown already, and the end of work that went well, show nothing.
TEST(Guarded, ShowsTheCoresFailureOnceWhereTheHandlerHasAPlaceForIt) {
    std::vector<std::string> shown;
    const auto show = [&](const std::string &text) { shown.push_back(text); };
    EXPECT_TRUE(guarded([] {}, show));
    EXPECT_FALSE(guarded([] { throw CalcError("The journal is full."); }, show));
    EXPECT_FALSE(guarded([] { throw CalcError("Said already.", CalcError::Shown::Yes); }, show));
    EXPECT_FALSE(guarded([] { throw CalcError("x"); },
                         [](const std::string &) { throw CalcError("no dialog"); }));
    EXPECT_EQ(shown, std::vector<std::string>{"The journal is full."});
}
