// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace larkwell::ui {

// The program's list. Its current row reaches a screen reader as a focus change only when the
// list has the keyboard focus, and only once whatever moved the row is done: a window that moves
// several lists together, or moves the focus on to a field, is heard as the one place the focus
// ends up. A screen reader finds the heading tied to it (nameAfterLabel) as its label. What the
// list shows is unchanged.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget *parent = nullptr);

  protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

  private:
    void reportFocus();

    bool reportQueued_ = false;
};

} // namespace larkwell::ui
