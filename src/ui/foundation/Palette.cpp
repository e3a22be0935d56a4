// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Palette.h"

#include "core/foundation/BasicColors.h"

#include <QPalette>
#include <QWidget>

namespace larkwell::ui {

QColor rgbColor(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000U | rgb));
}

QColor basicColor(int number) {
    return rgbColor(colorOf(number));
}

void setTextColor(QWidget *widget, const QColor &color) {
    if (widget->palette().color(QPalette::WindowText) == color) {
        return;
    }
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}

void setBackgroundColor(QWidget *widget, const QColor &color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
}

} // namespace larkwell::ui
