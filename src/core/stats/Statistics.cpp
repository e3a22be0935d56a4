// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/Statistics.h"
#include "core/foundation/Translate.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/UiServices.h"
#include "core/stats/ElapsedText.h"
#include "core/stats/QuitFigures.h"
#include "core/stats/TimeLifeSaved.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace larkwell {
namespace {

// Recomputes the main window's figures from the stored texts on a timer tick. refreshStatistics
// has refreshRow write each named row's texts and add to a shared Totals, then derives the group
// texts, the caption and the time / life saved text, and fills the grid last. The order matters:
// the group time text depends on the grid of an earlier tick, and the grid copies texts that must
// be finished by then. An unreadable text travels as CalcError to the one handler in
// refreshStatistics.
std::string_view moneyPattern(int decimalMode) {
    return decimalMode == 1 ? "##,##0.00000" : "##,##0.00";
}

// Both arms are views, so nothing is copied. The result points into the row and holds only while
// its currencySymbol stays unchanged.
std::string_view symbolOf(const PersonRow &row) {
    return trimBlanks(row.currencySymbol).empty() ? std::string_view("$") : row.currencySymbol;
}

void assignIfChanged(std::string &target, std::string_view text) {
    if (target != text)
        target.assign(text);
}

// Removes blanks at both ends in place, without allocating.
void trimInPlace(std::string &text) {
    const std::string_view trimmed = trimBlanks(text);
    if (trimmed.size() == text.size())
        return;
    // The offset must be taken before the erase, because trimmed points into text; afterwards only
    // its size is still used. For "1 Day " the offset is 0, so the erase does nothing and the
    // resize to 5 drops the last blank.
    const auto offset = static_cast<std::size_t>(trimmed.data() - text.data());
    text.erase(0, offset);
    text.resize(trimmed.size());
}

// Running sums over the named rows of one tick. The seconds are signed: a quit still ahead takes
// its distance off the sum.
struct Totals {
    std::int64_t seconds = 0;
    double cigarettes = 0;
    double money = 0;
};

// The figures of one named row; throws CalcError when its texts cannot be read.
void refreshRow(PersonRow &row, const PriceHistory &prices, DateTime now, int decimalMode,
                Totals &totals) {
    const DateTime quitMoment = quitMomentOf(row.quitDate, row.quitTime);
    const std::int64_t elapsed = dateDiff(DateUnit::Second, quitMoment, now);
    totals.seconds += elapsed;

    // The countdown wants a positive distance, hence the swapped arguments. A quit at exactly now
    // takes the other branch, where all counts are 0 and the text comes out empty.
    if (quitMoment > now) {
        countdownTextInto(row.timeNotSmokedText, dateDiff(DateUnit::Second, now, quitMoment));
    } else {
        elapsedTextInto(row.timeNotSmokedText, quitMoment, now);
        trimInPlace(row.timeNotSmokedText);
    }

    const double cigarettes = cigarettesNotSmoked(elapsed, row.cigarettesPerDay);
    // Whole figures round down, also below zero: 12.9 shows as 12, but -0.5 as -1, so a quit
    // barely ahead keeps the minus that gridShowsQuitAhead looks for.
    if (decimalMode == 1)
        formatValueInto(row.cigarettesNotSmokedText, cigarettes, "###0.0000");
    else
        plainNumberTextInto(row.cigarettesNotSmokedText, std::floor(cigarettes));
    // The total sums the figures as shown. A sum that overflows fails here, where the row's
    // figures did not, also when the total is not shown ("mixed currency").
    totals.cigarettes = checkedFinite(totals.cigarettes + val(row.cigarettesNotSmokedText));

    // Most people have no price history: their money is the one product, as it always was.
    const double money =
        prices.empty()
            ? moneySaved(cigarettes, val(row.costPerPack))
            : prices.schedule(quitMoment, now, row.cigarettesPerDay, val(row.costPerPack))
                  .moneyAt(elapsed, cigarettes);
    // Unlike the cigarettes, money is summed unrounded: two rows of 1.004 each show 1.00, while
    // their total of 2.008 shows as 2.01.
    totals.money = checkedFinite(totals.money + money);
    const std::string_view symbol = symbolOf(row);
    // The symbol goes in front of the formatted amount; both land in the row's own buffer.
    formatValueInto(row.moneySavedText, money, moneyPattern(decimalMode));
    row.moneySavedText.insert(0, symbol);
}

// A sum makes sense in one currency only, so every named row is held against the first one, by the
// exact stored symbol. The first difference ends the search with the mixed text; free rows take no
// part.
void refreshGroupMoney(AppState &state, double totalMoney) {
    const PersonRow *first = nullptr;
    for (const PersonRow &row : state.table.rows) {
        if (row.isFree())
            continue;
        if (first == nullptr) {
            first = &row;
        } else if (row.currencySymbol != first->currencySymbol) {
            assignIfChanged(state.groupMoneyText, translate("stats", mixedCurrencyText));
            return;
        }
    }
    if (first == nullptr) {
        state.groupMoneyText.clear();
        return;
    }
    formatValueInto(state.groupMoneyText, totalMoney, moneyPattern(state.decimalMode));
    state.groupMoneyText.insert(0, first->currencySymbol);
}

// Whether the grid, still showing the previous tick, has a negative cigarette figure.
bool gridShowsQuitAhead(const StatsGrid &grid) {
    // fillGrid writes these cells only after this check, so the answer lags behind: a quit date
    // moved ahead changes the group time text one tick later than the row's own text.
    for (int row = 0; row < personCount; ++row) {
        if (val(grid.cell(row, 1)) < 0)
            return true;
    }
    return false;
}

void fillGrid(AppState &state) {
    for (int r = 0; r < personCount; ++r) {
        const PersonRow &row = state.table[r];
        // A row's four cells lie side by side from this position. Column 1 must stay the cigarette
        // figure, because gridShowsQuitAhead reads it there.
        auto cells = state.grid.cells.begin() + statsCellIndex(r, 0);
        assignIfChanged(cells[0], row.name);
        assignIfChanged(cells[1], row.cigarettesNotSmokedText);
        assignIfChanged(cells[2], row.moneySavedText);
        assignIfChanged(cells[3], row.timeNotSmokedText);
    }
    assignIfChanged(state.grid.totalCigarettes, state.groupCigarettesText);
    assignIfChanged(state.grid.totalMoney, state.groupMoneyText);
    assignIfChanged(state.grid.totalTime, state.groupTimeText);
}

} // namespace

