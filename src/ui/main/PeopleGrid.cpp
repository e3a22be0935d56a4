// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/PeopleGrid.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/controls/LabelGrid.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/FocusMark.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/Twips.h"
#include "ui/main/MainLayout.h"
#include "ui/main/ShownText.h"

#include <initializer_list>
#include <utility>

namespace larkwell::ui {

using namespace mainlayout;

PeopleGrid::PeopleGrid(QWidget *window, std::function<void(int row)> select)
    : select_(std::move(select)) {
    buildHeaders(window);
    buildRows(window);
    buildTotals(window);
}

void PeopleGrid::buildHeaders(QWidget *window) {
    const QFont bold = labelFont(true);
    nameHeader = fittedLabel(window, "Label28",
                             QCoreApplication::translate("larkwell::ui::MainWindow", "Name"), bold,
                             twipsPoint(375, 1065));
    nameHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cigarettesHeader = namedLabel(
        window, "Label6",
        QCoreApplication::translate("larkwell::ui::MainWindow", "Cigarettes not smoked"), bold,
        twipsRect(1890, 840, 1065, 2 * textLineHeight), Qt::AlignHCenter | Qt::AlignTop);
    cigarettesHeader->setWordWrap(true);
    // The header reaches to the right into the free space before the time header, so that a
    // longer word than "Saved" stays whole; the English caption still breaks after "Money".
    moneyHeader = namedLabel(window, "Label7",
                             QCoreApplication::translate("larkwell::ui::MainWindow", "Money Saved"),
                             bold, twipsRect(3195, 855, 900, 2 * textLineHeight));
    moneyHeader->setWordWrap(true);
    timeHeader =
        fittedLabel(window, "Label26",
                    QCoreApplication::translate("larkwell::ui::MainWindow", "Has not smoked for:"),
                    bold, twipsPoint(4275, 1065));
    timeHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel *header : {nameHeader, cigarettesHeader, moneyHeader, timeHeader})
        setTextColor(header, darkRed);
    headerRule =
        namedLabel(window, "Label29", QString(), labelFont(), twipsRect(45, 1260, 9465, 45));
    setBordered(headerRule);
}

void PeopleGrid::buildRows(QWidget *window) {
    group_ = new QButtonGroup(window);
    group_->setExclusive(true);
    for (int r = 0; r < personCount; ++r) {
        auto *option = new CaptionlessRadioButton(window);
        option->setObjectName(arrayName("Option1", r));
        // Filled with the window's colour (a button would fill with the button colour), so the
        // strip of option buttons takes the background colour of the window.
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Window);
        options_.at(static_cast<std::size_t>(r)) = option;
        group_->addButton(option, r);
        QObject::connect(option, &QRadioButton::toggled, window, [this, r](bool checked) {
            if (checked)
                select_(r);
        });
    }
    const QFont plain = labelFont();
    for (int r = 0; r < personCount; ++r) {
        for (int c = 0; c < statsColumnCount; ++c) {
            const int index = statsCellIndex(r, c);
            // The cigarettes not smoked are centred in their column.
            QLabel *cell =
                namedLabel(window, nullptr, QString(), plain, QRect(),
                           c == 1 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
            cell->setObjectName(arrayName("Label33", index));
            readAsShown(*cell);
            cells_.at(static_cast<std::size_t>(index)) = cell;
        }
    }

    // A screen reader reads the rows as a table under the four headers, each row headed by its
    // option button, which carries the person's name.
    grid_ = new LabelGrid(window, QCoreApplication::translate("larkwell::ui::MainWindow", "People"),
                          {nameHeader, cigarettesHeader, moneyHeader, timeHeader},
                          {options_.begin(), options_.end()}, {cells_.begin(), cells_.end()});
    QObject::connect(group_, &QButtonGroup::buttonToggled, grid_, &LabelGrid::refresh);
}

