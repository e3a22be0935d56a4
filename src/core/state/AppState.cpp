// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/AppState.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"

namespace larkwell {

// Fills and reads the state the windows share: price histories by row, and the selected row with
// its copied person. The selection is kept in two fields; selectRow sets both, while
// mayOpenPersonWindow moves only the row number, so the copied person can belong to another row.
std::string loadPriceHistories(AppState &state) {
    std::string problems;
    for (int row = 0; row < personCount; ++row) {
        auto &history = state.prices.at(static_cast<std::size_t>(row));
        try {
            history = readPricesFile(row);
        } catch (const CalcError &error) {
            // Replaces whatever the row held before, so a failed read leaves no older history
            // behind.
            history = PriceHistory();
            problems += error.what();
            problems += '\n';
        }
    }
    return problems;
}

const PriceHistory &selectedPrices(const AppState &state) {
    return state.prices.at(static_cast<std::size_t>(state.selectedRow));
}

void selectRow(AppState &state, int row) {
    // The table's at() refuses a row outside 0..9 before anything changes.
    const PersonRow &selected = state.table[row];
    state.selectedPerson = selectedPersonOf(selected);
    state.selectedRow = row;
}

bool selectedNameShown(const AppState &state) {
    // A name made only of blanks counts as none.
    return !trimBlanks(state.selectedPerson.name).empty();
}

bool mayOpenPersonWindow(AppState &state, int checkedRow, PersonWindow window, UiServices &ui) {
    const bool milestones = window == PersonWindow::Milestones;
    if (checkedRow < 0 || checkedRow >= personCount) {
        ui.messageBox(milestones ? "Please indicate for whom to show personal milestones."
                                 : "Please indicate for whom to show progress charts.");
        return false;
    }
    // Only the row number: the selected person was copied when the row was selected.
    state.selectedRow = checkedRow;
    // This tests the text in the grid, not the name in the table. A refusal here leaves the row
    // number already moved, whereas the refusal above leaves it untouched.
    if (state.grid.cell(checkedRow, 0).empty()) {
        ui.messageBox(milestones
                          ? "Please select a displayed name for whom to collect milestones."
                          : "Please select a displayed name for whom to show progress charts.");
        return false;
    }
    return true;
}

} // namespace larkwell
