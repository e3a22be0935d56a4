// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/DesktopNotifications.h"

#include <QObject>
#include <QString>

#include <optional>

namespace larkwell::ui {

// Desktop notifications through the session bus's freedesktop notification service. Every call
// is asynchronous, so a slow or missing service never holds up the program; without a session
// bus or a service nothing is shown and nothing is reported.
class DBusNotifications final : public QObject, public DesktopNotifications {
    Q_OBJECT
  public:
    explicit DBusNotifications(QObject *parent = nullptr);

    void notify(std::string_view summary, std::string_view body) override;

  private:
    struct Notification {
        QString summary;
        QString body;
    };
    void send(const Notification &notification);

    std::optional<bool> bodyMarkup_;      // the service's answer, once it has given one
    bool askingCapabilities_ = false;     // its answer is awaited
    std::optional<Notification> waiting_; // the newest notification while it is awaited
};

} // namespace larkwell::ui
