// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/GroupSpan.h"
#include "core/progress/ProgressModel.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace larkwell::ui {

class ChartPage;
class ChartReader;

// The group tab: the chart of the group's totals and the choice of how far back it looks.
// The chart is built from the window's model, which must outlive the page.
class GroupChartPage : public QWidget {
    Q_OBJECT
  public:
    GroupChartPage(const ProgressModel &model, QWidget *parent = nullptr);

    [[nodiscard]] ChartReader *view() const { return chartView; }
    // The chart with its table, below the choice of span.
    [[nodiscard]] ChartPage *chartPage() const { return page; }
    [[nodiscard]] GroupSpan span() const;
    // Builds the chart afresh from the model for the span chosen (after the model changed).
    void rebuild();

  signals:
    void chartReplaced();

  private:
    const ProgressModel &model_;
    QLabel *spanLabel = nullptr;      // "&Span:"
    QComboBox *spanChoice = nullptr;  // since the first quit, the last year, the last month
    ChartReader *chartView = nullptr; // the group's totals
    ChartPage *page = nullptr;        // the chart or its table
};

} // namespace larkwell::ui
