// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainWindow.h"

#include "MainWindowHarness.h"
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/DateServices.h"
#include "core/stats/Statistics.h"
#include "ui/desktop/DataFileWatcher.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::crlfLines;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;
using larkwell::testing::ScriptedUiServices;

namespace {

// The start-up message names the picture as it lies on disk and the folder it belongs in.
std::string pictureMessage() {
    return "The file 'clouds.bmp' was not found in the data folder:\r\r" +
           QDir::toNativeSeparators(QDir::currentPath()).toStdString();
}

// Asked by the Esc key, by Command1 and by the close box alike.
constexpr const char *exitQuestion = "Congratulations on quitting cigarettes!\r\r"
                                     "Are you sure you want to quit the program?";

// Looks through the application's top-level windows and not through the form's pointer, so a test
// can compare the two. A closed window may exist until it is deleted, hence the check for
// visibility.
QWidget *entryWindowOnScreen() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form2") && w->isVisible())
            return w;
    }
    return nullptr;
}

// Counts messages whose whole text matches, so other messages in between do not disturb the
// result.
int count(const ScriptedUiServices &services, const std::string &text) {
    int n = 0;
    for (const auto &m : services.messages)
        n += m.text == text ? 1 : 0;
    return n;
}

} // namespace

class MainWindowTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    QLabel *cell(int i) { return control(QStringLiteral("Label33(%1)").arg(i)); }
    QRadioButton *option(int r) {
        return control<QRadioButton>(QStringLiteral("Option1(%1)").arg(r));
    }

  private slots:
    void init() { setUp(); }
    void cleanup() {
        applyDisplayLanguage("en");
        tearDown();
    }

    void startsInAnEmptyDirectoryWithThePictureMessageAndTheEntryWindow() {
        makeForm();
        // The message follows the window's first frame: the window is the first thing shown.
        QVERIFY(services->messages.empty());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_COMPARE(services->messages.size(), std::size_t{1});
        QCOMPARE(services->messages[0].text, pictureMessage());
        QCOMPARE(services->messages[0].title, Title{"File Not Found"});
        QCOMPARE(services->messages[0].kind, MessageKind{});
        QVERIFY(form->state().cloudPictureMissing);
        for (int i = 0; i < statsCellCount; ++i)
            QVERIFY(cell(i)->text().isEmpty());
        QCOMPARE(control("Label34")->text(), QStringLiteral("0.00"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Larkwell"));
        QVERIFY(option(0)->isChecked());
        QVERIFY(control("Label18")->isHidden());
        QVERIFY(control<ui::TickTimer>("Timer1")->isActive());
        // Nobody to count for: the first tick, which runs as soon as the window is up, opens the
        // entry window, and later ones only bring it to the front.
        QVERIFY(entryWindowOnScreen() != nullptr);
        QCOMPARE(form->entryWindow(), entryWindowOnScreen());
        secondPasses(makeDateTime({2026, 12, 20}, {7, 45, 13}));
        secondPasses(makeDateTime({2026, 12, 20}, {7, 45, 14}));
        QTest::qWait(30);
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows += w->objectName() == QLatin1String("Form2") ? 1 : 0;
        QCOMPARE(windows, 1);
        QCOMPARE(services->messages.size(), std::size_t{1});
    }

    void layoutFollowsTheDesign() {
        withClouds();
        open();
        QVERIFY(services->messages.empty());
        QCOMPARE(form->size(), QSize(632, 404));
        QCOMPARE(cell(0)->geometry(), QRect(24, 88, 105, 16));
        // Cell 39 is the last one, row 9 and column 3 (9 * 4 + 3), so the two corners of the grid
        // are pinned.
        QCOMPARE(cell(39)->geometry(), QRect(273, 253, 352, 16));
        QCOMPARE(control("Label36")->geometry(), QRect(273, 273, 352, 19));
        QCOMPARE(option(9)->geometry().top(), 253);
        QCOMPARE(control("Label17")->geometry(), QRect(6, 285, 256, 103));
        QCOMPARE(control<QPushButton>("Command1")->geometry(), QRect(549, 342, 49, 19));
        QCOMPARE(control("Image1")->geometry(), QRect(135, 6, 379, 42));
        // The banner is 4 pixels smaller than its label in both directions.
        QCOMPARE(control("Image1")->pixmap().size(), QSize(375, 38)); // the built-in banner
        QCOMPARE(control("Label25")->text(),
                 QStringLiteral("Feeling Desperate? More Decimal Points!"));
        // Label15 and Label32 belong to a window without the picture, so they are hidden here.
        QVERIFY(control("Label15")->isHidden());
        QVERIFY(control("Label32")->isHidden());
        QVERIFY(control("Label5")->isHidden());
        for (const char *link : {"Label10", "Label37", "Label11", "Label41", "Label42", "Label31",
                                 "Label13", "Label40", "Label12", "Label9"})
            QVERIFY2(control(QLatin1String(link))->isVisible(), link);
    }

    // Two people who quit exactly one day before the fixed clock give figures that are easy to add
    // up. The texts are compared without waiting because the first tick has run by the time open()
    // returns.
    void ticksFillTheGridTotalsCaptionAndClock() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"},
                                   {"12/19/2026", "07:45:12", "10", "4.00", "Bo"}}));
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("1 Day"));
        QCOMPARE(cell(0)->text(), QStringLiteral("Ann"));
        QCOMPARE(cell(1)->text(), QStringLiteral("20"));
        QCOMPARE(cell(2)->text(), QStringLiteral("$2.15"));
        QCOMPARE(cell(3)->text(), QStringLiteral("1 Day"));
        QCOMPARE(cell(5)->text(), QStringLiteral("10"));
        QCOMPARE(control("Label34")->text(), QStringLiteral("30"));
        // One day saves Ann 2.15 in full, while Bo, at half of Ann's 20, saves half of 4.00: 2.15
        // + 2.00 = 4.15.
        QCOMPARE(control("Label35")->text(), QStringLiteral("$4.15"));
        // One day each adds up to two. This total keeps a trailing space that the cells do not
        // have.
        QCOMPARE(control("Label36")->text(), QStringLiteral("2 Days "));
        QCOMPARE(control("Label24")->text(), QStringLiteral("12/20/2026 07:45:12"));
        QCOMPARE(control("Label18")->text(), QStringLiteral("Ann"));
        QCOMPARE(control("Label27")->text(), QStringLiteral("2.15"));
        QVERIFY(control("Label18")->isVisible());

        // The next second shows on the tick at that second.
        secondPasses(makeDateTime({2026, 12, 20}, {7, 45, 13}));
        // secondPasses() raises the timer's signal directly, so the new figures are there when it
        // returns.
        QCOMPARE(cell(3)->text(), QStringLiteral("1 Day 1 Second"));
        QCOMPARE(form->windowTitle(), QStringLiteral("1 Day 1 Second"));
        QCOMPARE(control("Label24")->text(), QStringLiteral("12/20/2026 07:45:13"));
        // An edit shows as soon as the input that made it has been handled, within the second.
        form->state().table[1].cigarettesPerDay = "20";
        // Shift does nothing by itself; it only stands for some handled input. The figures are
        // refreshed by queued work, so cell 5 (row 1, column 1) still shows 10 until
        // processEvents() has run.
        QTest::keyClick(form.get(), Qt::Key_Shift);
        QCOMPARE(cell(5)->text(), QStringLiteral("10"));
        QCoreApplication::processEvents();
        QCOMPARE(cell(5)->text(), QStringLiteral("20"));
    }

    void aGermanWindowShowsTheLanguagesFormsOfTheSameFigures() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2150.5", "Ann"},
                                   {"12/19/2026", "07:45:12", "10", "4.00", "Bo"}}));
        dir->write("bv$.dat", crlfLines({"\x80", "\x80", "$", "$", "$", "$", "$", "$", "$", "$"}));
        QVERIFY(applyDisplayLanguage("de"));
        open();
        QCOMPARE(cell(2)->text(), QStringLiteral("2.150,50\u00A0\u20AC"));
        QCOMPARE(cell(6)->text(), QStringLiteral("2,00\u00A0\u20AC"));
        QCOMPARE(control("Label35")->text(), QStringLiteral("2.152,50\u00A0\u20AC"));
        QCOMPARE(control("Label24")->text(), QStringLiteral("20.12.2026 07:45:12"));
        QCOMPARE(control("Label19")->text(), QStringLiteral("19.12.2026"));
        QCOMPARE(control("Label27")->text(), QStringLiteral("2150,5"));
        applyDisplayLanguage("en");
        // The state the tool and the totals read keeps the stored form.
        QCOMPARE(form->state().table[0].moneySavedText, std::string("\x80"
                                                                    "2,150.50"));
    }

    void theTimerTicksAtTheWholeSecondOfTheSystemClock() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"}}));
        open();
        // Nothing but the clock: the figures follow within the next second.
        clock->set(makeDateTime({2026, 12, 20}, {7, 45, 14}));
        // The real timer is at work here. The next whole second is at most 1000 ms away, which
        // leaves about half a second to spare.
        QTRY_COMPARE_WITH_TIMEOUT(cell(3)->text(), QStringLiteral("1 Day 2 Seconds"), 1500);
        // The timer must still be running after the tick, or the figures would stop after one
        // update.
        QVERIFY(control<ui::TickTimer>("Timer1")->seconds().isActive());
        for (const qint64 ms :
             {qint64{0}, qint64{1}, qint64{999}, qint64{1000}, qint64{1734680000250}}) {
            const int delay = ui::SecondTimer::delayToNextSecond(ms);
            QVERIFY(delay >= 1 && delay <= 1001);
            // The timer aims 1 ms past the whole second, so a tick cannot fall just before it and
            // show the old one. From 999 the delay is 2, from 1 it is 1000, and from 1734680000250
            // it is 751. A delay of 0 is excluded above.
            QCOMPARE((ms + delay) % 1000, qint64{1});
        }
    }

    void mouseDownOnACellSelectsItsRow() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"01/01/2020", "", "20", "2", "Ann"},
                                   {"01/01/2021", "", "20", "2", "Bo"},
                                   {"03/04/2022", "10:00:00", "15", "3.10", "Cy"}}));
        open();
        // Row 0 is selected from the start and already has its frame.
        QVERIFY(cell(0)->frameStyle() != QFrame::NoFrame);
        // Only a press, without a release: the selection must not wait for the button to come up.
        // Cell 9 is in row 2, column 1 (2 * 4 + 1).
        QTest::mousePress(cell(9), Qt::LeftButton);
        QVERIFY(option(2)->isChecked());
        QCOMPARE(form->state().selectedRow, 2);
        // The whole row is marked, not just the cell pressed: cells 8 to 11 gain frame and fill,
        // and cells 0 to 3 lose both.
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(cell(8 + c)->frameStyle(), QFrame::Box | QFrame::Plain);
            QVERIFY(cell(8 + c)->autoFillBackground());
            QCOMPARE(cell(c)->frameStyle(), int(QFrame::NoFrame));
            QVERIFY(!cell(c)->autoFillBackground());
        }
        // The quit information follows the selection at once, whereas the grid texts below wait
        // for a tick.
        QCOMPARE(control("Label18")->text(), QStringLiteral("Cy"));
        QCOMPARE(control("Label20")->text(), QStringLiteral("10:00:00"));
        QTRY_COMPARE(cell(8)->text(), QStringLiteral("Cy"));

        // A click near the left edge of an option button selects too.
        QTest::mouseClick(option(1), Qt::LeftButton, {}, QPoint(6, option(1)->height() / 2));
        QVERIFY(option(1)->isChecked());
        QCOMPARE(control("Label18")->text(), QStringLiteral("Bo"));

        // A double click (a press, then the double click) on a named row opens the milestones
        // (nothing to say).
        QTest::mousePress(cell(1), Qt::LeftButton);
        // Qt delivers a double click as a press followed by the double click event. The press
        // selects row 0, which has a name, so the milestones do not refuse.
        QTest::mouseDClick(cell(1), Qt::LeftButton);
        QVERIFY(services->messages.empty());
        QVERIFY(option(0)->isChecked());
    }

    void aSelectedCellKeepsItsTextWhereAnUnselectedOneHasIt() {
        // The same name in both rows, so any difference in position comes from the selection
        // alone.
        dir->write("brenvale.dat", peopleFileText({{"01/01/2020", "", "20", "2", "Ann Quigley"},
                                                   {"01/01/2020", "", "20", "2", "Ann Quigley"}}));
        // Ten lines, one currency for each row; the second gives row 1 a currency that differs
        // from row 0's.
        dir->write("bv$.dat", crlfLines({"$", "DM", "$", "$", "$", "$", "$", "$", "$", "$"}));
        open();
        // The text's ink, inside the border's ring, sits at the same place in both cells.
        const auto inkBox = [](QLabel *label) {
            const QImage image = label->grab().toImage();
            QRect box;
            // Leaves out the outermost ring of pixels, where the selected cell has its border.
            // Only pixels darker than 96 count as ink, and the box grows to enclose each of them.
            for (int y = 1; y < image.height() - 1; ++y) {
                for (int x = 1; x < image.width() - 1; ++x) {
                    if (qGray(image.pixel(x, y)) < 96)
                        box |= QRect(x, y, 1, 1);
                }
            }
            return box;
        };
        const QRect selected = inkBox(cell(0));
        // Two empty boxes would be equal as well, so the text must have been found first.
        QVERIFY(!selected.isEmpty());
        // Cell 4 is the first cell of row 1, which is not selected.
        QCOMPARE(selected, inkBox(cell(4)));
        // Descenders stay clear of the bottom border.
        QVERIFY(selected.bottom() < cell(0)->height() - 1);
        // The two currencies make the money total "mixed currency", which fits its box.
        QCOMPARE(control("Label35")->text(), QStringLiteral("mixed currency"));
        QLabel *money = control("Label35");
        // The text is wider than a usual amount, so its width is measured against the space inside
        // the label.
        QVERIFY(money->fontMetrics().horizontalAdvance(money->text()) <=
                money->contentsRect().width());
    }

    // Compares the visible letters and not the label boxes, which may overlap: the totals box ends
    // at 273 + 19 - 1 = 291, while Label17 already starts at 285.
    void textsBelowTheTotalsRowClearItsBottomEdge() {
        withClouds();
        open();
        const int totalsBottom = control("Label36")->geometry().bottom();
        for (const char *name : {"Label41", "Label31", "Label17"}) {
            QLabel *link = control(name);
            // The capitals start where the font's ascent ends above the baseline.
            const QFontMetrics metrics(link->font());
            // Ascent minus capital height is the blank space above a capital. With an ascent of 14
            // and capitals of 10, the letters start 4 pixels below the top of the text area.
            const int capitalsTop = link->geometry().top() + link->contentsRect().top() +
                                    metrics.ascent() - metrics.capHeight();
            QVERIFY2(capitalsTop > totalsBottom, name);
        }
    }

    void aFreeRowHidesThePersonAndTheMilestonesLinkExplains() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"}}));
        open();
        // Waits until Ann's figures are up, so that the caption's later return to "Larkwell" is a
        // real change.
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("1 Day"));
        // A free row inside the people file: its quit date is stored, its name is not.
        form->state().table[3].quitDate = "01/01/2020";
        // Cell 13 is in row 3, column 1 (3 * 4 + 1).
        QTest::mousePress(cell(13), Qt::LeftButton);
        QVERIFY(option(3)->isChecked());
        for (const char *name : {"Label18", "Label19", "Label20", "Label21", "Label27"})
            QVERIFY2(control(QLatin1String(name))->isHidden(), name);
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("Larkwell"));
        // control() returns a QLabel unless told otherwise, so the cast is needed to reach the
        // link's signal.
        emit static_cast<ui::LinkLabel *>(control("Label9"))->clicked();
        QCOMPARE(services->messageTexts(),
                 std::vector<std::string>{
                     "Please select a displayed name for whom to collect milestones."});
        QCOMPARE(services->messages[0].title, Title{});
        // The refusal leaves the selection on the free row.
        QCOMPARE(form->state().selectedRow, 3);
    }

    void aFreeRowOffersTheEntryWindowOnceAndEscapeGoesBack() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"},
                                   {"12/19/2026", "07:45:12", "10", "4.00", "Bo"}}));
        open();
        QTRY_COMPARE(cell(4)->text(), QStringLiteral("Bo"));
        // Down past the last person, as a keyboard user does.
        testing::clickInto(option(1));
        testing::pressKey(Qt::Key_Down);
        QVERIFY(option(2)->isChecked());
        secondPasses(makeDateTime({2026, 12, 20}, {7, 45, 13}));
        QTRY_VERIFY(entryWindowOnScreen() != nullptr);
        QWidget *entry = entryWindowOnScreen();
        entry->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), entry);
        QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                    QApplication::focusWidget()->window() == entry);
        testing::pressKey(Qt::Key_Escape);
        QTRY_VERIFY(entryWindowOnScreen() == nullptr);
        // Back on the row selected before, with the focus on it, and the ticks leave it there.
        QTRY_VERIFY(option(1)->isChecked());
        QCOMPARE(form->state().selectedRow, 1);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), option(1));
        for (int s = 14; s < 17; ++s) {
            secondPasses(makeDateTime({2026, 12, 20}, {7, 45, s}));
            QTest::qWait(20);
            QVERIFY(entryWindowOnScreen() == nullptr);
        }
        // A free row selected anew is offered again, once.
        testing::pressKey(Qt::Key_Down);
        QVERIFY(option(2)->isChecked());
        secondPasses(makeDateTime({2026, 12, 20}, {7, 45, 17}));
        QTRY_VERIFY(entryWindowOnScreen() != nullptr);
        QVERIFY(services->messages.empty());
    }

    void aLongNameShowsTwentyCharactersInTheQuitInformation() {
        withClouds();
        const std::string name = "Maximilian Alexander Fitzgerald"; // 31 characters
        dir->write("brenvale.dat", peopleFileText({{"01/01/2020", "08:00:00", "20", "2", name}}));
        open();
        QCOMPARE(control("Label18")->text(), QStringLiteral("Maximilian Alexander"));
        // Wider than the table's column, where it ends in an ellipsis and is whole in the tip.
        QTRY_COMPARE(cell(0)->toolTip(), QString::fromStdString(name));
        // The name is cut once, where the row is selected: every window reads the cut name.
        QCOMPARE(form->state().selectedPerson.name, "Maximilian Alexander");
    }

    // A name wider than its column, in the main table and in the entry window's list, ends in
    // an ellipsis and is whole in its tool tip and for a screen reader; a short one is left as
    // it is, without a tool tip.
    void aNameWiderThanItsColumnIsCutWithAnEllipsisAndWholeInItsToolTip() {
        withClouds();
        const QString name = QStringLiteral("Wilhelmina Bartholomew-Kingsley");
        dir->write("brenvale.dat",
                   peopleFileText({{"01/01/2020", "08:00:00", "20", "2", name.toStdString()},
                                   {"01/01/2020", "08:00:00", "20", "2", "Ann"}}));
        open();
        QTRY_VERIFY(!cell(0)->text().isEmpty());
        QVERIFY2(cell(0)->text().endsWith(QChar(0x2026)), qPrintable(cell(0)->text()));
        QVERIFY(cell(0)->fontMetrics().horizontalAdvance(cell(0)->text()) <=
                cell(0)->contentsRect().width());
        QCOMPARE(cell(0)->toolTip(), name);
        QCOMPARE(form->findChild<QRadioButton *>(QStringLiteral("Option1(0)"))->accessibleName(),
                 name);
        QCOMPARE(cell(4)->text(), QStringLiteral("Ann"));
        QVERIFY(cell(4)->toolTip().isEmpty());

        emit static_cast<ui::LinkLabel *>(control("Label12"))->clicked();
        QWidget *entry = entryWindowOnScreen();
        QVERIFY(entry != nullptr);
        auto *names = entry->findChild<QListWidget *>(QStringLiteral("List1"));
        QVERIFY(names != nullptr);
        QCOMPARE(names->textElideMode(), Qt::ElideRight);
        QCOMPARE(names->item(0)->text(), name);
        QCOMPARE(names->item(0)->toolTip(), name);
        QVERIFY(names->item(1)->toolTip().isEmpty());
    }

    void escapeAnsweredNoKeepsEverythingRunning() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"}}));
        open();
        // One answer for each attempt to leave: Esc twice, Command1, then the close box.
        services->answers = {Answer::No, Answer::No, Answer::No, Answer::No};
        // Esc wherever the focus is: on the option button clicked, on the control after it.
        testing::clickInto(option(0));
        testing::pressKey(Qt::Key_Escape);
        testing::pressKey(Qt::Key_Tab);
        testing::pressKey(Qt::Key_Escape);
        control<QPushButton>("Command1")->click();
        // close() returns false when the window refuses the close event, so answering No must also
        // stop that route.
        QVERIFY(!form->close()); // the close box
        QCOMPARE(services->messages.size(), std::size_t{4});
        for (const auto &m : services->messages) {
            QCOMPARE(m.text, std::string(exitQuestion));
            QCOMPARE(m.kind, (MessageKind{Buttons::YesNo, Icon::None, false}));
            QCOMPARE(m.title, Title{"Exit Program?"});
        }
        QCOMPARE(endCalls, 0);
        QVERIFY(form->isVisible());
        QVERIFY(control<ui::TickTimer>("Timer1")->isActive());
        // One minute after the start: the figures still advance after four refusals.
        secondPasses(makeDateTime({2026, 12, 20}, {7, 46, 12}));
        QCOMPARE(cell(3)->text(), QStringLiteral("1 Day 1 Minute"));

        services->answers = {Answer::Yes};
        testing::pressKey(Qt::Key_Tab);
        testing::pressKey(Qt::Key_Escape);
        // The harness counts the end through its own callback, so the test process lives on and
        // can check that the timer has stopped.
        QCOMPARE(endCalls, 1);
        QVERIFY(!control<ui::TickTimer>("Timer1")->isActive());
    }

    // Zero cigarettes a day cannot be calculated. The tick says so and opens the entry window;
    // while that is open, further failing ticks must stay silent, or a message would come every
    // second.
    void unreadableDataSaysSoOnceWhileTheEntryWindowIsOpen() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "0", "2.15", "Ann"}}));
        open();
        QTRY_VERIFY(entryWindowOnScreen() != nullptr);
        QCOMPARE(services->messageTexts(), std::vector<std::string>{"Unable to calculate"});
        QCOMPARE(services->messages[0].kind, MessageKind{});
        QCOMPARE(services->messages[0].title, Title{});
        secondPasses(makeDateTime({2026, 12, 20}, {7, 45, 13}));
        secondPasses(makeDateTime({2026, 12, 20}, {7, 45, 14}));
        QTest::qWait(50);
        QCOMPARE(count(*services, "Unable to calculate"), 1);

        // Once the entry window has gone, the next failing tick says it again.
        QWidget *entry = entryWindowOnScreen();
        // Row 0 stays named and still cannot be calculated, so the next tick fails again.
        form->state().table[0].cigarettesPerDay = "abc";
        form->state().table[0].name = "Ann";
        // Closing may delete the window, and the QPointer then turns null; the wait below accepts
        // either that or a hidden window.
        QPointer<QWidget> watched = entry;
        entry->close();
        QTRY_VERIFY(watched.isNull() || !watched->isVisible());
        QTRY_COMPARE(count(*services, "Unable to calculate"), 2);
        // The failure that is reported again also brings the entry window back.
        QTRY_VERIFY(entryWindowOnScreen() != nullptr);
    }

    // A people file that is there but cannot be read (here: a line beyond what a line may
    // hold) is said at once, before the free rows it leaves, and stays as it is.
    void aPeopleFileThatCannotBeReadIsSaidAtStart() {
        withClouds();
        // 2^20 + 1 = 1,048,577 characters without a line end, so the whole file is a single line.
        const std::string unreadable((std::size_t{1} << 20) + 1, 'x');
        dir->write("brenvale.dat", unreadable);
        open();
        QTRY_VERIFY(entryWindowOnScreen() != nullptr);
        QVERIFY(!services->messages.empty());
        // Only the first message is checked: this one has to come ahead of anything the free rows
        // cause.
        QCOMPARE(services->messages[0].text, peopleFileUnreadText());
        QCOMPARE(services->messages[0].kind, (MessageKind{Buttons::Ok, Icon::Exclamation}));
        QVERIFY(form->state().table.peopleFileUnread);
        // The rows look free although the file has content, so writing them back would lose it.
        // QVERIFY also avoids printing the long strings on failure.
        QVERIFY(dir->read("brenvale.dat") == unreadable);
    }

    void changeQuitDataOpensTheEntryWindowWhichClosesWhenTheMainWindowIsActivated() {
        withClouds();
        dir->write("brenvale.dat", peopleFileText({{"01/01/2020", "", "20", "2", "Ann"}}));
        open();
        emit static_cast<ui::LinkLabel *>(control("Label12"))->clicked();
        QVERIFY(QGuiApplication::overrideCursor() == nullptr); // the wait pointer is gone
        QPointer<QWidget> entry = entryWindowOnScreen();
        QVERIFY(entry != nullptr);
        // Activating the main window closes the entry window only if the entry window was active
        // before, so the test waits for that.
        QVERIFY(QTest::qWaitForWindowActive(entry));
        // A second click only brings it to the front.
        emit static_cast<ui::LinkLabel *>(control("Label12"))->clicked();
        QCOMPARE(entryWindowOnScreen(), entry.data());
        form->activateWindow();
        QTRY_VERIFY(entry.isNull() || !entry->isVisible());
        // The form must forget the closed window, or the next click would try to bring it forward
        // and not open a new one.
        QVERIFY(form->entryWindow() == nullptr);
    }

    void anAcceptInTheEntryWindowShowsAtOnce() {
        withClouds();
        dir->write("brenvale.dat", peopleFileText({{"12/19/2026", "07:45:12", "20", "2", "Ann"}}));
        open();
        emit static_cast<ui::LinkLabel *>(control("Label12"))->clicked();
        QPointer<QWidget> entry = entryWindowOnScreen();
        QVERIFY(entry != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(entry));
        auto *name = entry->findChild<QLineEdit *>(QStringLiteral("Text1(0)"));
        QVERIFY(name != nullptr);
        // Keys go to whatever has the focus, so typing must wait until the name field has it.
        QTRY_COMPARE(QApplication::focusWidget(), name); // the entry window puts it there
        // Selects the old name, so that typing replaces it; otherwise the result could be a mix of
        // "Ann" and "Bea".
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        testing::typeKeys(QStringLiteral("Bea"));
        // The clock stands still: only the click can bring the new name to the grid.
        QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QTRY_VERIFY(entry.isNull() || !entry->isVisible());
        // Runs the refresh that the click has queued.
        QCoreApplication::processEvents();
        QCOMPARE(cell(0)->text(), QStringLiteral("Bea"));
        QCOMPARE(control("Label18")->text(), QStringLiteral("Bea"));
    }

    void aPeopleFileReplacedFromOutsideShowsAtOnce() {
        withClouds();
        dir->write("brenvale.dat", peopleFileText({{"12/19/2026", "07:45:12", "20", "2", "Ann"}}));
        open();
        ui::DataFileWatcher watcher(QDir::currentPath());
        connect(&watcher, &ui::DataFileWatcher::changedFromOutside, form.get(),
                &ui::MainWindow::reloadAfterOutsideChange);
        QSignalSpy seen(&watcher, &ui::DataFileWatcher::changedFromOutside);
        // The program's own writes are not news.
        writeColorFile(3);
        watcher.checkNow();
        QCOMPARE(seen.count(), 0);
        // Replaced as the sync replaces a file: a new one renamed over it. The clock stands
        // still, so only the reload can bring the new name to the grid. The new file is watched
        // in its turn, so a second replace shows too.
        for (const char *name : {"Bea", "Cid"}) {
            dir->write("brenvale.dat.incoming",
                       peopleFileText({{"12/19/2026", "07:45:12", "20", "2", name}}));
            std::filesystem::rename(dir->path() / "brenvale.dat.incoming",
                                    dir->path() / "brenvale.dat");
            QTRY_COMPARE_WITH_TIMEOUT(cell(0)->text(), QString::fromLatin1(name), 5000);
            QCOMPARE(control("Label18")->text(), QString::fromLatin1(name));
        }
        QCOMPARE(seen.last().first().toStringList(), QStringList{QStringLiteral("brenvale.dat")});
        QVERIFY(watcher.watchedFiles().contains(QDir::current().filePath("brenvale.dat")));
    }

    void otherWindowsSelectThroughTheOptionButtons() {
        withClouds();
        dir->write("brenvale.dat", peopleFileText({{"01/01/2020", "", "20", "2", "Ann"},
                                                   {"01/01/2021", "", "20", "2", "Bo"}}));
        open();
        // Goes through the option button, so the button, the selected row and the selected person
        // change together.
        form->selectRowFromOtherWindow(1);
        QVERIFY(option(1)->isChecked());
        QCOMPARE(form->state().selectedPerson.name, std::string("Bo"));
        // Setting the button that is set already keeps what the other window filled in.
        form->state().selectedPerson.quitTime = "07:05:00";
        // Row 1 is already checked. Reading the person from the table again would bring back the
        // empty quit time, so the value set above must survive, while the label still has to show
        // it.
        form->selectRowFromOtherWindow(1);
        QCOMPARE(form->state().selectedPerson.quitTime, std::string("07:05:00"));
        QCOMPARE(control("Label20")->text(), QStringLiteral("07:05:00"));
        // The colour is available to other windows even when the picture covers it; with no colour
        // file it is light grey.
        QCOMPARE(form->currentBackgroundColor(), QColor(0xC0, 0xC0, 0xC0));
        form->endProgram();
        QCOMPARE(endCalls, 1);
    }

    void theMilestonesLinkOpensTheMilestonesWindowAfresh() {
        withClouds();
        dir->write("brenvale.dat", peopleFileText({{"01/01/2020", "", "20", "2", "Ann"}}));
        open();
        QTRY_COMPARE(control("Label33(0)")->text(), QStringLiteral("Ann"));
        // The milestones window is a child object of the form, so it is searched for there. Only a
        // visible one counts, as a replaced window may wait for its deletion.
        const auto milestonesOnScreen = [this]() -> QWidget * {
            for (QWidget *w : form->findChildren<QWidget *>(QStringLiteral("Form3"))) {
                if (w->isVisible())
                    return w;
            }
            return nullptr;
        };
        emit static_cast<ui::LinkLabel *>(control("Label9"))->clicked();
        QPointer<QWidget> first = milestonesOnScreen();
        QVERIFY(first != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(first));
        // The title is filled in later than the window appears, hence the wait.
        QTRY_VERIFY(first->windowTitle().startsWith(QStringLiteral("Ann's Milestones")));
        // Another click builds it again: one window, a new one.
        emit static_cast<ui::LinkLabel *>(control("Label9"))->clicked();
        QPointer<QWidget> second = milestonesOnScreen();
        QVERIFY(second != nullptr && second != first.data());
        // The first window may be deleted only after the event loop has run, so it can briefly
        // exist beside the second.
        QTRY_VERIFY(first.isNull());
        QVERIFY(QTest::qWaitForWindowActive(second));
        // A click on the main window closes it.
        form->activateWindow();
        // Closing deletes this window, which a null QPointer shows; being hidden would not be
        // enough.
        QTRY_VERIFY(second.isNull());
        QVERIFY(services->messages.empty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
