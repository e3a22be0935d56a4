// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/milestones/MilestonesWindow.h"

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/ReplaceQuestion.h"
#include "core/stats/Statistics.h"
#include "core/stats/TimeLifeDialogs.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/controls/EntryComboBox.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/services/QtUiServices.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::crlfLines;
using larkwell::testing::pickFrom;
using larkwell::ui::EntryComboBox;
using larkwell::ui::MilestonesWindow;

// Drives a real milestones window through its own widgets and checks what the user would see or
// find on disk: list rows, button visibility, focus, messages and the saved files. Before each
// test init() sets up the fixture at noon on 1 January 2008 with one filled row, and the test may
// change that row before the window is built from it. Answers to prompts, questions and save
// dialogs are queued in the scripted services ahead of the click that uses them up. The tests read
// widgets by object name, so renaming one in the window breaks them here. The printing test alone
// builds its window on the real desktop services instead.
class MilestonesWindowTest : public QObject, public testing::WindowFixture {
    Q_OBJECT

  private:
    // Built from the fixture's state, services, clock and main window, so it has to be destroyed
    // before they are torn down.
    std::unique_ptr<MilestonesWindow> form;

    // Opens the window and waits until its lists are built.
    void open() {
        // The figures are worked out from the row as it stands now, so a test that needs other
        // data sets it before calling open().
        refreshStatistics(*state, *clock);
        form = std::make_unique<MilestonesWindow>(*state, *services, *clock, *main);
        form->show();
        form->activateWindow();
        // The tests read QApplication::focusWidget(), which is null while no window of the program
        // is active; being shown is not enough.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The check is polled with the event loop running, so work the window does after it is
        // shown can finish.
        QTRY_VERIFY(form->activated());
    }

    // T defaults to QLabel, so a label is fetched by its name alone; the helpers below fix the
    // type for the other common widgets.
    template <typename T = QLabel>
    T *control(const char *name, const testing::CallSite where = {}) {
        return testing::findControl<T>(form.get(), name, where);
    }

    QListWidget *list(const char *name) { return control<QListWidget>(name); }
    // The row must exist: QListWidget::item() gives null past the end, and text() is called on the
    // result at once.
    QString item(const char *name, int row) { return list(name)->item(row)->text(); }
    QPushButton *button(const char *name) { return control<QPushButton>(name); }
    EntryComboBox *combo(const char *name) { return control<EntryComboBox>(name); }

  private slots:
    // The program's own accessible interfaces, as the program installs them.
    void initTestCase() { ui::installAccessibility(); }
    // The expected numbers in the tests come from these values. For example, 20 cigarettes a day
    // is one every 86,400 / 20 = 4,320 seconds, and the ten years since 04/05/1998 are complete on
    // 04/05/2008, shortly after the fixture's date.
    void init() {
        setUpFixture(makeDateTime({2008, 1, 1}, {12, 0, 0}));
        PersonRow &row = state->table[0];
        row.name = "Ann";
        row.quitDate = "04/05/1998";
        row.quitTime = "08:30:00";
        row.cigarettesPerDay = "20";
        row.costPerPack = "2.00";
        // Selected once the row is filled; a test that changes the name afterwards selects the row
        // again.
        selectRow(*state, 0);
    }

    // QtTest runs this after a failed test too. The window goes before the fixture it was built
    // from, and the display language is put back because it would otherwise carry over from the
    // German test to the next one.
    void cleanup() {
        form.reset();
        applyDisplayLanguage("en");
        tearDownFixture();
    }

