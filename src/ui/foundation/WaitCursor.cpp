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
