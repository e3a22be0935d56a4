// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/WindowRegistry.h"

#include "ui/backup/BackupWindowFactory.h"
#include "ui/clipboard/ClipboardSettingsWindow.h"
#include "ui/cravings/CravingsWindow.h"
#include "ui/entry/EntryWindow.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/info/AboutWindow.h"
#include "ui/info/InformationWindow.h"
#include "ui/journal/JournalWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/milestones/MilestonesWindow.h"
#include "ui/sync/PeopleChoiceWindow.h"

namespace larkwell::ui {

namespace {

// The factories from here on share the one signature that WindowEntry::make stores, so a window
// can be built by its id alone; each picks out of the context just what its own window takes.
QWidget *makeEntry(const WindowContext &c) {
    return new EntryWindow(c.state, c.ui, c.clock, c.main, c.parent);
}

QWidget *makeMilestones(const WindowContext &c) {
    return new MilestonesWindow(c.state, c.ui, c.clock, c.main, c.parent);
}

QWidget *makeClipboardSettings(const WindowContext &c) {
    return new ClipboardSettingsWindow(c.state, c.ui, c.clock, c.main, c.parent);
}

QWidget *makeAbout(const WindowContext &c) {
    return new AboutWindow(c.clock, {}, c.homePage, c.parent);
}

QWidget *makeJournal(const WindowContext &c) {
    return new JournalWindow(c.state, c.ui, c.clock, c.parent);
}

QWidget *makeInformation(const WindowContext &c) {
    return new InformationWindow(c.state, c.ui, c.clock, c.homePage, c.parent);
}

QWidget *makeCravings(const WindowContext &c) {
    return new CravingsWindow(c.state, c.ui, c.clock, c.main, c.parent);
}

QWidget *makeBackup(const WindowContext &c) {
    // The first time, the window's plugin and the archive libraries are loaded.
    const WaitCursor wait;
    // Starts as false, so the flag handed back below has a definite value even if the loader
    // leaves it untouched.
    bool otherBuild = false;
    BackupWindowFactory *factory = loadBackupWindowFactory(c.pluginPath, &otherBuild);
    // The flag is optional for the caller. When present it is written on every call, with false as
    // well as true, so the result of an earlier attempt does not linger.
    if (c.pluginOfOtherBuild != nullptr)
        *c.pluginOfOtherBuild = otherBuild;
    // Without a factory the result is null, and whoever called through the registry has to check
    // for it before showing anything.
    return factory == nullptr
               ? nullptr
               : factory->createBackupWindow(
                     {c.state, c.ui, c.clock, c.main, std::string(shownStyle().code)}, c.parent);
}

QWidget *makePeopleChoice(const WindowContext &c) {
    return makePeopleChoiceWindow(c.ui, c.parent);
}

// A row's position is its key: windowEntry() turns the id into an index and does not search. A row
// without a factory holds null in its last field, so that field must be tested before it is
// called.
constexpr std::array<WindowEntry, windowIdCount> registry = {{
    {WindowId::Entry, "entry", "Form2", &MainWindow::openEntryWindow, &makeEntry},
    {WindowId::Milestones, "milestones", "Form3", &MainWindow::openMilestones, &makeMilestones},
    {WindowId::ClipboardSettings, "clipboard settings", "Form4", &MainWindow::openClipboardSettings,
     &makeClipboardSettings},
    {WindowId::About, "about", "Form5", nullptr, &makeAbout},
    {WindowId::Journal, "journal", "Form6", &MainWindow::openJournal, &makeJournal},
    {WindowId::Information, "information", "Form7", nullptr, &makeInformation},
    {WindowId::Progress, "progress", "ProgressWindow", &MainWindow::openProgress, nullptr},
    {WindowId::Cravings, "cravings", "CravingsWindow", &MainWindow::openCravings, &makeCravings},
    {WindowId::Backup, "backup", "BackupWindow", nullptr, &makeBackup},
    {WindowId::PeopleChoice, "people choice", "PeopleChoiceWindow", nullptr, &makePeopleChoice},
}};

// windowEntry() finds an entry by its place.
constexpr bool inIdOrder() {
    // If About (3) and Journal (4) changed places, the row at i = 3 would carry 4 and the build
    // would stop. A forgotten row is caught too: with nine rows the tenth is zero-filled, so its
    // id is 0 where 9 is expected.
    for (std::size_t i = 0; i < registry.size(); ++i) {
        if (static_cast<std::size_t>(registry.at(i).id) != i)
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "the registry lists the windows in the order of WindowId");

} // namespace

const std::array<WindowEntry, windowIdCount> &windowRegistry() {
    return registry;
}

const WindowEntry &windowEntry(WindowId id) {
    // at() throws for a number outside the table, such as one cast to WindowId, instead of reading
    // past its end.
    return registry.at(static_cast<std::size_t>(id));
}

} // namespace larkwell::ui
