// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/AppState.h"

#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::ScriptedUiServices;

TEST(StatsGrid, CellsLieRowByRow) {
    StatsGrid grid;
    grid.cells[static_cast<std::size_t>(statsCellIndex(2, 3))] = "row 2, time";
    EXPECT_EQ(statsCellIndex(2, 3), 11);
    EXPECT_EQ(statsCellIndex(personCount - 1, statsColumnCount - 1), statsCellCount - 1);
    EXPECT_EQ(grid.cell(2, 3), "row 2, time");
}

// The milestones and progress windows open only for the row whose option is set, and only when
// the grid shows its name; the row becomes the selected one either way.
TEST(PersonWindows, OpenOnlyForARowTheGridShows) {
    struct Case {
        PersonWindow window;
        int checkedRow;
        const char *message; // nullptr: the window opens
        int selectedRow;
    };
    const Case cases[] = {
        {PersonWindow::Milestones, 1, nullptr, 1},
        {PersonWindow::Progress, 1, nullptr, 1},
        {PersonWindow::Milestones, -1, "Please indicate for whom to show personal milestones.", 0},
        {PersonWindow::Progress, -1, "Please indicate for whom to show progress charts.", 0},
        {PersonWindow::Milestones, 2,
         "Please select a displayed name for whom to collect milestones.", 2},
        {PersonWindow::Progress, 2,
         "Please select a displayed name for whom to show progress charts.", 2},
    };
    for (const Case &c : cases) {
        AppState state;
        state.table[1].name = "Ann";
        state.table[2].name = "Bo"; // in the table, but the grid does not show it yet
        state.grid.cells[static_cast<std::size_t>(statsCellIndex(1, 0))] = "Ann";
        ScriptedUiServices ui;
        EXPECT_EQ(mayOpenPersonWindow(state, c.checkedRow, c.window, ui), c.message == nullptr)
            << c.checkedRow;
        EXPECT_EQ(ui.messageTexts(), c.message == nullptr ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.message});
        EXPECT_EQ(state.selectedRow, c.selectedRow);
    }
}
