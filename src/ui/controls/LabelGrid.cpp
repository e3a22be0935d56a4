// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/LabelGrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>

#include <algorithm>

namespace larkwell::ui {

namespace {
constexpr const char *gridProperty = "larkwellLabelGrid";
}

LabelGrid::LabelGrid(QWidget *window, const QString &name, std::vector<QLabel *> columnHeaders,
                     std::vector<QAbstractButton *> rowButtons, std::vector<QLabel *> cells)
    : QObject(window), window_(window), name_(name), headers_(std::move(columnHeaders)),
      buttons_(std::move(rowButtons)), cells_(std::move(cells)) {
    Q_ASSERT(cells_.size() == headers_.size() * buttons_.size());
    for (QLabel *cell : cells_)
        cell->setProperty(gridProperty, QVariant::fromValue<QObject *>(this));
    refresh();
}

QLabel *LabelGrid::cell(int row, int column) const {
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

bool LabelGrid::find(const QLabel *label, int &row, int &column) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] == label) {
            row = static_cast<int>(i) / columnCount();
            column = static_cast<int>(i) % columnCount();
            return true;
        }
    }
    return false;
}

bool LabelGrid::owns(const QWidget *widget) const {
    return std::find(cells_.begin(), cells_.end(), widget) != cells_.end();
}

LabelGrid *LabelGrid::ofCell(const QObject *label) {
    return qobject_cast<LabelGrid *>(label->property(gridProperty).value<QObject *>());
}

void LabelGrid::refresh() {
    std::vector<int> used;
    for (int r = 0; r < rowCount(); ++r) {
        const QString first = cell(r, 0)->text().trimmed();
        QAbstractButton *button = rowButton(r);
        QString name;
        if (first.isEmpty()) {
            name = tr("Row %1, free").arg(r + 1);
        } else {
            used.push_back(r);
            name = button->isChecked() ? tr("%1, selected").arg(first) : first;
        }
        if (button->accessibleName() != name)
            button->setAccessibleName(name);
    }
    if (used == used_)
        return;
    used_ = std::move(used);
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace larkwell::ui
