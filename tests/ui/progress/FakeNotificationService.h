// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <vector>

namespace larkwell::testing {

// A notification service as a desktop runs one, on a bus of the test's own.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    struct Call {
        QString appName;
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    std::vector<Call> calls; // the notification numbered n is calls[n - 1]
    QStringList capabilities = {QStringLiteral("body"), QStringLiteral("actions")};

  public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString & /*appIcon*/,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int /*expireTimeout*/) {
        calls.push_back({appName, replacesId, summary, body, actions, hints});
        return static_cast<uint>(calls.size());
    }

  signals:
    // What the service tells every program on the bus: a click, and a notification gone.
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);
};

// A private session bus with the service on it, for as long as the test runs. Start it before
// anything touches the session bus, so that the program's side connects to this one.
class PrivateSessionBus {
  public:
    static constexpr const char *desktopConnection = "desktop";

    // False (with the test skipped) where the machine has no dbus-daemon.
    bool start(FakeNotificationService &service) {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return false;
        bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
        if (!bus_.waitForReadyRead(10000))
            return false;
        const QByteArray address = bus_.readLine().trimmed();
        if (address.isEmpty())
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection desktop = QDBusConnection::connectToBus(
            QString::fromLatin1(address), QString::fromLatin1(desktopConnection));
        return desktop.isConnected() &&
               desktop.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
               desktop.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                      QDBusConnection::ExportAllSlots |
                                          QDBusConnection::ExportAllSignals);
    }
    void stop() {
        QDBusConnection::disconnectFromBus(QString::fromLatin1(desktopConnection));
        bus_.terminate();
        bus_.waitForFinished(5000);
    }

  private:
    QProcess bus_;
};

} // namespace larkwell::testing
