// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/ProgressModel.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/SecondaryWindow.h"
#include "ui/progress/ProgressWindowFactory.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace larkwell::ui {
class ChartReader;
class NotificationChoiceBox;
class TimelinePanel;
} // namespace larkwell::ui

namespace larkwell::ui {

// The progress window: charts of the selected person's quit with the milestones on it, of the
// group's totals and of the pension, the health timeline beside them, the option for milestone
// notifications and an export of the chart shown. Built afresh each time it opens; it closes as
// soon as another window of the program becomes active.
class ProgressWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    ProgressWindow(const ProgressWindowContext &context, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    [[nodiscard]] const ProgressModel &model() const { return model_; }

    // Saves the chart of the current tab as a PNG (at twice the screen's resolution) or an SVG
    // picture, as the chosen file name's suffix says, where the user chooses.
    void exportChart();

  private:
    void buildControls();
    void describeCharts();
    void refreshTimeline();

    ProgressWindowContext context_;
    ProgressModel model_;
    SecondTimer seconds_; // the time to the next recovery step counts down

    QTabWidget *charts = nullptr;        // the three charts, one a tab
    ChartReader *personChart = nullptr;  // the selected person's cigarettes and money
    ChartReader *groupChart = nullptr;   // the group's totals
    ChartReader *pensionChart = nullptr; // the pension at three rates
    TimelinePanel *timeline = nullptr;   // the health timeline beside the charts
    NotificationChoiceBox *notificationsOption = nullptr; // which milestones are told
    QPushButton *cravingsButton = nullptr;                // opens the cravings window
    QPushButton *tableToggle = nullptr;                   // the charts as tables of their figures
    QPushButton *exportButton = nullptr;                  // the chart shown as a PNG or SVG picture
    QPushButton *closeButton = nullptr;                   // closes the window
};

} // namespace larkwell::ui
