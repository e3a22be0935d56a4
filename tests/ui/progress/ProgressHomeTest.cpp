// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindowFixture.h"
// The progress window as a person opens it every day: the figures in large type above the
// charts, the window following the clock while it is open, and a layout that leaves the charts
// room on a small or strongly scaled screen.

#include "core/foundation/Blanks.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/DateText.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/Twips.h"
#include "ui/progress/window/ProgressWindow.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string>

using namespace larkwell;

namespace {

void setPerson(AppState &state, int r, const char *name, const char *date, const char *time,
               const char *currency) {
    testing::setProgressPerson(state, r, name, date, currency, time);
    state.table[r].minutesPerCigarette = "11";
}

QString trimmedText(const std::string &text) {
    return QString::fromLatin1(std::string(trimBlanks(text)));
}

} // namespace

class ProgressHomeTest : public QObject, public testing::ProgressWindowFixture {
    Q_OBJECT

  private:
    ui::ProgressWindow &open() {
        makeWindow();
        window_->show();
        return *window_;
    }
    QString text(const char *label) const { return control<QLabel>(label)->text(); }
    // One tick of the program's second at the clock's moment `moment`.
    void secondPasses(const char *moment) {
        clock_.set(parseDateTime(moment));
        auto *timer = control<ui::SecondTimer>("secondTimer");
        QVERIFY(timer->isActive());
        emit timer->timeout();
    }
    QChart *personChart() const { return control<QChartView>("personChart")->chart(); }

  private slots:
    // The program's own accessible interfaces, as the program installs them.
    void initTestCase() { ui::installAccessibility(); }
    void init() {
        setUpProgressFixture();
        clock_.set(parseDateTime("12/20/2026 14:00:00"));
        setPerson(state_, 0, "Anna", "06/14/2026", "08:30:00", "$");
        setPerson(state_, 1, "Ben", "12/20/2026", "13:56:00", "EUR");
        setPerson(state_, 2, "Cornelius", "03/01/1986", "08:30:00", "$");
        setPerson(state_, 3, "Dora", "12/24/2026", "09:00:00", "$");
        selectRow(state_, 0);
    }
    void cleanup() { tearDownProgressFixture(); }

