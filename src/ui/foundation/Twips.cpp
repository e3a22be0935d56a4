// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Twips.h"

namespace larkwell::ui {

// Position and size are rounded separately: left 20 and width 20 give 1 + 1 pixels, though
// twips(40) is 3.
QRect twipsRect(int left, int top, int width, int height) {
    return {twipsPoint(left, top), twipsSize(width, height)};
}

QPoint twipsPoint(int left, int top) {
    return {twips(left), twips(top)};
}

QSize twipsSize(int width, int height) {
    return {twips(width), twips(height)};
}

} // namespace larkwell::ui
