// SPDX-License-Identifier: GPL-3.0-or-later
// brenvale: the desktop program. It opens its data files by bare name in its data folder, which
// it changes into at start-up: the one named by --dir, else the user's own.

#include "app/CommandLine.h"
#include "core/foundation/Clock.h"
#include "core/state/ZoomSetting.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/backup/AutomaticBackups.h"
#include "ui/desktop/ConflictMerger.h"
#include "ui/desktop/CursorBlinkRest.h"
#include "ui/desktop/DataFileWatcher.h"
#include "ui/desktop/FirstFrame.h"
#include "ui/desktop/ProgramIcon.h"
#include "ui/desktop/SingleInstance.h"
#include "ui/desktop/SyncFolderNotice.h"
#include "ui/foundation/FocusMark.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/StylePixmapCache.h"
#include "ui/foundation/Zoom.h"
#include "ui/main/MainWindow.h"
#include "ui/progress/ProgressCompanion.h"
#include "ui/services/ProgramRestart.h"
#include "ui/services/QtUiServices.h"

#include <QApplication>
#include <QDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char *argv[]) {
#if defined(__GLIBC__)
    // Each thread that allocates would get a heap of its own, kept for good once the thread
    // ends: the start-up's font and picture loaders and the painting helpers share one instead.
    // The main thread keeps the heap it has.
    mallopt(M_ARENA_MAX, 2);
