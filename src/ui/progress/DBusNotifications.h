// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/DesktopNotifications.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace larkwell::ui {

// Desktop notifications through the session bus's freedesktop notification service. Every call
// is asynchronous, so a slow or missing service never holds up the program; without a session
// bus or a service nothing is shown and nothing is reported. A click on a notification (its
// default action) is told by activated() with the notification's subject.
class DBusNotifications final : public QObject, public DesktopNotifications {
    Q_OBJECT
  public:
    // The notifications still shown whose clicks are remembered; older ones are forgotten.
    static constexpr std::size_t remembered = 32;

    explicit DBusNotifications(QObject *parent = nullptr);

    void notify(std::string_view summary, std::string_view body,
                const NotificationSubject &subject) override;

  signals:
    void activated(const larkwell::NotificationSubject &subject);

  private slots:
    void onActionInvoked(uint id, const QString &action);
    void onActivationToken(uint id, const QString &token);
    void onNotificationClosed(uint id, uint reason);

  private:
    struct Notification {
        QString summary;
        QString body;
        NotificationSubject subject;
    };
    void send(const Notification &notification);
    void listenToTheService();

    std::optional<bool> bodyMarkup_;      // the service's answer, once it has given one
    bool askingCapabilities_ = false;     // its answer is awaited
    std::optional<Notification> waiting_; // the newest notification while it is awaited
    bool listening_ = false;              // to the service's signals
    std::deque<std::pair<uint, NotificationSubject>> shown_; // by the service's number
};

} // namespace larkwell::ui
