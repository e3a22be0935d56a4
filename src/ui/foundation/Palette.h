#pragma once

class QColor;
class QWidget;

namespace larkwell::ui {

// The colour of a widget's text. A widget whose colour is already that is not touched, so a
// hover that sets it again repaints nothing.
void setTextColor(QWidget *widget, const QColor &color);
// The colour a widget fills its background with (where it fills it).
void setBackgroundColor(QWidget *widget, const QColor &color);

} // namespace larkwell::ui
