// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordedNotifications.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"
#include "ui/progress/ProgressCompanion.h"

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
    std::unique_ptr<testing::TempWorkDir> dir_;
    testing::ScriptedUiServices ui_;
    FixedClock clock_{parseDateTime("12/03/2026 09:59:58")};
    AppState state_;

    std::unique_ptr<ui::ProgressCompanion> make() {
        return std::make_unique<ui::ProgressCompanion>(state_, ui_, clock_);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<testing::TempWorkDir>();
        ui_ = {};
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
        std::vector<testing::Notification> shown;
        auto companion = make();
        companion->setDesktopNotifications(std::make_unique<testing::RecordedNotifications>(shown));
        companion->afterTick();
        clock_.set(parseDateTime("12/03/2026 10:00:01"));
        companion->afterTick();
        companion->afterTick();
        QCOMPARE(testing::summariesOf(shown), std::vector<std::string>{"Anna: 1 day"});
    }

    void theStoredOptionHoldsFromTheStart() {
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
        QTest::qWait(50);
        QVERIFY(ui_.messages.empty());
    }

    void trayToolTipIsTheSelectedPersonsTimeNotSmoked() {
        state_.table[0].timeNotSmokedText = "1 Day 23 Hours 59 Minutes 58 Seconds";
        QCOMPARE(ui::ProgressCompanion::trayToolTip(state_),
                 std::string("Anna: 1 Day 23 Hours 59 Minutes 58 Seconds"));
        selectRow(state_, 5);
        QCOMPARE(ui::ProgressCompanion::trayToolTip(state_), std::string("Larkwell"));
    }

    void loadsTheProgressWindowFromItsPlugin() {
        auto companion = make();
        companion->setPluginSearchPath(
            {QStringLiteral("/nonexistent"), QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        companion->openProgressWindow(nullptr);
        QWidget *window = companion->progressWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), QStringLiteral("ProgressWindow"));
        QVERIFY(window->isVisible());
        QVERIFY(ui_.messages.empty());
        // Opened again, it is built afresh.
        companion->openProgressWindow(nullptr);
        QVERIFY(companion->progressWindow() != window);
    }

    void aMissingPluginIsExplained() {
        auto companion = make();
        companion->setPluginSearchPath({QString::fromStdString(dir_->path().string())});
        dir_->write("larkwell-progress.so", "not a library");
        companion->openProgressWindow(nullptr);
        QVERIFY(companion->progressWindow() == nullptr);
        QCOMPARE(ui_.messages.size(), std::size_t{1});
        QVERIFY(ui_.messages[0].text.starts_with("The progress charts cannot be shown"));
    }
};

QTEST_MAIN(ProgressCompanionTest)
#include "ProgressCompanionTest.moc"
