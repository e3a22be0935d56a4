// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace larkwell {

// The desktop's notification service, as the program's logic sees it. The program shows
// notifications through it only; tests record them with a scripted one. Where the desktop has no
// notification service, notify() does nothing and reports nothing.
class DesktopNotifications {
  public:
    virtual ~DesktopNotifications() = default;
    // A short summary and a body of lines separated by CR LF, both Windows-1252 plain text.
    virtual void notify(std::string_view summary, std::string_view body) = 0;
};

} // namespace larkwell
