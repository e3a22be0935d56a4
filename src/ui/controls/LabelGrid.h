// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QAbstractButton;
class QLabel;
class QWidget;

namespace larkwell::ui {

// Labels laid out as a grid, which a screen reader reads as a table: the rows under column
// headers, each row headed by the button that selects it. A row whose first cell is empty is
// free: its empty labels are left out of the table, and its button is named "Row n, free";
// the button of a row in use carries the first cell's text (its checked state says whether it
// is selected) and the row's other figures as its description. A totals row, when there is
// one, is the table's last row, under the same headers. The labels stay the window's own
// widgets; only what a screen reader sees is grouped.
class LabelGrid : public QObject {
    Q_OBJECT
  public:
    // `cells` row by row, as many per row as there are `columnHeaders`, and one of `rowButtons`
    // per row.
    LabelGrid(QWidget *window, const QString &name, std::vector<QLabel *> columnHeaders,
              std::vector<QAbstractButton *> rowButtons, std::vector<QLabel *> cells);

    [[nodiscard]] QString name() const { return name_; }
    [[nodiscard]] QWidget *window() const { return window_; }
    [[nodiscard]] int columnCount() const { return static_cast<int>(headers_.size()); }
    [[nodiscard]] int rowCount() const { return static_cast<int>(buttons_.size()); }
    [[nodiscard]] QLabel *cell(int row, int column) const;
    [[nodiscard]] QLabel *columnHeader(int column) const;
    [[nodiscard]] QAbstractButton *rowButton(int row) const;
    // The rows in use, in order.
    [[nodiscard]] const std::vector<int> &usedRows() const { return used_; }
    // The rows of the table a screen reader sees: the rows in use, then the totals row, which
    // is row rowCount() and has no button.
    [[nodiscard]] const std::vector<int> &tableRows() const { return tableRows_; }
    // Adds the totals row: one label for each column, the first its caption.
    void setTotals(std::vector<QLabel *> cells);
    // The figures of `row` after its first cell, each after its column's header.
    [[nodiscard]] QString rowFigures(int row) const;
    // Where a label lies in the grid, or false when it is not one of its cells.
    bool find(const QLabel *label, int &row, int &column) const;
    [[nodiscard]] bool owns(const QWidget *widget) const;

    // Follows the labels: names the row buttons after their rows and, when rows came into use
    // or fell free, tells a screen reader that the table changed. Cheap when nothing changed, so
    // it may run on every tick.
    void refresh();

    // The grid that `label` is a cell of, if any.
    static LabelGrid *ofCell(const QObject *label);
    // The grid whose row `button` heads, if any, and the row.
    static LabelGrid *ofButton(const QObject *button, int &row);

  private:
    QWidget *window_;
    QString name_;
    std::vector<QLabel *> headers_;
    std::vector<QAbstractButton *> buttons_;
    std::vector<QLabel *> cells_;
    std::vector<QLabel *> totals_;
    std::vector<int> used_;
    std::vector<int> tableRows_;
};

} // namespace larkwell::ui
