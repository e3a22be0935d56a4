// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/progress/window/ChartReader.h"

#include <QAbstractTableModel>
#include <QStackedWidget>
#include <QStringList>

#include <vector>

class QTableView;

namespace larkwell::ui {

// The figures behind a chart as a table: a row for each moment a curve has a point at (and for
// each milestone), a column for the date and one for each curve with its unit. Curves that are
// exact everywhere fill in every row of their span; the others only their own points. The
// texts are copied, so the table outlives the chart it was read from.
class ChartTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void read(const std::vector<ChartTrack> &tracks);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

  private:
    QStringList headers_;
    std::vector<bool> figures_; // a column of figures, aligned to the right
    std::vector<QStringList> rows_;
};

// A chart's tab: the chart, or its table in its place.
class ChartPage : public QStackedWidget {
    Q_OBJECT
  public:
    explicit ChartPage(ChartReader *view, QWidget *parent = nullptr);

    [[nodiscard]] ChartReader *view() const noexcept { return view_; }
    [[nodiscard]] QTableView *table() const noexcept { return table_; }
    void showTable(bool shown);

  private:
    void readChart();

    ChartReader *view_;
    ChartTableModel *model_;
    QTableView *table_;
};

} // namespace larkwell::ui
