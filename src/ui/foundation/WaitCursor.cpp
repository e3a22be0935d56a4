// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace larkwell::ui {

WaitCursor::WaitCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace larkwell::ui
