// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/ListBox.h"

#include <QAccessible>

namespace larkwell::ui {

ListBox::ListBox(QWidget *parent) : QListWidget(parent) {}

void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    // The list view would report a focus change for every current row set, from code too and
    // in lists that do not have the focus; the item view below it reports none.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    if (!QAccessible::isActive() || reportQueued_)
        return;
    reportQueued_ = true;
    QMetaObject::invokeMethod(this, &ListBox::reportFocus, Qt::QueuedConnection);
}

void ListBox::reportFocus() {
    reportQueued_ = false;
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}

} // namespace larkwell::ui