    // The headline and the main window's grid, worked out for the same clock, read the same at
    // every second, for a quit of minutes, of months and of forty years.
    void theHeadlineReadsAsTheMainWindow_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("four minutes") << 1;
        QTest::newRow("six months") << 0;
        QTest::newRow("forty years") << 2;
    }
    void theHeadlineReadsAsTheMainWindow() {
        QFETCH(int, row);
        selectRow(state_, row);
        open();
        for (const char *moment :
             {"12/20/2026 14:00:00", "12/20/2026 14:00:01", "12/20/2026 15:17:42"}) {
            secondPasses(moment);
            AppState main = state_;
            QCOMPARE(refreshStatistics(main, clock_), TickOutcome::Computed);
            const PersonRow &person = main.table[row];
            QCOMPARE(text("headlineTime"), trimmedText(person.timeNotSmokedText));
            QCOMPARE(text("headlineMoney"), QString::fromLatin1(person.moneySavedText));
            QCOMPARE(text("headlineCigarettes"),
                     QString::fromLatin1(person.cigarettesNotSmokedText));
            QCOMPARE(text("headlineLife"), trimmedText(main.timeLifeSavedText));
        }
        QCOMPARE(control<QLabel>("headlineName")->accessibleName(),
                 QString::fromLatin1(state_.table[row].name) +
                     QStringLiteral(" has not smoked for:"));
        // Each figure is read with its caption, as it is shown.
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QLabel>("headlineMoney"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Money Saved: ") + text("headlineMoney"));
    }

    // Before the quit the headline counts down, without the main window's minus signs, and
    // claims no life regained.
    void aQuitStillAheadCountsDownToIt() {
        selectRow(state_, 3);
        open();
        QCOMPARE(control<QLabel>("headlineName")->accessibleName(),
                 QStringLiteral("Dora quits in:"));
        QCOMPARE(text("headlineTime"), QStringLiteral("3 Days 19 Hours"));
        QCOMPARE(text("headlineCigarettes"), QStringLiteral("76"));
        QVERIFY(!text("headlineMoney").contains(QLatin1Char('-')));
        QVERIFY(control<QLabel>("headlineLife")->isHidden());
    }

    // Figures that cannot be calculated leave the name and say why, without empty captions.
    void aPersonThatCannotBeCalculatedIsNamedWithTheProblem() {
        state_.table[0].cigarettesPerDay = "0";
        selectRow(state_, 0);
        open();
        QCOMPARE(control<QLabel>("headlineName")->accessibleName(), QStringLiteral("Anna"));
        QVERIFY(control<QLabel>("headlineProblem")->isVisible());
        for (const char *name : {"headlineTime", "headlineMoneyCaption", "headlineNextCaption"})
            QVERIFY2(control<QLabel>(name)->isHidden(), name);
        // Corrected, the figures come back with the next chart rebuild.
        state_.table[0].cigarettesPerDay = "20";
        selectRow(state_, 0);
        secondPasses("12/20/2026 14:01:00");
        QVERIFY(control<QLabel>("headlineProblem")->isHidden());
        QVERIFY(control<QLabel>("headlineMoney")->isVisible());
        QVERIFY(!text("headlineMoney").isEmpty());
    }

    // A name is plain text, however it reads, and a long one does not hold the window wide.
    void aLongOrOddNameIsShownAsItIs() {
        state_.table[0].name = "Jo & Co <b>" + std::string(60, 'W');
        selectRow(state_, 0);
        ui::ProgressWindow &window = open();
        auto *name = control<QLabel>("headlineName");
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QVERIFY(name->accessibleName().startsWith(QStringLiteral("Jo & Co <b>WWW")));
        window.resize(ui::twips(8000), window.height());
        QTRY_COMPARE(window.width(), ui::twips(8000));
        QVERIFY(name->width() <= window.width());
        QVERIFY(name->text().endsWith(QChar(0x2026)));
        QCOMPARE(name->toolTip(), name->accessibleName());
    }

    // The charts follow the clock once a minute and at once when the next milestone is
    // reached; each rebuild replaces the chart of every view and deletes the old one.
    void theNextMilestoneMovesWhenTheClockPassesIt() {
        // Open ten seconds before the person's next milestone.
        ui::ProgressWindow &first = open();
        QVERIFY(first.model().nextMilestone);
        const DateTime due = first.model().nextMilestone->when;
        const std::string label = first.model().nextMilestone->label;
        window_.reset();
        const std::string before = formatValue(offsetBySeconds(due, -10), "mm/dd/yyyy hh:mm:ss");
        clock_.set(parseDateTime(before));
        ui::ProgressWindow &window = open();
        QVERIFY(text("headlineNext").startsWith(QString::fromLatin1(label)));
        QCOMPARE(text("headlineNextDue"),
                 QStringLiteral("on ") +
                     QString::fromLatin1(formatValue(due, "mm/dd/yyyy hh:mm:ss")) +
                     QStringLiteral(", in 10 Seconds"));

        const QPointer<QChart> chart = personChart();
        secondPasses(formatValue(offsetBySeconds(due, -1), "mm/dd/yyyy hh:mm:ss").c_str());
        QCOMPARE(personChart(), chart.data()); // within the minute: only the figures
        QVERIFY(text("headlineNextDue").endsWith(QStringLiteral(", in 1 Second")));

        secondPasses(formatValue(due, "mm/dd/yyyy hh:mm:ss").c_str());
        QVERIFY(chart.isNull()); // replaced and deleted
        QVERIFY(window.model().nextMilestone);
        QVERIFY(window.model().nextMilestone->when > due);
        const QString next = QString::fromLatin1(
            formatValue(window.model().nextMilestone->when, "mm/dd/yyyy hh:mm:ss"));
        QVERIFY(personChart()->title().endsWith(next));
        QVERIFY(text("headlineNextDue").startsWith(QStringLiteral("on ") + next));
        QCOMPARE(control<QChartView>("personChart")->accessibleName(), personChart()->title());
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Anna's Progress as of %1")
                     .arg(QString::fromLatin1(formatValue(due, "mm/dd/yyyy hh:mm:ss"))));
    }

    void theChartsGrowOnceAMinute() {
        open();
        const QPointer<QChart> group = control<QChartView>("groupChart")->chart();
        const auto lastX = [this] {
            auto *line = qobject_cast<QLineSeries *>(personChart()->series().at(0));
            return line->at(line->count() - 1).x();
        };
        const qreal start = lastX();
        secondPasses("12/20/2026 14:00:59");
        QCOMPARE(lastX(), start);
        QVERIFY(!group.isNull());
        secondPasses("12/20/2026 14:01:00");
        QCOMPARE(lastX() - start, 60'000.0); // the curve reaches the new now
        QVERIFY(group.isNull());
        QCOMPARE(personChart()->series().size(), 5);
    }

    // Hidden it sleeps; shown again it catches up at once.
    void shownAgainItCatchesUp() {
        ui::ProgressWindow &window = open();
        auto *timer = control<ui::SecondTimer>("secondTimer");
        window.hide();
        QVERIFY(!timer->isActive());
        clock_.set(parseDateTime("12/20/2026 14:05:07"));
        window.show();
        QVERIFY(timer->isActive());
        QCOMPARE(window.windowTitle(), QStringLiteral("Anna's Progress as of 12/20/2026 14:05:07"));
        QVERIFY(text("headlineTime").endsWith(QStringLiteral("7 Seconds")));
    }

    // On the logical screens of 1024 x 768 at scale 2 and of 800 x 600 the timeline gives way
    // and the charts keep more than half of the window; the buttons stay inside it.
    void theChartsKeepHalfASmallScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("row");
        // Forty years give the longest figures.
        QTest::newRow("1024x768 at scale 2") << QSize(512, 384) << 0;
        QTest::newRow("1024x768 at scale 2, forty years") << QSize(512, 384) << 2;
        QTest::newRow("800x600") << QSize(800, 600) << 2;
        QTest::newRow("1280x1024") << QSize(960, 560) << 2;
    }
    void theChartsKeepHalfASmallScreen() {
        QFETCH(QSize, size);
        QFETCH(int, row);
        selectRow(state_, row);
        ui::ProgressWindow &window = open();
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        window.layout()->activate();
        const QWidget *chart = control<QTabWidget>("charts");
        const QWidget *timeline = control<QWidget>("timeline");
        QVERIFY2(
            chart->width() * 2 >= window.width(),
            qPrintable(QStringLiteral("chart %1 of %2").arg(chart->width()).arg(size.width())));
        QVERIFY2(chart->height() * 2 >= window.height(),
                 qPrintable(QStringLiteral("chart %1 of %2, headline %3")
                                .arg(chart->height())
                                .arg(size.height())
                                .arg(control<QWidget>("headline")->height())));
        QVERIFY(timeline->isVisible());
        QCOMPARE(timeline->width(), ui::ProgressWindow::timelineWidthFor(size.width()));
        for (const char *name : {"notificationsOption", "cravingsButton", "closeButton"}) {
            const QWidget *widget = control<QWidget>(name);
            const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            QVERIFY2(window.rect().contains(place), name);
        }
    }
};

QTEST_MAIN(ProgressHomeTest)
#include "ProgressHomeTest.moc"
