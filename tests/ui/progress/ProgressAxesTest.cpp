// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindowFixture.h"

#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/state/AppState.h"
#include "core/stats/Statistics.h"
#include "ui/progress/window/ProgressCharts.h"
#include "ui/progress/window/ProgressWindow.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace larkwell;

namespace {

// Checks what a reader sees on the person and group charts: tick labels, titles, currency axes and
// line widths. Each test fills rows of state_ through setPerson, selects one and only then calls
// open(), which builds and shows the window; the checks then read the charts back from it. Drawn
// words come from walking a chart's graphics items, tick labels from its category axes. The
// expected figures belong to a clock standing at 12/20/2026 14:00:00, so a quit at 13:56:00 that
// day is four minutes old.
struct Person {
    const char *name;
    const char *date;
    const char *time;
    const char *perDay;
    const char *price;
    const char *currency; // Windows-1252
};

void setPerson(AppState &state, int r, const Person &person) {
    PersonRow &row = state.table[r];
    row.name = person.name;
    row.quitDate = person.date;
    row.quitTime = person.time;
    row.cigarettesPerDay = person.perDay;
    row.costPerPack = person.price;
    row.currencySymbol = person.currency;
}

// What the chart shows as text: its title, legend, axis titles and labels, as drawn.
QStringList shownTexts(const QGraphicsItem *item) {
    QStringList texts;
    if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
        text != nullptr && text->isVisible()) {
        // toPlainText() gives the words as laid out: a name taken for markup would come back
        // without its tags, and namesShowAsPlainText would notice.
        texts << text->toPlainText();
    }
    for (const QGraphicsItem *child : item->childItems()) {
        // An item comes before its children, and the children in their stacking order. Callers
        // rely on the chart's title being the first entry.
        texts << shownTexts(child);
    }
    return texts;
}

// Axes count in the order the chart lists them: on the person chart vertical 0 is cigarettes and 1
// is money. An index past the end, or an axis of another class, gives null.
QCategoryAxis *axisOf(const QChart *chart, Qt::Orientation orientation, int index = 0) {
    const QList<QAbstractAxis *> axes = chart->axes(orientation);
    return index < axes.size() ? qobject_cast<QCategoryAxis *>(axes.at(index)) : nullptr;
}

// A null axis gives an empty list, so a chart without the axis fails a comparison instead of
// crashing the test.
QStringList labelsOf(QCategoryAxis *axis) {
    return axis == nullptr ? QStringList() : axis->categoriesLabels();
}

// The drawn labels of the time axis must keep apart: none overlaps the next.
bool timeLabelsKeepApart(const QChart *chart) {
    const QStringList labels = labelsOf(axisOf(chart, Qt::Horizontal));
    QList<QRectF> boxes;
    std::function<void(const QGraphicsItem *)> walk = [&](const QGraphicsItem *item) {
        // An item counts when its text is exactly one of the axis's labels and it lies below the
        // plot area. The position keeps out equal texts higher up on the chart; a label drawn
        // shortened no longer matches and is not counted.
        if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
            text != nullptr && text->isVisible() && labels.contains(text->toPlainText()) &&
            text->sceneBoundingRect().top() >= chart->mapRectToScene(chart->plotArea()).bottom()) {
            boxes << text->sceneBoundingRect();
        }
        for (const QGraphicsItem *child : item->childItems()) {
            walk(child);
        }
    };
    walk(chart);
    // Compares every pair, not just neighbours, because the boxes come in the order of the item
    // tree. Boxes that merely touch do not intersect.
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].intersects(boxes[j])) {
                return false;
            }
        }
    }
    // With fewer than two labels found nothing could overlap, so that counts as a failure.
    return boxes.size() >= 2;
}

} // namespace

class ProgressAxesTest : public QObject, public testing::ProgressWindowFixture {
    Q_OBJECT

