// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindowFixture.h"

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/NumberFormat.h"
#include "core/progress/MarkerClusters.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/state/AppState.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/progress/window/ChartKit.h"
#include "ui/progress/window/ChartReader.h"
#include "ui/progress/window/ProgressCharts.h"
#include "ui/progress/window/ProgressWindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <memory>

using namespace larkwell;

namespace {

// Checks how the charts of the progress window are read by pointer, by keyboard, by screen reader,
// as a table and as an exported picture. Each test starts from three people in the fixture's
// state; open() builds the window from that state, so a test changes the people first. The tests
// then compare the reading, the cursor and the table cells with texts and figures taken from the
// window's own model. Tests that work with positions on the screen wait until the window is
// exposed or active, because the mapping depends on the finished layout.
QString cell(const QTableView *table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

// Milestones at one moment share a row.
int milestonesIn(const QString &cell) {
    return cell.isEmpty() ? 0 : static_cast<int>(cell.count(QStringLiteral("; "))) + 1;
}

QString header(const QTableView *table, int column) {
    return table->model()->headerData(column, Qt::Horizontal).toString();
}

} // namespace

class ChartReaderTest : public QObject, public testing::ProgressWindowFixture {
    Q_OBJECT

  private:
    // Builds the window from the present state and shows it without waiting. A test that needs the
    // layout or the focus waits for it afterwards.
    ui::ProgressWindow &open() {
        makeWindow();
        window_->show();
        return *window_;
    }
    ui::ChartReader *reader(const char *name) {
        // The view is looked up as a plain QChartView and then cast, so the result is null if it
        // is not a ChartReader.
        return qobject_cast<ui::ChartReader *>(control<QChartView>(name));
    }
    QString reading(const char *name) { return reader(name)->readingText(); }
    // Where a value of a series lies in the view.
    static QPoint onView(QChartView *view, QPointF value, QAbstractSeries *series) {
        return view->mapFromScene(
            view->chart()->mapToScene(view->chart()->mapToPosition(value, series)));
    }
    // The focus moved to the person's chart as a user moves it: with Tab from the tabs.
    ui::ChartReader *tabToTheChart() {
        open();
        QApplication::setActiveWindow(window_.get());
        if (!QTest::qWaitForWindowActive(window_.get()))
            return nullptr;
        // The focus starts on the tabs, so a single Tab has to be enough to reach the chart.
        control<QTabWidget>("charts")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return qobject_cast<ui::ChartReader *>(QApplication::focusWidget());
    }
    // The key goes to whatever has the focus, not to a given chart, so the chart must have been
    // focused first.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  private slots:
    // The rows are not in the order of the quit dates, and two currencies occur, so the group
    // table has to sort and to split the money. The first name carries characters that mean
    // something in labels and in rich text, to show that they come out as written.
    void init() {
        setUpProgressFixture();
        testing::setProgressPerson(state_, 0, "Jo & Co <b>", "06/14/2026", "$");
        testing::setProgressPerson(state_, 1, "Ben", "12/20/2025", "EUR");
        testing::setProgressPerson(state_, 2, "Cornelius", "03/01/1990", "$");
        selectRow(state_, 0);
    }
    void cleanup() { tearDownProgressFixture(); }

    // The pointer need not hit the line: several pixels beside it, the nearest spot of the
    // nearest curve reads, and a marker under the pointer wins over the curve it sits on.
    void thePointerSnapsToTheNearestCurve() {
        open();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        ui::ChartReader *view = reader("personChart");
        auto *line = qobject_cast<QLineSeries *>(view->chart()->series().at(0));
        QVERIFY(line != nullptr);
        const QPointF halfway = (line->at(0) + line->at(1)) / 2;
        const QPoint spot = onView(view, halfway, line);
        // Above the line, away from the money below it.
        QTest::mouseMove(view->viewport(), spot + QPoint(0, -9));
        QTRY_VERIFY(view->cursor().has_value());
        QCOMPARE(view->cursor()->track, 0);
        // The nearest spot of a sloped line lies a little beside the point straight above.
        const qreal span = line->at(1).x() - line->at(0).x();
        QVERIFY2(std::abs(view->cursor()->x - halfway.x()) < span / 20,
                 qPrintable(QString::number((view->cursor()->x - halfway.x()) / span)));
        const std::optional<DateTime> moment = ui::charts::momentOf(view->cursor()->x);
        QVERIFY(moment);
        QString expected = QString::fromStdString(personFiguresText(window_->model(), *moment));
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(reading("personChart"), expected);
        QVERIFY(view->findChild<QLabel *>(QStringLiteral("chartReading"))->isVisible());
        // Near the foot of the plot the reading stays within its height, clear of the time axis's
        // labels and title.
        QTest::mouseMove(view->viewport(), onView(view, line->at(0), line) + QPoint(3, -3));
        QTRY_VERIFY(view->cursor().has_value() && view->cursor()->x < halfway.x());
        const QRect plot =
            view->mapFromScene(view->chart()->mapRectToScene(view->chart()->plotArea()))
                .boundingRect();
        const QRect label = view->findChild<QLabel *>(QStringLiteral("chartReading"))->geometry();
        QVERIFY2(label.top() >= plot.top() - 1 && label.bottom() <= plot.bottom() + 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(label.x())
                                .arg(label.y())
                                .arg(label.width())
                                .arg(label.height())
                                .arg(plot.x())
                                .arg(plot.y())
                                .arg(plot.width())
                                .arg(plot.height())));

