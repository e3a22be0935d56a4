// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ProgressCharts.h"

#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/progress/ChartScale.h"
#include "core/progress/QuitCountdown.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/progress/window/ChartKit.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

namespace larkwell::ui {

using namespace charts;

namespace {

// The words at the origin of a time axis: the moment the counting starts from.
std::string quitLabel() {
    return fromQt(QCoreApplication::translate("larkwell::ui::ProgressWindow", "Quit"));
}
std::string todayLabel() {
    return fromQt(QCoreApplication::translate("larkwell::ui::ProgressWindow", "Today"));
}

// Money saved grows in step with the cigarettes not smoked, so on their own axes the two curves
// can lie on one another: the cigarettes are drawn wide beneath, and the money curve shows as a
// line along their middle, both colours in sight.
void widenUnder(QLineSeries *line) {
    QPen pen = line->pen();
    pen.setWidthF(pen.widthF() * 3);
    line->setPen(pen);
}

// A quit still ahead: one curve of what the time up to the quit still costs, falling to nothing
// there. Money falls in step with the cigarettes, so the money axis is the cigarettes axis at
// the price of a cigarette and the one curve reads on both, both zeros at the quit.
QChart *buildCountdownChart(const QuitCountdown &countdown, QObject *context) {
    QChart *chart = newChart(toQt(countdown.title) + QLatin1Char('\n') + toQt(countdown.costText));
    const DateTime quit = countdown.quitMoment;
    const DateTime now = countdown.now;
    QCategoryAxis *x = addTimeAxis(
        chart, [quit, now](int steps) { return elapsedScale(quit, now, quit, quitLabel(), steps); },
        now, quit, QCoreApplication::translate("larkwell::ui::ProgressWindow", "Time to the quit"));
    const ValueScale cigaretteScale = countScale(0, countdown.cigarettesLeft);
    QCategoryAxis *cigarettes = valueAxis(
        QCoreApplication::translate("larkwell::ui::ProgressWindow", "Cigarettes until the quit"),
        cigarettesColor, cigaretteScale);
    chart->addAxis(cigarettes, Qt::AlignLeft);
    QLineSeries *line = lineOf(countdown.cigarettes,
                               QCoreApplication::translate("larkwell::ui::ProgressWindow",
                                                           "Cigarettes and money until the quit"),
                               cigarettesColor, false);
    attach(chart, line, x, cigarettes);
    if (countdown.moneyLeft > 0 && countdown.cigarettesLeft > 0) {
        const double price = countdown.moneyLeft / countdown.cigarettesLeft;
        QCategoryAxis *money = valueAxis(
            QCoreApplication::translate("larkwell::ui::ProgressWindow",
                                        "Money until the quit in %1")
                .arg(toQt(countdown.currency)),
            moneyColors[0],
            moneyScale(0, cigaretteScale.high * price, countdown.currency, ScaleFit::Within));
        money->setGridLineVisible(false);
        chart->addAxis(money, Qt::AlignRight);
    }
    tipOnHover(line, context, [countdown](qreal at) {
        const std::optional<DateTime> moment = momentOf(at);
        return moment ? countdownFiguresText(countdown, *moment) : std::string();
    });
    return chart;
}

} // namespace

QChart *buildPersonChart(const ProgressModel &model, QObject *context) {
    const std::string currency = model.person ? model.person->currency : std::string("$");
    if (model.person && model.line) {
        std::optional<QuitCountdown> countdown;
        guarded([&] {
            countdown = buildQuitCountdown(model.person->name, *model.line, model.person->now);
        });
        if (countdown) {
            return buildCountdownChart(*countdown, context);
        }
    }

    // The selected person: cigarettes on the left axis, money on the right, the milestones of
    // the schedule as markers on the cigarettes curve.
    QChart *person = newChart(model.person ? toQt(model.personTitle) : toQt(model.personProblem));
    if (model.person) {
        const PersonSeries &series = *model.person;
        const DateTime first = std::min(series.quitMoment, series.now);
        const ChartCurve &lastCurve =
            series.cigarettesAhead.points.empty() ? series.cigarettesSoFar : series.cigarettesAhead;
        const DateTime last = lastCurve.points.back().when;
        const DateTime quit = series.quitMoment;
        QCategoryAxis *x = addTimeAxis(
            person,
            [quit, first, last](int steps) {
                return elapsedScale(quit, first, last, quitLabel(), steps);
            },
            first, last,
            QCoreApplication::translate("larkwell::ui::ProgressWindow", "Time since the quit on %1")
                .arg(toQt(shownValue(quit, "mm/dd/yyyy"))));
        const FigureRange cigaretteRange =
            rangeOf({&series.cigarettesSoFar, &series.cigarettesAhead});
        const FigureRange moneyRange = rangeOf({&series.moneySoFar, &series.moneyAhead});
        QCategoryAxis *cigarettes = valueAxis(
            QCoreApplication::translate("larkwell::ui::ProgressWindow", "Cigarettes not smoked"),
            cigarettesColor, countScale(cigaretteRange.low, cigaretteRange.high));
        QCategoryAxis *money = valueAxis(moneyTitle(currency), moneyColors[0],
                                         moneyScale(moneyRange.low, moneyRange.high, currency));
        person->addAxis(cigarettes, Qt::AlignLeft);
        person->addAxis(money, Qt::AlignRight);
        // The grid follows the cigarettes; a second grid at the money ticks would not match it.
        money->setGridLineVisible(false);
        const auto figures = [&model](qreal at) {
            const std::optional<DateTime> moment = momentOf(at);
            return moment ? personFiguresText(model, *moment) : std::string();
        };
        const auto addLine = [&](const ChartCurve &curve, const QString &name, const QColor &color,
                                 bool dashed, QAbstractAxis *y) {
            if (curve.points.empty()) {
                return;
            }
            QLineSeries *line = lineOf(curve, name, color, dashed);
            if (y == cigarettes) {
                widenUnder(line);
            }
            attach(person, line, x, y);
            tipOnHover(line, context, figures);
            if (dashed && !series.cigarettesSoFar.points.empty()) {
                // The dashed part continues the curve of the same colour up to the next milestone,
                // as the title says; the legend names each curve once. (For a quit still ahead
                // the dashed curves are all there is, and the legend names them.)
                for (QLegendMarker *marker : person->legend()->markers(line)) {
                    marker->setVisible(false);
                }
            }
        };
        addLine(
            series.cigarettesSoFar,
            QCoreApplication::translate("larkwell::ui::ProgressWindow", "Cigarettes not smoked"),
            cigarettesColor, false, cigarettes);
        addLine(series.cigarettesAhead,
                QCoreApplication::translate("larkwell::ui::ProgressWindow",
                                            "Cigarettes to the next milestone"),
                cigarettesColor, true, cigarettes);
        addLine(series.moneySoFar,
                QCoreApplication::translate("larkwell::ui::ProgressWindow", "Money saved"),
                moneyColors[0], false, money);
        addLine(series.moneyAhead,
                QCoreApplication::translate("larkwell::ui::ProgressWindow",
                                            "Money to the next milestone"),
                moneyColors[0], true, money);

        attach(person, milestoneMarkers(model), x, cigarettes);
    }
    return person;
}

QChart *buildGroupChart(const ProgressModel &model, QObject *context, GroupSpan span) {
    // The group: cigarettes on the left, and one curve per currency, each on an axis of its own
    // (the amounts of different currencies share no scale), the first on the right and the
    // others by turns on the left and the right.
    QString title = QCoreApplication::translate("larkwell::ui::ProgressWindow", "Group totals");
    QChart *group = newChart(title);
    if (!model.group.cigarettes.points.empty()) {
        const DateTime now = model.group.cigarettes.points.back().when;
        const GroupSeries totals = groupSeriesOver(model.group, span, now);
        if (span != GroupSpan::All) {
            title += QStringLiteral(", ") + toQt(groupSpanWords(span));
        }
        const DateTime first = totals.cigarettes.points.front().when;
        QCategoryAxis *x = addTimeAxis(
            group,
            // Dates are wider than counts of time: a step fewer.
            [first, now](int steps) { return calendarScale(first, now, std::max(1, steps - 1)); },
            first, now, QCoreApplication::translate("larkwell::ui::ProgressWindow", "Date"));
        // The whole time starts at nothing; a shorter span shows how the totals grew in it.
        const bool fromZero = span == GroupSpan::All;
        const FigureRange cigaretteRange = rangeOf({&totals.cigarettes}, fromZero);
        QCategoryAxis *cigarettes = valueAxis(
            QCoreApplication::translate("larkwell::ui::ProgressWindow", "Cigarettes not smoked"),
            cigarettesColor, countScale(cigaretteRange.low, cigaretteRange.high));
        group->addAxis(cigarettes, Qt::AlignLeft);
        const auto figures = [&model](qreal at) {
            const std::optional<DateTime> moment = momentOf(at);
            return moment ? groupFiguresText(model, *moment) : std::string();
        };
        QLineSeries *line = lineOf(
            totals.cigarettes,
            QCoreApplication::translate("larkwell::ui::ProgressWindow", "Cigarettes not smoked"),
            cigarettesColor, false);
        widenUnder(line);
        attach(group, line, x, cigarettes);
        tipOnHover(line, context, figures);
        for (std::size_t i = 0; i < totals.money.size(); ++i) {
            const ChartCurve &curve = totals.money[i];
            const QColor &color = moneyColors.at(i % moneyColors.size());
            const FigureRange range = rangeOf({&curve}, fromZero);
            // Every axis says what it counts, in its curve's colour, one per currency.
            QCategoryAxis *money = valueAxis(moneyTitle(curve.name), color,
                                             moneyScale(range.low, range.high, curve.name));
            money->setGridLineVisible(false);
            group->addAxis(money, i % 2 == 0 ? Qt::AlignRight : Qt::AlignLeft);
            QLineSeries *moneyLine = lineOf(curve, moneyTitle(curve.name), color, false);
            attach(group, moneyLine, x, money);
            tipOnHover(moneyLine, context, figures);
        }
    } else {
        title = QCoreApplication::translate("larkwell::ui::ProgressWindow",
                                            "Group totals: nobody in the group has quit yet");
    }
    if (!model.group.leftOut.empty()) {
        QString names;
        for (const std::string &name : model.group.leftOut) {
            names += (names.isEmpty() ? QString() : QStringLiteral(", ")) + toQt(name);
        }
        title += QCoreApplication::translate("larkwell::ui::ProgressWindow",
                                             " (left out, their data cannot be calculated: %1)")
                     .arg(names);
    }
    setPlainTitle(group, title);
    return group;
}

QChart *buildPensionChart(const ProgressModel &model, QObject * /*context*/) {
    // The pension: what the money saved each month grows to, at three rates.
    QChart *pension = newChart(
        QCoreApplication::translate("larkwell::ui::ProgressWindow", "Your pension for quitting"));
    if (!model.pension.empty() && !model.pension.front().points.empty()) {
        const ChartCurve &longest = model.pension.front();
        const DateTime first = longest.points.front().when;
        const DateTime last = longest.points.back().when;
        QCategoryAxis *x = addTimeAxis(
            pension,
            [first, last](int steps) {
                return elapsedScale(first, first, last, todayLabel(), steps);
            },
            first, last,
            QCoreApplication::translate("larkwell::ui::ProgressWindow", "Time from today"));
        std::vector<const ChartCurve *> curves;
        for (const ChartCurve &curve : model.pension) {
            curves.push_back(&curve);
        }
        const FigureRange range = rangeOf(curves);
        QCategoryAxis *amount =
            valueAxis(QCoreApplication::translate("larkwell::ui::ProgressWindow",
                                                  "Savings with interest in %1")
                          .arg(toQt(model.pensionCurrency)),
                      Qt::black, moneyScale(range.low, range.high, model.pensionCurrency));
        pension->addAxis(amount, Qt::AlignLeft);
        // The curves end on the last tick ("40 years"), whose label reaches past the plot by
        // half its width; no axis on the right makes room for it.
        if (const QStringList labels = x->categoriesLabels(); !labels.isEmpty()) {
            QMargins margins = pension->margins();
            margins.setRight(
                margins.right() +
                QFontMetrics(x->labelsFont()).horizontalAdvance(plainText(labels.back())) / 2);
            pension->setMargins(margins);
        }
        for (std::size_t i = 0; i < model.pension.size(); ++i) {
            const ChartCurve &curve = model.pension[i];
            if (curve.points.empty()) {
                continue;
            }
            QLineSeries *line =
                lineOf(curve,
                       QCoreApplication::translate("larkwell::ui::ProgressWindow", "At %1")
                           .arg(toQt(curve.name)),
                       moneyColors.at(i % moneyColors.size()), false);
            attach(pension, line, x, amount);
            tipAtPoints(line, [&model, i](qsizetype point) {
                return pensionPointText(model, i, static_cast<std::size_t>(point));
            });
        }
    } else if (!model.personProblem.empty()) {
        setPlainTitle(pension, toQt(model.personProblem));
    }
    return pension;
}

} // namespace larkwell::ui
