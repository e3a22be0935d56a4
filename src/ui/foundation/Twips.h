// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace larkwell::ui {

// Window geometry is laid out in twips, 15 to a logical pixel; Qt scales logical pixels for
// high-DPI screens itself.
constexpr int twipsPerPixel = 15;
constexpr int twips(int value) {
    return (value + twipsPerPixel / 2) / twipsPerPixel;
}
QRect twipsRect(int left, int top, int width, int height);
QPoint twipsPoint(int left, int top);
QSize twipsSize(int width, int height);

} // namespace larkwell::ui
