// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <malloc.h>

namespace larkwell::ui {

// A window that held a large journal or diary gives its memory back to the system once it is
// gone: the allocator keeps freed memory for the process otherwise, and the program would stay
// as large as the largest data it ever showed. Queued, so that it runs after the window and its
// members are destroyed.
inline void returnFreedMemoryLater() {
    if (QCoreApplication::instance() == nullptr)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { ::malloc_trim(0); });
}

} // namespace larkwell::ui
