// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace larkwell::ui {

// Runs `work` once `window` has painted its first frame and the event loop is free again, so
// what that frame does not need (the window icon, the tray, the bus behind them) does not keep
// the window from showing. Nothing runs if the window goes before it is painted.
void afterFirstFrame(QWidget *window, std::function<void()> work);

} // namespace larkwell::ui
