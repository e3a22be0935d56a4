// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace larkwell::ui {

// Installs the program's accessible interfaces: links that are links and can be pressed,
// drop-down fields named by their label, windows exposed as frames and dialogs. Call once,
// after the application object exists and before the first window shows; later calls do
// nothing.
void installAccessibility();

// Ties `control` to the label that names it: the label becomes its buddy, a screen reader
// reads it as the control's name (the label's text without a trailing colon, or `name` when
// the label's text is not a good name) and finds the label through a labelled-by relation. The
// text field of an editable drop-down gets the same name. Call again when the label's text
// changes; an unchanged name is not announced again.
void nameAfterLabel(QWidget *control, QLabel *label, const QString &name = {});

} // namespace larkwell::ui
