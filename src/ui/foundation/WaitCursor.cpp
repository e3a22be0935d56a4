// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace larkwell::ui {

// Qt stacks override cursors, so nested objects each push one and pop one.
WaitCursor::WaitCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

// Remembers whether it pushed an arrow, so that the destructor pops only its own; any override
// cursor counts.
NormalPointer::NormalPointer() : waiting_(QGuiApplication::overrideCursor() != nullptr) {
    if (waiting_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

NormalPointer::~NormalPointer() {
    if (waiting_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace larkwell::ui