    void opensWithEverythingBuilt() {
        open();
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Ann's Milestones and Statistics as of 01/01/2008 12:00:00"));
        QCOMPARE(form->size(), QSize(634, 424));
        QVERIFY(ui::isProgramWindow(form.get()));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(form->palette().color(QPalette::Window), main->background);

        QCOMPARE(list("List3")->count(), 470);
        // The schedule opens on the coming milestone, not on its first row: seen from 1 January
        // 2008, that is the tenth anniversary in April.
        QCOMPARE(list("List3")->currentItem()->text(),
                 QStringLiteral("04/05/2008 08:30:00   10 years "));
        QCOMPARE(item("List5", 0), QStringLiteral("Quit date: 04/05/1998 08:30:00"));
        QCOMPARE(item("List2", 3), QStringLiteral("You smoked a cigarette every 4,320 seconds."));
        // This is the sum with interest: 2.00 a day is 2.00 x 365.25 / 12 = 60.875 a month, and 60
        // such deposits at 5 percent a year, compounded monthly, come to 4,139.87.
        QCOMPARE(item("List4", 6), QStringLiteral("  ...in   5 years: 4,139.87"));
        QCOMPARE(control("Label16")->text(),
                 QStringLiteral("Find a day to celebrate! Your next milestone is:"));
        QCOMPARE(control("Label17")->text(), QStringLiteral("Your Pension for Quitting"));
        QCOMPARE(control("Label18")->text(), QStringLiteral("Current Quit Stats"));
        QCOMPARE(control("Label10")->text(),
                 QStringLiteral("To find a different milestone unique for Ann's quit date and "
                                "smoking habit, click an option below."));
        QCOMPARE(combo("Combo1")->currentText(), QStringLiteral("5"));
        QCOMPARE(combo("Combo1")->count(), 93);
        QCOMPARE(combo("Combo2")->currentText(), QStringLiteral("10"));
        QCOMPARE(combo("Combo2")->count(), 21);
        // Print and Copy show only when the reports were built to their end, so these two lines
        // also check that none of them stopped early.
        QVERIFY(button("Command2")->isVisible());
        QVERIFY(button("Command3")->isVisible());
        QCOMPARE(QApplication::focusWidget(), list("List3"));
        QVERIFY(services->messages.empty());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr); // the wait pointer is gone
    }

    void theStartDateButtonBlinksWhileTheDefaultStays() {
        open();
        auto *timer = form->findChild<ui::SecondTimer *>();
        QVERIFY(timer != nullptr && timer->isActive());
        // The seconds are the test's from here: a real one may have passed on a busy machine
        // already, and blinked the button once.
        timer->stop();
        QPushButton *start = button("Command4");
        // Before its first tick the button still has its plain text. That tick puts in the
        // reminder in bold; the next one takes off the bold but leaves the words, so only the font
        // blinks.
        if (start->text() == QStringLiteral("Change Start Date"))
            emit timer->timeout();
        QCOMPARE(start->text(), QStringLiteral("Change Default Start Date!"));
        QVERIFY(start->font().bold());
        emit timer->timeout();
        QCOMPARE(start->text(), QStringLiteral("Change Default Start Date!"));
        QVERIFY(!start->font().bold());

        // A new start date ends the reminder: the button is itself again.
        services->inputs.push_back("04/05/1990");
        start->click();
        // The prompt offers the default start date that is still in force, one second past
        // midnight; the date typed without a time is stored as midnight exactly.
        QCOMPARE(services->prompts.at(0).defaultText, "03/17/1991 00:00:01");
        QCOMPARE(item("List2", 0), QStringLiteral("Start date: 04/05/1990 00:00:00"));
        // Twelve characters are the ten of the date and the line's CR LF, so this compares the
        // whole first line.
        QCOMPARE(dir->read("bvstart.dat").substr(0, 12), std::string("04/05/1990\r\n"));
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QVERIFY(!start->font().bold());
        QCOMPARE(start->text(), QStringLiteral("Change Start Date"));
        // One more tick shows that the reminder has really ended and was not just caught between
        // two blinks.
        emit timer->timeout();
        QVERIFY(!start->font().bold());
        QCOMPARE(start->text(), QStringLiteral("Change Start Date"));
    }

    // Skip is kept as the number 0 in the table and in the file. Only the first line, that of row
    // 0, changes; the other nine keep their 10. The schedule shrinks from 470 entries to 433, and
    // no time / life entry is left among them.
    void choosingSkipStoresZeroAndDropsTheTimeLifeMilestones() {
        open();
        pickFrom(combo("Combo2"), QStringLiteral("Skip"));
        QCOMPARE(state->table[0].minutesPerCigarette, "0");
        QCOMPARE(dir->read("bvls.dat"),
                 crlfLines({"0", "10", "10", "10", "10", "10", "10", "10", "10", "10"}));
        QCOMPARE(list("List3")->count(), 433);
        QVERIFY(
            list("List3")->findItems(QStringLiteral("time / life"), Qt::MatchContains).isEmpty());
        // The last row of the current stats is still there, but blank.
        QCOMPARE(list("List5")->item(list("List5")->count() - 1)->text(), QString());
        // Polled, because the focus may reach the schedule only after the event loop has run.
        QTRY_COMPARE(QApplication::focusWidget(), list("List3"));
    }

    void aGermanWindowShowsAndReadsTheLanguagesForms() {
        // Applied before the window is built, so the lists are made in German forms from the
        // start. The sentences stay English in this test; only the dates and the separators in
        // numbers change.
        QVERIFY(applyDisplayLanguage("de"));
        open();
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Ann's Milestones and Statistics as of 01.01.2008 12:00:00"));
        QCOMPARE(list("List3")->currentItem()->text(),
                 QStringLiteral("05.04.2008 08:30:00   10 years "));
        QCOMPARE(item("List5", 0), QStringLiteral("Quit date: 05.04.1998 08:30:00"));
        QCOMPARE(item("List2", 3), QStringLiteral("You smoked a cigarette every 4.320 seconds."));
        QCOMPARE(item("List4", 6), QStringLiteral("  ...in   5 years: 4.139,87"));

        EntryComboBox *minutes = combo("Combo2");
        QTest::mouseClick(minutes->lineEdit(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7,5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // What is stored does not follow the display language: 7,5 is typed and shown, but the
        // table and the file hold 7.5 with a point.
        QCOMPARE(state->table[0].minutesPerCigarette, "7.5");
        QCOMPARE(dir->read("bvls.dat").substr(0, 5), std::string("7.5\r\n"));
        QCOMPARE(minutes->currentText(), QStringLiteral("7,5"));
        QVERIFY(services->messages.empty());
    }

    void typedMinutesStayInTheFieldAndTakeEffectAtEnterOrWhenLeft() {
        open();
        EntryComboBox *minutes = combo("Combo2");
        // Into the field as a user gets there: a click, then the keys go where the focus is.
        QTest::mouseClick(minutes->lineEdit(), Qt::LeftButton);
        // An editable combo box is the focus proxy of its line edit, so the focus widget is the
        // combo box itself, and keys sent to it reach the text.
        QCOMPARE(QApplication::focusWidget(), minutes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
        QCOMPARE(minutes->currentText(), QStringLiteral("25"));
        QCOMPARE(QApplication::focusWidget(), minutes);      // both digits typed, focus kept
        QCOMPARE(state->table[0].minutesPerCigarette, "10"); // nothing stored yet
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(state->table[0].minutesPerCigarette, "25");
        QCOMPARE(dir->read("bvls.dat").substr(0, 4), std::string("25\r\n"));
        QCOMPARE(QApplication::focusWidget(), list("List3"));
        // The focus moves on, so a screen reader is told what was stored.
        auto *announcer = form->findChild<QWidget *>(QStringLiteral("announcer"));
        QVERIFY(announcer != nullptr && announcer->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
                 QStringLiteral("%1 set to 25.").arg(minutes->accessibleName()));
        // Enter is for the field alone here and must not also set off the button that closes the
        // window.
        QVERIFY(form->isVisible());

        // A value left by Tab is stored too; one that is no number is refused and put back.
        QTest::mouseClick(minutes->lineEdit(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Leaving by Tab has to store the value just as Enter does; the check is polled in case
        // that happens a little later.
        QTRY_COMPARE(state->table[0].minutesPerCigarette, "7.5");
        QTest::mouseClick(minutes->lineEdit(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Comparing the whole list also shows that neither 25 nor 7.5 brought up a message. After
        // the refusal the field goes back to the last stored value and keeps the focus, so the
        // user can try again.
        QCOMPARE(services->messageTexts(), std::vector<std::string>{minutesRefusedText("-2")});
        QCOMPARE(state->table[0].minutesPerCigarette, "7.5");
        QCOMPARE(minutes->currentText(), QStringLiteral("7.5"));
        QCOMPARE(QApplication::focusWidget(), minutes);
    }

    // Enter in the minutes field rebuilds whatever reads the minutes, as a choice from the list
    // does; the buttons follow the rebuilt reports even when far targets of the schedule fail.
    void typedMinutesRebuildTheReportsAndKeepPrintAndCopy() {
        open();
        // Takes a copy of all rows of a list, because the rebuild replaces them and the old ones
        // are needed for comparison.
        const auto texts = [this](const char *name) {
            QStringList lines;
            for (int i = 0; i < list(name)->count(); ++i)
                lines.append(list(name)->item(i)->text());
            return lines;
        };
        const QStringList oldBefore = texts("List2");
        const QStringList currentBefore = texts("List5");
        testing::clickInto(combo("Combo2"));
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        testing::typeKeys(QStringLiteral("9"));
        testing::pressKey(Qt::Key_Return);
        QCOMPARE(state->table[0].minutesPerCigarette, "9");
        QVERIFY(button("Command2")->isVisible());
        QVERIFY(button("Command3")->isVisible());
        QVERIFY(texts("List2") != oldBefore);
        QVERIFY(texts("List5") != currentBefore);

        // The same lists as after choosing 9 from the drop-down list.
        const QStringList oldTyped = texts("List2");
        const QStringList currentTyped = texts("List5");
        // The list may already stand on 9 after the typing, and setting the same index again emits
        // no change. Going to 10 first makes the step back to 9 a real choice that rebuilds the
        // reports.
        combo("Combo2")->setCurrentIndex(10);
        QCOMPARE(combo("Combo2")->currentText(), QStringLiteral("10"));
        combo("Combo2")->setCurrentIndex(9);
        QTRY_COMPARE(texts("List2"), oldTyped);
        QCOMPARE(texts("List5"), currentTyped);
    }

    // No Enter is pressed anywhere in this test: unlike the minutes, the rate takes effect while
    // it is typed, so half-finished texts such as "1e" pass through the reports too.
    void aTypedRateRebuildsAfterEveryKey() {
        open();
        EntryComboBox *rate = combo("Combo1");
        testing::clickInto(rate);
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        testing::pressKey(Qt::Key_Delete);
        QCOMPARE(item("List4", 4), QStringLiteral("cigarettes at  percent interest would be..."));
        // An empty rate earns no interest, and its place in the sentence above is left blank. What
        // remains is the plain sum: 2.00 a day x 365.25 days x 5 years = 3,652.50.
        QCOMPARE(item("List4", 6), QStringLiteral("  ...in   5 years: 3,652.50"));
        testing::typeKeys(QStringLiteral("1e300"));
        QCOMPARE(item("List4", 13), QStringLiteral("  ...in 40 years: too large to show"));
        // No bank value can be computed at that rate: the old smoking stats end before it, and
        // Print and Copy To Clipboard go with them.
        QCOMPARE(list("List2")->count(), 20);
        // From the default start, 03/17/1991 00:00:01, to the quit date are about 2,576.354 days;
        // at 2.00 a day that makes 5,152.71. This needs no interest rate, so it is still written
        // before the report stops.
        QCOMPARE(item("List2", 19), QStringLiteral("Your out of pocket cost was $5,152.71."));
        QVERIFY(!button("Command2")->isVisible());
        QVERIFY(!button("Command3")->isVisible());
        // A finite amount too large to show is said in words, and the report completes.
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        testing::typeKeys(QStringLiteral("1e5"));
        // Row 21 lies beyond the 20 rows of the stopped report, so its being there shows that the
        // report went on past the bank value, and the two buttons come back with it.
        QCOMPARE(item("List2", 21),
                 QStringLiteral(" would have given you an amount too large to show."));
        QVERIFY(button("Command2")->isVisible());
        QVERIFY(button("Command3")->isVisible());
        QCOMPARE(QApplication::focusWidget(), rate); // typing keeps the focus
        QVERIFY(services->messages.empty());

        // A rate chosen from the list moves the focus to Return.
        pickFrom(rate, QStringLiteral("2.5"));
        QCOMPARE(item("List4", 4),
                 QStringLiteral("cigarettes at 2.5 percent interest would be..."));
        QTRY_COMPARE(QApplication::focusWidget(), button("Command1"));
    }

    void aClickInTheScheduleShortensItsHeading() {
        open();
        QListWidget *schedule = list("List3");
        // The click goes to the viewport because that is the widget which gets a list's mouse
        // events, and visualItemRect() gives its rectangle in the viewport's coordinates.
        QTest::mouseClick(schedule->viewport(), Qt::LeftButton, {},
                          schedule->visualItemRect(schedule->currentItem()).center());
        QCOMPARE(control("Label16")->text(), QStringLiteral("Find a day to celebrate!"));
        // Not even a rebuild brings the longer heading back.
        testing::clickInto(combo("Combo2"));
        testing::pressKey(Qt::Key_Return);
        QCOMPARE(control("Label16")->text(), QStringLiteral("Find a day to celebrate!"));
    }

    void returnClosesAndClosingEmptiesTheReports() {
        open();
        button("Command1")->click();
        QVERIFY(!form->isVisible());
        // Closing only hides the window; the test still owns it, so its model can be read
        // afterwards and found emptied.
        QCOMPARE(form->model().scheduleEntries().size(), 0U);
        QVERIFY(!form->model().printVisible());
    }

    void buttonsHideWhenAReportStops() {
        // This text cannot be read as a date. The old smoking stats need the start date and stay
        // empty, while the schedule, counted from the quit date, is complete. One stopped report
        // is enough to hide both buttons.
        state->table[0].smokingStartDateTime = "in my teens";
        open();
        QVERIFY(!button("Command2")->isVisible());
        QVERIFY(!button("Command3")->isVisible());
        QCOMPARE(list("List2")->count(), 0);
        QCOMPARE(list("List3")->count(), 470);
        // A start date that reads brings them back.
        services->inputs.push_back("03/17/1991");
        button("Command4")->click();
        QVERIFY(button("Command2")->isVisible());
        QVERIFY(button("Command3")->isVisible());
    }

    void printAndCopyTellHowItWent() {
        open();
        button("Command3")->click();
        QVERIFY(services->clipboard.starts_with("Ann's Milestones and Stats\r\n"));
        button("Command2")->click();
        QCOMPARE(services->printedDocuments.size(), 1U);
        // The text sent to the printer is the same as the text copied, so the two buttons cannot
        // drift apart unnoticed.
        QCOMPARE(services->printedDocuments[0].at(0), services->clipboard);
        services->printerAvailable = false;
        button("Command2")->click();
        // One message for each of the three clicks, in order: copied, printed, and failed once the
        // printer was taken away. The focus ends on Return in the failing case as well.
        QCOMPARE(services->messageTexts(),
                 (std::vector<std::string>{reportCopiedText, printedText, printFailedText}));
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
    }

    // From the keyboard: Tab from the schedule to the button, Space; an existing file is
    // replaced only after Yes.
    void addToCalendarSavesTheComingMilestonesAndAsksBeforeReplacing() {
        open();
        const std::string path = (dir->path() / "ann.ics").string();
        list("List3")->setFocus();
        // One Tab must be enough, so this also fixes the calendar button's place straight after
        // the schedule in the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button("calendarButton"));
        // Queued before the key is sent, because the save dialog opens and takes its answer while
        // the key press is being handled.
        services->savePaths.push_back(path);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(services->saveDialogs, (std::vector<std::string>{"Ann milestones.ics"}));
        const std::string calendar = dir->read("ann.ics");
        QVERIFY(calendar.starts_with("BEGIN:VCALENDAR\r\n"));
        QVERIFY(calendar.find("SUMMARY:") != std::string::npos);
        QCOMPARE(services->messages.size(), 1U);

        dir->write("ann.ics", "mine");
        services->savePaths.push_back(path);
        services->answers.push_back(Answer::No);
        button("calendarButton")->click();
        QCOMPARE(services->messages.back().text, replaceQuestionText(path));
        // No is the default answer, so a hasty Enter does not overwrite the user's file.
        QVERIFY(services->messages.back().kind.defaultNo);
        QCOMPARE(dir->read("ann.ics"), std::string("mine"));
        services->savePaths.push_back(path);
        services->answers.push_back(Answer::Yes);
        button("calendarButton")->click();
        // After Yes the file holds the same bytes as the first save, with nothing left of the text
        // that was there in between.
        QCOMPARE(dir->read("ann.ics"), calendar);
    }

    void printingWithoutAPrinterKeepsTheReportAsAPdfFile() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The real print dialog. Where this machine has a printer, the file is chosen for it;
        // elsewhere the dialog proposes one in the home folder by itself.
        const QByteArray home = qgetenv("HOME");
        // The home folder is moved into the test's temporary folder, so the file the dialog
        // proposes by itself lands there and not among the user's own files.
        qputenv("HOME", QByteArray::fromStdString(dir->path().string()));
        ui::QtUiServices desktop;
        desktop.setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        const QString pdf =
            QString::fromStdString((dir->path() / "Ann's Milestones and Stats.pdf").string());
        if (!QPrinterInfo::defaultPrinter().isNull())
            desktop.setPdfOutput(pdf);
        refreshStatistics(*state, *clock);
        // open() would pass the scripted services, so the window is built here by hand with the
        // real ones and then waited for in the same way.
        form = std::make_unique<MilestonesWindow>(*state, desktop, *clock, *main);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY(form->activated());
        QString proposed;
        QString answer;
        // Set up before the click, since the click returns only after the dialogs have been
        // answered. The result is kept in a variable so that the answering lasts until then, and
        // the lambda notes what each dialog showed before closing it.
        const auto dialogs = testing::answerEachDialog([&](QWidget *dialog) {
            if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
                proposed = print->printer()->outputFileName();
            } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                answer = box->text();
            }
            // Enter, as the keyboard sends it: the print dialog prints, the message closes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        // Put back before the first check, because a failing QCOMPARE leaves the function at once
        // and later tests would run with the wrong home folder.
        qputenv("HOME", home);
        QCOMPARE(proposed, pdf);
        QVERIFY(answer.startsWith(QStringLiteral("All information has been sent to the printer.")));
        QProcess reader;
        // The last argument, "-", makes pdftotext write to its standard output, which is read
        // below.
        reader.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(10000));
        // The PDF keeps words, not the blanks between them.
        const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
        // The title, one section heading and the first row of three lists stand for the whole
        // report. Each is simplified like the PDF's text, or rows with leading or double blanks
        // would never match.
        for (const QString &line :
             {QStringLiteral("Ann's Milestones and Stats"), QStringLiteral("Old Smoking Stats"),
              item("List3", 0), item("List2", 0), item("List4", 0)})
            QVERIFY2(text.contains(line.simplified()), qPrintable(line));
    }

    void theTargetLinksAskAndAnswer() {
        open();
        services->inputs.push_back("$50");
        emit control<ui::LinkLabel>("Label1")->clicked();
        QCOMPARE(services->messages.size(), 2U);
        // At 2.00 a day, 50 dollars are saved in 25 days: 04/05/1998 08:30:00 plus 25 days is
        // 04/30/1998 08:30:00. The dollar sign in the input is accepted.
        QCOMPARE(services->messages[1].text, "04/30/1998 08:30:00");
        // A number a double can still hold, but whose target date is far out of range; it must end
        // in a message and not in a date.
        services->inputs.push_back("1e308");
        emit control<ui::LinkLabel>("Label2")->clicked();
        QCOMPARE(services->messages.back().text, "Wow - too much! Outside of calculation limits.");
        // The explanation of the time / life saved estimate, and the window stays.
        emit control<ui::LinkLabel>("Label15")->clicked();
        // Messages add up over the test, so this is the total for all three links.
        QCOMPARE(services->messages.size(), 5U);
        QCOMPARE(services->messages.back().text, timeLifeExplanationText());
        QCOMPARE(services->messages.back().title, Title{timeLifeExplanationTitle});
        QVERIFY(form->isVisible());
    }

    void aLongNameIsShortenedInTheIntroduction() {
        state->table[0].name = "Bartholomew Maximilian Fitzgerald-Worthington the Third";
        // Selected again because init() selected the row while it still had the short name.
        selectRow(*state, 0);
        open();
        QLabel *intro = control("Label10");
        // The text, wrapped at the label's width, must need no more height than the label has. The
        // ellipsis (U+2026) shows that it was cut to get there, and the tool tip still has the
        // full name.
        QVERIFY(intro->heightForWidth(intro->width()) <= intro->height());
        QVERIFY(intro->text().contains(QChar(0x2026)));
        QVERIFY(intro->toolTip().contains(QStringLiteral("the Third's quit date")));
    }
};

// The include below is needed because a class with Q_OBJECT is defined in this source file and not
// in a header, so its moc code has to be compiled here.
QTEST_MAIN(MilestonesWindowTest)
#include "MilestonesWindowTest.moc"
