// SPDX-License-Identifier: GPL-3.0-or-later
#include "OtherBuildPlugin.h"
#include "RecordedNotifications.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/progress/NotificationSetting.h"
#include "core/state/AppState.h"
#include "ui/progress/ProgressCompanion.h"
#include "ui/progress/ProgressWindowFactory.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace larkwell;

namespace {} // namespace

// The features that run with the main window: notifications after each tick, the tray icon
// where there is a tray, and the progress window's plugin.
class ProgressCompanionTest : public QObject {
    Q_OBJECT

  private:
    // Held by pointer so that init() can give each test a new directory and cleanup() can remove
    // it, also after a failed check.
    std::unique_ptr<testing::TempWorkDir> dir_;
    testing::ScriptedUiServices ui_;
    FixedClock clock_{parseDateTime("12/03/2026 09:59:58")};
    AppState state_;

    // The companion works on the members themselves: a test moves clock_ or edits state_ after
    // this call and the companion sees it. Files it reads at the start must therefore be written
    // before make().
    std::unique_ptr<ui::ProgressCompanion> make() {
        return std::make_unique<ui::ProgressCompanion>(state_, ui_, clock_);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<testing::TempWorkDir>();
        ui_ = {};
        clock_.set(parseDateTime("12/03/2026 09:59:58"));
        state_ = {};
        PersonRow &row = state_.table[0];
        row.name = "Anna";
        row.quitDate = "12/02/2026"; // "1 day" at 12/03/2026 10:00:00
        row.quitTime = "10:00:00";
        row.cigarettesPerDay = "21";
        row.costPerPack = "2.15";
        selectRow(state_, 0);
    }
    void cleanup() { dir_.reset(); }

    void tellsAMilestoneReachedBetweenTwoTicks() {
        // Declared before the companion, which owns the recorder that writes here, so the list
        // outlives both.
        std::vector<testing::Notification> shown;
        auto companion = make();
        companion->setDesktopNotifications(std::make_unique<testing::RecordedNotifications>(shown));
        // The first tick, two seconds before the full day, only marks where the watch begins. The
        // second finds 10:00:00 passed and tells it; the third, at the same moment, must not tell
        // it again.
        companion->afterTick();
        clock_.set(parseDateTime("12/03/2026 10:00:01"));
        companion->afterTick();
        companion->afterTick();
        QCOMPARE(testing::summariesOf(shown), std::vector<std::string>{"Anna: 1 day"});
    }

    void theStoredOptionHoldsFromTheStart() {
        // Written before make(), since the choice is checked before any tick has run. A stored 0
        // reads as None, so the same two ticks that tell a milestone above stay silent here.
        dir_->write("bvnotify.dat", "0\r\n");
        std::vector<testing::Notification> shown;
        auto companion = make();
        companion->setDesktopNotifications(std::make_unique<testing::RecordedNotifications>(shown));
        QCOMPARE(companion->notifier().choice(), NotificationChoice::None);
        companion->afterTick();
        clock_.set(parseDateTime("12/03/2026 10:00:01"));
        companion->afterTick();
        QVERIFY(shown.empty());
    }

    // Offscreen there is neither a tray nor a session bus: nothing shows and nothing complains.
    void withoutTrayOrBusNothingShowsAndNothingFails() {
        auto companion = make();
        QVERIFY(companion->trayIcon() == nullptr);
        companion->afterTick();
        clock_.set(parseDateTime("12/03/2026 10:00:01"));
        companion->afterTick(); // through the session bus, which is not there
        // Runs the event loop for a moment, so that a late reply or error from the bus would still
        // arrive before the check.
        QTest::qWait(50);
        QVERIFY(ui_.messages.empty());
    }

    void trayToolTipIsTheSelectedPersonsTimeNotSmoked() {
        // Set by hand because the tool tip repeats the text stored in the row; it calculates
        // nothing itself.
        state_.table[0].timeNotSmokedText = "1 Day 23 Hours 59 Minutes 58 Seconds";
        QCOMPARE(ui::ProgressCompanion::trayToolTip(state_),
                 std::string("Anna: 1 Day 23 Hours 59 Minutes 58 Seconds"));
        // The end of the pause is shown to the minute with the seconds dropped: 10:59:58 reads
        // 10:59.
        QCOMPARE(ui::ProgressCompanion::trayToolTip(state_, parseDateTime("12/03/2026 10:59:58")),
                 std::string("Anna: 1 Day 23 Hours 59 Minutes 58 Seconds\n"
                             "Notifications paused until 10:59"));
        // init() fills row 0 only, so row 5 has no name and the program's own name stands alone.
        selectRow(state_, 5);
        QCOMPARE(ui::ProgressCompanion::trayToolTip(state_), std::string("Larkwell"));
    }

