// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ChartKit.h"

#include "core/foundation/Calendar.h"
#include "core/foundation/DateText.h"
#include "core/progress/MarkerClusters.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/progress/window/ChartReader.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTextDocumentFragment>

#include <cmath>
#include <memory>

namespace larkwell::ui::charts {

// Builds the parts a progress chart is put together from and keeps their look in step with the
// desktop's palette. A chart comes from newChart, gets its axes, and then takes its series through
// attach, which needs the axes to be on the chart already; newView wraps the result in a reader.
// Moments become x values through chartX, for curves, ticks and markers alike, so they line up.
// What a series tells is hung on it as a SeriesReading child, which the reader looks up later.
// Texts bound for the chart pass through chartText, since the chart draws them as rich text.
const QColor cigarettesColor = darkRed;
const QColor markerColor = purple;
const std::array<QColor, 4> moneyColors = {QColor(0x00, 0x60, 0x30), QColor(0x00, 0x40, 0xA0),
                                           QColor(0xA0, 0x60, 0x00), QColor(0x40, 0x40, 0x40)};

namespace {

// The charts follow the desktop's palette: a light card on a light desktop, a dark one on a dark
// desktop, their texts at a contrast of 4.5 to 1 at least and their lines at 3 to 1.
QColor chartGround() {
    // The palette is read at each call, so a chart takes the colours that hold while it is being
    // built.
    return QApplication::palette().color(QPalette::Base);
}
QColor chartInk() {
    return readableShadeOn(QApplication::palette().color(QPalette::Text), chartGround());
}
// The grid needs far less contrast than the curves (1.5 against 3), so that it stays behind them.
QColor gridColor() {
    return readableShadeOn(QApplication::palette().color(QPalette::Mid), chartGround(), 1.5);
}
constexpr double lineContrast = 3.0;

} // namespace

// The result is in milliseconds since the epoch, with the civil date and time read in the local
// time zone. On a day when the clocks change by an hour, midnight to midnight is therefore 23 or
// 25 hours wide on the axis.
qreal chartX(DateTime moment) {
    const CivilDate date = civilFromDays(moment.day);
    const ClockTime time = clockTimeOf(moment);
    return static_cast<qreal>(QDateTime(QDate(date.year, date.month, date.day),
                                        QTime(time.hour, time.minute, time.second))
                                  .toMSecsSinceEpoch());
}

// The way back from chartX, to the whole second: milliseconds are dropped. The value must be
// finite and fit a qint64.
std::optional<DateTime> momentOf(qreal x) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(x)));
    std::optional<DateTime> moment;
    // Only this assignment fills the result, so it stays empty when makeDateTime does not return a
    // moment.
    guarded([&] {
        moment = makeDateTime({at.date().year(), at.date().month(), at.date().day()},
                              {at.time().hour(), at.time().minute(), at.time().second()});
    });
    return moment;
}

// The series has no parent yet; the caller owns it until attach hands it to a chart.
QLineSeries *lineOf(const ChartCurve &curve, const QString &name, const QColor &color,
                    bool dashed) {
    auto *series = new QLineSeries;
    series->setName(name);
    // Without this mark seriesUnit would take the curve for one of money.
    setSeriesUnit(series, curve.unit);
    for (const ChartPoint &point : curve.points) {
        series->append(chartX(point.when), point.value);
    }
    QPen pen(readableShadeOn(color, chartGround(), lineContrast));
    pen.setWidthF(twips(30));
    if (dashed) {
        pen.setStyle(Qt::DashLine);
    }
    series->setPen(pen);
    return series;
}

// Escaping comes first, because it would otherwise turn the inserted &nbsp; and <br> into visible
// text. "a  <b>" becomes "a  &lt;b&gt;" and then "a &nbsp;&lt;b&gt;", which shows as typed.
QString chartText(const QString &plain) {
    QString text = plain.toHtmlEscaped();
    // Rich text folds runs of blanks into one; the names keep theirs.
    text.replace(QStringLiteral("  "), QStringLiteral(" &nbsp;"));
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return text;
}

