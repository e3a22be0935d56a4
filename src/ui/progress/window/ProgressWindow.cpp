// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ProgressWindow.h"

#include "core/foundation/Calendar.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/NumberFormat.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/progress/window/ChartExport.h"
#include "ui/progress/window/ChartKit.h"
#include "ui/progress/window/ChartReader.h"
#include "ui/progress/window/ChartTable.h"
#include "ui/progress/window/NotificationChoiceBox.h"
#include "ui/progress/window/ProgressCharts.h"
#include "ui/progress/window/TimelinePanel.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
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
    groupChart = newView(buildGroupChart(model_, this), "groupChart");
    pensionChart = newView(buildPensionChart(model_, this), "pensionChart");

    charts = new QTabWidget(this);
    charts->setObjectName(QStringLiteral("charts"));
    charts->addTab(new ChartPage(personChart), QStringLiteral("&Cigarettes and money"));
    charts->addTab(new ChartPage(groupChart), QStringLiteral("&Group totals"));
    charts->addTab(new ChartPage(pensionChart), QStringLiteral("&Pension"));

    notificationsOption = new NotificationChoiceBox(context_.notifier, context_.ui, this);
    // Every chart as a table of its figures instead, for a screen reader or a closer look.
    tableToggle = new QPushButton(QStringLiteral("Show as &table"), this);
    tableToggle->setObjectName(QStringLiteral("tableToggle"));
    tableToggle->setCheckable(true);
    connect(tableToggle, &QPushButton::toggled, this, [this](bool shown) {
        for (int i = 0; i < charts->count(); ++i) {
            if (auto *page = qobject_cast<ChartPage *>(charts->widget(i)))
                page->showTable(shown);
        }
    });
    exportButton = new QPushButton(QStringLiteral("&Export Picture..."), this);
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
    buttons->addWidget(notificationsOption->newLabel(this));
    buttons->addWidget(notificationsOption);
    buttons->addStretch();
    buttons->addWidget(cravingsButton);
    buttons->addWidget(tableToggle);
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
    setTabOrder(cravingsButton, tableToggle);
    setTabOrder(tableToggle, exportButton);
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

void ProgressWindow::refreshTimeline() {
    timeline->refresh(model_.line ? std::optional(model_.line->quitMoment()) : std::nullopt,
                      context_.clock.now());
}

void ProgressWindow::exportChart() {
    guarded([&] {
        const auto *page = qobject_cast<ChartPage *>(charts->currentWidget());
        if (page == nullptr)
            return;
        static const std::array<const char *, 3> names = {
            "larkwell-progress.png", "larkwell-group.png", "larkwell-pension.png"};
        const std::string path =
            context_.ui.saveFileName("Export the chart as a PNG or SVG picture",
                                     names.at(static_cast<std::size_t>(charts->currentIndex())));
        if (path.empty())
            return;
        const QString file = QString::fromLocal8Bit(path.c_str());
        const std::optional<PictureFormat> format = pictureFormatOf(file);
        if (!format) {
            context_.ui.messageBox("Pictures are saved as PNG or SVG files. Please choose a "
                                   "file name that ends in .png or .svg.");
            return;
        }
        // Twice the screen's own resolution, so that the picture stays sharp when printed or
        // enlarged.
        bool saved = false;
        {
            WaitCursor wait;
            saved = savePicture(page->view(), file, *format, 2 * page->view()->devicePixelRatioF());
        }
        if (!saved) {
            context_.ui.messageBox("Unable to save the picture to " + fromQt(file) +
                                   ". Please choose another folder or file name.");
        }
    });
}

} // namespace larkwell::ui