    // The menu is made also where there is no tray, so these run offscreen.
    void theTrayMenuRunsTheActionsSetWhenChosen() {
        auto companion = make();
        std::vector<std::string> ran;
        // Each action keeps a copy of the pointer, which stays valid because the callers pass
        // string literals, and a reference to the shared list.
        const auto record = [&ran](const char *what) {
            return [&ran, what] { ran.emplace_back(what); };
        };
        companion->setTrayActions({.showMainWindow = record("main"),
                                   .copyToClipboard = record("copy"),
                                   .quit = record("quit"),
                                   .openCravings = record("cravings"),
                                   .openProgress = record("progress"),
                                   .openMilestones = {}});
        QStringList texts;
        for (QAction *item : companion->trayMenu()->actions()) {
            texts << item->text();
            // The pause item is the companion's own and runs none of the actions set above;
            // triggering it would start a pause.
            if (!item->isSeparator() && item->objectName() != QStringLiteral("pauseItem"))
                item->trigger();
        }
        // The empty strings are the separators, and "&&" is how a menu writes a single ampersand.
        QCOMPARE(texts, (QStringList{"Show Larkwell", "Progress Charts", "Copy to clipboard",
                                     "Cravings && Slips", QString(),
                                     "Pause notifications for an hour", QString(), "Quit"}));
        // The order is that of the menu, not that of the fields above. openMilestones stays empty
        // since no menu item needs it.
        QCOMPARE(ran, (std::vector<std::string>{"main", "progress", "copy", "cravings", "quit"}));
    }

    void aPauseHoldsNotificationsForAnHourAndEndsOnTheTick() {
        std::vector<testing::Notification> shown;
        auto companion = make();
        companion->setDesktopNotifications(std::make_unique<testing::RecordedNotifications>(shown));
        QAction *pause = companion->trayMenu()->findChild<QAction *>(QStringLiteral("pauseItem"));
        QVERIFY(pause != nullptr);
        // This tick has to come before the pause: it marks 09:59:58 as the start, so the milestone
        // at 10:00:00 falls inside the paused hour.
        companion->afterTick();
        pause->trigger(); // at 09:59:58
        QCOMPARE(pause->text(), QStringLiteral("Resume notifications"));
        QVERIFY(companion->notifier().pausedUntil() == parseDateTime("12/03/2026 10:59:58"));

        clock_.set(parseDateTime("12/03/2026 10:00:01")); // "1 day", held
        companion->afterTick();
        // One second short of the hour, the pause still holds.
        clock_.set(parseDateTime("12/03/2026 10:59:57"));
        companion->afterTick();
        QVERIFY(shown.empty());
        QCOMPARE(pause->text(), QStringLiteral("Resume notifications"));

        // The pause ends on the tick that reaches its end exactly. That same tick tells the
        // milestone held since 10:00:01, and tells it once.
        clock_.set(parseDateTime("12/03/2026 10:59:58"));
        companion->afterTick();
        QCOMPARE(pause->text(), QStringLiteral("Pause notifications for an hour"));
        QCOMPARE(testing::summariesOf(shown), std::vector<std::string>{"Anna: 1 day"});
        QVERIFY(!dir_->exists(notificationFileName)); // a pause is for this run only

        pause->trigger();
        pause->trigger(); // resumed at once
        QVERIFY(!companion->notifier().pausedUntil());
        // Nothing to pause while no milestone is told.
        companion->notifier().setChoice(NotificationChoice::None);
        // The menu is never opened here, so its signal is sent by hand; the item's enabled state
        // is brought up to date on it.
        emit companion->trayMenu()->aboutToShow();
        QVERIFY(!pause->isEnabled());
    }

    // A click on a notification: the person's milestones, found by name if the row changed.
    void aClickShowsTheMilestonesOfThePersonItTellsAbout() {
        state_.table[3].name = "Ben";
        state_.table[3].quitDate = "12/01/2026";
        state_.table[3].quitTime = "10:00:00";
        auto companion = make();
        std::vector<std::string> shownWindows;
        ui::ProgressCompanion::TrayActions actions;
        actions.showMainWindow = [&] { shownWindows.emplace_back("main"); };
        actions.openMilestones = [&](int row) { shownWindows.push_back(std::to_string(row)); };
        companion->setTrayActions(actions);
        struct Case {
            NotificationSubject subject;
            const char *shows;
        };
        // The row counts only while it still holds the name. Row 0 is Anna, so "Ben" with row 0 is
        // looked up and found in row 3, and "Anna" with row 99 is found in row 0. Cara is in no
        // row and the empty subject names nobody, so both fall back to the main window.
        for (const Case &c :
             {Case{{0, "Anna"}, "0"}, Case{{0, "Ben"}, "3"}, Case{{3, "Ben"}, "3"},
              Case{{7, "Cara"}, "main"}, Case{{}, "main"}, Case{{99, "Anna"}, "0"}}) {
            shownWindows.clear();
            companion->showSubject(c.subject);
            QCOMPARE(shownWindows, std::vector<std::string>{c.shows});
        }
    }

