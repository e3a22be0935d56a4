// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"
#include "core/progress/ChartScale.h"
#include "core/progress/ProgressModel.h"
#include "core/progress/ProgressSeries.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QObject;
class QScatterSeries;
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

// The chart draws its titles, legend and axis texts as rich text: names and currency symbols
// must show as they were typed ("Jo & Co <b>"), so every such text goes through chartText.
// plainText gives back what it shows, for a screen reader.
[[nodiscard]] QString chartText(const QString &plain);
[[nodiscard]] QString plainText(const QString &chartText);
// Sets the title the chart shows: plain text, lines separated by "\n".
void setPlainTitle(QChart *chart, const QString &plain);

// A time axis from `first` to `last` (a single moment still gets a second's width) at the
// bottom of the chart, with the ticks of `scaleFor(steps)` for the most steps up to
// timeTickSteps whose labels keep apart on screen; it follows the plot's width.
[[nodiscard]] QCategoryAxis *addTimeAxis(QChart *chart,
                                         const std::function<TimeScale(int)> &scaleFor,
                                         DateTime first, DateTime last, const QString &title);
// A value axis over the scale's range with its ticks and labels.
[[nodiscard]] QCategoryAxis *valueAxis(const QString &title, const QColor &color,
                                       const ValueScale &scale);

// The lowest and highest figure of the curves, 0 always among them (an axis of the figures
// that a quit has brought starts at nothing).
struct FigureRange {
    double low = 0;
    double high = 0;
};
[[nodiscard]] FigureRange rangeOf(const std::vector<const ChartCurve *> &curves,
                                  bool fromZero = true);

// Adds the series on the axes; its legend entry shows its name as plain text.
void attach(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y);
// A chart with the program's fonts and margins; its title is plain text (see setPlainTitle).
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
