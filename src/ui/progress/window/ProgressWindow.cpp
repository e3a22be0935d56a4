// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ProgressWindow.h"

#include "core/foundation/Calendar.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/NumberFormat.h"
#include "core/foundation/ReplaceQuestion.h"
#include "core/progress/QuitCountdown.h"
#include "ui/desktop/StartAtLoginBox.h"
#include "ui/desktop/WindowTitle.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/progress/window/ChartExport.h"
#include "ui/progress/window/ChartKit.h"
#include "ui/progress/window/ChartReader.h"
#include "ui/progress/window/ChartTable.h"
#include "ui/progress/window/GroupChartPage.h"
#include "ui/progress/window/HeadlinePanel.h"
#include "ui/progress/window/NotificationChoiceBox.h"
#include "ui/progress/window/ProgressCharts.h"
#include "ui/progress/window/TimelinePanel.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace larkwell::ui {

using namespace charts;

namespace {

// The charts are redrawn this often while nothing else calls for it: their curves grow by a
// minute's worth, which a chart spanning an hour or more barely shows.
constexpr std::int64_t chartSeconds = 60;

// The timeline's own width, and the least it is given before the charts give way.
constexpr int timelineTwips = 3900;
constexpr int narrowTimelineTwips = 2250;
// Below this height or width the figures above the charts take less room.
constexpr int compactBelowTwips = 7200;
constexpr int compactNarrowerTwips = 10500;

} // namespace

ProgressWindow::ProgressWindow(const ProgressWindowContext &context, QWidget *parent)
    : SecondaryWindow("ProgressWindow", QString(), parent, Qt::Window), context_(context) {
    {
        WaitCursor wait;
        builtAt_ = context_.clock.now();
        model_ = buildProgressModel(context_.state, builtAt_);
        headline_.follow(context_.state);
        setWindowTitle(toQt(model_.caption));
        buildControls();
    }
    // The charts give way on a small or strongly scaled screen; the window stays on it.
    QSize size = twipsSize(14400, 8400);
    if (const QScreen *display = screen(); display != nullptr) {
        size = size.boundedTo(display->availableGeometry().size());
    }
    resize(size);
    timeline->setFixedWidth(timelineWidthFor(width()));
    // The program's shared tick: the machine wakes for it together with the main window.
    secondTimer = new SecondTimer(this);
    secondTimer->setObjectName(QStringLiteral("secondTimer"));
    connect(secondTimer, &SecondTimer::timeout, this, &ProgressWindow::onSecond);
    secondTimer->start();
}

ProgressWindow::~ProgressWindow() = default;

int ProgressWindow::timelineWidthFor(int windowWidth) {
    // A third of the window at most, so the charts with their tabs keep at least half of it
    // beside the figures above them; below its narrow width the timeline no longer reads and the
    // charts get no more.
    return std::clamp(windowWidth / 3, twips(narrowTimelineTwips), twips(timelineTwips));
}

void ProgressWindow::resizeEvent(QResizeEvent *event) {
    SecondaryWindow::resizeEvent(event);
    const int timelineWidth = timelineWidthFor(width());
    if (timeline->width() != timelineWidth || timeline->minimumWidth() != timelineWidth)
        timeline->setFixedWidth(timelineWidth);
    arrangeButtonRow();
    headline->setCompact(height() < twips(compactBelowTwips) ||
                         width() < twips(compactNarrowerTwips));
}

void ProgressWindow::showEvent(QShowEvent *event) {
    SecondaryWindow::showEvent(event);
    // Shown again after a while hidden: the charts catch up at once.
    if (shownBefore_) {
        const DateTime now = context_.clock.now();
        if (now != builtAt_)
            rebuildCharts(now);
        refreshHeadline(now);
        refreshTimeline();
        describeCharts();
    }
    shownBefore_ = true;
    secondTimer->start();
}

void ProgressWindow::hideEvent(QHideEvent *event) {
    // Nothing to follow while nobody sees it.
    secondTimer->stop();
    SecondaryWindow::hideEvent(event);
}

