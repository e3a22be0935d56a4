// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's "Progress Charts" link and the progress features its tick drives.
#include "RecordedNotifications.h"
#include "ui/main/MainWindow.h"

#include "MainWindowHarness.h"
#include "People.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/DisplayStyle.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Twips.h"
#include "ui/progress/ProgressCompanion.h"

#include <QRadioButton>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

namespace {} // namespace

// Drives the main window with one person on file, Ann, and checks what happens to her progress
// features on a click of Label43 and on a tick of the clock. The tests start with openWithAnn(),
// which writes the people file before the form opens and then names the folder where the progress
// plugin is looked for. After a click they ask form->progress() for the window, which may be null.
// Time moves where a test calls secondPasses(), so titles and milestones are compared to the
// second.
class ProgressLinkTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    // Ann quit a week ago, less two seconds; at 21 a day no other milestone falls on that second.
    void openWithAnn() {
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/13/2026", "07:45:14", "21", "2.15", "Ann Fitzgerald"}}));
        open();
        // The clock starts at 07:45:12 on 12/20/2026, two seconds short of seven days, so the
        // title counts six whole days.
        QTRY_VERIFY(form->windowTitle().startsWith(QStringLiteral("6 Days")));
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
    }

  private slots:
    void init() { setUp(); }
    void cleanup() {
        applyDisplayLanguage("en");
        tearDown();
    }

    void theLinkSitsInTheMiddleColumnAndOpensTheWindow() {
        openWithAnn();
        auto *link = control<ui::LinkLabel>(QStringLiteral("Label43"));
        QCOMPARE(link->text(), QStringLiteral("Progress Charts"));
        QCOMPARE(link->pos(), ui::twipsPoint(6390, 4770));
        QTest::mouseClick(link, Qt::LeftButton);
        QWidget *window = form->progress().progressWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Ann Fitzgerald's Progress as of 12/20/2026 07:45:12"));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(services->messages.empty());

        // Like every secondary window it goes when another window of the program takes over.
        form->activateWindow();
        // The window is asked for again at each poll, because the pointer taken above may dangle
        // once it has closed.
        QTRY_VERIFY(form->progress().progressWindow() == nullptr ||
                    form->progress().progressWindow()->isHidden());
    }

    // The plugin has a core of its own: the window still follows the program's language.
    void theWindowFromThePluginFollowsTheProgramsLanguage() {
        openWithAnn();
        QVERIFY(applyDisplayLanguage("nl"));
        QTest::mouseClick(control<ui::LinkLabel>(QStringLiteral("Label43")), Qt::LeftButton);
        // English is back before the title is read, so the day-first date shows that the title was
        // made in the language in force at the click.
        applyDisplayLanguage("en");
        QWidget *window = form->progress().progressWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Ann Fitzgerald's Progress as of 20-12-2026 07:45:12"));
    }

    void aFreeRowIsExplained() {
        openWithAnn();
        form->state().table[3].quitDate = "01/01/2020";
        control<QRadioButton>(QStringLiteral("Option1(3)"))->setChecked(true);
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("Larkwell"));
        QTest::mouseClick(control<ui::LinkLabel>(QStringLiteral("Label43")), Qt::LeftButton);
        QCOMPARE(services->messageTexts(),
                 std::vector<std::string>{
                     "Please select a displayed name for whom to show progress charts."});
        QVERIFY(form->progress().progressWindow() == nullptr);
    }

    void theTickTellsAMilestoneReached() {
        std::vector<testing::Notification> shown;
        openWithAnn();
        form->progress().setDesktopNotifications(
            std::make_unique<testing::RecordedNotifications>(shown));
        secondPasses(parseDateTime("12/20/2026 07:45:13"));
        QVERIFY(shown.empty());
        // Seven days to the second after 12/13/2026 07:45:14. The tick before stood at 6 days
        // 23:59:59 and had to stay silent; comparing the whole list also rules out a second
        // notification.
        secondPasses(parseDateTime("12/20/2026 07:45:14"));
        QCOMPARE(testing::summariesOf(shown), std::vector<std::string>{"Ann Fitzgerald: 1 week"});
    }
};

QTEST_MAIN(ProgressLinkTest)
#include "ProgressLinkTest.moc"
