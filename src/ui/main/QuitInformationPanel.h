// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/PersonTable.h"

#include <QLabel>

#include <array>
#include <string>

namespace larkwell::ui {

// The main window's "Quit Information" box: the selected person's name, quit date and time,
// cigarettes a day and cost of a pack, under their captions. Its labels are the window's own
// children, placed in the window's coordinates.
class QuitInformationPanel {
  public:
    explicit QuitInformationPanel(QWidget *window);

    // Empties the five values.
    void clear();
    // Shows the selected person; the values are hidden while `shown` is false.
    void show(const SelectedPerson &person, bool shown);

  private:
    QLabel *box = nullptr; // Label17: the "Quit Information" box
    // Label16, Label1, Label2, Label3, Label4: "Name:", "Quit Date:", "Quit Time:",
    // "Cigarettes per day:", "Cost per pack of 20:"
    std::array<QLabel *, 5> captions_{};
    // Label18 (the name, 20 characters), Label19, Label20, Label21, Label27: the values.
    std::array<QLabel *, 5> values_{};
    std::array<std::string, 5> shown_;
};

} // namespace larkwell::ui