#endif
    larkwell::app::CommandLine commandLine;
    if (const std::optional<int> exitCode =
            larkwell::app::handleCommandLine(argc, argv, commandLine))
        return *exitCode;
    // The windows repaint a few small texts once a second. Through shared memory, each such
    // repaint on an X server sends back a completion event that wakes two of the program's
    // threads, which doubles its wake-ups at rest; plain requests send none and copy only a few
    // kilobytes more. A setting of the user's own stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Before the toolkit takes its own options out of the arguments: a restart passes them on.
    larkwell::ui::RestartAtExit restart(argc, argv);
    QApplication app(argc, argv);
    restart.rememberProgramFile();
    // Ready by the time the main window measures its texts.
    std::jthread fontLoading = larkwell::ui::loadFontDatabaseInBackground();
    // Qt sets the locale from the environment too, but the date texts come from the C library's
    // LC_TIME, so make sure it follows the user's settings whatever Qt did.
    std::setlocale(LC_ALL, "");
    // Numbers are read and written with "." whatever the locale says.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Larkwell"));
    QApplication::setApplicationVersion(QStringLiteral(LARKWELL_VERSION));
    // Names the desktop entry, so that task bars and Wayland compositors group the windows
    // under it and show its icon.
    QApplication::setDesktopFileName(QStringLiteral(LARKWELL_APP_ID));
    // An installation under a prefix that the desktop does not search still finds its icon.
    larkwell::ui::addIconThemeSearchPath(QApplication::applicationDirPath() +
                                         QStringLiteral("/../share/icons"));
    // Before the first text is built and before a new data folder is seeded: the language of
    // this run, else the desktop's.
    const std::string language = larkwell::app::startInLanguage(commandLine);
    // Before the first window, so that every window's controls get the program's interfaces.
    larkwell::ui::installAccessibility();
    // A focus mark that shows on every ground, whatever the desktop's style draws.
    larkwell::ui::installFocusMarkStyle();

    // A desktop font larger than the usual sizes is a person asking for larger text: every window
    // grows by the same factor. Read before the program's own font replaces it.
    larkwell::ui::setDesktopTextFactor(
        larkwell::desktopTextFactor(QApplication::font().pointSizeF()));
    // The windows name their fonts; dialogs and unnamed controls use the same one rather than
    // the desktop's default, which would also load a font file that nothing else needs.
    QApplication::setFont(larkwell::ui::labelFont());
    // The program runs for days and opens windows afresh each time: memory stays flat.
    larkwell::ui::disableStylePixmapCache();
    const larkwell::ui::CursorBlinkRest blinkRest;
    if (const std::optional<int> exitCode = larkwell::app::enterDataFolder(commandLine, language))
        return *exitCode;
    // The zoom of the last run, before the first window; the keys change it in every window.
    larkwell::ui::setUserZoom(larkwell::readZoomPercent() / 100.0);
    larkwell::ui::applyZoom();
    static_cast<void>(larkwell::ui::installZoomKeys(&app));
    larkwell::ui::QtUiServices ui;
    // Before the main window reads or repairs any data file: one program per data folder.
    larkwell::ui::SingleInstance instance(QDir::currentPath());
    switch (larkwell::ui::startAsOnlyProgram(instance, ui)) {
    case larkwell::ui::StartOutcome::Start:
        break;
    case larkwell::ui::StartOutcome::AlreadyRunning:
        return 0; // the program the person wanted is in front: nothing went wrong
    case larkwell::ui::StartOutcome::Refused:
        return EXIT_FAILURE; // the message said so: it did not start
    }
    larkwell::SystemClock clock;
    // The shared state and the progress features outlive the main window and every window it
    // opens, since those read them until they go.
    larkwell::AppState state;
    larkwell::ui::ProgressCompanion progress(state, ui, clock);
    // Only the program that holds the folder backs it up; it does at start and after the first
    // change of each day, whichever folder it runs on. Started before the main window is built:
    // a message that the window starts with (a missing picture, in a new folder) holds up all
    // that follows until it is answered, and the backup is due all the same.
    larkwell::ui::AutomaticBackups backups(clock);
    const bool owner = instance.claim() == larkwell::ui::SingleInstance::Claim::Owner;
    // In a synced folder, the lock and the backups of this computer must not reach another one;
    // only the program that holds the folder may change its ignore lines.
    larkwell::ui::SyncFolderNotice syncNotice;
    if (owner) {
        syncNotice.apply();
        backups.start();
    }
    larkwell::ui::MainWindow window(state, progress, ui, clock);
    // A failed backup waits until the main window is in front, and is told there.
    backups.tellFailuresIn(&window, ui);
    syncNotice.showAfterFirstFrame(&window, ui);
    // Another computer's version brought by the sync, or an editor's save, shows at once.
    larkwell::ui::DataFileWatcher watcher(QDir::currentPath());
    QObject::connect(&watcher, &larkwell::ui::DataFileWatcher::changedFromOutside, &window,
                     &larkwell::ui::MainWindow::reloadAfterOutsideChange);
    // Conflict copies that the sync left are merged at start and whenever one comes, and what
    // they brought shows as if it had come from outside.
    larkwell::ui::ConflictMerger merger(ui);
    QObject::connect(&merger, &larkwell::ui::ConflictMerger::filesMerged, &window,
                     &larkwell::ui::MainWindow::reloadAfterOutsideChange);
    // Only the program that holds the folder changes it.
    if (owner) {
        QObject::connect(&watcher, &larkwell::ui::DataFileWatcher::conflictCopiesSeen, &merger,
                         &larkwell::ui::ConflictMerger::mergeNow);
        larkwell::ui::afterFirstFrame(&window, [&merger] { merger.mergeNow(); });
    }
    QObject::connect(&instance, &larkwell::ui::SingleInstance::activationRequested, &window,
                     &larkwell::ui::MainWindow::bringToFront);
    // Looking the icon up in the desktop's themes and decoding its pictures, the tray and its
    // bus take longer than building the window: they follow its first frame.
    larkwell::ui::afterFirstFrame(&window, [&progress] {
        QApplication::setWindowIcon(larkwell::ui::windowIconOf(larkwell::ui::programIcon()));
        progress.showTrayIcon();
    });
    // A start in the tray (at login) shows the window when the tray icon is clicked; without a
    // tray the window starts minimised, so that it can still be found.
    if (commandLine.tray) {
        // With the window hidden, closing a window opened from the tray must not end the
        // program; the program ends by its own Quit alone.
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setWindowIcon(larkwell::ui::windowIconOf(larkwell::ui::programIcon()));
        progress.showTrayIcon();
        if (progress.trayIcon() == nullptr)
            window.showMinimized();
    } else {
        window.show();
    }
    return QApplication::exec();
}