void PeopleGrid::buildTotals(QWidget *window) {
    const QFont plain = labelFont();
    totalsCaption = namedLabel(
        window, "Label38", QCoreApplication::translate("larkwell::ui::MainWindow", "Group Totals"),
        labelFont(true), QRect(), Qt::AlignHCenter | Qt::AlignTop);
    totalCigarettesLabel = namedLabel(window, "Label34", QStringLiteral("0.00"), plain, QRect(),
                                      Qt::AlignHCenter | Qt::AlignTop);
    totalMoneyLabel = namedLabel(window, "Label35", QStringLiteral("0.00"), plain, QRect());
    totalTimeLabel = namedLabel(window, "Label36", QString(), plain, QRect());
    for (QLabel *total : {totalsCaption, totalCigarettesLabel, totalMoneyLabel, totalTimeLabel}) {
        boxed(total, lightOrange);
        readAsShown(*total);
    }
    // The totals are the table's last row, under the same headers as the people.
    grid_->setTotals({totalsCaption, totalCigarettesLabel, totalMoneyLabel, totalTimeLabel});
}

void PeopleGrid::layOut() {
    for (int r = 0; r < personCount; ++r) {
        const int top = gridTop + r * rowStep;
        for (int c = 0; c < statsColumnCount; ++c) {
            const auto column = static_cast<std::size_t>(c);
            cellAt(r, c)->setGeometry(
                twipsRect(columnLeft.at(column), top, columnWidth.at(column), cellHeight));
        }
        option(r)->setGeometry(twipsRect(optionLeft, top, optionWidth, cellHeight + optionExtra));
    }
    const std::array<QLabel *, statsColumnCount> totals = {totalsCaption, totalCigarettesLabel,
                                                           totalMoneyLabel, totalTimeLabel};
    for (std::size_t c = 0; c < totals.size(); ++c) {
        totals.at(c)->setGeometry(
            twipsRect(columnLeft.at(c), totalsTop, columnWidth.at(c), cellHeight + totalsExtra));
    }
}

void PeopleGrid::clear() {
    for (QLabel *cell : cells_)
        cell->clear();
    shownCells_ = {};
}

void PeopleGrid::show(const StatsGrid &grid) {
    for (int r = 0; r < personCount; ++r)
        for (int c = 0; c < statsColumnCount; ++c) {
            const auto i = static_cast<std::size_t>(statsCellIndex(r, c));
            if (c == 0)
                showName(cells_.at(i), shownCells_.at(i), grid.cells.at(i));
            else
                showText(cells_.at(i), shownCells_.at(i), grid.cells.at(i));
        }
    grid_->refresh();
    showText(totalCigarettesLabel, shownTotals_[0], grid.totalCigarettes);
    showText(totalMoneyLabel, shownTotals_[1], grid.totalMoney);
    showText(totalTimeLabel, shownTotals_[2], grid.totalTime);
    // The focused row's figures are its description; only that row's change is told, and at
    // most once a second.
    for (QRadioButton *row : options_)
        if (row->hasFocus())
            focusedRowChanges_.changed(row, QAccessible::DescriptionChanged);
}

void PeopleGrid::showName(QLabel *cell, std::string &shown, const std::string &text) {
    // A name wider than its column ends in an ellipsis and is whole in the tool tip and for a
    // screen reader. Fitted again when the column's width changes.
    const int width = cell->contentsRect().width();
    if (shown == text && cell->property("fittedWidth").toInt() == width)
        return;
    shown = text;
    cell->setProperty("fittedWidth", width);
    const QString whole = toQt(text);
    const QString fitted =
        width > 0 ? cell->fontMetrics().elidedText(whole, Qt::ElideRight, width) : whole;
    setTickingText(*cell, fitted);
    const bool cut = fitted != whole;
    cell->setToolTip(cut ? whole : QString());
    setSpokenForm(*cell, cut ? whole : QString());
}

void PeopleGrid::markSelection(int previous, int row) {
    const auto styleRow = [this](int r, bool selected) {
        for (int c = 0; c < statsColumnCount; ++c) {
            QLabel *cell = cellAt(r, c);
            setBordered(cell, selected);
            cell->setAutoFillBackground(selected);
            if (selected)
                setBackgroundColor(cell, buttonFace);
        }
    };
    // Only the row that loses the selection and the one that gains it change.
    if (previous != row && previous >= 0 && previous < personCount)
        styleRow(previous, false);
    for (int r = 0; r < personCount; ++r) {
        if (r != row && cellAt(r, 0)->frameStyle() != QFrame::NoFrame)
            styleRow(r, false);
    }
    styleRow(row, true);
}

int PeopleGrid::rowOfCell(const QObject *object) const {
    for (int r = 0; r < personCount; ++r) {
        for (int c = 0; c < statsColumnCount; ++c) {
            if (object == cellAt(r, c))
                return r;
        }
    }
    return -1;
}

} // namespace larkwell::ui
