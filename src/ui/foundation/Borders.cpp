// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Borders.h"

#include <QLabel>

namespace larkwell::ui {

void setBordered(QLabel *label, bool bordered) {
    constexpr int lineWidth = 1;
    label->setFrameStyle(bordered ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    label->setLineWidth(lineWidth);
    label->setIndent(0);
    // Without its border a label keeps the border's room, so a label that gains or loses the
    // border (a selected row) shows its text at the same place.
    // (The frame itself lives in the contents margins, so the room is the label's own margin.)
    label->setMargin(bordered ? 0 : lineWidth);
}

} // namespace larkwell::ui