void ProgressWindow::togglePause() {
    if (context_.notifier.pausedUntil()) {
        context_.notifier.resume();
    } else {
        guarded([&] {
            const DateTime now = context_.clock.now();
            context_.notifier.pause(now, dateAdd(DateUnit::Second, notificationPauseSeconds, now));
        });
    }
    showPauseState();
}

void ProgressWindow::showPauseState() {
    const bool paused = context_.notifier.pausedUntil().has_value();
    const QString text = paused ? tr("Res&ume notifications") : tr("Pa&use for an hour");
    if (pauseButton->text() != text)
        pauseButton->setText(text);
    // Nothing to pause while no milestone is told.
    pauseButton->setEnabled(paused || context_.notifier.choice() != NotificationChoice::None);
}

void ProgressWindow::onSecond() {
    showPauseState(); // a pause ends by itself, or the tray ended it
    const DateTime now = context_.clock.now();
    const std::int64_t age = toSerialSeconds(now) - toSerialSeconds(builtAt_);
    const bool milestoneReached = model_.nextMilestone && now >= model_.nextMilestone->when;
    // A clock set back redraws too: the curves would otherwise run past now.
    if (milestoneReached || age >= chartSeconds || age < 0)
        rebuildCharts(now);
    refreshHeadline(now);
    refreshTimeline();
}

void ProgressWindow::rebuildCharts(DateTime now) {
    guarded([&] {
        // Built in full before anything is replaced: a failure leaves the charts as they were.
        ProgressModel model = buildProgressModel(context_.state, now);
        model_ = std::move(model);
        builtAt_ = now;
        headline_.follow(context_.state);
        setChangingWindowTitle(this, toQt(model_.caption));
        using Builder = QChart *(*)(const ProgressModel &, QObject *);
        const std::array<std::pair<QChartView *, Builder>, 2> views = {
            {{personChart, &buildPersonChart}, {pensionChart, &buildPensionChart}}};
        for (const auto &[view, build] : views) {
            QChart *old = view->chart();
            view->setChart(build(model_, this));
            delete old;
        }
        // The group's page keeps the span chosen.
        groupPage->rebuild();
        describeCharts();
    });
}

void ProgressWindow::refreshHeadline(DateTime now) {
    const std::string &name =
        model_.person ? model_.person->name : context_.state.table[context_.state.selectedRow].name;
    headline->showTexts(name, headline_.at(now, model_.nextMilestone));
}

