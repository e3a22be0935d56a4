// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/DBusNotifications.h"

#include "ui/foundation/QtText.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace larkwell::ui {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

DBusNotifications::DBusNotifications(QObject *parent) : QObject(parent) {}

void DBusNotifications::notify(std::string_view summary, std::string_view body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return; // no session bus: a desktop without notifications
    }
    QString text = toQt(body);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const Notification notification{toQt(summary), text};
    if (bodyMarkup_) {
        send(notification);
        return;
    }
    // A service that reads markup in the body needs names such as "Tom & Jerry" escaped; one
    // that does not would show the escapes. Its capabilities tell which it is.
    waiting_ = notification;
    if (askingCapabilities_) {
        return;
    }
    askingCapabilities_ = true;
    const QDBusMessage question =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(question), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<QStringList> reply = *finished;
                finished->deleteLater();
                askingCapabilities_ = false;
                std::optional<Notification> newest = std::move(waiting_);
                waiting_.reset();
                if (reply.isError() || !newest) {
                    return; // no service: nothing is shown, and the next one asks again
                }
                bodyMarkup_ = reply.value().contains(QStringLiteral("body-markup"));
                send(*newest);
            });
}

void DBusNotifications::send(const Notification &notification) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QString appId = QStringLiteral(LARKWELL_APP_ID);
    const QString body =
        bodyMarkup_.value_or(false) ? notification.body.toHtmlEscaped() : notification.body;
    const QVariantMap hints = {{QStringLiteral("desktop-entry"), appId}};
    // Each one stands on its own: replacing one that is still shown could hide it unread.
    call << QStringLiteral("Larkwell") << uint{0} << appId << notification.summary << body
         << QStringList() << hints << -1;
    // The answer is only the notification's number; an error means no service, which is fine.
    QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace larkwell::ui
