// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/ProgressPlugin.h"

#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Translate.h"
#include "ui/progress/window/ProgressWindow.h"

namespace larkwell::ui {

// Applies the context's translation hook and display language, then builds the progress window
// from the same context.
QWidget *ProgressPlugin::createProgressWindow(const ProgressWindowContext &context,
                                              QWidget *parent) {
    // Set before the window exists, because its timeline translates the source's name only once,
    // during construction.
    setTranslationHook(context.translation);
    applyDisplayLanguage(context.displayLanguage);
    return new ProgressWindow(context, parent);
}

} // namespace larkwell::ui