    void loadsTheProgressWindowFromItsPlugin() {
        auto companion = make();
        // The first directory does not exist and must be passed over without a message; the plugin
        // is found in the second.
        companion->setPluginSearchPath(
            {QStringLiteral("/nonexistent"), QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        companion->openProgressWindow(nullptr);
        QWidget *window = companion->progressWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), QStringLiteral("ProgressWindow"));
        QVERIFY(window->isVisible());
        QVERIFY(ui_.messages.empty());
        // Opened again, it is built afresh. A mark of the test's own tells the windows apart:
        // the new one may be built at the address the old one was freed from.
        window->setProperty("firstProgressWindow", true);
        companion->openProgressWindow(nullptr);
        // The window is asked for again because the earlier pointer may refer to a deleted one.
        QVERIFY(companion->progressWindow() != nullptr);
        QVERIFY(!companion->progressWindow()->property("firstProgressWindow").isValid());
    }

    void aMissingPluginIsExplained() {
        auto companion = make();
        companion->setPluginSearchPath({QString::fromStdString(dir_->path().string())});
        // The file has the plugin's name but no library inside, so the search finds it and loading
        // fails. It may be written after the path is set, because the search happens on opening.
        dir_->write("larkwell-progress.so", "not a library");
        companion->openProgressWindow(nullptr);
        QVERIFY(companion->progressWindow() == nullptr);
        QCOMPARE(ui_.messages.size(), std::size_t{1});
        QVERIFY(ui_.messages[0].text.starts_with("The progress charts cannot be shown"));
    }

    // After an upgrade the running program finds the new version's plugin: of another build, or
    // of another version of the window's interface. It never loads it, says so and restarts
    // when the user agrees.
    void aPluginOfAnotherBuildOffersARestart() {
        const QString built =
            QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR "/" LARKWELL_PROGRESS_PLUGIN);
        QFile file(built);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Of another interface version: the number at the end of its id, one lower.
        QByteArray olderInterface = file.readAll();
        const QByteArray iid = LarkwellProgressWindowFactory_iid;
        // Without this check a missing id would make the replacement below do nothing, and the
        // case would test the plugin of this build.
        QVERIFY(olderInterface.contains(iid));
        QByteArray older = iid;
        // Only one character changes, so the id keeps its length and everything behind it in the
        // library stays at its offset.
        older.back() = '1';
        olderInterface.replace(iid, older);
        const QByteArray otherBuild = testing::pluginOfAnotherBuild(built);
        QVERIFY(!otherBuild.isEmpty());
        struct Case {
            QByteArray plugin;
            Answer answer;
            int restarts;
        };
        for (const Case &c : {Case{otherBuild, Answer::Yes, 1}, Case{otherBuild, Answer::No, 0},
                              Case{olderInterface, Answer::Yes, 1}}) {
            // Each case has its own services, so the answers, messages and restarts counted below
            // belong to it alone. The answer is queued before the window is opened, as the
            // question comes during that call.
            testing::ScriptedUiServices ui;
            ui.answers.push_back(c.answer);
            ui::ProgressCompanion companion(state_, ui, clock_);
            const testing::TempWorkDir other;
            other.write(LARKWELL_PROGRESS_PLUGIN, c.plugin.toStdString());
            const QString otherDir = QString::fromStdString(other.path().string());
            companion.setPluginSearchPath({otherDir});
            companion.openProgressWindow(nullptr);
            QVERIFY(companion.progressWindow() == nullptr);
            QCOMPARE(ui.messageTexts(),
                     std::vector<std::string>{"Larkwell has been updated. Restart it to open this "
                                              "window.\r\rRestart Larkwell now?"});
            QCOMPARE(ui.messages[0].kind, (MessageKind{Buttons::YesNo, Icon::Information}));
            QCOMPARE(ui.restarts, c.restarts);
            // None of its code was mapped into the program.
            QFile maps(QStringLiteral("/proc/self/maps"));
            // On Linux this file lists every file mapped into the process by its path. The plugin
            // lies in a directory of its own, so finding that directory's name would mean the
            // library had been loaded.
            QVERIFY(maps.open(QIODevice::ReadOnly));
            QVERIFY(!maps.readAll().contains(QFile::encodeName(otherDir)));
        }
    }

    // The program's own plugin further along the path still opens the window.
    void aPluginOfThisBuildFurtherOnIsUsed() {
        const testing::TempWorkDir other;
        // The foreign plugin comes first on the path, so the search has to pass it and go on. No
        // message at the end means that the offer to restart is made only when no fitting plugin
        // follows.
        other.write(LARKWELL_PROGRESS_PLUGIN,
                    testing::pluginOfAnotherBuild(
                        QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR "/" LARKWELL_PROGRESS_PLUGIN))
                        .toStdString());
        auto companion = make();
        companion->setPluginSearchPath({QString::fromStdString(other.path().string()),
                                        QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        companion->openProgressWindow(nullptr);
        QVERIFY(companion->progressWindow() != nullptr);
        QVERIFY(ui_.messages.empty());
    }
};

QTEST_MAIN(ProgressCompanionTest)
#include "ProgressCompanionTest.moc"
