// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/AppState.h"
#include "ui/accessibility/Accessibility.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include <array>
#include <functional>
#include <string>

namespace larkwell::ui {

class LabelGrid;

// The main window's people: the four column headers, one option button and four cells for
// each of the ten rows, and the group totals under them. Its controls are the window's own
// children, placed in the window's coordinates.
class PeopleGrid {
  public:
    // Builds the controls on `window`; `select` runs when the user sets a row's option button.
    PeopleGrid(QWidget *window, std::function<void(int row)> select);

    // Places the cells, the option buttons and the totals row.
    void layOut();
    // Empties every cell.
    void clear();
    // Shows the figures of the last tick.
    void show(const StatsGrid &grid);
    // Marks `row` as the selected row, and `previous` no more.
    void markSelection(int previous, int row);

    [[nodiscard]] QRadioButton *option(int row) const {
        return options_.at(static_cast<std::size_t>(row));
    }
    [[nodiscard]] int checkedRow() const { return group_->checkedId(); }
    // The row whose cell `object` is, or -1.
    [[nodiscard]] int rowOfCell(const QObject *object) const;
    [[nodiscard]] QLabel *cellAt(int row, int column) const {
        return cells_.at(static_cast<std::size_t>(statsCellIndex(row, column)));
    }

  private:
    void buildHeaders(QWidget *window);
    void buildRows(QWidget *window);
    void buildTotals(QWidget *window);
    static void showName(QLabel *cell, std::string &shown, const std::string &text);

    std::function<void(int)> select_;
    QLabel *nameHeader = nullptr;       // Label28: column header "Name"
    QLabel *cigarettesHeader = nullptr; // Label6: column header "Cigarettes not smoked"
    QLabel *moneyHeader = nullptr;      // Label7: column header "Money Saved"
    QLabel *timeHeader = nullptr;       // Label26: column header "Has not smoked for:"
    QLabel *headerRule = nullptr;       // Label29: rule under the headers
    std::array<QRadioButton *, personCount> options_{}; // Option1(0..9): selects its row
    QButtonGroup *group_ = nullptr;                     // makes the ten option buttons one group
    LabelGrid *grid_ = nullptr;                         // the rows as a screen reader's table
    std::array<QLabel *, statsCellCount> cells_{};      // Label33(0..39), by statsCellIndex
    QLabel *totalsCaption = nullptr;                    // Label38: caption of the totals row
    QLabel *totalCigarettesLabel = nullptr; // Label34: group total of cigarettes not smoked
    QLabel *totalMoneyLabel = nullptr;      // Label35: group total of money saved
    QLabel *totalTimeLabel = nullptr;       // Label36: group total of time not smoked

    FollowedChanges focusedRowChanges_;
    std::array<std::string, statsCellCount> shownCells_;
    std::array<std::string, 3> shownTotals_ = {"0.00", "0.00", ""};
};

} // namespace larkwell::ui
