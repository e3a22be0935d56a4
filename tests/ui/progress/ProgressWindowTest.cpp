// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindowFixture.h"

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/progress/HealthTimeline.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/progress/NotificationSetting.h"
#include "core/state/AppState.h"
#include "ui/foundation/QtText.h"
#include "ui/progress/window/ProgressWindow.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace larkwell;

namespace {} // namespace

// Checks the progress window by itself, without the main window, against a clock fixed at
// 12/20/2026 14:00:00. init() fills three rows and selects Anna; a test may then change state_
// before open() builds the window over it and shows it. Results are read from the named controls,
// from the notifier, from files in the test's own folder and from the messages collected in ui_.
// The cravings window is replaced by a callback that counts its calls.
class ProgressWindowTest : public QObject, public testing::ProgressWindowFixture {
    Q_OBJECT

  private:
    int cravingsOpened_ = 0;

    ui::ProgressWindow &open() {
        makeWindow([this] { ++cravingsOpened_; });
        window_->show();
        return *window_;
    }

  private slots:
    // Anna and Cornelius save in dollars and Ben in euros, so the group has two currencies to keep
    // apart. Anna's quit date lies a little over six months before the fixed clock, which puts her
    // partway through the health steps.
    void init() {
        setUpProgressFixture();
        testing::setProgressPerson(state_, 0, "Anna", "06/14/2026", "$");
        testing::setProgressPerson(state_, 1, "Ben", "12/20/2025", "EUR");
        testing::setProgressPerson(state_, 2, "Cornelius", "03/01/1990", "$");
        selectRow(state_, 0);
    }
    void cleanup() { tearDownProgressFixture(); }

    void showsTheThreeChartsOfTheModel() {
        ui::ProgressWindow &window = open();
        QCOMPARE(window.windowTitle(), QStringLiteral("Anna's Progress as of 12/20/2026 14:00:00"));
        auto *tabs = control<QTabWidget>("charts");
        QCOMPARE(tabs->count(), 3);
        const QChart *person = control<QChartView>("personChart")->chart();
        // Cigarettes and money so far and on to the next milestone, and the milestones.
        QCOMPARE(person->series().size(), 5);
        QVERIFY(person->title().startsWith(QStringLiteral("Anna, next milestone: ")));
        QCOMPARE(person->axes(Qt::Vertical).size(), 2);
        // The group: cigarettes, and money in dollars and in euros, never added up.
        const QChart *group = control<QChartView>("groupChart")->chart();
        // One series for cigarettes and one for each currency, not one for each person: 1 + 2 = 3,
        // with Anna and Cornelius sharing the dollars.
        QCOMPARE(group->series().size(), 3);
        QCOMPARE(group->series().at(2)->name(), QStringLiteral("Money saved in EUR"));
        const QChart *pension = control<QChartView>("pensionChart")->chart();
        QCOMPARE(pension->series().size(), 3);
        QCOMPARE(pension->series().at(1)->name(), QStringLiteral("At 5 % a year"));
    }

    void timelineMarksTheStepsReachedAndTheNextOne() {
        open();
        QCOMPARE(control<QLabel>("stepDue0")->text(), QStringLiteral("Reached on 06/14/2026"));
        QCOMPARE(control<QLabel>("stepDue3")->text(), QStringLiteral("Under way since 07/14/2026"));
        // Five whole months from 12/20/2026 reach 05/20/2027 and six would reach 06/20/2027, so a
        // step due a year after Anna's quit date, on 06/14/2027, reads as 5 Months. The rest of
        // the text is left open.
        QVERIFY(
            control<QLabel>("stepDue4")->text().startsWith(QStringLiteral("Next, in 5 Months")));
        QVERIFY(control<QLabel>("step4")->font().bold());
        // The steps and their one source come from the list the information texts give too.
        QCOMPARE(control<QLabel>("step0")->text(), ui::toQt(healthStepText(healthSteps()[0])));
        QCOMPARE(control<QLabel>("timelineSource")->text(),
                 QStringLiteral("Source: World Health Organization, fact sheet "
                                "\u201CHealth benefits of smoking cessation\u201D"));
    }

