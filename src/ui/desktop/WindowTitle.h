// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace larkwell::ui {

// Sets the caption of a top-level window that changes it often (the main window shows a
// running time in it, once a second). On X each change is written to two window properties,
// and the server would tell the program itself of both, waking it twice a second for news it
// already has: there the program stops listening for property changes of that window while it
// writes its own caption. Elsewhere it is an ordinary setWindowTitle.
void setChangingWindowTitle(QWidget *window, const QString &title);

} // namespace larkwell::ui
