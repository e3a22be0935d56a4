// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Guarded.h"

#include <QtGlobal>

namespace larkwell::ui::detail {

// Writes the text to the critical log first, so it is there when the assertion stops the program.
void reportUnexpectedFailure(const char *what) noexcept {
    qCritical("Larkwell: an event handler failed unexpectedly: %s", what);
    Q_ASSERT_X(false, "guarded", what);
}

} // namespace larkwell::ui::detail
