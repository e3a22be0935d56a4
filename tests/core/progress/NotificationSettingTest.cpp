// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordedNotifications.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include "core/progress/MilestoneNotifier.h"
#include "core/progress/NotificationSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace larkwell {
namespace {

using testing::NoNotifications;

// Earlier builds wrote "1" for on and "0" for off; "2" is new.
TEST(NotificationSetting, TheMajorOnesUnlessTheFileSaysNoneOrEvery) {
    // readNotificationChoice() takes no path, so this directory has to exist before the first read
    // and stay until the last one.
    const testing::TempWorkDir dir;
    EXPECT_EQ(readNotificationChoice(), NotificationChoice::Major); // no file yet
    struct Case {
        const char *content;
        NotificationChoice choice;
    };
    using enum NotificationChoice;
    // Spaces and line ends around the digit do not matter. Empty, unknown or out of range content
    // falls back to Major, without an error.
    for (const Case c :
         {Case{"0\r\n", None}, Case{" 0 ", None}, Case{"1\r\n", Major}, Case{"2\r\n", Every},
          Case{"2", Every}, Case{"", Major}, Case{"off\r\n", Major}, Case{"3\r\n", Major}}) {
        dir.write(notificationFileName, c.content);
        EXPECT_EQ(readNotificationChoice(), c.choice) << '"' << c.content << '"';
    }
    // A file that cannot be read is treated like a missing one.
    dir.blockFile(notificationFileName);
    EXPECT_EQ(readNotificationChoice(), Major);
}

// One call has to do three things: set the running notifier, write the file, and speak up only if
// writing fails.
TEST(NotificationSetting, TheOptionStoresTheChoiceInItsOwnFile) {
    const testing::TempWorkDir dir;
    testing::ScriptedUiServices ui;
    NoNotifications desktop;
    MilestoneNotifier notifier(desktop);
    struct Case {
        NotificationChoice choice;
        const char *content; // what an earlier build reads as off ("0") or on (the others)
    };
    using enum NotificationChoice;
    // Major comes last on purpose: it is also what a missing file reads as, so only after "2" does
    // reading it back show that it was really written.
    for (const Case c : {Case{None, "0\r\n"}, Case{Every, "2\r\n"}, Case{Major, "1\r\n"}}) {
        changeNotifications(notifier, c.choice, ui);
        EXPECT_EQ(notifier.choice(), c.choice);
        EXPECT_EQ(dir.read(notificationFileName), c.content);
        EXPECT_EQ(readNotificationChoice(), c.choice);
    }
    EXPECT_TRUE(ui.messages.empty());
    // The directory holds the one file after three writes, so no helper file is left behind.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{notificationFileName});
}

TEST(NotificationSetting, AChoiceThatCannotBeStoredHoldsForThisRunAndSaysSo) {
    const testing::TempWorkDir dir;
    dir.blockFile(notificationFileName);
    testing::ScriptedUiServices ui;
    NoNotifications desktop;
    MilestoneNotifier notifier(desktop);
    // The choice takes effect although the file cannot be written; the user gets one message and
    // is not thrown back to the old setting.
    changeNotifications(notifier, NotificationChoice::None, ui);
    EXPECT_EQ(notifier.choice(), NotificationChoice::None);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{notificationSaveFailedText});
}

} // namespace
} // namespace larkwell
