// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/InformationWindow.h"

#include "MainWindowHarness.h"
#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>
#include <string>

using namespace larkwell;
using larkwell::testing::crlfLines;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;
using larkwell::ui::InformationWindow;
using larkwell::ui::LinkLabel;

namespace {

// Checks the Information window, which shows a running count and sections of text read from the
// file bvinfo. The first class builds the window directly on the fixture's state, services and
// clock, clicks its links by emitting their signals, and reads the results from the text box, the
// recorded messages and the clipboard. The second opens it from the main window and follows its
// lifetime there. The count depends on the clock and the program's start time, so tests move the
// clock instead of waiting.
const DateTime startedAt = makeDateTime({2026, 12, 20}, {7, 0, 0});
constexpr const char *home = "https://home.example/";
constexpr const char *selectSubject = "Select an information subject at the above left.";

// A window counts only while it is visible; null means that none is on screen.
QWidget *informationWindowOnScreen() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form7") && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

class InformationWindowTest : public QObject, public testing::WindowFixture {
    Q_OBJECT

    std::unique_ptr<InformationWindow> form;

    // A failed QVERIFY here leaves only this helper. The test is marked as failed, but its next
    // lines still run.
    void open() {
        form = std::make_unique<InformationWindow>(*state, *services, *clock, home);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T = QLabel>
    T *control(const char *name, const testing::CallSite where = {}) {
        return testing::findControl<T>(form.get(), name, where);
    }

    // Emits the signal without a mouse event, so it does not show whether the link can be reached
    // on screen.
    void click(const char *link) { emit control<LinkLabel>(link)->clicked(); }
    // The box gives its line breaks as a bare line feed, whatever the file used.
    QString boxText() { return control<QPlainTextEdit>("Text1")->toPlainText(); }

  private slots:
    // The program's start equals the clock's first time, so the elapsed time is zero until a test
    // moves the clock.
    void init() {
        setUpFixture(startedAt);
        state->programStartTime = startedAt;
    }

    // The window was built on the fixture's state, services and clock, so it has to go before they
    // do.
    void cleanup() {
        form.reset();
        tearDownFixture();
    }

    void layoutFollowsTheDesign() {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Qutting 101 - Information - Larkwell"));
        QCOMPARE(form->size(), ui::twipsSize(8295, 4755));
        QCOMPARE(control("Label11")->geometry(), ui::twipsRect(315, 360, 2625, 240));
        QCOMPARE(control<QPlainTextEdit>("Text1")->geometry(),
                 ui::twipsRect(3555, 495, 4560, 3795));
        QVERIFY(control<QPlainTextEdit>("Text1")->isReadOnly());
        const char *subjects[] = {"Label1", "Label3", "Label4", "Label5", "Label9"};
        // The five links stand 300 twips apart in one column: 1620, 1920, 2220, 2520 and 2820.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(control(subjects[i])->y(), ui::twips(1620 + 300 * i));
            QCOMPARE(control(subjects[i])->x(), control("Label1")->x());
        }
        QCOMPARE(control("Label8")->text(), QString::fromLatin1(home));
        QCOMPARE(control("Label6")->text(),
                 QStringLiteral("If you like this program, be sure you have the most current "
                                "version by checking the website below.  Free downloads are "
                                "available at"));
        // Every control lies inside the window.
        for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(form->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void countStartsAtOnceAndFollowsTheProgramStart() {
        clock->set(makeDateTime({2026, 12, 20}, {8, 0, 0}));
        // Built without open(), so that the label can be read before the window is shown, while it
        // still holds only blanks.
        form = std::make_unique<InformationWindow>(*state, *services, *clock, home);
        QCOMPARE(control("Label11")->text(), QStringLiteral("        "));
        form->show();
        // One hour has passed since the start, from 07:00 to 08:00, which gives 45.63.
        QTRY_COMPARE(control("Label11")->text(), QStringLiteral(" 45.63 "));
        auto *timer = form->findChild<ui::SecondTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer != nullptr && timer->isActive());
        // Each second the count is worked out again from the program's start.
        clock->set(makeDateTime({2026, 12, 21}, {7, 0, 0}));
        // The tick is sent by hand after the clock has moved to a full day. A count that merely
        // added one second's worth would show about 45.64 instead. The result is also not 24 times
        // the rounded 45.63, which would be 1,095.12: rounding comes last.
        emit timer->timeout();
        QCOMPARE(control("Label11")->text(), QStringLiteral(" 1,095.14 "));
    }

    void subjectLinksShowTheirSections() {
        // The file holds sections that start with # and a number and end with @. Section 5 has no
        // end, section 3 is absent, and the header of section 1 carries a trailing blank.
        dir->write("bvinfo",
                   crlfLines({"#2", "Circulation ", "improves.", "", "Coughing eases.", "@", "#4",
                              "Ann", "", "Bob", "@", "#1 ", "text", "@", "#5", "no end"}));
        open();
        click("Label3");
        // Lines are joined as they stand, so the blank after "Circulation" separates the words,
        // and an empty line becomes a paragraph break.
        QCOMPARE(boxText(), QStringLiteral("Circulation improves.\n\nCoughing eases."));
        // The window keeps its text with CR LF, although the box reports line feeds only.
        QCOMPARE(form->shownText(), std::string("Circulation improves.\r\n\r\nCoughing eases."));
        click("Label5");
        // This section follows another rule: every line, the empty one included, is followed by
        // two breaks. "Ann", "" and "Bob" therefore put four breaks between the names and two at
        // the end.
        QCOMPARE(boxText(), QStringLiteral("Ann\n\n\n\nBob\n\n"));
        // A header with a trailing blank is not found; a section without its @ shows nothing.
        for (const char *link : {"Label1", "Label9", "Label4"}) {
            // Fills the box first, so that the next click has to clear it; an already empty box
            // would prove nothing.
            click("Label3");
            click(link);
            QCOMPARE(boxText(), QString());
            QCOMPARE(form->shownText(), std::string());
        }
        QVERIFY(services->messages.empty());
        // With no text shown, the copy link asks for a subject and leaves the clipboard alone.
        click("Label7");
        QCOMPARE(services->messageTexts(), std::vector<std::string>{selectSubject});
        QCOMPARE(services->clipboard, std::string());
    }

    // No bvinfo is written here. The missing file is not reported, and the box just stays empty.
    void withoutTheFileEveryLinkLeavesTheBoxEmpty() {
        open();
        for (const char *link : {"Label1", "Label3", "Label4", "Label5", "Label9"}) {
            click(link);
            QCOMPARE(boxText(), QString());
        }
        QVERIFY(services->messages.empty());
    }

    void copiesTheTextOrTheAddress() {
        dir->write("bvinfo", crlfLines({"#2", "Quit.", "@"}));
        open();
        click("Label3");
        click("Label7");
        // The copied text is the section, a blank line, the credit line and the address, with CR
        // LF breaks instead of the box's line feeds.
        QCOMPARE(services->clipboard,
                 std::string("Quit.\r\n\r\nPresented by Larkwell\r\nhttps://home.example/"));
        QCOMPARE(services->messages.size(), std::size_t{1});
        QCOMPARE(services->messages[0].title, Title{"Larkwell"});
        click("Label8");
        QCOMPARE(services->clipboard, std::string(home));
        QCOMPARE(services->messages.size(), std::size_t{2});
        // Only this part of the message is compared, so the words around it are free to change.
        QVERIFY(services->messages[1].text.find("https://home.example/\r\r...has been copied") !=
                std::string::npos);
        // The address link copies; it does not start a browser.
        QVERIFY(services->startedPrograms.empty());
        // The dialogs are not other windows of the program: the window stays.
        QVERIFY(form->isVisible());
    }

    void returnCloses() {
        open();
        click("Label2");
        QVERIFY(!form->isVisible());
    }
};

// The main window's "Quitting 101 (Info)" link.
class InformationWindowFromMainWindowTest : public QObject, public MainWindowHarness {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void opensAFreshWindowThatClosesWhenTheMainWindowIsActivated() {
        withClouds();
        dir->write("brenvale.dat", peopleFileText({{"01/01/2020", "", "20", "2", "Ann"}}));
        open();
        auto *link = control<LinkLabel>(QStringLiteral("Label41"));
        emit link->clicked();
        // Held in a QPointer, so that the later null check sees the deletion itself.
        QPointer<QWidget> info = informationWindowOnScreen();
        QVERIFY(info != nullptr);
        QCOMPARE(form->informationWindow(), info.data());
        QVERIFY(QTest::qWaitForWindowActive(info));
        // Counted from the main window's start, at 07:45:12.
        QTRY_COMPARE(info->findChild<QLabel *>(QStringLiteral("Label11"))->text(),
                     QStringLiteral(" 0.00 "));
        // Activation and deletion pass through the event loop, so the next check polls instead of
        // looking once.
        form->activateWindow();
        QTRY_VERIFY(info.isNull());
        QVERIFY(form->informationWindow() == nullptr);

        // A second opening continues the same count.
        clock->set(makeDateTime({2026, 12, 20}, {8, 45, 12}));
        emit link->clicked();
        QWidget *again = informationWindowOnScreen();
        QVERIFY(again != nullptr);
        // The clock now stands one hour after the main window's start, hence the same 45.63 as for
        // an hour above. A count begun at this opening would show 0.00. Polling is needed because
        // the label starts out blank.
        QTRY_COMPARE(again->findChild<QLabel *>(QStringLiteral("Label11"))->text(),
                     QStringLiteral(" 45.63 "));
        // Opening it once more replaces it: there is only ever one.
        QPointer<QWidget> first = again;
        // This time the earlier window is still open when the link is used.
        emit link->clicked();
        QTRY_VERIFY(first.isNull());
        QVERIFY(informationWindowOnScreen() != nullptr);
    }
};

// Each test object lives in its own block, so the first is destroyed before the second is built.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        InformationWindowTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        InformationWindowFromMainWindowTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "InformationWindowTest.moc"
