// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/ProgramRestart.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QWidget>

namespace larkwell::ui {

namespace {

bool restartAsked = false;

} // namespace

QStringList restartArguments(const QStringList &arguments) {
    QStringList again = arguments;
    again.removeAll(QStringLiteral("--tray"));
    return again;
}

RestartAtExit::RestartAtExit(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        start_.arguments.append(QString::fromLocal8Bit(argv[i]));
    start_.workingDirectory = QDir::currentPath();
}

void RestartAtExit::rememberProgramFile() {
    start_.program = QCoreApplication::applicationFilePath();
}

RestartAtExit::~RestartAtExit() {
    if (!restartAsked || start_.program.isEmpty())
        return;
    // The program's own file and arguments, never a shell: nothing in them is read as a command.
    if (!QProcess::startDetached(start_.program, restartArguments(start_.arguments),
                                 start_.workingDirectory))
        qWarning("larkwell: %s could not be started again", qPrintable(start_.program));
}

void RestartAtExit::requestRestart() {
    restartAsked = true;
    // Nothing waits to be saved: every change was written when it was made. Every window goes at
    // once and every event loop ends, also those of open dialogs.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

bool RestartAtExit::restartRequested() {
    return restartAsked;
}

} // namespace larkwell::ui
