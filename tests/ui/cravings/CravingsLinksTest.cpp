// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's "Cravings & Slips" link: where it sits, what it opens, what it refuses.
#include "ui/main/MainWindow.h"

#include "MainWindowHarness.h"
#include "People.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Twips.h"

#include <QRadioButton>
#include <QtTest>

#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

// Checks one link on a main window opened with a single person, Ann, in row 0. openWithAnn()
// writes the people file before opening and waits for the title "1 Day", so the tests start with
// her row selected and its figures computed.
class CravingsLinksTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    void openWithAnn() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann Fitzgerald"}}));
        open();
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("1 Day"));
    }

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void theLinkSitsInItsColumnClearOfEveryOtherControl() {
        openWithAnn();
        auto *link = control<ui::LinkLabel>(QStringLiteral("Label44"));
        QCOMPARE(link->text(), QStringLiteral("Cravings & Slips"));
        // Lining up with the left edge of Label43 is what places the link in its column.
        QCOMPARE(link->x(), control<ui::LinkLabel>(QStringLiteral("Label43"))->x());
        // Only direct children are taken, because their geometry is given in the coordinates of
        // the main window itself. Controls nested deeper would be measured from their own parent.
        for (QWidget *other : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The picture and the frames lie behind everything.
            if (other == link || other->isWindow() || !other->isVisible() ||
                other->geometry().contains(link->geometry()))
                continue;
            // Rectangles that merely touch do not intersect, so a neighbour may begin right where
            // the link ends.
            QVERIFY2(!other->geometry().intersects(link->geometry()),
                     qPrintable(other->objectName()));
        }
    }

    void theLinkOpensTheSelectedRowsWindowOrRefusesAFreeRow() {
        openWithAnn();
        // A real mouse click at the middle of the link, so this also shows that nothing lies on
        // top of it and that it reacts to the button.
        QTest::mouseClick(control<ui::LinkLabel>(QStringLiteral("Label44")), Qt::LeftButton);
        QWidget *window = form->cravingsWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Ann Fitzgerald's Cravings & Slips"));
        // The cravings window must be active before the main window is activated. Otherwise there
        // would be no change of activation to close it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        form->activateWindow();
        QTRY_VERIFY(form->cravingsWindow() == nullptr);

        // Row 3 gets a quit date but no name. It still has to count as free: the title goes back
        // to the program's name and the link refuses.
        form->state().table[3].quitDate = "01/01/2020";
        control<QRadioButton>(QStringLiteral("Option1(3)"))->setChecked(true);
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("Larkwell"));
        QTest::mouseClick(control<ui::LinkLabel>(QStringLiteral("Label44")), Qt::LeftButton);
        QCOMPARE(services->messageTexts(),
                 std::vector<std::string>{"Please select a person above."});
        QVERIFY(form->cravingsWindow() == nullptr);
    }
};

QTEST_MAIN(CravingsLinksTest)
#include "CravingsLinksTest.moc"
