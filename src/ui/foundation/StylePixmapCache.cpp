// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/StylePixmapCache.h"

#include <QPixmapCache>

namespace larkwell::ui {

void disableStylePixmapCache() {
    // With no room at all, every insertion is refused at once and nothing is kept.
    QPixmapCache::setCacheLimit(0);
}

} // namespace larkwell::ui
