// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/foundation/ProgramWindows.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>

namespace larkwell::ui {

class MainWindow;

// Every window that the main window opens. Adding a window starts here.
enum class WindowId {
    Entry,
    Milestones,
    ClipboardSettings,
    About,
    Journal,
    Information,
    Progress,
    Cravings,
    Backup,
    PeopleChoice,
};
inline constexpr std::size_t windowIdCount = 10;

// What a window is built from: the shared state, the desktop services, the clock, the main
// window, the parent of the new window, where plugins are looked for and the home page.
struct WindowContext {
    AppState &state;
    UiServices &ui;
    const Clock &clock;
    MainWindowLink &main;
    QWidget *parent = nullptr;
    QStringList pluginPath;
    // Set when a window's plugin belongs to another build of the program (an upgrade while it
    // ran): the person has then been offered a restart, and no window is made.
    bool *pluginOfOtherBuild = nullptr;
    std::string homePage = LARKWELL_HOME_PAGE;
};

// One window: the name tests and the documents call it by, its object name, what the main
// window does to open it where a rule comes first (a selected person, a journal to write in;
// null: it opens at once) and its factory, which builds it, not shown yet. The factory gives null
// when the window cannot be built (its plugin is missing); the progress window has none, since its
// companion builds it.
struct WindowEntry {
    WindowId id;
    const char *key;
    const char *objectName;
    void (MainWindow::*open)();
    QWidget *(*make)(const WindowContext &context);
};

// Every window, in the order of the links.
[[nodiscard]] const std::array<WindowEntry, windowIdCount> &windowRegistry();
[[nodiscard]] const WindowEntry &windowEntry(WindowId id);

} // namespace larkwell::ui
