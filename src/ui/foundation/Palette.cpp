#include "ui/foundation/Palette.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace larkwell::ui {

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
