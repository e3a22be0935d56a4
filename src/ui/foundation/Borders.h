// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

namespace larkwell::ui {

// Gives a label the program's one-pixel black border, or takes it away. The text stays where an
// unbordered label puts it: the toolkit would otherwise indent a framed label's text by half a
// character, which moves a row's text when it is selected and cuts descenders at the bottom.
// A label taken out of its border keeps the border's room, so its text does not move either.
// Every window draws its bordered labels through this one helper.
void setBordered(QLabel *label, bool bordered = true);

} // namespace larkwell::ui
