// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/TickingText.h"
#include "ui/foundation/QtText.h"

#include <QLabel>

#include <string>

namespace larkwell::ui {

// Sets a label's text only when the core's text changed since it was last shown: the labels
// keep the core's Windows-1252 texts they show, so a label is only touched when its text really
// changes (a repaint on every tick would cost a whole core).
inline void showText(QLabel *label, std::string &shown, const std::string &text) {
    if (shown == text)
        return;
    shown = text;
    setTickingText(*label, toQt(text));
}

} // namespace larkwell::ui
