// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/FolderAccess.h"
#include "core/data/PersonTable.h"
#include "core/foundation/DateTime.h"
#include "core/foundation/UiServices.h"
#include "core/prices/PriceHistory.h"

#include <array>
#include <optional>
#include <string>

namespace larkwell {

inline constexpr int statsColumnCount = 4;
inline constexpr int statsCellCount = personCount * statsColumnCount;

// Where cell (row, column) of the main window's grid lies among its cells, row by row.
constexpr int statsCellIndex(int row, int column) noexcept {
    return row * statsColumnCount + column;
}

// The texts the main window's grid shows: cell (row r, column c) is cells[4r + c] with the
// columns name, cigarettes not smoked, money saved and time not smoked (statsCellIndex), and
// the totals row.
struct StatsGrid {
    std::array<std::string, statsCellCount> cells;
    // The totals row shows "0.00" for the cigarettes and money totals until the first tick.
    std::string totalCigarettes = "0.00";
    std::string totalMoney = "0.00";
    std::string totalTime;

    friend bool operator==(const StatsGrid &, const StatsGrid &) = default;

    [[nodiscard]] const std::string &cell(int row, int column) const {
        return cells.at(static_cast<std::size_t>(statsCellIndex(row, column)));
    }
};

// Everything the main window owns for the life of the program. The main window holds the one
// instance and hands a reference to every window it opens; nothing is copied between windows.
struct AppState {
    PersonTable table;
    // Each row's earlier costs per pack, read with the table; empty for most people.
    std::array<PriceHistory, personCount> prices;
    int selectedRow = 0;
    SelectedPerson selectedPerson;

    // The totals labels' own texts: until a tick computes them, the captions they show at
    // start-up, so that a copy made after a failing first tick still has its totals lines.
    std::string groupCigarettesText = "0.00";
    std::string groupMoneyText = "0.00";
    std::string groupTimeText;
    std::string timeLifeSavedText;
    std::string nowText;
    std::string caption = "Larkwell"; // the main window's caption

    DateTime programStartTime;
    int decimalMode = 0; // 1: more decimal places in the live figures
    int backgroundColorNumber = 7;
    bool cloudPictureMissing = false;

    // Whether a missing template or journal gets its default written (the windows, or a tool
    // that holds the data folder's lock) or only used (a tool while the program holds it).
    DefaultFiles defaultFiles = DefaultFiles::Write;

    // Working state of the clipboard feature.
    std::string templateText;
    std::string clipboardText;
    bool quietCopy = false;

    StatsGrid grid;

    // What was typed into the journal's entry box or the template editor and neither added nor
    // saved when that window closed, per row, for the rest of the program's run: the window
    // shows it again when it next opens for the same row. Nothing of it is written anywhere.
    struct Drafts {
        std::array<std::optional<std::string>, personCount> journalEntry;
        std::array<std::optional<std::string>, personCount> clipboardTemplate;
    };
    Drafts drafts;
};

// Reads every row's price history. A file that cannot be read, or is not a price history, leaves
// that row without one and is named in the result (one line each), for the caller to show; the
// file itself stays as it is.
std::string loadPriceHistories(AppState &state);

// The selected row's price history.
[[nodiscard]] const PriceHistory &selectedPrices(const AppState &state);

// Makes `row` (0..9) the selected row and copies it into selectedPerson.
void selectRow(AppState &state, int row);

// Whether the selected person's labels are shown: the name is not blank.
[[nodiscard]] bool selectedNameShown(const AppState &state);

// The windows that show one person's figures.
enum class PersonWindow { Milestones, Progress };
// Whether `window` may open for the row whose option button is set (`checkedRow`, -1 when none
// is): only for a row whose name the grid shows. That row becomes the selected row; when the
// window may not open, a message says why.
[[nodiscard]] bool mayOpenPersonWindow(AppState &state, int checkedRow, PersonWindow window,
                                       UiServices &ui);

} // namespace larkwell
