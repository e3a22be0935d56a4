// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/DBusNotifications.h"

#include "ui/foundation/QtText.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace larkwell::ui {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

DBusNotifications::DBusNotifications(QObject *parent) : QObject(parent) {}

void DBusNotifications::notify(std::string_view summary, std::string_view body,
                               const NotificationSubject &subject) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return; // no session bus: a desktop without notifications
    }
    QString text = toQt(body);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const Notification notification{toQt(summary), text, subject};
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
    // The one action is the default one, a click on the notification; a service that shows
    // actions as buttons labels it with what it does.
    const QString show = notification.subject.row ? tr("Show Milestones") : tr("Show Larkwell");
    const QStringList actions = {QStringLiteral("default"), show};
    // Each one stands on its own: replacing one that is still shown could hide it unread.
    call << QStringLiteral("Larkwell") << uint{0} << appId << notification.summary << body
         << actions << hints << -1;
    listenToTheService();
    // The answer is the notification's number, which its click comes back with; an error means
    // no service, which is fine.
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, subject = notification.subject](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                if (reply.isError()) {
                    return;
                }
                shown_.emplace_back(reply.value(), subject);
                if (shown_.size() > remembered) {
                    shown_.pop_front();
                }
            });
}

void DBusNotifications::listenToTheService() {
    if (listening_) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    listening_ = true;
    bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(service, path, interface, QStringLiteral("ActivationToken"), this,
                SLOT(onActivationToken(uint, QString)));
    bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

void DBusNotifications::onActivationToken(uint id, const QString &token) {
    // The service sends it just before the click: with it the window about to be raised may
    // take the focus on a desktop that otherwise refuses a program in the background.
    const bool ours = std::any_of(shown_.begin(), shown_.end(),
                                  [id](const auto &shown) { return shown.first == id; });
    if (ours && !token.isEmpty() &&
        QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
}

void DBusNotifications::onActionInvoked(uint id, const QString & /*action*/) {
    const auto found = std::find_if(shown_.begin(), shown_.end(),
                                    [id](const auto &shown) { return shown.first == id; });
    if (found == shown_.end()) {
        return; // another program's, or one forgotten
    }
    const NotificationSubject subject = found->second;
    shown_.erase(found);
    emit activated(subject);
}

void DBusNotifications::onNotificationClosed(uint id, uint /*reason*/) {
    std::erase_if(shown_, [id](const auto &shown) { return shown.first == id; });
}

} // namespace larkwell::ui
