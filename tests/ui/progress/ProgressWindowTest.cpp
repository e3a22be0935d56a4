// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordedNotifications.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/progress/HealthTimeline.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/progress/NotificationSetting.h"
#include "core/state/AppState.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/progress/window/ProgressWindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace larkwell;
using larkwell::ui::twips;

namespace {

using testing::NoNotifications;

void setPerson(AppState &state, int r, const char *name, const char *date, const char *currency) {
    PersonRow &row = state.table[r];
    row.name = name;
    row.quitDate = date;
    row.quitTime = "08:30:00";
    row.cigarettesPerDay = "20";
    row.costPerPack = "6.50";
    row.currencySymbol = currency;
}

} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<testing::TempWorkDir> dir_;
    testing::ScriptedUiServices ui_;
    FixedClock clock_{parseDateTime("12/20/2026 14:00:00")};
    NoNotifications desktop_;
    std::unique_ptr<MilestoneNotifier> notifier_;
    AppState state_;
    std::unique_ptr<ui::ProgressWindow> window_;
    int cravingsOpened_ = 0;

    ui::ProgressWindow &open() {
        window_ = std::make_unique<ui::ProgressWindow>(ui::ProgressWindowContext{
            state_, ui_, clock_, *notifier_, [this] { ++cravingsOpened_; }});
        window_->show();
        return *window_;
    }
    template <typename T> T *control(const char *name, const testing::CallSite where = {}) const {
        return testing::findControl<T>(window_.get(), name, where);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<testing::TempWorkDir>();
        ui_ = {};
        notifier_ = std::make_unique<MilestoneNotifier>(desktop_);
        state_ = {};
        setPerson(state_, 0, "Anna", "06/14/2026", "$");
        setPerson(state_, 1, "Ben", "12/20/2025", "EUR");
        setPerson(state_, 2, "Cornelius", "03/01/1990", "$");
        selectRow(state_, 0);
    }
    void cleanup() {
        window_.reset();
        dir_.reset();
    }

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
        QCOMPARE(group->series().size(), 3);
        QCOMPARE(group->series().at(2)->name(), QStringLiteral("Money saved in EUR"));
        const QChart *pension = control<QChartView>("pensionChart")->chart();
        QCOMPARE(pension->series().size(), 3);
        QCOMPARE(pension->series().at(1)->name(), QStringLiteral("At 5 % a year"));
    }

    void tooltipsTellTheExactFigures() {
        open();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const QChart *person = control<QChartView>("personChart")->chart();
        auto *line = qobject_cast<QLineSeries *>(person->series().at(0));
        QVERIFY(line != nullptr);
        // Halfway between Anna's quit and now.
        const QPointF quit = line->at(0);
        const QPointF now = line->at(1);
        emit line->hovered(QPointF((quit.x() + now.x()) / 2, 0), true);
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("09/16/2026 23:15:00\n1892 cigarettes not smoked\n$614.99 saved"));
        emit line->hovered(QPointF(now.x(), 0), false);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The pointer resting on the curve where milestones lie shows the milestone under it.
    void thePointerOnAMilestoneShowsIt() {
        open();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QChartView *view = control<QChartView>("personChart");
        auto *line = qobject_cast<QLineSeries *>(view->chart()->series().at(0));
        QVERIFY(line != nullptr);
        const QPointF halfway((line->at(0).x() + line->at(1).x()) / 2,
                              (line->at(0).y() + line->at(1).y()) / 2);
        const QPoint at = view->mapFromScene(view->chart()->mapToPosition(halfway, line));
        QTest::mouseMove(view->viewport(), at - QPoint(twips(300), 0));
        QTest::mouseMove(view->viewport(), at);
        QTRY_VERIFY(QToolTip::text().startsWith(QStringLiteral("Anna: ")));
        QVERIFY(QToolTip::text().contains(QStringLiteral(" cigarettes not smoked\n$")));
    }

    void timelineMarksTheStepsReachedAndTheNextOne() {
        open();
        QCOMPARE(control<QLabel>("stepDue0")->text(), QStringLiteral("Reached on 06/14/2026"));
        QCOMPARE(control<QLabel>("stepDue3")->text(), QStringLiteral("Under way since 07/14/2026"));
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
        option->setCurrentIndex(option->findText(QStringLiteral("No milestones")));
        QCOMPARE(notifier_->choice(), NotificationChoice::None);
        QCOMPARE(dir_->read(notificationFileName), std::string("0\r\n"));
        option->setCurrentIndex(option->findText(QStringLiteral("Every milestone")));
        QCOMPARE(notifier_->choice(), NotificationChoice::Every);
        QVERIFY(ui_.messages.empty());
    }

    void exportsTheChartShownAsPng() {
        open();
        control<QTabWidget>("charts")->setCurrentIndex(2);
        ui_.savePaths.push_back((dir_->path() / "pension.png").string());
        control<QPushButton>("exportButton")->click();
        QCOMPARE(ui_.saveDialogs, std::vector<std::string>{"larkwell-pension.png"});
        const QImage picture(QString::fromStdString((dir_->path() / "pension.png").string()));
        QVERIFY(!picture.isNull());
        QVERIFY(ui_.messages.empty());

        control<QPushButton>("exportButton")->click(); // cancelled: nothing
        QVERIFY(ui_.messages.empty());
        ui_.savePaths.push_back((dir_->path() / "missing" / "chart.png").string());
        control<QPushButton>("exportButton")->click();
        QCOMPARE(ui_.messages.size(), std::size_t{1});
        QVERIFY(ui_.messages[0].text.starts_with("Unable to save the picture."));
    }

    void aPersonThatCannotBeCalculatedKeepsTheGroup() {
        state_.table[0].cigarettesPerDay = "0";
        selectRow(state_, 0);
        open();
        const QChart *person = control<QChartView>("personChart")->chart();
        QCOMPARE(person->series().size(), 0);
        QCOMPARE(person->title(), QString::fromLatin1(unusablePersonText));
        QCOMPARE(control<QChartView>("groupChart")->chart()->series().size(), 3);
        QCOMPARE(control<QLabel>("stepDue0")->text(), QString());
    }

    void cravingsAndSlipsHandsOverToTheCravingsWindow() {
        open();
        cravingsOpened_ = 0;
        QTest::mouseClick(control<QPushButton>("cravingsButton"), Qt::LeftButton);
        QCOMPARE(cravingsOpened_, 1);
        QVERIFY(window_->isHidden());
    }

    void closeClosesIt() {
        open();
        control<QPushButton>("closeButton")->click();
        QVERIFY(window_->isHidden());
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"
