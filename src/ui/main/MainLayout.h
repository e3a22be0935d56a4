// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/AppState.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Palette.h"

#include <QColor>
#include <QLabel>
#include <QString>

#include <array>

namespace larkwell::ui::mainlayout {

// The main window's grid geometry in twips: the four columns of row 0, and how far each next
// row lies below. The quit information box and the links below the grid line up with it.
inline constexpr std::array<int, statsColumnCount> columnLeft = {360, 1920, 2955, 4095};
inline constexpr std::array<int, statsColumnCount> columnWidth = {1575, 1035, 1155, 5280};
inline constexpr int gridTop = 1320;
inline constexpr int cellHeight = 240;
inline constexpr int rowStep = 275;
inline constexpr int totalsGap = 300;  // from the top of row 9 to the totals row
inline constexpr int totalsExtra = 40; // the totals row is this much higher than a cell
inline constexpr int optionLeft = 5;
inline constexpr int optionWidth = 330;
inline constexpr int optionExtra = 50; // an option button is this much higher than a cell
inline constexpr int textLineHeight = 195;
inline constexpr int totalsTop = gridTop + (personCount - 1) * rowStep + totalsGap;
inline constexpr int totalsBottom = totalsTop + cellHeight + totalsExtra;
// A line's leading lies above its capitals: a text this far above the totals row's bottom edge
// has its capitals clear below it.
inline constexpr int captionLeading = 25;
inline constexpr int linkBelowTotalsTop = totalsBottom - captionLeading;

inline QString arrayName(const char *name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A bordered label filled with its own colour.
inline void boxed(QLabel *label, const QColor &background) {
    setBordered(label);
    label->setAutoFillBackground(true);
    setBackgroundColor(label, background);
}

} // namespace larkwell::ui::mainlayout
