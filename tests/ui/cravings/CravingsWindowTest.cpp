// SPDX-License-Identifier: GPL-3.0-or-later
// The cravings window, one interaction a test, keys sent to the control that has the focus.
#include "ui/cravings/CravingsWindow.h"

#include "FileFaults.h"
#include "People.h"
#include "WindowTesting.h"
#include "core/cravings/CravingFiles.h"
#include "core/cravings/RideItOut.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/DateServices.h"
#include "ui/cravings/BreathingCircle.h"
#include "ui/cravings/CravingsChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace larkwell;
using larkwell::testing::crlfLines;
using larkwell::testing::peopleFileText;
using larkwell::ui::CravingsWindow;

// Works the cravings window mostly by keyboard, against files in a temporary directory and a clock
// the tests set. init() writes the files, loads the table from them and selects Ann in row 0, and
// each test then calls open(). Results are checked both in the controls and in the files read
// back, since a craving counts as logged only once it is on disk.
class CravingsWindowTest : public QObject, public testing::WindowFixture {
    Q_OBJECT

  private:
    // The test owns the window, so it still exists after close() and can be asked about its state.
    // The clipboard window's test differs in this.
    std::unique_ptr<CravingsWindow> form;

    void open() {
        form = std::make_unique<CravingsWindow>(*state, *services, *clock, *main);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T = QLabel> T *control(const char *name) {
        return testing::findControl<T>(form.get(), name);
    }

    // A key as the keyboard sends it: to whatever has the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Asks for the focus anew at each key, because a key may itself move it. A test thus also
        // fails when the focus is not where a user would need it.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    }
    // Text typed key by key, characters beyond ASCII included.
    static void type(const QString &text) {
        // The character travels as the event's text while the key code stays unknown, so letters
        // such as é that have no simple key get through.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(ch), {});
    }

    QString status() { return control("status")->text(); }

  private slots:
    void init() {
        setUpFixture(parseDateTime("12/20/2026 07:45:12"));
        dir->write(peopleFileName,
                   peopleFileText({{"12/01/2026", "08:00:00", "20", "10.00", "Ann"}}));
        dir->write(currencyFileName, crlfLines({"$", "$", "$", "$", "$", "$", "$", "$", "$", "$"}));
        // A header line, one valid craving from the evening before and one line that cannot be
        // read. The last must be counted and reported without hiding the valid one.
        dir->write("bvcravings0.txt",
                   crlfLines({"larkwell-cravings\t1",
                              "2026-12-19T21:00:00\t2\tboredom\t\t0\tWatched a film instead.",
                              "not a craving"}));
        // The table is loaded after the files are written, and the row is selected after the table
        // is filled.
        loadPersonTable(state->table);
        selectRow(*state, 0);
    }
    void cleanup() {
        // The window goes first, as it was built on the fixture's state, services, clock and main
        // window.
        form.reset();
        tearDownFixture();
    }

    void aDigitALetterAndEnterLogACravingShownFirst() {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Ann's Cravings & Slips"));
        // The focus starts on the first option, so the digit and letter keys below work without a
        // click or Tab.
        QCOMPARE(QApplication::focusWidget(), control<QRadioButton>("intensity1"));
        QCOMPARE(control<QListView>("cravingsList")->model()->rowCount(), 1);
        QVERIFY(control("summary")->text().contains(
            QStringLiteral("1 line of bvcravings0.txt could not be read and was left out.")));

        press(Qt::Key_4);
        press(Qt::Key_S);
        press(Qt::Key_Return);

        // Reads the file again instead of trusting the list in the window.
        const CravingsFile file = readCravingsFile(0);
        QCOMPARE(file.records.size(), std::size_t{2});
        // In the file the new craving comes last, at index 1, but the list shows the latest first,
        // at row 0.
        QCOMPARE(file.records[1].intensity, 4);
        QCOMPARE(file.records[1].trigger, Trigger::Stress);
        QCOMPARE(file.records[1].moment, clock->now());
        const QAbstractItemModel *rows = control<QListView>("cravingsList")->model();
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->index(0, 0).data().toString(),
                 QStringLiteral("12/20/2026 07:45:12   intensity 4   Stress"));
        // One line a row; the note whole, on a line of its own, is the row's tool tip.
        QCOMPARE(rows->index(1, 0).data().toString(),
                 QStringLiteral("12/19/2026 21:00:00   intensity 2   Boredom   \u2014 Watched a "
                                "film instead."));
        QCOMPARE(rows->index(1, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("12/19/2026 21:00:00   intensity 2   Boredom\n    Watched a film "
                                "instead."));
        // A craving without a note gets no tool tip at all, not an empty one.
        QVERIFY(!rows->index(0, 0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(status(), QStringLiteral("Logged at 07:45:12."));
        // The form is empty for the next one, the focus back at its start.
        QVERIFY(!control<QRadioButton>("intensity4")->isChecked());
        QVERIFY(!control<QRadioButton>("trigger-stress")->isChecked());
        QCOMPARE(QApplication::focusWidget(), control<QRadioButton>("intensity1"));
        // The two are the craving from the file and the one just logged. The unreadable line is
        // not counted.
        QVERIFY(control("summary")->text().contains(
            QStringLiteral("Cravings since the quit on 12/01/2026 08:00:00: 2, 0 slips.")));
        // The chart's last day is today, 12/20, with the one new craving. The older one belongs to
        // the day before.
        QCOMPARE(control<ui::CravingsChart>("chart")->days().back().cravings, 1);
    }

    // Buttons and options side by side keep a gap between them, at any scale.
    void neighbouringControlsDoNotTouch() {
        open();
        const auto gap = [this](const char *left, const char *right) {
            // QRect::right() is left + width - 1. A control covering pixels 0 to 49 followed by
            // one at 50 gives 50 - 49 = 1, so touching neighbours yield 1 and a real gap yields
            // more.
            return control<QWidget>(right)->geometry().left() -
                   control<QWidget>(left)->geometry().right();
        };
        QVERIFY(gap("logButton", "rideButton") > 1);
        QVERIFY(gap("intensity1", "intensity2") > 1);
    }

    void anIncompleteFormOrAFullDiskKeepsTheCravingInTheForm() {
        open();
        press(Qt::Key_Return);
        QCOMPARE(status(), QStringLiteral("Choose how strong the craving is: 1 to 5."));
        press(Qt::Key_3);
        press(Qt::Key_Return);
        QCOMPARE(status(), QStringLiteral("Choose what set the craving off."));
        // The complaint also takes the focus to the first trigger, so the missing answer can be
        // given at once.
        QCOMPARE(QApplication::focusWidget(), control<QRadioButton>("trigger-waking-up"));
        press(Qt::Key_C);
        // Alt+E moves to the note field. The letters typed next then go into the note and no
        // longer choose a trigger.
        press(Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("note"));
        type(QStringLiteral("Café, first cup"));

        const std::string before = dir->read("bvcravings0.txt");
        {
            // Writes fail with "no space left" only while this object lives. The braces end the
            // fault, so the Enter further down finds a working disk.
            const testing::FileFaults full(FileOperation::Write, 1, ENOSPC);
            press(Qt::Key_Return);
        }
        QVERIFY2(status().contains(QStringLiteral("No space left on device")),
                 qPrintable(status()));
        // The failed write must leave the file as it was, with no half-written line.
        QCOMPARE(dir->read("bvcravings0.txt"), before);
        QVERIFY(control<QRadioButton>("intensity3")->isChecked());
        QVERIFY(control<QRadioButton>("trigger-coffee-or-tea")->isChecked());
        QCOMPARE(control<QLineEdit>("note")->text(), QStringLiteral("Café, first cup"));

        // Once there is room, Enter stores it as it stands.
        press(Qt::Key_Return);
        QCOMPARE(readCravingsFile(0).records.back().note, std::string("Café, first cup"));
        QCOMPARE(control<QLineEdit>("note")->text(), QString());
    }

    void aSlipKeepsTheQuitDateUnlessANewAttemptIsChosen() {
        open();
        // The first slip is logged a little over five minutes before the second, which gives the
        // two different moments and a definite order in the list.
        clock->set(parseDateTime("12/20/2026 07:40:00"));
        press(Qt::Key_5);
        press(Qt::Key_A);
        // The question about the quit date stays hidden until the slip box is ticked.
        QVERIFY(!control<QWidget>("slipQuestion")->isVisible());
        // A button's key presses it as a click does: after a short flash.
        press(Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(control<QCheckBox>("slip")->isChecked());
        QVERIFY(control<QWidget>("slipQuestion")->isVisible());
        QVERIFY(control<QRadioButton>("keepQuitDate")->isChecked());
        press(Qt::Key_Return);
        QCOMPARE(state->table[0].quitDate, std::string("12/01/2026"));
        QVERIFY(readCravingsFile(0).records.back().slip);
        QCOMPARE(control<QListWidget>("attemptsList")->count(), 1); // the current one
        // With the quit date kept, the main window has nothing to select again.
        QVERIFY(main->selectedRows.empty());

        clock->set(parseDateTime("12/20/2026 07:45:12"));
        press(Qt::Key_5);
        press(Qt::Key_A);
        press(Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(control<QWidget>("slipQuestion")->isVisible());
        press(Qt::Key_Tab); // from the slip box to its question
        QCOMPARE(QApplication::focusWidget(), control<QRadioButton>("keepQuitDate"));
        // The arrow key moves the choice within the pair of options, from keeping the date to a
        // new attempt.
        press(Qt::Key_Down);
        QVERIFY(control<QRadioButton>("newAttempt")->isChecked());
        press(Qt::Key_Return);

        QCOMPARE(status(), QStringLiteral("Logged at 07:45:12. A new attempt begins now."));
        QCOMPARE(state->table[0].quitDate, std::string("12/20/2026"));
        // The selected person is held separately from the table row, so both have to receive the
        // new quit.
        QCOMPARE(state->selectedPerson.quitTime, std::string("07:45:12"));
        // The main window is told once to select row 0, so that it takes over the new date.
        QCOMPARE(main->selectedRows, std::vector<int>{0});
        // Loading into a fresh table shows that the new quit date reached the disk and not just
        // the memory.
        PersonTable reread;
        loadPersonTable(reread);
        QCOMPARE(reread[0].quitDate, std::string("12/20/2026"));
        auto *attempts = control<QListWidget>("attemptsList");
        QCOMPARE(attempts->count(), 2);
        // From 12/01 08:00:00 to 12/20 07:45:12 is 18 days 23:45:12, about 18.99 days. At 20 a day
        // that is 379.79 cigarettes, shown rounded down as 379. The money comes from the unrounded
        // figure: 18.99 packs at 10.00 give $189.90, whereas 379 cigarettes would give $189.50.
        QCOMPARE(attempts->item(0)->text(),
                 QStringLiteral("12/01/2026 08:00:00 to 12/20/2026 07:45:12:\n    2 Weeks 4 Days "
                                "23 Hours 45 Minutes 12 Seconds, 379 cigarettes not smoked, "
                                "$189.90 saved"));
        QVERIFY(!control<QCheckBox>("slip")->isChecked());
        QVERIFY(!control<QWidget>("slipQuestion")->isVisible());
        // The list tells the slip that started this attempt from the one that kept the date.
        const QAbstractItemModel *rows = control<QListView>("cravingsList")->model();
        // The later slip is at row 0 and the earlier one, which kept the date, at row 1.
        QVERIFY(rows->index(0, 0).data().toString().endsWith(
            QStringLiteral("(slip, a new attempt began)")));
        QVERIFY(rows->index(1, 0).data().toString().endsWith(QStringLiteral("Alcohol   (slip)")));
    }

    // Four minutes on, with no craving logged, the figures of this attempt have moved on.
    void theAttemptsFiguresTickWithTheClock() {
        open();
        auto *attempts = control<QListWidget>("attemptsList");
        const QString before = attempts->item(0)->text();
        QVERIFY2(before.contains(QStringLiteral("2 Weeks 4 Days 23 Hours 45 Minutes 12 Seconds")),
                 qPrintable(before));
        const QString summaryBefore = control("summary")->text();
        clock->set(parseDateTime("12/20/2026 07:49:13"));
        // Nothing in the test asks for a refresh. The window has to notice the new time by itself
        // within the 2.5 seconds allowed.
        QTRY_VERIFY_WITH_TIMEOUT(attempts->item(0)->text() != before, 2500);
        QVERIFY2(attempts->item(0)->text().contains(
                     QStringLiteral("2 Weeks 4 Days 23 Hours 49 Minutes 13 Seconds")),
                 qPrintable(attempts->item(0)->text()));
        // The entry is rewritten in place: a tick must not add a second one.
        QCOMPARE(attempts->count(), 1);
        QVERIFY(control("summary")->text() != summaryBefore);
        QVERIFY(control("summary")->text().contains(QStringLiteral("49 Minutes 13 Seconds")));
    }

    void rideItOutBreathesCountsDownAndLogsTheAnswer() {
        open();
        // Two seconds instead of the usual length keep the test short. This has to be set before
        // the countdown starts.
        form->setCountdownSeconds(2);
        press(Qt::Key_R, Qt::AltModifier);
        // The key presses the button after a short flash, so the start has to be waited for.
        QTRY_VERIFY(form->countdownRunning());
        auto *circle = control<ui::BreathingCircle>("breathingCircle");
        QVERIFY(circle->isRunning());
        // It redraws only as often as its edge can move by a pixel: far below a screen's rate.
        QVERIFY2(circle->frameInterval() >= 30,
                 qPrintable(QString::number(circle->frameInterval())));
        QCOMPARE(control("countdown")->text(), QStringLiteral("0:02"));
        QCOMPARE(control("breath")->text(), QString::fromLatin1(breatheInText));
        QTRY_VERIFY_WITH_TIMEOUT(control<QWidget>("passedQuestion")->isVisible(), 5000);
        QVERIFY(!form->countdownRunning());
        QVERIFY(!circle->isRunning());
        QCOMPARE(control("countdown")->text(), QStringLiteral("0:00"));
        // The focus is on the "passed" answer, so the Enter below gives that answer and does not
        // log a craving.
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>("passedButton"));

        // No intensity or trigger yet: the answer waits in the note for them.
        press(Qt::Key_Return);
        QCOMPARE(control<QLineEdit>("note")->text(), QString::fromLatin1(passedNote));
        QCOMPARE(status(),
                 QStringLiteral("To log the craving with your answer, choose how strong "
                                "it was, 1 to 5, and what set it off, then press Enter."));
        // The next step after a good answer, not a mistake: in the window's own text colour.
        QCOMPARE(control("status")->palette().color(QPalette::WindowText),
                 form->palette().color(QPalette::WindowText));
        press(Qt::Key_2);
        press(Qt::Key_O);
        press(Qt::Key_Return);
        // The note that waited in the form is stored with the intensity and trigger chosen
        // afterwards.
        QCOMPARE(readCravingsFile(0).records.back().note, std::string(passedNote));
    }

    void theCountdownStopsWhenTheWindowCloses() {
        open();
        // Fetched while the window is open, to be asked again after it has closed.
        QPointer<ui::BreathingCircle> circle = control<ui::BreathingCircle>("breathingCircle");
        press(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(form->countdownRunning());
        press(Qt::Key_Escape); // the first Esc ends the countdown
        QVERIFY(!form->countdownRunning());
        QVERIFY(form->isVisible());
        // Started a second time, so that closing the window happens in the middle of a running
        // countdown.
        press(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(form->countdownRunning());
        form->close();
        // close() only hides the window here. The countdown and the circle have to be stopped
        // expressly, or they would go on behind a closed window.
        QVERIFY(!form->countdownRunning());
        QVERIFY(!circle->isRunning());
    }
};

QTEST_MAIN(CravingsWindowTest)
#include "CravingsWindowTest.moc"
