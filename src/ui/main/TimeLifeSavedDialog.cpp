#include "ui/main/TimeLifeSavedDialog.h"

#include "core/stats/TimeLifeDialogs.h"

#include <exception>

namespace larkwell::ui {

void showTimeLifeSavedDialog(const AppState &state, UiServices &ui,
                             const std::function<void()> &openMilestones) {
    TimeLifeAnswer answer = TimeLifeAnswer::Nothing;
    try {
        answer = askTimeLifeSaved(state, ui);
    } catch (const std::exception &) {
        return; // the message box itself failed: nothing was asked
    }
    if (answer == TimeLifeAnswer::OpenMilestones && openMilestones)
        openMilestones();
}

} // namespace larkwell::ui
