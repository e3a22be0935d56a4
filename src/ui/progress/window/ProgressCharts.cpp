// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ProgressCharts.h"

#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/progress/window/ChartKit.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace larkwell::ui {

using namespace charts;

QChart *buildPersonChart(const ProgressModel &model, QObject *context) {
    const std::string currency = model.person ? model.person->currency : std::string("$");

    // The selected person: cigarettes on the left axis, money on the right, the milestones of
    // the schedule as markers on the cigarettes curve.
    QChart *person = newChart(model.person ? toQt(model.personTitle) : toQt(model.personProblem));
    if (model.person) {
        const PersonSeries &series = *model.person;
        const qreal first = chartX(std::min(series.quitMoment, series.now));
        const ChartCurve &lastCurve =
            series.cigarettesAhead.points.empty() ? series.cigarettesSoFar : series.cigarettesAhead;
        const qreal last = chartX(lastCurve.points.back().when);
        QDateTimeAxis *x = timeAxis(first, last);
        QValueAxis *cigarettes =
            valueAxis(QStringLiteral("Cigarettes not smoked"), cigarettesColor);
        QValueAxis *money = valueAxis(moneyTitle(currency), moneyColors[0]);
        fitAxis(cigarettes, {&series.cigarettesSoFar, &series.cigarettesAhead});
        fitAxis(money, {&series.moneySoFar, &series.moneyAhead});
        person->addAxis(x, Qt::AlignBottom);
        person->addAxis(cigarettes, Qt::AlignLeft);
        person->addAxis(money, Qt::AlignRight);
        const auto figures = [&model](qreal at) {
            const std::optional<DateTime> moment = momentOf(at);
            return moment ? personFiguresText(model, *moment) : std::string();
        };
        const auto addLine = [&](const ChartCurve &curve, const QString &name, const QColor &color,
                                 bool dashed, QValueAxis *y) {
            if (curve.points.empty()) {
                return;
            }
            QLineSeries *line = lineOf(curve, name, color, dashed);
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
        addLine(series.cigarettesSoFar, QStringLiteral("Cigarettes not smoked"), cigarettesColor,
                false, cigarettes);
        addLine(series.cigarettesAhead, QStringLiteral("Cigarettes to the next milestone"),
                cigarettesColor, true, cigarettes);
        addLine(series.moneySoFar, QStringLiteral("Money saved"), moneyColors[0], false, money);
        addLine(series.moneyAhead, QStringLiteral("Money to the next milestone"), moneyColors[0],
                true, money);

        attach(person, milestoneMarkers(model), x, cigarettes);
    }
    return person;
}

QChart *buildGroupChart(const ProgressModel &model, QObject *context) {
    // The group: cigarettes on the left, money on the right in one curve per currency.
    QChart *group = newChart(QStringLiteral("Group totals"));
    const GroupSeries &totals = model.group;
    if (!totals.cigarettes.points.empty()) {
        QDateTimeAxis *x = timeAxis(chartX(totals.cigarettes.points.front().when),
                                    chartX(totals.cigarettes.points.back().when));
        QValueAxis *cigarettes =
            valueAxis(QStringLiteral("Cigarettes not smoked"), cigarettesColor);
        QValueAxis *money =
            valueAxis(totals.mixedCurrencies() ? QStringLiteral("Money saved")
                                               : moneyTitle(totals.money.front().name),
                      totals.mixedCurrencies() ? QColor(Qt::black) : moneyColors[0]);
        fitAxis(cigarettes, {&totals.cigarettes});
        std::vector<const ChartCurve *> moneyCurves;
        for (const ChartCurve &curve : totals.money) {
            moneyCurves.push_back(&curve);
        }
        fitAxis(money, moneyCurves);
        group->addAxis(x, Qt::AlignBottom);
        group->addAxis(cigarettes, Qt::AlignLeft);
        group->addAxis(money, Qt::AlignRight);
        const auto figures = [&model](qreal at) {
            const std::optional<DateTime> moment = momentOf(at);
            return moment ? groupFiguresText(model, *moment) : std::string();
        };
        QLineSeries *line = lineOf(totals.cigarettes, QStringLiteral("Cigarettes not smoked"),
                                   cigarettesColor, false);
        attach(group, line, x, cigarettes);
        tipOnHover(line, context, figures);
        for (std::size_t i = 0; i < totals.money.size(); ++i) {
            const ChartCurve &curve = totals.money[i];
            QLineSeries *moneyLine =
                lineOf(curve, QStringLiteral("Money saved in %1").arg(toQt(curve.name)),
                       moneyColors.at(i % moneyColors.size()), false);
            attach(group, moneyLine, x, money);
            tipOnHover(moneyLine, context, figures);
        }
    } else {
        group->setTitle(QStringLiteral("Group totals: nobody in the group has quit yet"));
    }
    if (!totals.leftOut.empty()) {
        QString names;
        for (const std::string &name : totals.leftOut) {
            names += (names.isEmpty() ? QString() : QStringLiteral(", ")) + toQt(name);
        }
        group->setTitle(
            group->title() +
            QStringLiteral(" (left out, their data cannot be calculated: %1)").arg(names));
    }
    return group;
}

QChart *buildPensionChart(const ProgressModel &model, QObject * /*context*/) {
    // The pension: what the money saved each month grows to, at three rates.
    QChart *pension = newChart(QStringLiteral("Your pension for quitting"));
    if (!model.pension.empty() && !model.pension.front().points.empty()) {
        const ChartCurve &longest = model.pension.front();
        QDateTimeAxis *x =
            timeAxis(chartX(longest.points.front().when), chartX(longest.points.back().when));
        QValueAxis *amount = valueAxis(
            QStringLiteral("Savings with interest in %1").arg(toQt(model.pensionCurrency)),
            Qt::black);
        std::vector<const ChartCurve *> curves;
        for (const ChartCurve &curve : model.pension) {
            curves.push_back(&curve);
        }
        fitAxis(amount, curves);
        pension->addAxis(x, Qt::AlignBottom);
        pension->addAxis(amount, Qt::AlignLeft);
        for (std::size_t i = 0; i < model.pension.size(); ++i) {
            const ChartCurve &curve = model.pension[i];
            if (curve.points.empty()) {
                continue;
            }
            QLineSeries *line = lineOf(curve, QStringLiteral("At %1").arg(toQt(curve.name)),
                                       moneyColors.at(i % moneyColors.size()), false);
            attach(pension, line, x, amount);
            tipAtPoints(line, [&model, i](qsizetype point) {
                return pensionPointText(model, i, static_cast<std::size_t>(point));
            });
        }
    } else if (!model.personProblem.empty()) {
        pension->setTitle(toQt(model.personProblem));
    }
    return pension;
}

} // namespace larkwell::ui
