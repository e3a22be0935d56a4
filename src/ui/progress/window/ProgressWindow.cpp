// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ProgressWindow.h"

#include "core/foundation/Calendar.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/NumberFormat.h"
#include "core/progress/NotificationSetting.h"
#include "core/progress/QuitCountdown.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/progress/window/ChartKit.h"
#include "ui/progress/window/GroupChartPage.h"
#include "ui/progress/window/ProgressCharts.h"
#include "ui/progress/window/TimelinePanel.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <string>

namespace larkwell::ui {

using namespace charts;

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
    personChart = newView(buildPersonChart(model_, this), "personChart");
    groupPage = new GroupChartPage(model_, this);
    groupChart = groupPage->view();
    connect(groupPage, &GroupChartPage::chartReplaced, this, &ProgressWindow::describeCharts);
    pensionChart = newView(buildPensionChart(model_, this), "pensionChart");

    charts = new QTabWidget(this);
    charts->setObjectName(QStringLiteral("charts"));
    charts->addTab(personChart, QStringLiteral("&Cigarettes and money"));
    charts->addTab(groupPage, QStringLiteral("&Group totals"));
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
    cravingsButton = new QPushButton(QStringLiteral("C&ravings && Slips"), this);
    cravingsButton->setObjectName(QStringLiteral("cravingsButton"));
    cravingsButton->setEnabled(static_cast<bool>(context_.openCravings));
    connect(cravingsButton, &QPushButton::clicked, this, [this] {
        // The cravings window takes over from this one, as the main window's link does.
        const std::function<void()> open = context_.openCravings;
        close();
        open();
    });
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(notificationsOption);
    buttons->addStretch();
    buttons->addWidget(cravingsButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);

    auto *main = new QHBoxLayout;
    main->addWidget(charts, 1);
    timeline = new TimelinePanel(this);
    refreshTimeline();
    main->addWidget(timeline);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    layout->setSpacing(twips(90));
    layout->addLayout(main, 1);
    layout->addLayout(buttons);

    describeCharts();

    setTabOrder(charts, notificationsOption);
    setTabOrder(notificationsOption, cravingsButton);
    setTabOrder(cravingsButton, exportButton);
    setTabOrder(exportButton, closeButton);
    charts->setFocus();
}

void ProgressWindow::describeCharts() {
    // A screen reader cannot see the curves: each chart is named by its title and tells its
    // latest figures, and for the person how fast they grow.
    charts->setAccessibleName(QStringLiteral("Charts"));
    for (QChartView *view : {personChart, groupChart, pensionChart}) {
        // The drawing area takes the focus for the view, so it carries the name too.
        const QString title = plainText(view->chart()->title());
        view->setAccessibleName(title);
        view->viewport()->setAccessibleName(title);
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
        if (model_.person && model_.line) {
            // A quit still ahead is told as its countdown is drawn, not in figures below zero.
            if (const std::optional<QuitCountdown> countdown =
                    buildQuitCountdown(model_.person->name, *model_.line, now)) {
                person = toQt(countdown->costText);
            }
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

void ProgressWindow::refreshTimeline() {
    timeline->refresh(model_.line ? std::optional(model_.line->quitMoment()) : std::nullopt,
                      context_.clock.now());
}

void ProgressWindow::exportChart() {
    guarded([&] {
        // A tab is the chart itself or a page that holds it.
        auto *view = qobject_cast<QChartView *>(charts->currentWidget());
        if (view == nullptr && charts->currentWidget() != nullptr) {
            view = charts->currentWidget()->findChild<QChartView *>();
        }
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
