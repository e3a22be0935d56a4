// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/NotificationSetting.h"

#include "core/foundation/Blanks.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/TextFile.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"

#include <exception>
#include <string>
#include <string_view>

namespace larkwell {

namespace {

// Reads and writes the notification choice as a one-character line in a text file, and applies a
// newly made choice. Reading turns a standard exception into the default, while writing lets it
// reach the caller. changeNotifications sets the notifier first and only then writes, so a failed
// write costs no more than a message box.
constexpr std::string_view noneValue = "0";
constexpr std::string_view majorValue = "1";
constexpr std::string_view everyValue = "2";

} // namespace

NotificationChoice readNotificationChoice() noexcept {
    try {
        TextFile file = TextFile::openInput(notificationFileName);
        const std::string line = file.readLine();
        file.commit();
        const std::string_view value = trimBlanks(line);
        if (value == noneValue)
            return NotificationChoice::None;
        if (value == everyValue)
            return NotificationChoice::Every;
    } catch (const std::exception &) {
        // A setting of comfort: nothing about its file may stop anything.
    }
    // "1", an empty line, an unknown value and a caught exception all end here, which is why
    // majorValue is not compared above.
    return NotificationChoice::Major;
}

void writeNotificationChoice(NotificationChoice choice) {
    std::string_view value = majorValue;
    if (choice == NotificationChoice::None)
        value = noneValue;
    else if (choice == NotificationChoice::Every)
        value = everyValue;
    TextFile file = TextFile::openOutput(notificationFileName);
    file.writeLine(value);
    file.commit();
}

void changeNotifications(MilestoneNotifier &notifier, NotificationChoice choice, UiServices &ui) {
    notifier.setChoice(choice);
    try {
        writeNotificationChoice(choice);
    } catch (const CalcError &) {
        ui.messageBox(translate("progress", notificationSaveFailedText));
    }
}

} // namespace larkwell
