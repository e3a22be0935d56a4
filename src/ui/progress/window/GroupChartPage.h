// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/GroupSpan.h"
#include "core/progress/ProgressModel.h"

#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;

namespace larkwell::ui {

// The group tab: the chart of the group's totals and the choice of how far back it looks.
// The chart is built from the window's model, which must outlive the page.
class GroupChartPage : public QWidget {
    Q_OBJECT
  public:
    GroupChartPage(const ProgressModel &model, QWidget *parent = nullptr);

    [[nodiscard]] QChartView *view() const { return chartView; }
    [[nodiscard]] GroupSpan span() const;
    // Builds the chart afresh from the model for the span chosen (after the model changed).
    void rebuild();

  signals:
    void chartReplaced();

  private:
    const ProgressModel &model_;
    QLabel *spanLabel = nullptr;     // "&Span:"
    QComboBox *spanChoice = nullptr; // since the first quit, the last year, the last month
    QChartView *chartView = nullptr; // the group's totals
};

} // namespace larkwell::ui
