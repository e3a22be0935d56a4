// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/LabelGrid.h"

#include "ui/controls/TickingText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QStringList>

#include <algorithm>

namespace larkwell::ui {

namespace {
// Ties labels and row buttons that a window already has into one table for screen readers. The
// cells, totals and buttons carry a dynamic property pointing back to the grid, so code that holds
// just a widget reaches the table through ofCell() or ofButton(). refresh() works out from the
// first column's text which rows are in use and keeps them in used_ and tableRows_, so it has to
// run after that text changes.
constexpr const char *gridProperty = "larkwellLabelGrid";
constexpr const char *buttonProperty = "larkwellLabelGridButton";
constexpr const char *rowProperty = "larkwellLabelGridRow";

QString withoutColon(const QString &text) {
    QString plain = text.trimmed();
    if (plain.endsWith(QLatin1Char(':')))
        plain.chop(1);
    return plain;
}
} // namespace

LabelGrid::LabelGrid(QWidget *window, const QString &name, std::vector<QLabel *> columnHeaders,
                     std::vector<QAbstractButton *> rowButtons, std::vector<QLabel *> cells)
    : QObject(window), window_(window), name_(name), headers_(std::move(columnHeaders)),
      buttons_(std::move(rowButtons)), cells_(std::move(cells)) {
    // The labels lie row after row in one flat list, and cell() and find() reckon on that: with 5
    // columns, row 2, column 3 is index 13.
    Q_ASSERT(cells_.size() == headers_.size() * buttons_.size());
    for (QLabel *cell : cells_) {
        cell->setProperty(gridProperty, QVariant::fromValue<QObject *>(this));
        forgetAccessibleInterface(*cell);
    }
    for (std::size_t r = 0; r < buttons_.size(); ++r) {
        buttons_[r]->setProperty(buttonProperty, QVariant::fromValue<QObject *>(this));
        buttons_[r]->setProperty(rowProperty, static_cast<int>(r));
        forgetAccessibleInterface(*buttons_[r]);
    }
    // used_ starts empty, so with no row in use this names the buttons but sends no event.
    refresh();
}

void LabelGrid::setTotals(std::vector<QLabel *> cells) {
    Q_ASSERT(cells.size() == headers_.size());
    totals_ = std::move(cells);
    for (QLabel *cell : totals_) {
        cell->setProperty(gridProperty, QVariant::fromValue<QObject *>(this));
        forgetAccessibleInterface(*cell);
    }
    // Rebuilt here because refresh() leaves tableRows_ alone while the used rows stay the same,
    // and the totals row would then be missing.
    tableRows_ = used_;
    tableRows_.push_back(rowCount());
}

QString LabelGrid::rowFigures(int row) const {
    QStringList figures;
    // Column 0 names the row, so the figures start at 1. Headers "Money:" and "Days:" over 12 and
    // 40 give "Money: 12, Days: 40"; a row out of range gives an empty text.
    for (int c = 1; c < columnCount(); ++c) {
        const QLabel *figure = cell(row, c);
        if (figure == nullptr || figure->text().trimmed().isEmpty())
            continue;
        figures << QStringLiteral("%1: %2").arg(withoutColon(columnHeader(c)->text()),
                                                figure->text().trimmed());
    }
    return figures.join(QStringLiteral(", "));
}

QLabel *LabelGrid::cell(int row, int column) const {
    if (row == rowCount() && !totals_.empty() && column >= 0 && column < columnCount())
        return totals_.at(static_cast<std::size_t>(column));
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    const int index = row * columnCount() + column;
    return cells_.at(static_cast<std::size_t>(index));
}

QLabel *LabelGrid::columnHeader(int column) const {
    return column >= 0 && column < columnCount() ? headers_.at(static_cast<std::size_t>(column))
                                                 : nullptr;
}

QAbstractButton *LabelGrid::rowButton(int row) const {
    return row >= 0 && row < rowCount() ? buttons_.at(static_cast<std::size_t>(row)) : nullptr;
}

// A totals label is reported as row rowCount(), which cell() accepts in turn. When nothing
// matches, row and column keep the caller's values.
bool LabelGrid::find(const QLabel *label, int &row, int &column) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] == label) {
            row = static_cast<int>(i) / columnCount();
            column = static_cast<int>(i) % columnCount();
            return true;
        }
    }
    for (std::size_t i = 0; i < totals_.size(); ++i) {
        if (totals_[i] == label) {
            row = rowCount();
            column = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool LabelGrid::owns(const QWidget *widget) const {
    return std::find(cells_.begin(), cells_.end(), widget) != cells_.end() ||
           std::find(totals_.begin(), totals_.end(), widget) != totals_.end();
}

LabelGrid *LabelGrid::ofButton(const QObject *button, int &row) {
    // A widget without the property yields a null pointer here, and row is then left untouched.
    auto *grid = qobject_cast<LabelGrid *>(button->property(buttonProperty).value<QObject *>());
    if (grid != nullptr)
        row = button->property(rowProperty).toInt();
    return grid;
}

LabelGrid *LabelGrid::ofCell(const QObject *label) {
    return qobject_cast<LabelGrid *>(label->property(gridProperty).value<QObject *>());
}

void LabelGrid::refresh() {
    std::vector<int> used;
    for (int r = 0; r < rowCount(); ++r) {
        // A name cut to fit its column is spoken whole.
        const QString spoken = spokenForm(*cell(r, 0));
        const QString first = (spoken.isEmpty() ? cell(r, 0)->text() : spoken).trimmed();
        QAbstractButton *button = rowButton(r);
        QString name;
        if (first.isEmpty()) {
            name = tr("Row %1, free").arg(r + 1);
        } else {
            used.push_back(r);
            name = first;
        }
        if (button->accessibleName() != name)
            button->setAccessibleName(name);
    }
    // Compares which rows are used, not their figures, so a tick that changes only numbers stops
    // here.
    if (used == used_)
        return;
    used_ = std::move(used);
    tableRows_ = used_;
    if (!totals_.empty())
        tableRows_.push_back(rowCount());
    // The lists are already up to date by now, so a screen reader that starts later still finds
    // the right rows.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace larkwell::ui
