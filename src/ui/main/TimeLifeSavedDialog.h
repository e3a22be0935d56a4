// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"

#include <functional>

namespace larkwell::ui {

// The main window's "Time / Life Saved" link: the selected person's estimate explained, with the
// offer to change the minutes per cigarette; Yes runs `openMilestones`, where that setting lives.
void showTimeLifeSavedDialog(const AppState &state, UiServices &ui,
                             const std::function<void()> &openMilestones);

} // namespace larkwell::ui
