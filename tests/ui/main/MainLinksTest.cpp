// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's links to the journal and to the time / life saved dialog.
#include "ui/main/MainWindow.h"

#include "MainWindowHarness.h"
#include "People.h"
#include "core/stats/TimeLifeDialogs.h"
#include "ui/controls/LinkLabel.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;
using Strings = std::vector<std::string>;

class MainLinksTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    void click(const char *link) {
        // Sends a real press and release, so the label's own mouse handling is exercised as well
        // as the slot behind it.
        QTest::mouseClick(control<ui::LinkLabel>(QLatin1String(link)), Qt::LeftButton);
    }

    // Ann quit a day ago, at 20 a day: 3 Hrs 20 Mins regained at 10 minutes a cigarette.
    void openWithAnn(const std::string &minutes = "10") {
        // With the picture in place the start reports nothing, so the tests can count messages
        // from zero.
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann Fitzgerald"}}));
        // Ten lines, one for each row: the first takes the minutes asked for and the other nine
        // stay at 10.
        dir->write("bvls.dat", std::string(minutes) +
                                   "\r\n10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n10\r\n"
                                   "10\r\n10\r\n");
        open();
        // The caption turns to "1 Day" once a tick has calculated the figures, which the dialog
        // texts depend on.
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("1 Day"));
    }

    // Selects free row 3 (it has a stored quit date, so no entry window takes over).
    void selectFreeRow() {
        form->state().table[3].quitDate = "01/01/2020";
        control<QRadioButton>(QStringLiteral("Option1(3)"))->setChecked(true);
        // Without a name there is nobody to count for, and the next tick puts the program's name
        // back in the caption.
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("Larkwell"));
    }

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void journalEntryOpensTheSelectedRowsJournal() {
        openWithAnn();
        QVERIFY(!dir->exists("bvj0.txt"));
        click("Label31");
        QWidget *journal = form->journalWindow();
        QVERIFY(journal != nullptr);
        QCOMPARE(journal->windowTitle(), QStringLiteral("Ann Fitzgerald's Journal"));
        QVERIFY(QTest::qWaitForWindowActive(journal));
        QCOMPARE(dir->read("bvj0.txt"), "");
        QVERIFY(services->messages.empty());
        // A mark of the test's own tells the first window from the next: the next one may be
        // built at the address the first one was freed from.
        journal->setProperty("firstJournal", true);

        // The main window in front closes it; the link builds a new one.
        form->activateWindow();
        QTRY_VERIFY(form->journalWindow() == nullptr);
        dir->write("bvj0.txt", "kept");
        click("Label31");
        QVERIFY(form->journalWindow() != nullptr);
        QVERIFY(!form->journalWindow()->property("firstJournal").isValid());
        QCOMPARE(dir->read("bvj0.txt"), "kept");
    }

    void journalEntryRefusesARowWithoutAName() {
        openWithAnn();
        selectFreeRow();
        click("Label31");
        QCOMPARE(services->messageTexts(),
                 Strings{"Please select a person above for the journal entry."});
        QVERIFY(form->journalWindow() == nullptr);
        // The refusal comes before row 3's file is touched.
        QVERIFY(!dir->exists("bvj3.txt"));
    }

    void timeLifeSavedExplainsTheEstimate() {
        openWithAnn("12");
        // 20 cigarettes over one day at 12 minutes each make 240 minutes, which is 4 hours. The
        // stored text ends in a space, which the question drops before its full stop.
        QTRY_COMPARE(form->state().timeLifeSavedText, std::string("4 Hrs "));
        services->answers = {Answer::No};
        click("Label42");
        QCOMPARE(services->messages.size(), 1u);
        const std::string &text = services->messages[0].text;
        // The whole text is compared with the program's own function; the literal fragments below
        // pin down the figure and the changed setting.
        QCOMPARE(text, timeLifeSavedQuestionText(form->state()));
        QVERIFY(text.starts_with("Time / Life saved by not smoking is 4 Hrs.\r\r\r"));
        QVERIFY(text.find("Ann Fitzgerald's setting has been changed to 12 minutes per "
                          "cigarette!\r\r") != std::string::npos);
        QCOMPARE(services->messages[0].kind, (MessageKind{Buttons::YesNo, Icon::None, true}));

        // Yes goes on to the milestones, which check the selection first.
        click("Label42");
        // One question for each click and nothing more: with Ann selected the milestones have no
        // complaint.
        QCOMPARE(services->messages.size(), 2u);

        selectFreeRow();
        click("Label42");
        // For a row without a name this message takes the place of the question.
        QCOMPARE(services->messages.back().text, std::string(timeLifeNobodySelectedText));
        QCOMPARE(services->messages.back().title,
                 Title{"Larkwell - Time / Life Saved Calculation"});
    }
};

QTEST_MAIN(MainLinksTest)
#include "MainLinksTest.moc"