  private:
    // The fixed size matters: a narrower chart keeps fewer ticks, and the expected labels are
    // those of a wide one. Waiting for exposure gives the items a chance to be laid out before
    // they are read.
    ui::ProgressWindow &open() {
        makeWindow();
        window_->resize(1000, 640);
        window_->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window_.get());
        return *window_;
    }
    QChart *chartOf(const char *view) const { return control<QChartView>(view)->chart(); }

  private slots:
    // Qt Test runs this before every test and again before every data row, so no row inherits the
    // state of the one before.
    void init() { setUpProgressFixture(); }
    void cleanup() { tearDownProgressFixture(); }

    // Every row smokes 40 a day at 8.00 a pack. With 20 to a pack, which the sums in
    // aQuitAheadIsCountedDown imply, a cigarette costs $0.40.
    void axesReadAtEveryAgeOfAQuit_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("timeLabel");  // among the time axis's labels
        QTest::addColumn<QString>("countLabel"); // among the cigarettes axis's labels
        QTest::addColumn<QString>("moneyLabel"); // among the money axis's labels
        // 40 a day for 4 of a day's 1440 minutes is 0.11 cigarettes, or about $0.04: money needs
        // ticks of cents while the count keeps to whole numbers.
        QTest::newRow("4 minutes") << "12/20/2026"
                                   << "13:56:00"
                                   << "2 min"
                                   << "1" // cigarettes are counted whole: 0 and 1
                                   << "$0.02";
        QTest::newRow("1 hour") << "12/20/2026"
                                << "13:00:00"
                                << "30 min"
                                << "1"
                                << "$0.20";
        QTest::newRow("3 days") << "12/17/2026"
                                << "14:00:00"
                                << "2 days"
                                << "50"
                                << "$10";
        // 730 days make 29,200 cigarettes and $11,680, enough for labels with a thousands
        // separator.
        QTest::newRow("2 years") << "12/20/2024"
                                 << "14:00:00"
                                 << "12 months"
                                 << "10,000"
                                 << "$5,000";
        // 14,610 days, ten leap days among them, make 584,400 cigarettes and $233,760.
        QTest::newRow("40 years") << "12/20/1986"
                                  << "14:00:00"
                                  << "20 years"
                                  << "200,000"
                                  << "$50,000";
    }
    void axesReadAtEveryAgeOfAQuit() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, timeLabel);
        QFETCH(QString, countLabel);
        QFETCH(QString, moneyLabel);
        // The temporaries of toLatin1() live until this whole statement ends, so their pointers
        // are valid during the call but must not be kept after it.
        setPerson(
            state_, 0,
            {"Alex", date.toLatin1().constData(), time.toLatin1().constData(), "40", "8.00", "$"});
        selectRow(state_, 0);
        open();
        const QChart *person = chartOf("personChart");
        const QStringList times = labelsOf(axisOf(person, Qt::Horizontal));
        QCOMPARE(times.value(0), QStringLiteral("Quit"));
        QVERIFY2(times.contains(timeLabel), qPrintable(times.join(QLatin1Char('|'))));
        const QStringList counts = labelsOf(axisOf(person, Qt::Vertical, 0));
        QVERIFY2(counts.contains(countLabel), qPrintable(counts.join(QLatin1Char('|'))));
        for (const QString &count : counts)
            QVERIFY2(!count.contains(QLatin1Char('.')), qPrintable(count));
        const QStringList money = labelsOf(axisOf(person, Qt::Vertical, 1));
        QVERIFY2(money.contains(moneyLabel), qPrintable(money.join(QLatin1Char('|'))));
        QVERIFY(timeLabelsKeepApart(person));

        // On a narrow chart the time axis keeps fewer ticks, still apart.
        QChartView narrow(ui::buildPersonChart(window_->model(), window_.get()));
        narrow.resize(260, 300);
        narrow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&narrow));
        QTRY_VERIFY(timeLabelsKeepApart(narrow.chart()));
        QVERIFY(labelsOf(axisOf(narrow.chart(), Qt::Horizontal)).size() < times.size());
    }

    // Names and symbols are shown as typed in the titles, the legend and the axes, and the
    // screen reader hears them so too.
    void namesShowAsPlainText() {
        // The ampersand and the tags would change or vanish if read as a mnemonic or as rich text.
        // The second person's $ gives the group chart a second money curve.
        setPerson(state_, 0, {"Jo & Co <b>", "12/20/2026", "13:56:00", "20", "6.50", "<i>"});
        setPerson(state_, 1, {"Sam", "12/01/2026", "08:00:00", "20", "6.50", "$"});
        selectRow(state_, 0);
        open();
        QChart *person = chartOf("personChart");
        const QStringList texts = shownTexts(person);
        QVERIFY2(texts.first().startsWith(QStringLiteral("Jo & Co <b>, next milestone: ")),
                 qPrintable(texts.first()));
        QVERIFY(texts.contains(QStringLiteral("Money saved in <i>")));
        QVERIFY(texts.contains(QStringLiteral("<i>0.00")));
        QVERIFY(control<QChartView>("personChart")
                    ->accessibleName()
                    .startsWith(QStringLiteral("Jo & Co <b>, next milestone: ")));

        control<QTabWidget>("charts")->setCurrentIndex(1);
        QTRY_VERIFY(
            shownTexts(chartOf("groupChart")).contains(QStringLiteral("Money saved in <i>")));
        const QStringList group = shownTexts(chartOf("groupChart"));
        QVERIFY(group.contains(QStringLiteral("Money saved in $")));
        QVERIFY(group.contains(QStringLiteral("<i>0.00")));
        // The series keep their plain names for whoever reads them.
        QCOMPARE(chartOf("groupChart")->series().at(1)->name(),
                 QStringLiteral("Money saved in <i>"));
    }

    // Ten people in four currencies: one money curve per currency, each on its own axis whose
    // labels carry its symbol, and no label cut short.
    void currenciesNeverShareAnAxis() {
        // The bytes are yen, pound and euro in Windows-1252, matched by symbolTexts below. All
        // three arrays are read by the same index, and the first four symbols stand in the order
        // in which the curves are expected.
        const char *symbols[] = {"\xA5", "\xA3", "\x80", "$",    "\xA5",
                                 "\xA3", "\x80", "$",    "\x80", "\xA3"};
        const char *prices[] = {"600",   "12.50", "8.80",  "9.00", "550",
                                "11.00", "7.20",  "10.00", "6.90", "13.40"};
        const char *dates[] = {"12/20/2023", "12/20/2024", "11/15/2025", "12/20/2021",
                               "06/03/2026", "09/21/2026", "12/20/2016", "11/20/2026",
                               "12/20/2019", "12/20/2025"};
        for (int r = 0; r < 10; ++r) {
            setPerson(state_, r, {"P", dates[r], "08:00:00", "20", prices[r], symbols[r]});
            // Person holds only a pointer, so the joined name goes straight into the row in place
            // of "P".
            state_.table[static_cast<std::size_t>(r)].name = "Person " + std::to_string(r);
        }
        selectRow(state_, 0);
        open();
        control<QTabWidget>("charts")->setCurrentIndex(1);
        const QChart *group = chartOf("groupChart");
        QCOMPARE(group->series().size(), 5);
        // A set keeps one entry per axis, so two currencies on the same axis would leave three at
        // the end instead of four.
        QSet<QAbstractAxis *> moneyAxes;
        const QStringList symbolTexts = {QStringLiteral("¥"), QStringLiteral("£"),
                                         QStringLiteral("€"), QStringLiteral("$")};
        for (int i = 1; i < 5; ++i) {
            QAbstractSeries *series = group->series().at(i);
            QCOMPARE(series->name(), QStringLiteral("Money saved in ") + symbolTexts[i - 1]);
            // Entry 1 has to be the curve's vertical axis, as the next line checks; value() gives
            // null if fewer axes are attached.
            QAbstractAxis *axis = series->attachedAxes().value(1);
            QVERIFY(axis != nullptr && axis->orientation() == Qt::Vertical);
            moneyAxes.insert(axis);
            for (const QString &label : labelsOf(qobject_cast<QCategoryAxis *>(axis))) {
                QVERIFY2(label.startsWith(symbolTexts[i - 1]), qPrintable(label));
            }
        }
        QCOMPARE(moneyAxes.size(), 4);
        // Every axis says what it counts, the time axis too.
        for (const QAbstractAxis *axis : group->axes())
            QVERIFY2(!axis->titleText().isEmpty(), qPrintable(axis->titleText()));
        // The cigarettes curve lies wide beneath the money curves, so neither hides the other.
        QVERIFY(qobject_cast<const QLineSeries *>(group->series().at(0))->pen().widthF() >
                qobject_cast<const QLineSeries *>(group->series().at(1))->pen().widthF());
    }

    // 46.25 cigarettes still to come: the headline and the chart's subtitle say the same.
    void theHeadlineAndTheChartCountWhatIsStillToSmokeAlike() {
        // From 12/20 14:00 to 12/22 10:24 is 44.4 hours, and 44.4 / 24 * 25 = 46.25. A part of a
        // cigarette counts as a whole one, hence 47.
        setPerson(state_, 0, {"Jordan", "12/22/2026", "10:24:00", "25", "5.00", "$"});
        selectRow(state_, 0);
        (void)refreshStatistics(state_, clock_);
        open();
        const QString headline = control<QLabel>("headlineCigarettes")->text();
        QCOMPARE(headline, QStringLiteral("47"));
        // The expected subtitle is built from the headline's own text, so the two are compared
        // with each other.
        QVERIFY2(plainTitleLines(chartOf("personChart"))
                     .value(1)
                     .contains(QStringLiteral(", %1 cigarettes and ").arg(headline)),
                 qPrintable(plainTitleLines(chartOf("personChart")).value(1)));
    }

    // A quit still ahead is counted down: nothing below zero, the curve falls to nothing at
    // the quit, and the title says what the days up to it cost.
    void aQuitAheadIsCountedDown() {
        // A pack of 20 at 5.00 makes $0.25 a cigarette: 25 a day cost $6.25, and three days come
        // to 75 cigarettes and $18.75.
        setPerson(state_, 0, {"Jordan", "12/23/2026", "14:00:00", "25", "5.00", "$"});
        selectRow(state_, 0);
        open();
        const QChart *person = chartOf("personChart");
        const QStringList title = plainTitleLines(person);
        QCOMPARE(title.value(0),
                 QStringLiteral("Jordan quits in 3 Days, on 12/23/2026 at 14:00:00"));
        QCOMPARE(title.value(1), QStringLiteral("Until the quit: 25 cigarettes and $6.25 a day, "
                                                "75 cigarettes and $18.75 in all"));
        QCOMPARE(person->series().size(), 1);
        auto *line = qobject_cast<QLineSeries *>(person->series().at(0));
        QVERIFY(line != nullptr);
        QCOMPARE(line->at(0).y(), 75.0);
        QCOMPARE(line->at(line->count() - 1).y(), 0.0);
        for (const QAbstractAxis *axis : person->axes(Qt::Vertical)) {
            QCOMPARE(qobject_cast<const QCategoryAxis *>(axis)->min(), 0.0);
        }
        // Counted down, the labels end in "Quit"; for a quit already begun the list starts with
        // it.
        QCOMPARE(labelsOf(axisOf(person, Qt::Horizontal)),
                 (QStringList{"3 days", "2 days", "1 day", "Quit"}));
        QCOMPARE(control<QChartView>("personChart")->accessibleDescription(), title.value(1));
        // The money axis is the cigarettes axis at the price of a cigarette ($0.25).
        QCOMPARE(axisOf(person, Qt::Vertical, 1)->max(),
                 axisOf(person, Qt::Vertical, 0)->max() * 0.25);
    }

    // The span is chosen with the keyboard inside the group tab, and the chart follows.
    void theGroupSpanIsChosenByKeyboard() {
        setPerson(state_, 0, {"Anna", "03/01/2024", "08:00:00", "20", "6.50", "$"});
        setPerson(state_, 1, {"Ben", "12/05/2026", "08:00:00", "10", "5.00", "$"});
        selectRow(state_, 0);
        open();
        // focusWidget() is null until a window of the program is active, and every key below is
        // sent to it.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        QCOMPARE(control<QTabWidget>("charts")->currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), control<QComboBox>("groupSpan"));
        QCOMPARE(chartOf("groupChart")->title(), QStringLiteral("Group totals"));

        // On a closed combo box Down picks the next entry, so each press moves the span one step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(chartOf("groupChart")->title(), QStringLiteral("Group totals, last year"));
        auto *totals = qobject_cast<QLineSeries *>(chartOf("groupChart")->series().at(0));
        QVERIFY(totals != nullptr);
        // A year back from 12/20/2026 is 12/20/2025, so the first month to begin inside the span
        // is January 2026.
        QCOMPARE(labelsOf(axisOf(chartOf("groupChart"), Qt::Horizontal)).value(0),
                 QStringLiteral("Jan 2026"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(chartOf("groupChart")->title(), QStringLiteral("Group totals, last month"));
        QCOMPARE(control<QChartView>("groupChart")->accessibleName(),
                 QStringLiteral("Group totals, last month"));

        // Export takes the chart of the group tab.
        ui_.savePaths.push_back((dir_->path() / "group.png").string());
        // The path has to be queued before the click, because the scripted save dialog has nobody
        // to ask.
        control<QPushButton>("exportButton")->click();
        QCOMPARE(ui_.saveDialogs, std::vector<std::string>{"larkwell-group.png"});
        QVERIFY(!QImage(QString::fromStdString((dir_->path() / "group.png").string())).isNull());
    }

  private:
    // The title is the first text on the chart, and its second line is the subtitle. Lines may be
    // parted by a newline or by U+2028, the line separator. A chart without text gives one empty
    // line, so value(1) is empty too.
    static QStringList plainTitleLines(const QChart *chart) {
        return shownTexts(chart).value(0).split(
            QRegularExpression(QStringLiteral("[\\n\\x{2028}]")));
    }
};

QTEST_MAIN(ProgressAxesTest)
#include "ProgressAxesTest.moc"
