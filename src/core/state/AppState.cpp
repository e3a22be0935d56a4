#include "core/state/AppState.h"

#include "core/foundation/DateServices.h"

namespace larkwell {

void selectRow(AppState &state, int row) {
    // The table's at() refuses a row outside 0..9 before anything changes.
    const PersonRow &selected = state.table[row];
    state.selectedPerson = selectedPersonOf(selected);
    state.selectedRow = row;
}

bool selectedNameShown(const AppState &state) {
    return !trimBlanks(state.selectedPerson.name).empty();
}

} // namespace larkwell