QString plainText(const QString &chartText) {
    QString text = QTextDocumentFragment::fromHtml(chartText).toPlainText();
    // Undoes the no-break blanks chartText put in; one that was typed in the name becomes an
    // ordinary blank too.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

void setPlainTitle(QChart *chart, const QString &plain) {
    chart->setTitle(chartText(plain));
}

namespace {

// Labels sit on their tick, the grid lines run through the ticks, and the first tick may lie
// on the axis's start.
QCategoryAxis *categoryAxis(qreal low, qreal high) {
    // QCategoryAxis takes a category only if its label is new to the axis and its value lies above
    // the last one, so the callers must append ticks in rising order with distinct labels.
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(low, high);
    axis->setStartValue(low);
    // A label cut to "$25,..." says nothing; the chart makes room for the whole of it.
    axis->setTruncateLabels(false);
    axis->setLabelsColor(chartInk());
    axis->setTitleBrush(chartInk());
    axis->setGridLineColor(gridColor());
    axis->setLinePenColor(gridColor());
    return axis;
}

} // namespace

namespace {

void showTimeScale(QCategoryAxis *axis, const TimeScale &scale, const QString &title) {
    // The old labels have to go before the new ones are appended, or the axis would refuse
    // repeated labels and earlier values. The list is a copy, so removing while walking it is
    // fine.
    for (const QString &label : axis->categoriesLabels()) {
        axis->remove(label);
    }
    for (const TimeTick &tick : scale.ticks) {
        axis->append(chartText(toQt(tick.label)), chartX(tick.when));
    }
    const QString context = toQt(scale.context);
    // The comma is set only between two texts: "Date" and "2026" give "Date, 2026", while an empty
    // one leaves the other alone.
    axis->setTitleText(chartText(context.isEmpty() || title.isEmpty()
                                     ? title + context
                                     : title + QStringLiteral(", ") + context));
}

// Whether the labels of the ticks keep apart on an axis `length` pixels long.
bool labelsFit(const TimeScale &scale, qreal low, qreal high, qreal length,
               const QFontMetricsF &metrics) {
    // Labels are centred on their ticks, so two neighbours need half of each width plus one line
    // height between them: widths of 60 and 40 at a height of 15 need 50 + 15 = 65 pixels. The
    // range must not be empty, which addTimeAxis sees to.
    const qreal gap = metrics.height();
    for (std::size_t i = 1; i < scale.ticks.size(); ++i) {
        const qreal apart =
            (chartX(scale.ticks[i].when) - chartX(scale.ticks[i - 1].when)) / (high - low) * length;
        const qreal needed = (metrics.horizontalAdvance(toQt(scale.ticks[i - 1].label)) +
                              metrics.horizontalAdvance(toQt(scale.ticks[i].label))) /
                                 2 +
                             gap;
        if (apart < needed) {
            return false;
        }
    }
    return true;
}

} // namespace

QCategoryAxis *addTimeAxis(QChart *chart, const std::function<TimeScale(int)> &scaleFor,
                           DateTime first, DateTime last, const QString &title) {
    const qreal low = chartX(first);
    // 1000 is one second in milliseconds; it keeps the range above zero, by which labelsFit
    // divides.
    const qreal high = std::max(chartX(last), low + 1000);
    QCategoryAxis *axis = categoryAxis(low, high);
    // The plot has no known width yet, so the axis starts with the most ticks; the handler below
    // thins them once the plot is laid out.
    showTimeScale(axis, scaleFor(timeTickSteps), title);
    chart->addAxis(axis, Qt::AlignBottom);
    // Fewer ticks when the plot is too narrow for the labels (a small screen, a large scale):
    // the labels must never run into each other.
    auto steps = std::make_shared<int>(timeTickSteps);
    // The axis is the context object, so the connection ends with it. The handler keeps a copy of
    // scaleFor, and whatever that refers to must live as long as the axis.
    QObject::connect(chart, &QChart::plotAreaChanged, axis,
                     [axis, scaleFor, low, high, title, steps](const QRectF &area) {
                         const QFontMetricsF metrics(axis->labelsFont());
                         int fit = timeTickSteps;
                         TimeScale scale = scaleFor(fit);
                         // The search starts from the most steps each time, so a plot that grows
                         // gets its ticks back. It ends at one step even if those labels still do
                         // not fit.
                         while (fit > 1 && !labelsFit(scale, low, high, area.width(), metrics)) {
                             scale = scaleFor(--fit);
                         }
                         // New labels can change the plot area and so bring this handler back;
                         // doing nothing for an unchanged count lets that settle.
                         if (fit != *steps) {
                             *steps = fit;
                             showTimeScale(axis, scale, title);
                         }
                     });
    return axis;
}

QCategoryAxis *valueAxis(const QString &title, const QColor &color, const ValueScale &scale) {
    QCategoryAxis *axis = categoryAxis(scale.low, scale.high);
    for (const ValueTick &tick : scale.ticks) {
        axis->append(chartText(toQt(tick.label)), tick.value);
    }
    axis->setTitleText(chartText(title));
    // Labels and title take the curve's colour in place of the ink set by categoryAxis, so that a
    // reader can tell which curve the axis belongs to.
    const QColor readable = readableShadeOn(color, chartGround());
    axis->setLabelsColor(readable);
    axis->setTitleBrush(readable);
    return axis;
}

FigureRange rangeOf(const std::vector<const ChartCurve *> &curves, bool fromZero) {
    FigureRange range;
    // Starting with any set lets the initial 0 take part: figures 5 and 9 give 0 to 9, but 5 to 9
    // without fromZero. With no points at all the range is 0 to 0.
    bool any = fromZero;
    for (const ChartCurve *curve : curves) {
        for (const ChartPoint &point : curve->points) {
            range.low = any ? std::min(range.low, point.value) : point.value;
            range.high = any ? std::max(range.high, point.value) : point.value;
            any = true;
        }
    }
    return range;
}

void attach(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y) {
    // The chart takes ownership of the series here. This has to come before the axes, since a
    // series can only be attached to axes of the chart it is in, and before the loop, since it
    // creates the legend markers.
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    for (QLegendMarker *marker : chart->legend()->markers(series)) {
        marker->setLabel(chartText(series->name()));
    }
}

QChart *newChart(const QString &title) {
    auto *chart = new QChart;
    setPlainTitle(chart, title);
    chart->setTitleFont(labelFont(true));
    chart->setTitleBrush(chartInk());
    chart->setBackgroundBrush(chartGround());
    chart->setBackgroundPen(QPen(gridColor()));
    chart->legend()->setLabelColor(chartInk());
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(labelFont());
    chart->setMargins(QMargins(twips(60), twips(60), twips(60), twips(60)));
    return chart;
}

ChartReader *newView(QChart *chart, const char *name) {
    auto *view = new ChartReader(chart);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The reading is a child of the series and is deleted with it, so the pointer need not be kept. A
// series should get one reading only, as SeriesReading::of returns a single one.
void tipOnHover(QXYSeries *series, QObject * /*context*/, std::function<std::string(qreal)> text) {
    new SeriesReading(series, SeriesReading::AtMoment(std::move(text)));
}

void tipAtPoints(QXYSeries *series, std::function<std::string(qsizetype)> text) {
    new SeriesReading(series, SeriesReading::AtPoint(std::move(text)));
}

// The lambdas below hold the model by reference, so it must outlive the returned series. Without a
// person the series has no points and no reading, and chartTracks then passes it over.
QScatterSeries *milestoneMarkers(const ProgressModel &model) {
    auto *markers = new QScatterSeries;
    markers->setName(QCoreApplication::translate("larkwell::ui::ProgressWindow", "Milestones"));
    markers->setMarkerSize(twips(120));
    markers->setColor(readableShadeOn(markerColor, chartGround(), lineContrast));
    markers->setBorderColor(chartGround());
    if (!model.person)
        return markers;
    std::vector<SeriesReading::Note> notes;
    // The notes list every milestone, whatever clusters the markers form.
    notes.reserve(model.markers.size());
    for (const MilestoneMarker &marker : model.markers)
        notes.push_back({chartX(marker.milestone.when), toQt(marker.milestone.label)});
    // The clusters suit the plot's width; the view regroups them once it knows it.
    auto clusters = std::make_shared<std::vector<MarkerCluster>>();
    // Both lambdas share one cluster list. Each cluster becomes one point in the same order, so
    // the index of a point is also the index of its cluster when its text is asked for.
    const auto regroup = [&model, markers, clusters](int parts) {
        // The span the markers were chosen for: from the quit (or now) to the next milestone.
        const DateTime first = std::min(model.person->quitMoment, model.person->now);
        // Without a next milestone the span ends now, or at the quit if that still lies ahead.
        const DateTime last =
            std::max(model.person->now, model.nextMilestone ? model.nextMilestone->when : first);
        *clusters = clusterMarkers(model.markers, first, last, parts);
        QList<QPointF> points;
        for (const MarkerCluster &cluster : *clusters) {
            // A cluster stands where its first milestone does, at that milestone's time and
            // figure.
            const MilestoneMarker &shown = model.markers[cluster.first];
            points.append(QPointF(chartX(shown.milestone.when), shown.figures.cigarettes));
        }
        markers->replace(points);
    };
    // Called once by hand so that the series has points before any view has measured the plot.
    regroup(markerParts);
    auto *reading = new SeriesReading(
        markers,
        [&model, clusters](qsizetype point) {
            return point >= 0 && point < static_cast<qsizetype>(clusters->size())
                       ? markerClusterText(model, (*clusters)[static_cast<std::size_t>(point)])
                       : std::string();
        },
        std::move(notes));
    reading->setRegroup(regroup);
    return markers;
}

// The first line is taken as the moment and loses its colon before one is added again: "3 May:",
// "12 days" and "EUR 40" on lines of their own become "3 May: 12 days, EUR 40".
QString spoken(const std::string &lines) {
    QStringList parts = toQt(lines).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString moment = parts.takeFirst();
    if (moment.endsWith(QLatin1Char(':')))
        moment.chop(1);
    return parts.isEmpty() ? moment
                           : moment + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// This is plain text still; valueAxis escapes it, so a currency typed with markup signs shows as
// it is.
QString moneyTitle(const std::string &currency) {
    return QCoreApplication::translate("larkwell::ui::ProgressWindow", "Money saved in %1")
        .arg(toQt(currency));
}

} // namespace larkwell::ui::charts
