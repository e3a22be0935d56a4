// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/DataFileRegistry.h"
#include "core/foundation/Translate.h"
#include "core/progress/MilestoneNotifier.h"

namespace larkwell {

class UiServices;

// The choice of milestone notifications, kept from run to run in a data file of its own in the
// working directory: one line, "2" for every milestone, "1" for the major ones, "0" for none.
//
// Earlier builds knew only "1" for on and "0" for off, and read anything but "0" as on. So "2"
// reads there as on, the nearest they have to every milestone. A "1" they wrote means
// notifications wanted at a time when no frequency could be chosen: it reads as the major ones,
// the same answer as a missing file, just as a "1" and a missing file meant the same before.
inline constexpr const char *notificationFileName = notificationFile.pattern.data();

// The major milestones unless the file says "0" or "2": a missing or unreadable file, or one that
// holds anything else, means the default. Never fails.
[[nodiscard]] NotificationChoice readNotificationChoice() noexcept;
// Throws CalcError when the file cannot be written; the previous file then stays as it was.
void writeNotificationChoice(NotificationChoice choice);

inline constexpr const char *notificationSaveFailedText = QT_TRANSLATE_NOOP(
    "progress", "Unable to save the notification setting. It holds until the program ends.");

// The option of the progress window: sets which milestones are told and stores the choice.
// When it cannot be stored, the message above says so and the choice still holds for this run.
void changeNotifications(MilestoneNotifier &notifier, NotificationChoice choice, UiServices &ui);

} // namespace larkwell