// Hands over the symbol that refreshRow put in front of the stored text, with the same "$" for a
// blank one, so that text and symbol match.
std::string shownMoneyOf(const PersonRow &row) {
    return shownMoneyText(row.moneySavedText, symbolOf(row));
}

std::string shownGroupMoney(const AppState &state) {
    // The first named row is also the one whose symbol refreshGroupMoney inserts. With nobody
    // named there is no symbol to hand over, and the stored text is returned as it is.
    for (const PersonRow &row : state.table.rows) {
        if (!row.isFree())
            return shownMoneyText(state.groupMoneyText, row.currencySymbol);
    }
    return state.groupMoneyText;
}

TickOutcome refreshStatistics(AppState &state, const Clock &clock) {
    const DateTime now = clock.now();
    // Written before the early return and the calculations, so the shown time moves on even when
    // the tick finds no usable person or fails.
    formatValueInto(state.nowText, now, "mm/dd/yyyy hh:mm:ss");
    if (state.selectedPerson.quitDate.empty())
        return TickOutcome::NoUsablePerson;

    try {
        Totals totals;
        bool anyNamed = false;
        for (std::size_t r = 0; r < state.table.rows.size(); ++r) {
            PersonRow &row = state.table.rows[r];
            if (row.isFree()) {
                // A freed row may still hold its last person's figures. Emptying them here lets
                // fillGrid empty the cells too.
                row.timeNotSmokedText.clear();
                row.cigarettesNotSmokedText.clear();
                row.moneySavedText.clear();
                continue;
            }
            anyNamed = true;
            refreshRow(row, state.prices.at(r), now, state.decimalMode, totals);
        }

        if (anyNamed)
            plainNumberTextInto(state.groupCigarettesText, totals.cigarettes);
        else
            state.groupCigarettesText.clear();
        refreshGroupMoney(state, totals.money);

        if (gridShowsQuitAhead(state.grid)) {
            assignIfChanged(state.groupTimeText, translate("stats", noGroupTimeText));
        } else {
            // The group's combined time not smoked, laid back from now.
            const DateTime start = offsetBySeconds(now, -static_cast<double>(totals.seconds));
            elapsedTextInto(state.groupTimeText, start, now);
        }

        const std::string &selectedTime = state.table[state.selectedRow].timeNotSmokedText;
        // The selected row's time is empty when the row is free or its quit is exactly now; the
        // application title then stands in.
        assignIfChanged(state.caption, selectedTime.empty() ? std::string_view(applicationTitle)
                                                            : std::string_view(selectedTime));

        buildTimeLifeSavedText(state, clock);
        // Reached only when nothing above has thrown, so a failed tick leaves the grid as it was,
        // although rows handled before the failure already hold new texts.
        fillGrid(state);
    } catch (const CalcError &) {
        return TickOutcome::Failed;
    }
    return TickOutcome::Computed;
}

} // namespace larkwell
