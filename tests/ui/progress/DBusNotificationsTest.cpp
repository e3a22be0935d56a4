// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/DBusNotifications.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <memory>
#include <vector>

using namespace larkwell;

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
        QVariantMap hints;
    };
    std::vector<Call> calls;
    QStringList capabilities = {QStringLiteral("body")};

  public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString & /*appIcon*/,
                const QString &summary, const QString &body, const QStringList & /*actions*/,
                const QVariantMap &hints, int /*expireTimeout*/) {
        calls.push_back({appName, replacesId, summary, body, hints});
        return static_cast<uint>(calls.size());
    }
};

class DBusNotificationsTest : public QObject {
    Q_OBJECT

  private:
    QProcess bus_;
    FakeNotificationService service_;

  private slots:
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("no dbus-daemon on this machine");
        bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
        QVERIFY(bus_.waitForReadyRead(10000));
        const QByteArray address = bus_.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Before anything touches the session bus, so the program's side connects to this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection desktop =
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("desktop"));
        QVERIFY(desktop.isConnected());
        QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service_,
                                       QDBusConnection::ExportAllSlots));
    }
    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
        bus_.terminate();
        bus_.waitForFinished(5000);
    }
    void init() {
        service_.calls.clear();
        service_.capabilities = {QStringLiteral("body")};
    }

    void showsTheNotificationAsPlainText() {
        ui::DBusNotifications notifications;
        notifications.notify("Tom & Jerry: 1 week", "Ben: 2 days\r\nCara: $20 saved");
        QTRY_COMPARE(service_.calls.size(), std::size_t{1});
        const FakeNotificationService::Call &call = service_.calls[0];
        QCOMPARE(call.appName, QStringLiteral("Larkwell"));
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.summary, QStringLiteral("Tom & Jerry: 1 week"));
        QCOMPARE(call.body, QStringLiteral("Ben: 2 days\nCara: $20 saved"));
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral(LARKWELL_APP_ID));

        notifications.notify("Anna: 1 year", "");
        QTRY_COMPARE(service_.calls.size(), std::size_t{2});
        QCOMPARE(service_.calls[1].replacesId, 0u); // each one stands on its own
    }

    void escapesTheBodyForAServiceThatReadsMarkup() {
        service_.capabilities << QStringLiteral("body-markup");
        ui::DBusNotifications notifications;
        notifications.notify("2 milestones reached", "Tom & Jerry: 1 week\r\n<Bo>: 2 days");
        QTRY_COMPARE(service_.calls.size(), std::size_t{1});
        QCOMPARE(service_.calls[0].body,
                 QStringLiteral("Tom &amp; Jerry: 1 week\n&lt;Bo&gt;: 2 days"));
    }

    void withoutAServiceNothingIsShownAndNothingFails() {
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                      QStringLiteral("desktop"))
            .unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        ui::DBusNotifications notifications;
        notifications.notify("Anna: 1 week", "");
        QTest::qWait(200);
        QVERIFY(service_.calls.empty());
    }
};

QTEST_MAIN(DBusNotificationsTest)
#include "DBusNotificationsTest.moc"
