// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/DBusNotifications.h"

#include "FakeNotificationService.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <vector>

using namespace larkwell;
using testing::FakeNotificationService;

// Sends notifications through DBusNotifications to a fake service on a private bus, then checks
// what arrived and which clicks come back. One bus and one service last for the whole run, and
// init() clears the recorded calls, so numbering begins at 1 in each test. Traffic on the bus is
// asynchronous: the checks poll for what should come and wait a fixed time where nothing should.
// The last test takes the service's name off the bus for good, so tests that need the service must
// stand before it.
Q_DECLARE_METATYPE(larkwell::NotificationSubject)

class DBusNotificationsTest : public QObject {
    Q_OBJECT

  private:
    testing::PrivateSessionBus bus_;
    FakeNotificationService service_;

  private slots:
    void initTestCase() {
        // start() returns false for a missing daemon and for a failed start alike; asking here
        // first skips the one and lets the other fail.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("no dbus-daemon on this machine");
        QVERIFY(bus_.start(service_));
    }
    void cleanupTestCase() { bus_.stop(); }
    void init() {
        service_.calls.clear();
        // The markup test appends to this list, so it is set afresh for each test.
        service_.capabilities = {QStringLiteral("body"), QStringLiteral("actions")};
    }

    void showsTheNotificationAsPlainText() {
        ui::DBusNotifications notifications;
        notifications.notify("Tom & Jerry: 1 week", "Ben: 2 days\r\nCara: $20 saved", {});
        QTRY_COMPARE(service_.calls.size(), std::size_t{1});
        const FakeNotificationService::Call &call = service_.calls[0];
        QCOMPARE(call.appName, QStringLiteral("Larkwell"));
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.summary, QStringLiteral("Tom & Jerry: 1 week"));
        // Without "body-markup" the ampersand stays as it is; only the line break changes, from CR
        // LF to LF.
        QCOMPARE(call.body, QStringLiteral("Ben: 2 days\nCara: $20 saved"));
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral(LARKWELL_APP_ID));

        notifications.notify("Anna: 1 year", "", {});
        QTRY_COMPARE(service_.calls.size(), std::size_t{2});
        QCOMPARE(service_.calls[1].replacesId, 0u); // each one stands on its own
    }

    void escapesTheBodyForAServiceThatReadsMarkup() {
        // Added before the object exists, so it counts whenever the object asks for the
        // capabilities.
        service_.capabilities << QStringLiteral("body-markup");
        ui::DBusNotifications notifications;
        notifications.notify("2 milestones reached", "Tom & Jerry: 1 week\r\n<Bo>: 2 days", {});
        QTRY_COMPARE(service_.calls.size(), std::size_t{1});
        QCOMPARE(service_.calls[0].body,
                 QStringLiteral("Tom &amp; Jerry: 1 week\n&lt;Bo&gt;: 2 days"));
    }

    // The service numbers the notifications; a click comes back with the number, and only
    // the program's own numbers, of notifications still shown, mean anything.
    void aClickTellsWhomTheNotificationWasAbout() {
        ui::DBusNotifications notifications;
        QSignalSpy clicks(&notifications, &ui::DBusNotifications::activated);
        notifications.notify("Anna: 1 week", "", {2, "Anna"});
        // Waiting here before the next notify() fixes the numbers: Anna's is 1, the summary's is
        // 2.
        QTRY_COMPARE(service_.calls.size(), std::size_t{1});
        notifications.notify("2 milestones reached", "Anna: 1 week\r\nBen: 1 day", {});
        QTRY_COMPARE(service_.calls.size(), std::size_t{2});
        // Actions come as key and label in turn; the label follows the subject, and an empty one
        // offers the program itself.
        QCOMPARE(service_.calls[0].actions,
                 (QStringList{QStringLiteral("default"), QStringLiteral("Show Milestones")}));
        QCOMPARE(service_.calls[1].actions,
                 (QStringList{QStringLiteral("default"), QStringLiteral("Show Larkwell")}));
        QTest::qWait(50); // the numbers come back

        emit service_.ActionInvoked(1, QStringLiteral("default"));
        QTRY_COMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].value<NotificationSubject>(), (NotificationSubject{2, "Anna"}));

        emit service_.NotificationClosed(2, 1);
        emit service_.ActionInvoked(2, QStringLiteral("default")); // closed: forgotten
        emit service_.ActionInvoked(7, QStringLiteral("default")); // another program's
        emit service_.ActionInvoked(1, QStringLiteral("default")); // told once
        // An absence can't be polled for, so the ignored signals get time to arrive before the
        // count is checked.
        QTest::qWait(200);
        QCOMPARE(clicks.size(), 1);
    }

    void withoutAServiceNothingIsShownAndNothingFails() {
        // Qt hands back the connection already open under this name, the one that owns the service
        // name and so can release it.
        QDBusConnection::connectToBus(
            qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
            QString::fromLatin1(testing::PrivateSessionBus::desktopConnection))
            .unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        ui::DBusNotifications notifications;
        notifications.notify("Anna: 1 week", "", {});
        QTest::qWait(200);
        QVERIFY(service_.calls.empty());
    }
};

QTEST_MAIN(DBusNotificationsTest)
#include "DBusNotificationsTest.moc"