void ProgressWindow::buildControls() {
    personChart = newView(buildPersonChart(model_, this), "personChart");
    groupPage = new GroupChartPage(model_, this);
    groupChart = groupPage->view();
    connect(groupPage, &GroupChartPage::chartReplaced, this, &ProgressWindow::describeCharts);
    pensionChart = newView(buildPensionChart(model_, this), "pensionChart");

    charts = new QTabWidget(this);
    charts->setObjectName(QStringLiteral("charts"));
    // With a large font or a narrow window the tabs scroll rather than hold the window wide.
    charts->setUsesScrollButtons(true);
    pages_ = {new ChartPage(personChart), groupPage->chartPage(), new ChartPage(pensionChart)};
    charts->addTab(pages_[0], tr("&Cigarettes and money"));
    charts->addTab(groupPage, tr("&Group totals"));
    charts->addTab(pages_[2], tr("&Pension"));

    notificationsOption = new NotificationChoiceBox(context_.notifier, context_.ui, this);
    // Beside the notifications, which it keeps coming from the morning on.
    startAtLoginOption = new StartAtLoginBox(context_.ui, this);
    // Every chart as a table of its figures instead, for a screen reader or a closer look.
    tableToggle = namedButton(this, "tableToggle", tr("Show as &table"));
    tableToggle->setCheckable(true);
    connect(tableToggle, &QPushButton::toggled, this, [this](bool shown) {
        for (ChartPage *page : pages_)
            page->showTable(shown);
    });
    exportButton = namedButton(this, "exportButton", tr("&Export Picture..."));
    connect(exportButton, &QPushButton::clicked, this, &ProgressWindow::exportChart);
    cravingsButton = namedButton(this, "cravingsButton", tr("C&ravings && Slips"));
    cravingsButton->setEnabled(static_cast<bool>(context_.openCravings));
    connect(cravingsButton, &QPushButton::clicked, this, [this] {
        // The cravings window takes over from this one, as the main window's link does.
        const std::function<void()> open = context_.openCravings;
        close();
        open();
    });
    closeButton = namedButton(this, "closeButton", tr("Close"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    buttons_ = new QGridLayout;
    buttons_->setContentsMargins(0, 0, 0, 0);
    buttons_->setHorizontalSpacing(twips(90));
    buttons_->setVerticalSpacing(twips(60));
    // An empty first column takes the room, so the buttons keep to the right.
    buttons_->setColumnStretch(0, 1);
    placeButtons(static_cast<int>(rowButtons().size()));
    // The choice does not hold the window wide: where the row is too narrow for it beside the
    // buttons, it moves above them (arrangeButtonRow).
    option_ = new QHBoxLayout;
    option_->setContentsMargins(0, 0, 0, 0);
    option_->addWidget(notificationsOption->newLabel(this));
    option_->addWidget(notificationsOption);
    pauseButton = new QPushButton(this);
    pauseButton->setObjectName(QStringLiteral("pauseButton"));
    connect(pauseButton, &QPushButton::clicked, this, &ProgressWindow::togglePause);
    connect(notificationsOption, &QComboBox::currentIndexChanged, this,
            &ProgressWindow::showPauseState);
    showPauseState();
    option_->addWidget(pauseButton);
    option_->addSpacing(twips(180));
    option_->addWidget(startAtLoginOption);
    option_->addStretch();
    notificationsOption->setMinimumWidth(twips(1500));
    // The row's arrangement follows the window's width (arrangeButtonRow), so the row holds
    // the window no wider than its narrowest arrangement needs.
    buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("buttonBar"));
    buttonRow_ = new QGridLayout(buttonBar);
    buttonRow_->setContentsMargins(0, 0, 0, 0);
    buttonRow_->setVerticalSpacing(twips(60));
    buttonRow_->addLayout(option_, 0, 0);
    buttonRow_->addLayout(buttons_, 0, 1);
    buttonRow_->setColumnStretch(1, 1);

    headline = new HeadlinePanel(this);
    refreshHeadline(builtAt_);

    auto *main = new QHBoxLayout;
    main->addWidget(charts, 1);
    timeline = new TimelinePanel(this);
    refreshTimeline();
    main->addWidget(timeline);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    layout->setSpacing(twips(90));
    layout->addWidget(headline);
    layout->addLayout(main, 1);
    layout->addWidget(buttonBar);
    holdButtonBarNarrow();

    describeCharts();

    setTabOrder(charts, notificationsOption);
    setTabOrder(notificationsOption, startAtLoginOption);
    setTabOrder(startAtLoginOption, cravingsButton);
    setTabOrder(cravingsButton, tableToggle);
    setTabOrder(tableToggle, exportButton);
    setTabOrder(exportButton, closeButton);
    charts->setFocus();
}

void ProgressWindow::describeCharts() {
    // A screen reader cannot see the curves: each chart is named by its title and tells its
    // latest figures, and for the person how fast they grow.
    charts->setAccessibleName(tr("Charts"));
    // The tab pages' holder is read by the same name, not as a nameless pane.
    if (auto *pages = charts->findChild<QWidget *>(QStringLiteral("qt_tabwidget_stackedwidget"));
        pages != nullptr && pages->accessibleName().isEmpty())
        pages->setAccessibleName(charts->accessibleName());
    // The headline is the window's summary, spoken when it opens, as the main window's is.
    if (const QString spoken = headline->spokenHeadline(); accessibleDescription() != spoken)
        setAccessibleDescription(spoken);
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
            person = tr("Since %1: %2")
                         .arg(toQt(shownValue(model_.line->quitMoment(), "mm/dd/yyyy")),
                              figures.join(QStringLiteral(", ")));
            const QuitFiguresAt today = model_.line->at(now);
            const QuitFiguresAt tomorrow = model_.line->at(dateAdd(DateUnit::Day, 1, now));
            person +=
                tr("; rising %1 cigarettes and %2 a day")
                    .arg(toQt(shownNumber(plainNumberText(tomorrow.cigarettes - today.cigarettes))),
                         toQt(shownMoney(model_.line->currency(),
                                         formatValue(tomorrow.money - today.money, "##,##0.00"))));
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

void ProgressWindow::holdButtonBarNarrow() {
    // The narrowest arrangement: the option above, the buttons two to a row.
    const int spacing = buttons_->horizontalSpacing();
    const int pairWidth =
        std::max(cravingsButton->sizeHint().width() + spacing + tableToggle->sizeHint().width(),
                 exportButton->sizeHint().width() + spacing + closeButton->sizeHint().width());
    buttonBar->setMinimumWidth(std::max(option_->minimumSize().width(), pairWidth));
}

std::array<QWidget *, 4> ProgressWindow::rowButtons() const {
    return {cravingsButton, tableToggle, exportButton, closeButton};
}

void ProgressWindow::placeButtons(int perRow) {
    for (QWidget *button : rowButtons())
        buttons_->removeWidget(button);
    int i = 0;
    for (QWidget *button : rowButtons()) {
        buttons_->addWidget(button, i / perRow, 1 + i % perRow);
        ++i;
    }
    buttonsPerRow_ = perRow;
}

void ProgressWindow::arrangeButtonRow() {
    // The option and the buttons side by side while they fit; the option above them when not
    // (a narrow window, a large font or a strong scale); and the buttons two to a row when even
    // one row of them is too wide.
    const int spacing = buttons_->horizontalSpacing();
    int buttonsWidth = -spacing;
    for (const QWidget *button : rowButtons())
        buttonsWidth += button->sizeHint().width() + spacing;
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const bool above =
        option_->sizeHint().width() + buttonRow_->horizontalSpacing() + buttonsWidth > room;
    const int perRow = above && buttonsWidth > room ? 2 : static_cast<int>(rowButtons().size());
    if (perRow != buttonsPerRow_)
        placeButtons(perRow);
    if (above == optionAbove_)
        return;
    optionAbove_ = above;
    buttonRow_->removeItem(buttons_);
    buttonRow_->addLayout(buttons_, above ? 1 : 0, above ? 0 : 1);
    buttonRow_->setColumnStretch(0, above ? 1 : 0);
    buttonRow_->setColumnStretch(1, above ? 0 : 1);
}

void ProgressWindow::refreshTimeline() {
    timeline->refresh(model_.line ? std::optional(model_.line->quitMoment()) : std::nullopt,
                      context_.clock.now());
}

namespace {

// What the export dialog offers: a PNG picture, or an SVG drawing that scales without blur.
constexpr std::string_view chartPictureTypes = "PNG picture (*.png);;SVG drawing (*.svg)";

} // namespace

void ProgressWindow::exportChart() {
    guarded([&] {
        const ChartPage *page = pages_.at(static_cast<std::size_t>(charts->currentIndex()));
        if (page == nullptr)
            return;
        static const std::array<const char *, 3> names = {
            "larkwell-progress.png", "larkwell-group.png", "larkwell-pension.png"};
        const std::string path = context_.ui.saveFileName(
            fromQt(tr("Export the chart as a PNG or SVG picture")),
            names.at(static_cast<std::size_t>(charts->currentIndex())), chartPictureTypes);
        if (path.empty())
            return;
        const QString file = QString::fromLocal8Bit(path.c_str());
        const std::optional<PictureFormat> format = pictureFormatOf(file);
        if (!format) {
            context_.ui.messageBox(fromQt(tr("Pictures are saved as PNG or SVG files. Please "
                                             "choose a file name that ends in .png or .svg.")));
            return;
        }
        if (!mayReplaceFile(context_.ui, path, fromQt(file)))
            return;
        // Twice the screen's own resolution, so that the picture stays sharp when printed or
        // enlarged.
        bool saved = false;
        {
            WaitCursor wait;
            saved = savePicture(page->view(), file, *format, 2 * page->view()->devicePixelRatioF());
        }
        if (!saved) {
            context_.ui.messageBox(fromQt(tr("Unable to save the picture to %1. Please choose "
                                             "another folder or file name.")
                                              .arg(file)));
        }
    });
}

} // namespace larkwell::ui
