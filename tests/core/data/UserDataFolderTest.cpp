// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/UserDataFolder.h"

#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace larkwell {
namespace {

namespace fs = std::filesystem;
using testing::TempWorkDir;

// One row of the table below: the two environment values as C strings, with null for an unset
// variable and "" for one set to nothing, and the folder that must come out of them. An expected
// nullopt means that neither value yields a folder.
struct FolderCase {
    const char *name;
    const char *xdgDataHome;
    const char *home;
    std::optional<std::string> expected;
};

// The case prints as its name, so that test names stay the same from run to run.
void PrintTo(const FolderCase &c, std::ostream *os) {
    *os << c.name;
}

class UserDataFolderRule : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserDataFolderRule, FollowsTheBaseDirectoryRule) {
    const FolderCase &c = GetParam();
    const std::optional<fs::path> folder = userDataFolder(c.xdgDataHome, c.home);
    // Stops the test when only one side holds a value, so the dereference of c.expected below is
    // reached with both filled.
    ASSERT_EQ(folder.has_value(), c.expected.has_value());
    if (folder) {
        EXPECT_EQ(folder->string(), *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataFolderRule,
    ::testing::Values(
        FolderCase{"XdgDataHome", "/data/ann", "/home/ann", "/data/ann/larkwell"},
        FolderCase{"Unset", nullptr, "/home/ann", "/home/ann/.local/share/larkwell"},
        FolderCase{"Empty", "", "/home/ann", "/home/ann/.local/share/larkwell"},
        // A relative XDG_DATA_HOME is ignored, never taken from the working folder.
        FolderCase{"Relative", "data", "/home/ann", "/home/ann/.local/share/larkwell"},
        FolderCase{"DotRelative", "./share", "/home/ann", "/home/ann/.local/share/larkwell"},
        FolderCase{"NoHome", "/data/ann", nullptr, "/data/ann/larkwell"},
        FolderCase{"Nothing", nullptr, nullptr, std::nullopt},
        FolderCase{"AllRelative", "data", "home/ann", std::nullopt}),
    [](const ::testing::TestParamInfo<FolderCase> &param) { return param.param.name; });

// The mask drops the file type bits, so a directory's 040700 compares as 0700. A failed stat is
// recorded as a test failure and returns 0, because status starts zeroed.
unsigned modeOf(const fs::path &path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777U;
}

// Restores the umask a test changed.
class UmaskScope {
  public:
    // umask sets the new mask and returns the old one in the same call. The mask belongs to the
    // whole process, so it has to be put back before another test runs.
    explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous_); }
    // A copy would restore the mask a second time, at a moment of its own.
    UmaskScope(const UmaskScope &) = delete;
    UmaskScope &operator=(const UmaskScope &) = delete;

  private:
    mode_t previous_;
};

TEST(UserDataFolder, IsCreatedWithItsParentsForTheOwnerAloneWhateverTheUmask) {
    const TempWorkDir dir;
    // With a mask of 0 the system strips no bits, so the 0700 below can only come from the
    // function itself.
    const UmaskScope mask(0);
    const fs::path folder = dir.path() / "home/.local/share/larkwell";
    EXPECT_EQ(createUserDataFolder(folder), "");
    EXPECT_EQ(modeOf(folder), 0700U);
    EXPECT_EQ(modeOf(dir.path() / "home/.local"), 0700U);
    EXPECT_EQ(modeOf(dir.path()), 0700U) << "an existing parent is left as it is";
}

TEST(UserDataFolder, AnExistingFolderKeepsItsModeAndAFileInTheWayIsReported) {
    const TempWorkDir dir;
    const fs::path folder = dir.path() / "larkwell";
    fs::create_directory(folder);
    // 0750 differs from the 0700 of a newly made folder, so a mode reset on an existing folder
    // would show.
    fs::permissions(folder, fs::perms(0750));
    EXPECT_EQ(createUserDataFolder(folder), "");
    EXPECT_EQ(modeOf(folder), 0750U);

    std::ofstream(dir.path() / "file") << "x";
    // A plain file blocks the path first as the folder itself, then as its parent.
    EXPECT_NE(createUserDataFolder(dir.path() / "file"), "");
    EXPECT_NE(createUserDataFolder(dir.path() / "file/larkwell"), "");
}

} // namespace
} // namespace larkwell
