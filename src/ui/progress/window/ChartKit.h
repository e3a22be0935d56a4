// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"
#include "core/progress/ProgressModel.h"
#include "core/progress/ProgressSeries.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QObject;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

namespace larkwell::ui {
class ChartReader;
}

// The small parts every chart of the progress window is made of: where a moment lies on a
// time axis, curves, axes, the chart and its view, and the tooltips.
namespace larkwell::ui::charts {

extern const QColor cigarettesColor;
extern const QColor markerColor;
extern const std::array<QColor, 4> moneyColors;

// The charts count local wall-clock time, as every date of the program does.
[[nodiscard]] qreal chartX(DateTime moment);
[[nodiscard]] std::optional<DateTime> momentOf(qreal x);

[[nodiscard]] QLineSeries *lineOf(const ChartCurve &curve, const QString &name, const QColor &color,
                                  bool dashed);

// A date axis whose labels suit the span shown.
[[nodiscard]] QDateTimeAxis *timeAxis(qreal first, qreal last);
[[nodiscard]] QValueAxis *valueAxis(const QString &title, const QColor &color);
// Fits a value axis to what its series hold, starting at 0 unless a figure lies below it.
void fitAxis(QValueAxis *axis, const std::vector<const ChartCurve *> &curves);

void attach(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y);
[[nodiscard]] QChart *newChart(const QString &title);
// A view that reads its chart (a ChartReader): the pointer and the arrow keys show the figures.
[[nodiscard]] ChartReader *newView(QChart *chart, const char *name);

// What a curve tells where the reader rests on it: the core's text (lines separated by CR LF)
// at a moment anywhere along it. The text goes with the series, so `context` is not needed.
void tipOnHover(QXYSeries *series, QObject *context, std::function<std::string(qreal)> text);
// The same for a curve whose figures are exact at its points only: the text of a point.
void tipAtPoints(QXYSeries *series, std::function<std::string(qsizetype)> text);
// The person's milestones as markers on the cigarettes curve, gathered into clusters on a long
// quit; each tells its milestones, and the chart's table lists every one.
[[nodiscard]] QScatterSeries *milestoneMarkers(const ProgressModel &model);
// A tooltip's lines as one sentence for a screen reader: "moment: figure, figure".
[[nodiscard]] QString spoken(const std::string &lines);

[[nodiscard]] QString moneyTitle(const std::string &currency);

} // namespace larkwell::ui::charts
