// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/StartAtLogin.h"

#include "TempWorkDir.h"
#include "core/foundation/CalcError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace larkwell {
namespace {

// An absolute configuration folder wins. Unset, empty or relative, it is passed over for ".config"
// in the home folder, and without an absolute home there is no folder at all.
TEST(StartAtLogin, AutostartFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char *configHome;
        const char *home;
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {"/cfg", "/home/ann", "/cfg/autostart"},
        {nullptr, "/home/ann", "/home/ann/.config/autostart"},
        {"", "/home/ann", "/home/ann/.config/autostart"},
        {"relative/cfg", "/home/ann", "/home/ann/.config/autostart"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "home/ann", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto folder = autostartFolder(c.configHome, c.home);
        // The path is compared as text, so its exact spelling counts. A null pointer must not be
        // streamed as a string, hence the "(unset)" in the message.
        EXPECT_EQ(folder ? std::optional(folder->string()) : std::nullopt, c.folder)
            << (c.configHome ? c.configHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

TEST(StartAtLogin, EntryStartsTheProgramInTheTray) {
    // The whole text is compared, which fixes the order of the keys and the plain LF line ends.
    // The path is quoted in Exec, which is a command line, but not in TryExec, which is a bare
    // path.
    EXPECT_EQ(startAtLoginEntryText({"org.example.larkwell", "/usr/bin/brenvale"}),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Larkwell\n"
              "Comment=Live figures of the time, cigarettes and money saved since quitting "
              "smoking\n"
              "Icon=org.example.larkwell\n"
              "TryExec=/usr/bin/brenvale\n"
              "Exec=\"/usr/bin/brenvale\" --tray\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n");
}

// A path is one argument whatever it holds: blanks, quotes, a shell's "$" and "`", a field
// code's "%", backslashes.
TEST(StartAtLogin, ExecQuotesEveryCharacterOfThePath) {
    const std::string text =
        startAtLoginEntryText({"id", R"(/opt/my apps/a"b`c$HOME%f\d/brenvale)"});
    // Two layers of escaping apply. Quoting the argument turns a quote into \" and a backslash
    // into \\, then the rules for string values double each backslash, giving \\" and \\\\. The
    // percent sign is doubled instead.
    EXPECT_NE(text.find("\nExec=\"/opt/my apps/a\\\\\"b\\\\`c\\\\$HOME%%f\\\\\\\\d/brenvale\" "
                        "--tray\n"),
              std::string::npos)
        << text;
    // No command line here, so quotes, "$" and "%" stay as they are and just the backslash is
    // doubled.
    EXPECT_NE(text.find("\nTryExec=/opt/my apps/a\"b`c$HOME%f\\\\d/brenvale\n"), std::string::npos)
        << text;
}

TEST(StartAtLogin, RefusesAPathNoEntryCanHold) {
    // Empty and relative paths are refused, and so are control characters. A line feed in the path
    // would end the line and start a new key.
    for (const char *program : {"", "brenvale", "bin/brenvale", "/usr/bin/bren\nvale",
                                "/usr/bin/bren\rvale", "/usr/bin/bren\tvale"})
        EXPECT_THROW((void)startAtLoginEntryText({"id", program}), CalcError) << program;
}

TEST(StartAtLogin, WrittenReadAndRemoved) {
    const testing::TempWorkDir dir;
    const std::filesystem::path folder = dir.path() / "config/autostart";
    // Neither "config" nor "autostart" exists yet. Asking and removing must both cope with that,
    // and writing has to create the two levels.
    EXPECT_FALSE(startsAtLogin(folder, "org.example.larkwell"));
    EXPECT_NO_THROW(removeStartAtLogin(folder, "org.example.larkwell")); // nothing to remove

    writeStartAtLogin(folder, {"org.example.larkwell", "/usr/bin/brenvale"});
    EXPECT_TRUE(startsAtLogin(folder, "org.example.larkwell"));
    EXPECT_EQ(dir.read("config/autostart/org.example.larkwell.desktop"),
              startAtLoginEntryText({"org.example.larkwell", "/usr/bin/brenvale"}));
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask 0777 strips the file type bits from st_mode, leaving the permissions: a created
    // folder is open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    // Written again over itself, with nothing left beside it.
    writeStartAtLogin(folder, {"org.example.larkwell", "/opt/larkwell/bin/brenvale"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);

    removeStartAtLogin(folder, "org.example.larkwell");
    EXPECT_FALSE(startsAtLogin(folder, "org.example.larkwell"));
    EXPECT_FALSE(dir.exists("config/autostart/org.example.larkwell.desktop"));
}

// A desktop turns off an entry by writing one of the same name with Hidden=true.
TEST(StartAtLogin, AnEntryTurnedOffDoesNotCount) {
    const testing::TempWorkDir dir;
    // The lines end in CR LF, so "true" has to be recognised with a CR behind it.
    dir.write("org.example.larkwell.desktop", "[Desktop Entry]\r\nType=Application\r\n"
                                              "Hidden=true\r\n");
    EXPECT_FALSE(startsAtLogin(dir.path(), "org.example.larkwell"));
    // Writing replaces the whole file, so the Hidden line is gone and the entry counts again.
    writeStartAtLogin(dir.path(), {"org.example.larkwell", "/usr/bin/brenvale"});
    EXPECT_TRUE(startsAtLogin(dir.path(), "org.example.larkwell"));
}

} // namespace
} // namespace larkwell