        // On a marker, its milestones, the name as it is written.
        auto *markers = qobject_cast<QScatterSeries *>(view->chart()->series().last());
        QVERIFY(markers != nullptr && markers->count() > 0);
        QTest::mouseMove(view->viewport(), onView(view, markers->at(0), markers) + QPoint(2, -2));
        QTRY_VERIFY(reading("personChart").startsWith(QStringLiteral("Jo & Co <b>: ")));
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("chartReading"))->textFormat(),
                 Qt::PlainText);

        // Off the plot (over the title) nothing reads.
        QTest::mouseMove(view->viewport(), QPoint(view->width() / 2, 3));
        QTRY_COMPARE(reading("personChart"), QString());
    }

    void theKeysWalkTheCurvesAndTellAScreenReader() {
        ui::ChartReader *view = tabToTheChart();
        QVERIFY2(view != nullptr, "Tab from the tabs does not reach the chart");
        QCOMPARE(view->objectName(), QStringLiteral("personChart"));
        // Coming in, the cursor shows the figures now.
        QCOMPARE(reading("personChart").section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("12/20/2026 14:00:00"));
        QCOMPARE(view->accessibleDescription(),
                 ui::charts::spoken(personFiguresText(window_->model(), clock_.now())));

        press(Qt::Key_Home);
        QVERIFY(reading("personChart").startsWith(QStringLiteral("06/14/2026 08:30:00\n0 cig")));
        const qreal first = view->cursor()->x;
        press(Qt::Key_Right);
        const qreal second = view->cursor()->x;
        QVERIFY(second > first);
        press(Qt::Key_PageDown);
        QVERIFY(view->cursor()->x > second);
        press(Qt::Key_Left);
        press(Qt::Key_PageUp);
        press(Qt::Key_Left);
        QCOMPARE(view->cursor()->x, first); // no further than the start
        press(Qt::Key_End);
        // The curve so far and its dashed part ahead are one: the end is the next milestone, a
        // figure still to come.
        QCOMPARE(reading("personChart").section(QLatin1Char('\n'), 0, 0),
                 QString::fromStdString(
                     formatValue(window_->model().nextMilestone->when, "mm/dd/yyyy hh:mm:ss")) +
                     QStringLiteral(" (projected)"));

        // Down to the money, at the same moment, then to the milestones.
        const qreal end = view->cursor()->x;
        press(Qt::Key_Down);
        QCOMPARE(view->cursor()->track, 1);
        QCOMPARE(view->cursor()->x, end);
        press(Qt::Key_Down);
        QCOMPARE(view->cursor()->track, 2);
        press(Qt::Key_Home);
        QVERIFY(reading("personChart").startsWith(QStringLiteral("Jo & Co <b>: ")));
        QCOMPARE(
            view->accessibleDescription(),
            ui::charts::spoken(ui::fromQt(
                reading("personChart").replace(QStringLiteral("\n"), QStringLiteral("\r\n")))));

        // Leaving by the keyboard hides the cursor and gives the window's summary back.
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != view);
        QCOMPARE(reading("personChart"), QString());
        QVERIFY(view->accessibleDescription().startsWith(QStringLiteral("Since 06/14/2026")));
    }

    // A person whose figures cannot be calculated leaves the chart empty: nothing to read, and
    // the keys and the pointer pass over it.
    void anEmptyChartHasNothingToRead() {
        // Set before the window is built, so that the chart is empty from the start. It still
        // takes the focus by Tab.
        state_.table[0].cigarettesPerDay = "0";
        ui::ChartReader *view = tabToTheChart();
        QVERIFY(view != nullptr);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Down})
            press(key);
        QTest::mouseMove(view->viewport(), view->viewport()->rect().center());
        QVERIFY(!view->cursor());
        // After all the keys and the pointer there must be no cursor at all, not one that stands
        // on nothing.
        QCOMPARE(view->readingText(), QString());
        QCOMPARE(control<QTableView>("personChartTable")->model()->rowCount(), 0);
    }

    void theTableShowsTheFiguresOfEachChart() {
        open();
        auto *toggle = control<QPushButton>("tableToggle");
        QCOMPARE(toggle->text(), QStringLiteral("Show as &table"));
        // One click switches to tables, and the choice holds for the other tabs as well: each of
        // them is read below without another click.
        toggle->click();
        QTabWidget *tabs = control<QTabWidget>("charts");
        tabs->setCurrentIndex(1);
        auto *table = control<QTableView>("groupChartTable");
        QVERIFY(table->isVisible());
        QVERIFY(!reader("groupChart")->isVisible());
        // A row at each quit and now; a column per curve, money per currency.
        QCOMPARE(table->model()->rowCount(), 4);
        QCOMPARE(table->model()->columnCount(), 4);
        QCOMPARE(header(table, 0), QStringLiteral("Date"));
        QCOMPARE(header(table, 1), QStringLiteral("Cigarettes not smoked"));
        QCOMPARE(header(table, 2), QStringLiteral("Money saved in $"));
        QCOMPARE(header(table, 3), QStringLiteral("Money saved in EUR"));
        // The earliest quit comes first although Cornelius is the third person in the state.
        QCOMPARE(cell(table, 0, 0), QStringLiteral("03/01/1990 08:30:00"));
        QCOMPARE(cell(table, 0, 1), QStringLiteral("0"));
        const GroupSeries &group = window_->model().group;
        QCOMPARE(cell(table, 3, 0), QStringLiteral("12/20/2026 14:00:00"));
        // Cigarettes are rounded down to whole ones, money is shown with two decimals. The second
        // currency in the model is the EUR of the last column.
        QCOMPARE(cell(table, 3, 1), QString::fromStdString(plainNumberText(
                                        std::floor(group.cigarettes.points.back().value))));
        QCOMPARE(cell(table, 3, 3), QString::fromStdString(formatValue(
                                        group.money[1].points.back().value, "##,##0.00")));

        // The person: the curve so far and ahead in one column, the money with its currency,
        // every milestone on a row of its own.
        tabs->setCurrentIndex(0);
        table = control<QTableView>("personChartTable");
        QVERIFY(table->isVisible());
        QCOMPARE(table->model()->columnCount(), 4);
        QCOMPARE(header(table, 2), QStringLiteral("Money saved in $"));
        QCOMPARE(header(table, 3), QStringLiteral("Milestones"));
        // Figures line up on the right, the milestones' words on the left.
        const auto alignment = [table](int column) {
            return table->model()->index(1, column).data(Qt::TextAlignmentRole).toInt() &
                   Qt::AlignHorizontal_Mask;
        };
        QCOMPARE(alignment(2), static_cast<int>(Qt::AlignRight));
        QCOMPARE(alignment(3), static_cast<int>(Qt::AlignLeft));
        const ProgressModel &model = window_->model();
        int labelled = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            // Every row needs a cigarette figure, also one that is there because of a milestone.
            QVERIFY2(!cell(table, row, 1).isEmpty(), qPrintable(cell(table, row, 0)));
            labelled += milestonesIn(cell(table, row, 3));
        }
        // The milestones in all rows add up to the markers of the model, so none is lost and none
        // is listed twice.
        QCOMPARE(labelled, static_cast<int>(model.markers.size()));
        QCOMPARE(
            cell(table, table->model()->rowCount() - 1, 0),
            QString::fromStdString(formatValue(model.nextMilestone->when, "mm/dd/yyyy hh:mm:ss")));

        // The pension: its three rates, a row a month.
        tabs->setCurrentIndex(2);
        table = control<QTableView>("pensionChartTable");
        QCOMPARE(table->model()->columnCount(), 4);
        QCOMPARE(header(table, 2), QStringLiteral("Savings with interest in $, At 5 % a year"));
        // One row more than there are months, because the starting point has a row too.
        QCOMPARE(table->model()->rowCount(), pensionMonths + 1);

        toggle->click();
        QVERIFY(reader("pensionChart")->isVisible());
    }

    // Live updates put a new chart into the view: the table reads it, the cursor stays.
    void aReplacedChartIsFollowed() {
        open();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        control<QTabWidget>("charts")->setCurrentIndex(1);
        ui::ChartReader *view = reader("groupChart");
        view->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), view);
        QVERIFY(view->cursor());
        press(Qt::Key_Home);
        // The first quit, in 1990. The person added below quit in 2000, so the start of the curve
        // stays where it is and the cursor can be expected to keep its place.
        const qreal start = view->cursor()->x;

        testing::setProgressPerson(state_, 3, "Dora", "01/01/2000", "$");
        // The model is built for an hour later than the window's own, so the last row tells which
        // of the two charts is being read.
        const ProgressModel later =
            buildProgressModel(state_, parseDateTime("12/20/2026 15:00:00"));
        // QChartView::setChart() hands the previous chart back to the caller, so it is remembered
        // here and deleted after the exchange.
        QChart *old = view->chart();
        // Through the base class, as any caller may hold the view.
        static_cast<QChartView *>(view)->setChart(ui::buildGroupChart(later, window_.get()));
        delete old;
        auto *table = control<QTableView>("groupChartTable");
        // Four quits and now make 5 rows. The table catches up after the exchange, hence the
        // polling.
        QTRY_COMPARE(table->model()->rowCount(), 5);
        QCOMPARE(cell(table, 4, 0), QStringLiteral("12/20/2026 15:00:00"));
        QVERIFY(view->cursor());
        QCOMPARE(view->cursor()->x, start);
        QCOMPARE(QApplication::focusWidget(), view);
        // The cursor must walk the new curve too: its end is now 15:00 instead of 14:00.
        press(Qt::Key_End);
        QVERIFY(view->readingText().startsWith(QStringLiteral("12/20/2026 15:00:00")));
    }

    // Forty years of milestones: markers at least a marker apart, the rest in their clusters,
    // and every one in the table.
    void aFortyYearQuitThinsItsMarkers() {
        // 40 years and a day before the test's present moment, which gives a crowded chart.
        testing::setProgressPerson(state_, 0, "Anna", "12/19/1986", "$");
        open();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        ui::ChartReader *view = reader("personChart");
        auto *markers = qobject_cast<QScatterSeries *>(view->chart()->series().last());
        QVERIFY(markers != nullptr);
        // Makes sure the case is a real one: with only a few milestones there would be nothing to
        // thin out.
        QVERIFY(window_->model().markers.size() > 200);
        QVERIFY(markers->count() <= markerParts);
        // Neighbours are compared in view pixels, centre to centre. A distance of at least one
        // marker size means that they do not overlap.
        for (qsizetype i = 1; i < markers->count(); ++i) {
            const QPoint a = onView(view, markers->at(i - 1), markers);
            const QPoint b = onView(view, markers->at(i), markers);
            QVERIFY2(std::hypot(b.x() - a.x(), b.y() - a.y()) >= markers->markerSize(),
                     qPrintable(QStringLiteral("%1: %2,%3 %4,%5 in %6 %7")
                                    .arg(i)
                                    .arg(a.x())
                                    .arg(a.y())
                                    .arg(b.x())
                                    .arg(b.y())
                                    .arg(view->width())
                                    .arg(markers->markerSize())));
        }
        // The first marker stands for a whole cluster, so its reading names a number of milestones
        // and the time they cover.
        QTest::mouseMove(view->viewport(), onView(view, markers->at(0), markers));
        QTRY_VERIFY(view->readingText().contains(QStringLiteral(" milestones from ")));
        int labelled = 0;
        auto *table = control<QTableView>("personChartTable");
        // The table is read while the chart is still showing. Thinning affects the markers only,
        // so the count matches the full model.
        for (int row = 0; row < table->model()->rowCount(); ++row)
            labelled += milestonesIn(cell(table, row, 3));
        QCOMPARE(labelled, static_cast<int>(window_->model().markers.size()));
    }

    void exportsPngAtTwiceTheSizeAndSvg() {
        open();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        ui::ChartReader *view = reader("pensionChart");
        control<QTabWidget>("charts")->setCurrentIndex(2);
        const QString png = QString::fromStdString((dir_->path() / "pension.png").string());
        const QString svg = QString::fromStdString((dir_->path() / "pension.SVG").string());
        ui_.savePaths.push_back(png.toStdString());
        ui_.savePaths.push_back(svg.toStdString());
        control<QPushButton>("exportButton")->click();
        control<QPushButton>("exportButton")->click();
        QCOMPARE(ui_.saveDialogs,
                 (std::vector<std::string>{"larkwell-pension.png", "larkwell-pension.png"}));
        // The dialog offers the two kinds of picture, not just any file.
        QCOMPARE(ui_.saveTypes.back(), std::string("PNG picture (*.png);;SVG drawing (*.svg)"));
        QVERIFY(ui_.messages.empty());
        const QImage picture(png, "PNG");
        // Twice the screen's own resolution.
        QCOMPARE(picture.size(), (view->chart()->size() * 2 * view->devicePixelRatioF()).toSize());
        // ... and says so: printed, it is the chart's size at 96 dpi, only sharper.
        const qreal scale = 2 * view->devicePixelRatioF();
        QCOMPARE(picture.dotsPerMeterX(), qRound(96 / 0.0254 * scale));
        QCOMPARE(picture.dotsPerMeterY(), picture.dotsPerMeterX());
        QVERIFY(std::abs(picture.width() / (picture.dotsPerMeterX() * 0.0254) -
                         view->chart()->size().width() / 96) < 0.01);
        QSvgRenderer vector(svg);
        QVERIFY(vector.isValid());
        QCOMPARE(vector.viewBoxF().size(), view->chart()->size());
        QFile text(svg);
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(text.readAll().contains("Your pension for quitting"));
    }

    // The reading and the table follow the desktop's dark palette without losing contrast.
    void readsOnADarkPalette() {
        const QPalette before = QApplication::palette();
        // Set before the window is built, so chart, label and table start out dark. The old
        // palette returns at the end, because it belongs to the application and would carry over
        // into later tests.
        QApplication::setPalette(ui::darkDesktopPalette());
        open();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        ui::ChartReader *view = reader("personChart");
        auto *line = qobject_cast<QLineSeries *>(view->chart()->series().at(0));
        QTest::mouseMove(view->viewport(), onView(view, (line->at(0) + line->at(1)) / 2, line));
        auto *label = view->findChild<QLabel *>(QStringLiteral("chartReading"));
        QTRY_VERIFY(label->isVisible());
        // The colours are taken by the label's own roles, so this measures what it really draws
        // with.
        QVERIFY(ui::contrastRatio(label->palette().color(label->foregroundRole()),
                                  label->palette().color(label->backgroundRole())) >= 4.5);
        const QString shots = qEnvironmentVariable("LARKWELL_SHOTS_DIR");
        // Saves a picture only when LARKWELL_SHOTS_DIR is set. At a ratio of 2 the first one is
        // called reading-dark-scale2.png.
        const auto shoot = [&](const char *name) {
            if (!shots.isEmpty())
                window_->grab().save(QDir(shots).filePath(QStringLiteral("%1-dark-scale%2.png")
                                                              .arg(name)
                                                              .arg(window_->devicePixelRatio())));
        };
        shoot("reading");
        control<QPushButton>("tableToggle")->click();
        auto *table = control<QTableView>("personChartTable");
        QVERIFY(ui::contrastRatio(table->palette().color(QPalette::Text),
                                  table->palette().color(QPalette::Base)) >= 4.5);
        shoot("table");
        QApplication::setPalette(before);
    }

    void aFailedExportSaysSoAndNamesTheFile() {
        open();
        const std::string missing = (dir_->path() / "missing" / "chart.png").string();
        // Two answers for three clicks: a folder that does not exist, a file type that is not
        // offered, and nothing for the third, which counts as cancelled.
        ui_.savePaths = {missing, (dir_->path() / "chart.jpg").string()};
        control<QPushButton>("exportButton")->click();
        control<QPushButton>("exportButton")->click();
        control<QPushButton>("exportButton")->click(); // cancelled: nothing more
        QCOMPARE(ui_.messages.size(), std::size_t{2});
        // The message for a failed write names the full path, while a wrong ending is answered
        // with the formats that are possible.
        QCOMPARE(ui_.messages[0].text, "Unable to save the picture to " + missing +
                                           ". Please choose another folder or file name.");
        QVERIFY(ui_.messages[1].text.starts_with("Pictures are saved as PNG or SVG files."));
        // The refused type must not leave a file behind, not even an empty one.
        QVERIFY(!std::filesystem::exists(dir_->path() / "chart.jpg"));
    }
};

// Supplies main() with the QApplication that the widgets and the palette need. The generated moc
// file follows because the test class is declared in this source file.
QTEST_MAIN(ChartReaderTest)
#include "ChartReaderTest.moc"
