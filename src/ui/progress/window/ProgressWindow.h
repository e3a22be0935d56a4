// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/DateTime.h"
#include "core/progress/Headline.h"
#include "core/progress/ProgressModel.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/SecondaryWindow.h"
#include "ui/progress/ProgressWindowFactory.h"

#include <array>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace larkwell::ui {
class ChartPage;
class ChartReader;
class GroupChartPage;
class HeadlinePanel;
class NotificationChoiceBox;
class StartAtLoginBox;
class TimelinePanel;
} // namespace larkwell::ui

namespace larkwell::ui {

// The progress window: the selected person's figures in large type, charts of the person's quit
// with the milestones on it, of the group's totals and of the pension, the health timeline
// beside them, the options for milestone notifications and for starting at login, and an export of
// the chart shown. Built afresh each time it opens; it closes as soon as another window of the
// program becomes active. While open it follows the clock: the figures and the timeline every
// second, the charts every minute and as soon as the next milestone is reached.
class ProgressWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    ProgressWindow(const ProgressWindowContext &context, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    [[nodiscard]] const ProgressModel &model() const { return model_; }

    // Saves the chart of the current tab as a PNG (at twice the screen's resolution) or an SVG
    // picture, as the chosen file name's suffix says, where the user chooses.
    void exportChart();

    // The width the health timeline takes beside the charts in a window `windowWidth` wide: its
    // own width where that leaves the charts most of the window, less on a small or strongly
    // scaled screen.
    [[nodiscard]] static int timelineWidthFor(int windowWidth);

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void buildControls();
    void describeCharts();
    void refreshTimeline();
    void refreshHeadline(DateTime now);
    // One second of the clock: the figures and the timeline, and the charts when they are due.
    void onSecond();
    // Builds the model again for `now` and puts new charts in the views.
    void rebuildCharts(DateTime now);
    // The option goes above the buttons when the row would not fit beside them.
    void arrangeButtonRow();
    [[nodiscard]] std::array<QWidget *, 4> rowButtons() const;
    void placeButtons(int perRow);
    void holdButtonBarNarrow();

    ProgressWindowContext context_;
    ProgressModel model_;
    Headline headline_;
    DateTime builtAt_; // the moment the model was built for
    bool shownBefore_ = false;

    SecondTimer *secondTimer = nullptr;  // the figures, timeline and charts follow the clock
    HeadlinePanel *headline = nullptr;   // the person's figures above the charts
    QTabWidget *charts = nullptr;        // the three charts, one a tab
    ChartReader *personChart = nullptr;  // the selected person's cigarettes and money
    GroupChartPage *groupPage = nullptr; // the group's totals and their span
    ChartReader *groupChart = nullptr;   // the group's totals
    ChartReader *pensionChart = nullptr; // the pension at three rates
    std::array<ChartPage *, 3> pages_{}; // each chart with its table, in the order of the tabs
    TimelinePanel *timeline = nullptr;   // the health timeline beside the charts
    NotificationChoiceBox *notificationsOption = nullptr; // which milestones are told
    StartAtLoginBox *startAtLoginOption = nullptr;        // the autostart entry
    QPushButton *cravingsButton = nullptr;                // opens the cravings window
    QPushButton *tableToggle = nullptr;                   // the charts as tables of their figures
    QPushButton *exportButton = nullptr;                  // the chart shown as a PNG or SVG picture
    QPushButton *closeButton = nullptr;                   // closes the window
    QWidget *buttonBar = nullptr;                         // the notification choice and the buttons
    QGridLayout *buttonRow_ = nullptr;
    QHBoxLayout *option_ = nullptr; // the choice of notifications and its label
    QGridLayout *buttons_ = nullptr;
    bool optionAbove_ = false;
    int buttonsPerRow_ = 0;
};

} // namespace larkwell::ui
