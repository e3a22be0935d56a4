// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Translate.h"
#include "core/foundation/UiServices.h"
#include "core/progress/MilestoneNotifier.h"
#include "core/state/AppState.h"

#include <QtPlugin>

#include <functional>
#include <string>

class QWidget;

namespace larkwell::ui {

// How long "Pause notifications for an hour" holds the notifications back, from the tray or the
// progress window.
inline constexpr int notificationPauseSeconds = 3600;

// What the progress window reads and changes: the shared state, the desktop services, the clock
// and the milestone notifications, whose option it holds.
struct ProgressWindowContext {
    const AppState &state;
    UiServices &ui;
    const Clock &clock;
    MilestoneNotifier &notifier;
    // Opens the cravings window of the selected person (the window's "Cravings & Slips").
    std::function<void()> openCravings;
    // The program's display style (DisplayStyle): the plugin holds a core of its own, whose
    // style is set from this before the window is built.
    std::string displayLanguage = std::string(shownStyle().code);
    // The program's translation of the core's texts: the plugin's copy of the core uses it too.
    TranslationHook translation = translationHook();
};

// The progress window lives in a plugin of its own, so that the charts library is loaded only
// when the window first opens. The plugin's root object implements this.
class ProgressWindowFactory {
  public:
    virtual ~ProgressWindowFactory() = default;
    // A new progress window, not shown yet, for the selected person.
    virtual QWidget *createProgressWindow(const ProgressWindowContext &context,
                                          QWidget *parent) = 0;
};

} // namespace larkwell::ui

// The interface and its version: a change of the interface above changes the number, and the
// program loads no plugin of another number (nor of another build, ui/services/ProgramPlugin.h).
#define LarkwellProgressWindowFactory_iid "org.example.larkwell.ProgressWindowFactory/3"
Q_DECLARE_INTERFACE(larkwell::ui::ProgressWindowFactory, LarkwellProgressWindowFactory_iid)