    void theNotificationOptionIsStoredInItsOwnFile() {
        open();
        auto *option = control<QComboBox>("notificationsOption");
        QCOMPARE(option->currentText(), QStringLiteral("Major milestones only"));
        // Setting the index from code emits currentIndexChanged but not activated, so the choice
        // must be stored on a change of index. A text that is not in the list gives -1, which
        // clears the selection.
        option->setCurrentIndex(option->findText(QStringLiteral("No milestones")));
        QCOMPARE(notifier_->choice(), NotificationChoice::None);
        QCOMPARE(dir_->read(notificationFileName), std::string("0\r\n"));
        option->setCurrentIndex(option->findText(QStringLiteral("Every milestone")));
        QCOMPARE(notifier_->choice(), NotificationChoice::Every);
        QVERIFY(ui_.messages.empty());
    }

    // Beside the notifications: "Start Larkwell when I log in" writes and removes the entry in
    // the autostart folder at once, and shows what the folder holds when the window opens.
    void theStartAtLoginOptionWritesAndRemovesTheAutostartEntry() {
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        const std::filesystem::path config = dir_->path() / "config";
        // Set before the window opens, so that the entry is looked for and written in the test's
        // folder and not in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(config.string())));
        const std::string entry = "config/autostart/" LARKWELL_APP_ID ".desktop";
        {
            open().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
            auto *option = control<QCheckBox>("startAtLoginOption");
            QVERIFY(!option->isChecked());
            option->setFocus();
            // The key goes to the focus widget, which is null while no window of the program is
            // active; hence the wait for activation above.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(option->isChecked());
            // The line breaks at both ends make this match the whole Exec line: the quoted path of
            // the running program, here the test itself, then --tray.
            QVERIFY(dir_->read(entry).find("\nExec=\"" +
                                           QCoreApplication::applicationFilePath().toStdString() +
                                           "\" --tray\n") != std::string::npos);
            window_.reset();
        }
        {
            // Opened again, it shows the entry; unticked, the entry goes.
            open().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
            auto *option = control<QCheckBox>("startAtLoginOption");
            QVERIFY(option->isChecked());
            option->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(!option->isChecked());
            QVERIFY(!dir_->exists(entry));
            QVERIFY(ui_.messages.empty());
            // A file where the folder should be: the tick says why it cannot be kept.
            std::filesystem::remove(config / "autostart");
            // The remove above takes a folder only when it is empty, so it also relies on the
            // entry being gone. With a plain file of that name in place, the entry can no longer
            // be written.
            dir_->write("config/autostart", "not a folder");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(!option->isChecked());
            QCOMPARE(ui_.messages.size(), std::size_t{1});
            QVERIFY(ui_.messages[0].text.starts_with(
                "Larkwell cannot be set to start when you log in: "));
        }
        // A null value means the variable was not set, which differs from set but empty.
        if (before.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", before);
    }

    void aPersonThatCannotBeCalculatedKeepsTheGroup() {
        state_.table[0].cigarettesPerDay = "0";
        selectRow(state_, 0);
        open();
        const QChart *person = control<QChartView>("personChart")->chart();
        QCOMPARE(person->series().size(), 0);
        QCOMPARE(person->title(), QString::fromLatin1(unusablePersonText));
        // Without Anna the group still has cigarettes, Cornelius's dollars and Ben's euros, so the
        // count stays at three.
        QCOMPARE(control<QChartView>("groupChart")->chart()->series().size(), 3);
        QCOMPARE(control<QLabel>("stepDue0")->text(), QString());
    }

    void cravingsAndSlipsHandsOverToTheCravingsWindow() {
        open();
        // Qt Test runs all the slots on one object, so the count would otherwise carry over from
        // an earlier test.
        cravingsOpened_ = 0;
        QTest::mouseClick(control<QPushButton>("cravingsButton"), Qt::LeftButton);
        QCOMPARE(cravingsOpened_, 1);
        QVERIFY(window_->isHidden());
    }

    void closeClosesIt() {
        open();
        control<QPushButton>("closeButton")->click();
        // The fixture owns the window through window_, so closing must hide it and not delete it;
        // otherwise this read and the later reset would use a freed object.
        QVERIFY(window_->isHidden());
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"
