// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace larkwell {

// Whom a notification tells about: the row and name of the one person whose milestones it
// tells, or no row when it sums up several people's.
struct NotificationSubject {
    std::optional<int> row;
    std::string name;

    friend bool operator==(const NotificationSubject &, const NotificationSubject &) = default;
};

// The desktop's notification service, as the program's logic sees it. The program shows
// notifications through it only; tests record them with a scripted one. Where the desktop has no
// notification service, notify() does nothing and reports nothing.
class DesktopNotifications {
  public:
    virtual ~DesktopNotifications() = default;
    // A short summary and a body of lines separated by CR LF, both Windows-1252 plain text,
    // about `subject`, whose milestones a click on the notification shows where the desktop
    // lets it be clicked.
    virtual void notify(std::string_view summary, std::string_view body,
                        const NotificationSubject &subject) = 0;
};

} // namespace larkwell
