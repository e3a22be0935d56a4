// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program as the two-engine test runs it: the same windows, watcher and merger over
// a data folder, with the journal and cravings windows of the first person open, on the
// offscreen platform. It prints what those windows show whenever that changes, and every message
// the person would read, one line each, so that the test can tell when the program shows what
// came from the other computer. The program ends when its standard input closes. With
// --kill-in-merge it kills itself in the middle of its first merge, once the merge's mark is
// written and before its files are all in place, as a power cut would.
#include "core/foundation/Clock.h"
#include "core/foundation/FileFaultSeam.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/controls/LinkLabel.h"
#include "ui/cravings/CravingsWindow.h"
#include "ui/desktop/ConflictMerger.h"
#include "ui/desktop/DataFileWatcher.h"
#include "ui/desktop/SingleInstance.h"
#include "ui/desktop/SyncFolderNotice.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/journal/JournalWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/progress/ProgressCompanion.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace larkwell;

// Every message is printed and answered with its first button.
class PrintedUiServices : public UiServices {
  public:
    Answer messageBox(std::string_view text, MessageKind kind, const Title &) override {
        std::string line(text);
        for (char &c : line)
            if (c == '\n')
                c = '|';
        std::cout << "message\t" << line << std::endl;
        return kind.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    std::string inputBox(std::string_view, const Title &, std::string_view) override { return {}; }
    void setClipboardText(std::string_view) override {}
    void clearClipboard() override {}
    void printLine(std::string_view) override {}
    bool endDocument() override { return false; }
    void openFile(const std::string &) override {}
    void startProgram(const std::string &, const std::string &) override {}
};

// The kill comes at the first rename of a merge that puts a file of records in place.
int killInMerge(FileOperation operation, const char *path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (operation == FileOperation::Rename && ::access("bvtxn.dat", F_OK) == 0 &&
        (name.starts_with("bvj") || name.starts_with("bvcravings"))) {
        std::cout << "killed\t" << name << std::endl;
        std::raise(SIGKILL);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    const bool kill = argc == 3 && std::string_view(argv[2]) == "--kill-in-merge";
    if ((argc != 2 && !kill) || ::chdir(argv[1]) != 0) {
        std::cerr << "usage: synced_program DATA-FOLDER [--kill-in-merge]\n";
        return 2;
    }
    if (kill)
        setFileFaultHookForTesting(&killInMerge);
    QApplication app(argc, argv);
    PrintedUiServices ui;
    ui::SingleInstance instance(QDir::currentPath());
    if (ui::startAsOnlyProgram(instance, ui) != ui::StartOutcome::Start) {
        std::cout << "refused" << std::endl;
        return 3;
    }
    SystemClock clock;
    AppState state;
    ui::ProgressCompanion progress(state, ui, clock);
    ui::SyncFolderNotice notice;
    notice.apply();
    ui::MainWindow window(state, progress, ui, clock);
    notice.showAfterFirstFrame(&window, ui);
    ui::DataFileWatcher watcher(QDir::currentPath());
    QObject::connect(&watcher, &ui::DataFileWatcher::changedFromOutside, &window,
                     &ui::MainWindow::reloadAfterOutsideChange);
    ui::ConflictMerger merger(ui);
    QObject::connect(&merger, &ui::ConflictMerger::filesMerged, &window,
                     &ui::MainWindow::reloadAfterOutsideChange);
    QObject::connect(&watcher, &ui::DataFileWatcher::conflictCopiesSeen, &merger,
                     &ui::ConflictMerger::mergeNow);
    window.show();
    merger.mergeNow();

    // The windows of the first person, the journal listed.
    window.openJournal();
    auto *journal = qobject_cast<ui::JournalWindow *>(window.journalWindow());
    if (journal != nullptr)
        if (auto *view = journal->findChild<ui::LinkLabel *>(QStringLiteral("Label5")))
            emit view->clicked();
    // Both windows stay open, so that the test sees both at once: the journal's rule that it
    // closes when another window of the program becomes active is taken off.
    if (journal != nullptr)
        for (ui::TransientWindowRule *rule : journal->findChildren<ui::TransientWindowRule *>())
            delete rule;
    window.openCravings();
    std::cout << "started" << std::endl;

    // What the windows show, looked at often: the test measures how soon it changes.
    std::string shown;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const auto *j = qobject_cast<ui::JournalWindow *>(window.journalWindow());
        const auto *c = qobject_cast<ui::CravingsWindow *>(window.cravingsWindow());
        const std::string now =
            "shows\tjournal " + std::to_string(j != nullptr ? j->model().dateCount() : 0) +
            "\tcravings " + std::to_string(c != nullptr ? c->model().oldestFirst.size() : 0);
        if (now != shown) {
            shown = now;
            std::cout << shown << std::endl;
        }
    });
    look.start(20);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QApplication::quit();
    });
    return QApplication::exec();
}
