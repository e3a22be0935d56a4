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

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>
#include <memory>

namespace larkwell::ui::charts {

const QColor cigarettesColor = darkRed;
const QColor markerColor = purple;
const std::array<QColor, 4> moneyColors = {QColor(0x00, 0x60, 0x30), QColor(0x00, 0x40, 0xA0),
                                           QColor(0xA0, 0x60, 0x00), QColor(0x40, 0x40, 0x40)};

qreal chartX(DateTime moment) {
    const CivilDate date = civilFromDays(moment.day);
    const ClockTime time = clockTimeOf(moment);
    return static_cast<qreal>(QDateTime(QDate(date.year, date.month, date.day),
                                        QTime(time.hour, time.minute, time.second))
                                  .toMSecsSinceEpoch());
}

std::optional<DateTime> momentOf(qreal x) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(x)));
    std::optional<DateTime> moment;
    guarded([&] {
        moment = makeDateTime({at.date().year(), at.date().month(), at.date().day()},
                              {at.time().hour(), at.time().minute(), at.time().second()});
    });
    return moment;
}

QLineSeries *lineOf(const ChartCurve &curve, const QString &name, const QColor &color,
                    bool dashed) {
    auto *series = new QLineSeries;
    series->setName(name);
    for (const ChartPoint &point : curve.points) {
        series->append(chartX(point.when), point.value);
    }
    QPen pen(color);
    pen.setWidthF(twips(30));
    if (dashed) {
        pen.setStyle(Qt::DashLine);
    }
    series->setPen(pen);
    return series;
}

QDateTimeAxis *timeAxis(qreal first, qreal last) {
    auto *axis = new QDateTimeAxis;
    const qreal day = secondsPerDay * 1000.0;
    if (last - first < 2 * day) {
        axis->setFormat(QStringLiteral("MM/dd hh:mm"));
    } else if (last - first < 3 * 365 * day) {
        axis->setFormat(QStringLiteral("MM/dd/yyyy"));
    } else {
        axis->setFormat(QStringLiteral("yyyy"));
    }
    // A span of a single moment still gets a visible width.
    axis->setRange(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first)),
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::max(last, first + 1000))));
    axis->setTickCount(5);
    return axis;
}

QValueAxis *valueAxis(const QString &title, const QColor &color) {
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setLabelsColor(color);
    axis->setTitleBrush(color);
    return axis;
}

void fitAxis(QValueAxis *axis, const std::vector<const ChartCurve *> &curves) {
    double low = 0;
    double high = 0;
    for (const ChartCurve *curve : curves) {
        for (const ChartPoint &point : curve->points) {
            low = std::min(low, point.value);
            high = std::max(high, point.value);
        }
    }
    if (high <= low) {
        high = low + 1;
    }
    axis->setRange(low, high);
    axis->applyNiceNumbers();
}

void attach(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QChart *newChart(const QString &title) {
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(labelFont(true));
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

void tipOnHover(QXYSeries *series, QObject * /*context*/, std::function<std::string(qreal)> text) {
    new SeriesReading(series, SeriesReading::AtMoment(std::move(text)));
}

void tipAtPoints(QXYSeries *series, std::function<std::string(qsizetype)> text) {
    new SeriesReading(series, SeriesReading::AtPoint(std::move(text)));
}

QScatterSeries *milestoneMarkers(const ProgressModel &model) {
    auto *markers = new QScatterSeries;
    markers->setName(QStringLiteral("Milestones"));
    markers->setMarkerSize(twips(120));
    markers->setColor(markerColor);
    markers->setBorderColor(Qt::white);
    if (!model.person)
        return markers;
    std::vector<SeriesReading::Note> notes;
    notes.reserve(model.markers.size());
    for (const MilestoneMarker &marker : model.markers)
        notes.push_back({chartX(marker.milestone.when), toQt(marker.milestone.label)});
    // The clusters suit the plot's width; the view regroups them once it knows it.
    auto clusters = std::make_shared<std::vector<MarkerCluster>>();
    const auto regroup = [&model, markers, clusters](int parts) {
        // The span the markers were chosen for: from the quit (or now) to the next milestone.
        const DateTime first = std::min(model.person->quitMoment, model.person->now);
        const DateTime last =
            std::max(model.person->now, model.nextMilestone ? model.nextMilestone->when : first);
        *clusters = clusterMarkers(model.markers, first, last, parts);
        QList<QPointF> points;
        for (const MarkerCluster &cluster : *clusters) {
            const MilestoneMarker &shown = model.markers[cluster.first];
            points.append(QPointF(chartX(shown.milestone.when), shown.figures.cigarettes));
        }
        markers->replace(points);
    };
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

QString moneyTitle(const std::string &currency) {
    return QStringLiteral("Money saved in %1").arg(toQt(currency));
}

} // namespace larkwell::ui::charts
