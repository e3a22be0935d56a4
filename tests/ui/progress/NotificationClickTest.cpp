// SPDX-License-Identifier: GPL-3.0-or-later
// The milestone notifications as a desktop shows them, on a session bus of the test's own: the
// choice decides what reaches the desktop, and a click brings that person's milestones forward.
#include "FakeNotificationService.h"
#include "MainWindowHarness.h"
#include "People.h"
#include "core/foundation/DateServices.h"
#include "core/progress/NotificationSetting.h"
#include "ui/main/MainWindow.h"
#include "ui/progress/ProgressCompanion.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

#include <string>

using namespace larkwell;
using larkwell::testing::FakeNotificationService;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

class NotificationClickTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    testing::PrivateSessionBus bus_;
    FakeNotificationService service_;

    // The clock stands at 12/20/2026 07:45:12. Ann reaches "1 day" (a major milestone) at
    // 07:45:14 and Ben "2 days" (not one) at 07:45:16; at 21 a day nothing else falls due
    // until after 07:46:16.
    void openWithChoice(const char *stored) {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:14", "21", "2.15", "Ann Fitzgerald"},
                                   {"12/18/2026", "07:45:16", "21", "2.15", "Ben Moss"}}));
        dir->write(notificationFileName, stored);
        open();
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        // The first tick sees what lies behind: not news.
        secondPasses(parseDateTime("12/20/2026 07:45:13"));
    }
    // Ann's and Ben's milestones pass, and the minute that the second one waits; the seconds
    // leave the bus its time, as they do on a desktop.
    void theMilestonesPass() {
        for (const char *moment :
             {"12/20/2026 07:45:14", "12/20/2026 07:45:16", "12/20/2026 07:46:16"}) {
            secondPasses(parseDateTime(moment));
            QTest::qWait(100);
        }
    }
    QStringList summariesShown() const {
        QStringList summaries;
        for (const FakeNotificationService::Call &call : service_.calls)
            summaries << call.summary;
        return summaries;
    }

  private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("no dbus-daemon on this machine");
        QVERIFY(bus_.start(service_));
    }
    void cleanupTestCase() { bus_.stop(); }
    void init() {
        setUp();
        service_.calls.clear();
    }
    void cleanup() { tearDown(); }

    void theChoiceDecidesWhatReachesTheDesktop_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("major, as an earlier build's on")
            << "1\r\n"
            << QStringList{QStringLiteral("Ann Fitzgerald: 1 day")};
        QTest::newRow("every") << "2\r\n"
                               << QStringList{QStringLiteral("Ann Fitzgerald: 1 day"),
                                              QStringLiteral("Ben Moss: 2 days")};
        QTest::newRow("none") << "0\r\n" << QStringList{};
    }
    void theChoiceDecidesWhatReachesTheDesktop() {
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        openWithChoice(stored.toLatin1().constData());
        theMilestonesPass();
        QTRY_COMPARE(summariesShown().size(), shown.size());
        QTest::qWait(100); // and no more
        QCOMPARE(summariesShown(), shown);
    }

    void aClickBringsThatPersonsMilestonesForward() {
        openWithChoice("2\r\n");
        theMilestonesPass();
        QTRY_COMPARE(service_.calls.size(), std::size_t{2});
        QTest::qWait(50); // the numbers reach the program
        QVERIFY(form->milestonesWindow() == nullptr);

        emit service_.ActionInvoked(2, QStringLiteral("default")); // Ben's
        QTRY_VERIFY(form->milestonesWindow() != nullptr);
        QWidget *milestones = form->milestonesWindow();
        // The window fills in its caption once it shows.
        QTRY_VERIFY(milestones->windowTitle().startsWith(QStringLiteral("Ben Moss's Milestones")));
        QVERIFY(control<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());
        QVERIFY(QTest::qWaitForWindowActive(milestones));

        emit service_.ActionInvoked(1, QStringLiteral("default")); // Ann's, in its place
        QTRY_VERIFY(form->milestonesWindow() != nullptr && form->milestonesWindow() != milestones);
        QTRY_VERIFY(form->milestonesWindow()->windowTitle().startsWith(
            QStringLiteral("Ann Fitzgerald's Milestones")));
        QCOMPARE(services->messageTexts(), std::vector<std::string>{});
    }

    // A question waiting for its answer stays in front; the milestones wait.
    void aQuestionOpenStaysInFront() {
        openWithChoice("1\r\n");
        theMilestonesPass();
        QTRY_COMPARE(service_.calls.size(), std::size_t{1});
        QTest::qWait(50);
        QDialog question(form.get());
        question.setModal(true);
        question.show();
        QVERIFY(QTest::qWaitForWindowActive(&question));
        emit service_.ActionInvoked(1, QStringLiteral("default"));
        QTest::qWait(200);
        QVERIFY(form->milestonesWindow() == nullptr);
        QCOMPARE(QApplication::activeWindow(), &question);
    }

    void theTrayOpensTheProgressCharts() {
        openWithChoice("1\r\n");
        control<QRadioButton>(QStringLiteral("Option1(1)"))->setChecked(true);
        form->progress()
            .trayMenu()
            ->findChild<QAction *>(QStringLiteral("progressItem"))
            ->trigger();
        QWidget *window = form->progress().progressWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Ben Moss's Progress")));
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
};

QTEST_MAIN(NotificationClickTest)
#include "NotificationClickTest.moc"
