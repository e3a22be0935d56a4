// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/TimeLifeSavedDialog.h"

#include "core/stats/TimeLifeDialogs.h"
#include "ui/foundation/Guarded.h"

namespace larkwell::ui {

void showTimeLifeSavedDialog(const AppState &state, UiServices &ui,
                             const std::function<void()> &openMilestones) {
    TimeLifeAnswer answer = TimeLifeAnswer::Nothing;
    // A message box that fails asks nothing.
    guarded([&] { answer = askTimeLifeSaved(state, ui); });
    if (answer == TimeLifeAnswer::OpenMilestones && openMilestones)
        openMilestones();
}

} // namespace larkwell::ui
