// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ProgressWindow.h"

#include "core/foundation/Calendar.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/NumberFormat.h"
#include "core/progress/NotificationSetting.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>
#include <functional>
#include <string>

namespace larkwell::ui {

namespace {

const QColor cigarettesColor = darkRed;
const QColor markerColor = purple;
const std::array<QColor, 4> moneyColors = {QColor(0x00, 0x60, 0x30), QColor(0x00, 0x40, 0xA0),
                                           QColor(0xA0, 0x60, 0x00), QColor(0x40, 0x40, 0x40)};
const QColor reachedColor(0x00, 0x60, 0x30);
const QColor underWayColor(0x00, 0x40, 0x40);
const QColor aheadColor(0x50, 0x50, 0x50);

// The charts count local wall-clock time, as every date of the program does.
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

// A date axis whose labels suit the span shown.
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

// Fits a value axis to what its series hold, starting at 0 unless a figure lies below it.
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

QChartView *newView(QChart *chart, const char *name) {
    auto *view = new QChartView(chart);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    // The curves tell their figures when the pointer rests on them, without a button pressed.
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    return view;
}

// Shows the core's text at the pointer while the pointer rests on a curve.
void showTip(bool over, const std::string &text) {
    if (over && !text.empty()) {
        QString tip = toQt(text);
        tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QToolTip::showText(QCursor::pos(), tip);
    } else {
        QToolTip::hideText();
    }
}

void tipOnHover(QXYSeries *series, QObject *context, std::function<std::string(qreal)> text) {
    QObject::connect(series, &QXYSeries::hovered, context,
                     [text = std::move(text)](const QPointF &point, bool over) {
                         showTip(over, over ? text(point.x()) : std::string());
                     });
}

// A tooltip's lines as one sentence for a screen reader: "moment: figure, figure".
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

} // namespace

ProgressWindow::ProgressWindow(const ProgressWindowContext &context, QWidget *parent)
    : SecondaryWindow("ProgressWindow", QString(), parent, Qt::Window), context_(context) {
    {
        WaitCursor wait;
        model_ = buildProgressModel(context_.state, context_.clock.now());
        setWindowTitle(toQt(model_.caption));
        buildControls();
    }
    // The charts give way on a small or strongly scaled screen; the window stays on it.
    QSize size = twipsSize(14400, 8400);
    if (const QScreen *display = screen(); display != nullptr) {
        size = size.boundedTo(display->availableGeometry().size());
    }
    resize(size);
    connect(&seconds_, &SecondTimer::timeout, this, &ProgressWindow::refreshTimeline);
    if (model_.timeline) {
        seconds_.start();
    }
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::buildControls() {
    const std::string currency = model_.person ? model_.person->currency : std::string("$");

    // The selected person: cigarettes on the left axis, money on the right, the milestones of
    // the schedule as markers on the cigarettes curve.
    QChart *person =
        newChart(model_.person ? toQt(model_.personTitle) : toQt(model_.personProblem));
    if (model_.person) {
        const PersonSeries &series = *model_.person;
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
        const auto figures = [this](qreal at) {
            const std::optional<DateTime> moment = momentOf(at);
            return moment ? personFiguresText(model_, *moment) : std::string();
        };
        const auto addLine = [&](const ChartCurve &curve, const QString &name, const QColor &color,
                                 bool dashed, QValueAxis *y) {
            if (curve.points.empty()) {
                return;
            }
            QLineSeries *line = lineOf(curve, name, color, dashed);
            attach(person, line, x, y);
            tipOnHover(line, this, figures);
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

        auto *markers = new QScatterSeries;
        markers->setName(QStringLiteral("Milestones"));
        markers->setMarkerSize(twips(120));
        markers->setColor(markerColor);
        markers->setBorderColor(Qt::white);
        for (const MilestoneMarker &marker : model_.markers) {
            markers->append(chartX(marker.milestone.when), marker.figures.cigarettes);
        }
        attach(person, markers, x, cigarettes);
        connect(markers, &QScatterSeries::hovered, this, [this](const QPointF &point, bool over) {
            std::string text;
            for (const MilestoneMarker &marker : model_.markers) {
                if (over && chartX(marker.milestone.when) == point.x()) {
                    text += (text.empty() ? "" : "\r\n\r\n") + markerText(model_, marker);
                }
            }
            showTip(over, text);
        });
    }
    personChart = newView(person, "personChart");

    // The group: cigarettes on the left, money on the right in one curve per currency.
    QChart *group = newChart(QStringLiteral("Group totals"));
    const GroupSeries &totals = model_.group;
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
        const auto figures = [this](qreal at) {
            const std::optional<DateTime> moment = momentOf(at);
            return moment ? groupFiguresText(model_, *moment) : std::string();
        };
        QLineSeries *line = lineOf(totals.cigarettes, QStringLiteral("Cigarettes not smoked"),
                                   cigarettesColor, false);
        attach(group, line, x, cigarettes);
        tipOnHover(line, this, figures);
        for (std::size_t i = 0; i < totals.money.size(); ++i) {
            const ChartCurve &curve = totals.money[i];
            QLineSeries *moneyLine =
                lineOf(curve, QStringLiteral("Money saved in %1").arg(toQt(curve.name)),
                       moneyColors.at(i % moneyColors.size()), false);
            attach(group, moneyLine, x, money);
            tipOnHover(moneyLine, this, figures);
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
    groupChart = newView(group, "groupChart");

    // The pension: what the money saved each month grows to, at three rates.
    QChart *pension = newChart(QStringLiteral("Your pension for quitting"));
    if (!model_.pension.empty() && !model_.pension.front().points.empty()) {
        const ChartCurve &longest = model_.pension.front();
        QDateTimeAxis *x =
            timeAxis(chartX(longest.points.front().when), chartX(longest.points.back().when));
        QValueAxis *amount = valueAxis(
            QStringLiteral("Savings with interest in %1").arg(toQt(model_.pensionCurrency)),
            Qt::black);
        std::vector<const ChartCurve *> curves;
        for (const ChartCurve &curve : model_.pension) {
            curves.push_back(&curve);
        }
        fitAxis(amount, curves);
        pension->addAxis(x, Qt::AlignBottom);
        pension->addAxis(amount, Qt::AlignLeft);
        for (std::size_t i = 0; i < model_.pension.size(); ++i) {
            const ChartCurve &curve = model_.pension[i];
            if (curve.points.empty()) {
                continue;
            }
            QLineSeries *line = lineOf(curve, QStringLiteral("At %1").arg(toQt(curve.name)),
                                       moneyColors.at(i % moneyColors.size()), false);
            attach(pension, line, x, amount);
            const qreal start = chartX(curve.points.front().when);
            tipOnHover(line, this, [this, i, start](qreal at) {
                // The nearest point tells the exact amount.
                return pensionPointText(model_, i, pensionPointNear((at - start) / 1000));
            });
        }
    } else if (!model_.personProblem.empty()) {
        pension->setTitle(toQt(model_.personProblem));
    }
    pensionChart = newView(pension, "pensionChart");

    charts = new QTabWidget(this);
    charts->setObjectName(QStringLiteral("charts"));
    charts->addTab(personChart, QStringLiteral("&Cigarettes and money"));
    charts->addTab(groupChart, QStringLiteral("&Group totals"));
    charts->addTab(pensionChart, QStringLiteral("&Pension"));

    notificationsOption =
        new QCheckBox(QStringLiteral("&Notify me when anyone reaches a milestone"), this);
    notificationsOption->setObjectName(QStringLiteral("notificationsOption"));
    notificationsOption->setChecked(context_.notifier.enabled());
    connect(notificationsOption, &QCheckBox::toggled, this, [this](bool on) {
        guarded([&] { changeNotifications(context_.notifier, on, context_.ui); });
    });
    exportButton = new QPushButton(QStringLiteral("&Export as PNG"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    connect(exportButton, &QPushButton::clicked, this, &ProgressWindow::exportChart);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(notificationsOption);
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);

    auto *main = new QHBoxLayout;
    main->addWidget(charts, 1);
    main->addWidget(buildTimeline());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    layout->setSpacing(twips(90));
    layout->addLayout(main, 1);
    layout->addLayout(buttons);

    describeCharts();

    setTabOrder(charts, notificationsOption);
    setTabOrder(notificationsOption, exportButton);
    setTabOrder(exportButton, closeButton);
    charts->setFocus();
}

void ProgressWindow::describeCharts() {
    // A screen reader cannot see the curves: each chart is named by its title and tells its
    // latest figures, and for the person how fast they grow.
    charts->setAccessibleName(QStringLiteral("Charts"));
    for (QChartView *view : {personChart, groupChart, pensionChart}) {
        // The drawing area takes the focus for the view, so it carries the name too.
        view->setAccessibleName(view->chart()->title());
        view->viewport()->setAccessibleName(view->chart()->title());
    }
    const DateTime now = context_.clock.now();
    guarded([&] {
        QString person;
        if (QStringList figures = toQt(personFiguresText(model_, now))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            model_.line && figures.size() > 1) {
            figures.removeFirst(); // the moment: the window's caption says it
            person = QStringLiteral("Since %1: %2")
                         .arg(toQt(formatValue(model_.line->quitMoment(), "mm/dd/yyyy")),
                              figures.join(QStringLiteral(", ")));
            const QuitFiguresAt today = model_.line->at(now);
            const QuitFiguresAt tomorrow = model_.line->at(dateAdd(DateUnit::Day, 1, now));
            person += QStringLiteral("; rising %1 cigarettes and %2%3 a day")
                          .arg(toQt(plainNumberText(tomorrow.cigarettes - today.cigarettes)),
                               toQt(model_.line->currency()),
                               toQt(formatValue(tomorrow.money - today.money, "##,##0.00")));
        }
        personChart->setAccessibleDescription(person);
        groupChart->setAccessibleDescription(spoken(groupFiguresText(model_, now)));
        QStringList pension;
        for (std::size_t i = 0; i < model_.pension.size(); ++i) {
            const ChartCurve &curve = model_.pension[i];
            if (!curve.points.empty())
                pension << spoken(pensionPointText(model_, i, curve.points.size() - 1));
        }
        pensionChart->setAccessibleDescription(pension.join(QStringLiteral("; ")));
    });
}

QWidget *ProgressWindow::buildTimeline() {
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("timeline"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    timelineHeading = new QLabel(QStringLiteral("Your body recovers"), panel);
    timelineHeading->setObjectName(QStringLiteral("timelineHeading"));
    timelineHeading->setFont(labelFont(true));
    column->addWidget(timelineHeading);

    auto *steps = new QWidget;
    auto *grid = new QGridLayout(steps);
    grid->setContentsMargins(0, 0, twips(90), 0);
    grid->setHorizontalSpacing(twips(90));
    grid->setVerticalSpacing(twips(45));
    grid->setColumnStretch(1, 1);
    QString sources;
    int row = 0;
    for (const HealthStep &step : healthSteps()) {
        StepRow labels;
        labels.mark = new QLabel(steps);
        labels.mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The marks are drawn from a font that has them.
        labels.mark->setFont(namedFont(QStringLiteral("DejaVu Sans"), 9));
        labels.text = new QLabel(
            toQt(std::string(step.when) + ": " + step.text + " (" + step.sourceShort + ")"), steps);
        labels.text->setObjectName(QStringLiteral("step%1").arg(row));
        labels.text->setWordWrap(true);
        labels.text->setToolTip(toQt(step.source));
        labels.due = new QLabel(steps);
        labels.due->setObjectName(QStringLiteral("stepDue%1").arg(row));
        labels.due->setWordWrap(true);
        grid->addWidget(labels.mark, 2 * row, 0, 2, 1);
        grid->addWidget(labels.text, 2 * row, 1);
        grid->addWidget(labels.due, 2 * row + 1, 1);
        stepRows_.push_back(labels);
        const QString source = toQt(std::string(step.sourceShort) + ": " + step.source);
        if (!sources.contains(source)) {
            sources += (sources.isEmpty() ? QString() : QStringLiteral("\n")) + source;
        }
        ++row;
    }
    grid->setRowStretch(2 * row, 1);
    auto *scroll = new QScrollArea(panel);
    scroll->setWidget(steps);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAccessibleName(timelineHeading->text());
    steps->setAccessibleName(timelineHeading->text());
    column->addWidget(scroll, 1);

    timelineSource = new QLabel(QStringLiteral("Source: ") + sources, panel);
    timelineSource->setObjectName(QStringLiteral("timelineSource"));
    timelineSource->setWordWrap(true);
    timelineSource->setFont(namedFont(QStringLiteral("Arial"), 7.5));
    column->addWidget(timelineSource);

    panel->setFixedWidth(twips(4500));
    refreshTimeline();
    return panel;
}

void ProgressWindow::refreshTimeline() {
    std::optional<HealthTimeline> timeline;
    if (model_.line) {
        timeline = buildHealthTimeline(model_.line->quitMoment(), context_.clock.now());
    }
    for (std::size_t i = 0; i < stepRows_.size(); ++i) {
        const StepRow &labels = stepRows_[i];
        if (!timeline) {
            labels.mark->setText(QString());
            labels.due->setText(QString());
            continue;
        }
        const TimelineStep &step = timeline->steps.at(i);
        const bool next = static_cast<std::size_t>(timeline->next) == i && timeline->next >= 0;
        QString mark;
        QString due;
        QColor color = aheadColor;
        switch (step.state) {
        case StepState::Reached:
            mark = QStringLiteral("\u2714");
            color = reachedColor;
            due = QStringLiteral("Reached on %1").arg(toQt(formatValue(step.ends, "mm/dd/yyyy")));
            break;
        case StepState::UnderWay:
            mark = QStringLiteral("\u25D1");
            color = underWayColor;
            due = QStringLiteral("Under way since %1")
                      .arg(toQt(formatValue(step.begins, "mm/dd/yyyy")));
            break;
        case StepState::Ahead:
            mark = QStringLiteral("\u25CB");
            if (next) {
                due = QStringLiteral("Next, in %1").arg(toQt(timeline->timeToNext).trimmed());
            } else if (step.inCalendar) {
                due = QStringLiteral("From %1").arg(toQt(formatValue(step.begins, "mm/dd/yyyy")));
            }
            break;
        }
        const auto paint = [&color](QLabel *label) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, color);
            label->setPalette(pal);
        };
        if (labels.mark->text() != mark) {
            labels.mark->setText(mark);
            paint(labels.mark);
            paint(labels.text);
            paint(labels.due);
        }
        QFont font = labelFont(next);
        if (labels.text->font().bold() != next) {
            labels.text->setFont(font);
            labels.due->setFont(font);
        }
        if (labels.due->text() != due) {
            labels.due->setText(due);
        }
    }
}

void ProgressWindow::exportChart() {
    guarded([&] {
        auto *view = qobject_cast<QChartView *>(charts->currentWidget());
        if (view == nullptr) {
            return;
        }
        static const std::array<const char *, 3> names = {
            "larkwell-progress.png", "larkwell-group.png", "larkwell-pension.png"};
        const std::string path = context_.ui.saveFileName(
            "Export as PNG", names.at(static_cast<std::size_t>(charts->currentIndex())));
        if (path.empty()) {
            return;
        }
        const QPixmap picture = view->grab();
        if (!picture.save(QString::fromLocal8Bit(path.c_str()), "PNG")) {
            context_.ui.messageBox("Unable to save the picture. Please choose another folder or "
                                   "file name.");
        }
    });
}

} // namespace larkwell::ui
