// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace larkwell::testing {

// Runs `body`, a part of a GoogleTest test about file permissions, as a user to whom they
// apply. Root may read and write any file, and tests run as root in CI, so there `body` runs in
// a child process that has dropped to the unprivileged user nobody first (from the root
// directory, since the test's own folders are root's). The child reports its own failures and
// ends with whether there were any, which fails the test here. Otherwise `body` just runs.
template <typename Body> void runUnprivileged(Body body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0 ||
            ::chdir("/") != 0)
            std::_Exit(3);
        body();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 3) << "could not drop to the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (see above)";
}

} // namespace larkwell::testing
