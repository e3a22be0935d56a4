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

TEST(NotificationSetting, OnUnlessTheFileSaysOff) {
    const testing::TempWorkDir dir;
    EXPECT_TRUE(readNotificationsEnabled()); // no file yet
    struct Case {
        const char *content;
        bool enabled;
    };
    for (const Case c : {Case{"0\r\n", false}, Case{" 0 ", false}, Case{"1\r\n", true},
                         Case{"", true}, Case{"off\r\n", true}}) {
        dir.write(notificationFileName, c.content);
        EXPECT_EQ(readNotificationsEnabled(), c.enabled) << '"' << c.content << '"';
    }
    dir.blockFile(notificationFileName);
    EXPECT_TRUE(readNotificationsEnabled());
}

TEST(NotificationSetting, TheOptionStoresTheChoiceInItsOwnFile) {
    const testing::TempWorkDir dir;
    testing::ScriptedUiServices ui;
    NoNotifications desktop;
    MilestoneNotifier notifier(desktop);
    changeNotifications(notifier, false, ui);
    EXPECT_FALSE(notifier.enabled());
    EXPECT_EQ(dir.read(notificationFileName), "0\r\n");
    EXPECT_FALSE(readNotificationsEnabled());
    changeNotifications(notifier, true, ui);
    EXPECT_EQ(dir.read(notificationFileName), "1\r\n");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{notificationFileName});
}

TEST(NotificationSetting, AChoiceThatCannotBeStoredHoldsForThisRunAndSaysSo) {
    const testing::TempWorkDir dir;
    dir.blockFile(notificationFileName);
    testing::ScriptedUiServices ui;
    NoNotifications desktop;
    MilestoneNotifier notifier(desktop);
    changeNotifications(notifier, false, ui);
    EXPECT_FALSE(notifier.enabled());
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{notificationSaveFailedText});
}

} // namespace
} // namespace larkwell
