// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/NotificationSetting.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"
#include "core/foundation/UiServices.h"
#include "core/progress/MilestoneNotifier.h"

#include <exception>
#include <string>

namespace larkwell {

bool readNotificationsEnabled() noexcept {
    try {
        TextFile file = TextFile::openInput(notificationFileName);
        const std::string line = file.readLine();
        file.commit();
        return trimBlanks(line) != "0";
    } catch (const std::exception &) {
        return true; // a setting of comfort: nothing about its file may stop anything
    }
}

void writeNotificationsEnabled(bool enabled) {
    TextFile file = TextFile::openOutput(notificationFileName);
    file.writeLine(enabled ? "1" : "0");
    file.commit();
}

void changeNotifications(MilestoneNotifier &notifier, bool enabled, UiServices &ui) {
    notifier.setEnabled(enabled);
    try {
        writeNotificationsEnabled(enabled);
    } catch (const CalcError &) {
        ui.messageBox(notificationSaveFailedText);
    }
}

} // namespace larkwell
