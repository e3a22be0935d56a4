// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/DesktopNotifications.h"

#include <string>
#include <string_view>
#include <vector>

namespace larkwell::testing {

// A notification as the desktop would have shown it.
struct Notification {
    std::string summary;
    std::string body;
    NotificationSubject subject;
};

// Records the notifications instead of showing them, into a list the test keeps, so that the
// recorder itself may be handed over to an owner.
class RecordedNotifications final : public DesktopNotifications {
  public:
    explicit RecordedNotifications(std::vector<Notification> &shown) : shown_(shown) {}
    void notify(std::string_view summary, std::string_view body,
                const NotificationSubject &subject) override {
        shown_.push_back({std::string(summary), std::string(body), subject});
    }

  private:
    std::vector<Notification> &shown_;
};

// A desktop without notifications.
class NoNotifications final : public DesktopNotifications {
  public:
    void notify(std::string_view, std::string_view, const NotificationSubject &) override {}
};

// The summaries of `shown`, in order.
inline std::vector<std::string> summariesOf(const std::vector<Notification> &shown) {
    std::vector<std::string> summaries;
    summaries.reserve(shown.size());
    for (const Notification &notification : shown)
        summaries.push_back(notification.summary);
    return summaries;
}

} // namespace larkwell::testing
