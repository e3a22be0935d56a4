// brenvale: the desktop program. Its data files live in the working directory it was started
// in (the launcher changes into the user's data directory first).

#include "core/foundation/Clock.h"
#include "ui/backup/AutomaticBackups.h"
#include "ui/foundation/CursorBlinkRest.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/ProgramIcon.h"
#include "ui/foundation/QtUiServices.h"
#include "ui/foundation/SingleInstance.h"
#include "ui/foundation/StylePixmapCache.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QDir>

#include <clocale>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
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
    QApplication::setWindowIcon(larkwell::ui::programIcon());

    // The windows name their fonts; dialogs and unnamed controls use the same one rather than
    // the desktop's default, which would also load a font file that nothing else needs.
    QApplication::setFont(larkwell::ui::labelFont());
    // The program runs for days and opens windows afresh each time: memory stays flat.
    larkwell::ui::disableStylePixmapCache();
    const larkwell::ui::CursorBlinkRest blinkRest;
    larkwell::ui::QtUiServices ui;
    // Before the main window reads or repairs any data file: one program per data folder.
    larkwell::ui::SingleInstance instance(QDir::currentPath());
    if (!larkwell::ui::startAsOnlyProgram(instance, ui))
        return 0;
    larkwell::SystemClock clock;
    larkwell::ui::MainWindow window(ui, clock);
    QObject::connect(&instance, &larkwell::ui::SingleInstance::activationRequested, &window,
                     &larkwell::ui::MainWindow::bringToFront);
    window.show();
    // Only the program that holds the folder backs it up; it does at start and after the first
    // change of each day.
    larkwell::ui::AutomaticBackups backups(clock);
    if (instance.claim() == larkwell::ui::SingleInstance::Claim::Owner)
        backups.start();
    return QApplication::exec();
}
