// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/ProgressModel.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/SecondaryWindow.h"
#include "ui/progress/ProgressWindowFactory.h"

#include <array>
#include <vector>

class QChartView;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace larkwell::ui {
class GroupChartPage;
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

    // Saves the chart of the current tab as a PNG file where the user chooses.
    void exportChart();

  private:
    void buildControls();
    void describeCharts();
    void refreshTimeline();

    ProgressWindowContext context_;
    ProgressModel model_;
    SecondTimer seconds_; // the time to the next recovery step counts down

    QTabWidget *charts = nullptr;             // the three charts, one a tab
    QChartView *personChart = nullptr;        // the selected person's cigarettes and money
    GroupChartPage *groupPage = nullptr;      // the group's totals and their span
    QChartView *groupChart = nullptr;         // the group's totals
    QChartView *pensionChart = nullptr;       // the pension at three rates
    TimelinePanel *timeline = nullptr;        // the health timeline beside the charts
    QCheckBox *notificationsOption = nullptr; // notifications on or off
    QPushButton *cravingsButton = nullptr;    // opens the cravings window
    QPushButton *exportButton = nullptr;      // "Export as PNG"
    QPushButton *closeButton = nullptr;       // closes the window
};

} // namespace larkwell::ui
