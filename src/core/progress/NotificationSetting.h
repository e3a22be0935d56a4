// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/DataFileRegistry.h"

namespace larkwell {

class MilestoneNotifier;
class UiServices;

// Whether milestone notifications are on, kept from run to run in a data file of its own in the
// working directory: one line, "1" for on, "0" for off.
inline constexpr const char *notificationFileName = notificationFile.pattern.data();

// On unless the file says "0": a missing or unreadable file means the default, on. Never fails.
[[nodiscard]] bool readNotificationsEnabled() noexcept;
// Throws CalcError when the file cannot be written; the previous file then stays as it was.
void writeNotificationsEnabled(bool enabled);

inline constexpr const char *notificationSaveFailedText =
    "Unable to save the notification setting. It holds until the program ends.";

// The option of the progress window: turns the notifications on or off and stores the choice.
// When it cannot be stored, the message above says so and the choice still holds for this run.
void changeNotifications(MilestoneNotifier &notifier, bool enabled, UiServices &ui);

} // namespace larkwell
