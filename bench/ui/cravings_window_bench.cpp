// SPDX-License-Identifier: GPL-3.0-or-later
// The cravings window as a person waits for it, on diaries of 1,000, 100,000 and 1,000,000
// cravings (the last near the largest file the program reads): the window opened and drawn, and
// one craving logged with a digit, a letter and Enter, the window drawn after it.

#include "core/cravings/CravingFiles.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/state/AppState.h"
#include "ui/cravings/CravingsWindow.h"
#include "ui/foundation/ProgramWindows.h"

#include "QuietUiServices.h"
#include "ui/ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

using namespace larkwell;

namespace {

using bench::residentMiB;

class StandInMainWindow final : public ui::MainWindowLink {
  public:
    void selectRowFromOtherWindow(int) override {}
    [[nodiscard]] QColor currentBackgroundColor() const override { return {0xC0, 0xC0, 0xC0}; }
    void endProgram() override {}
};

const DateTime firstCraving = parseDateTime("01/01/2025 07:00:00");

// `count` cravings a minute apart from the first, every tenth with a note.
void writeDiary(std::int64_t count) {
    std::string cravings = "larkwell-cravings\t1\r\n";
    for (std::int64_t n = 0; n < count; ++n) {
        CravingRecord record;
        // The last of 1,000 records falls 999 minutes after 07:00, at 23:39 the same day; the
        // Diary's clock stands one minute later, at 23:40, so no craving lies in the future.
        record.moment = offsetBySeconds(firstCraving, static_cast<double>(n) * 60.0);
        record.intensity = 1 + static_cast<int>(n % 5);
        // The index runs from 0 to 9, so triggerNames needs at least ten entries. Notes follow the
        // same cycle and therefore always go with entry 0.
        record.trigger = triggerNames[static_cast<std::size_t>(n % 10)].trigger;
        record.slip = n % 97 == 0;
        record.note = n % 10 == 0 ? "Walked it off." : "";
        cravings += cravingLine(record) + "\r\n";
    }
    // The temporary stream closes at the end of this statement, so the file is flushed before a
    // window reads it.
    std::ofstream("bvcravings0.txt", std::ios::binary | std::ios::trunc) << cravings;
}

struct Diary {
    explicit Diary(std::int64_t count)
        : clock(offsetBySeconds(firstCraving, static_cast<double>(count) * 60.0)) {
        writeDiary(count);
        PersonRow &person = state.table.rows[0];
        person.name = "Robin";
        person.quitDate = "12/31/2024";
        person.quitTime = "08:00:00";
        person.cigarettesPerDay = "20";
        person.costPerPack = "7.50";
        selectRow(state, 0);
    }
    ~Diary() { std::filesystem::remove("bvcravings0.txt"); }
    // A copy's destructor would remove the file while the other Diary still needs it.
    Diary(const Diary &) = delete;
    Diary &operator=(const Diary &) = delete;

    std::unique_ptr<ui::CravingsWindow> open() {
        auto window = std::make_unique<ui::CravingsWindow>(state, ui, clock, main);
        window->show();
        settle(*window);
        return window;
    }

    // Handles the pending events, then paints at once with repaint(), so the drawing falls inside
    // the measured time instead of waiting for a later event.
    static void settle(QWidget &window) {
        QCoreApplication::processEvents();
        window.repaint();
    }

    AppState state;
    QuietUiServices ui;
    FixedClock clock;
    StandInMainWindow main;
};

// Sends press and release straight to the focused widget, and returns once both are handled. Some
// widget must have the focus, and the events carry a key code but no text.
void key(Qt::Key which) {
    QWidget *focus = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, which, {});
    QKeyEvent release(QEvent::KeyRelease, which, {});
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(focus, &release);
}

void BM_CravingsWindowOpen(benchmark::State &state) {
    Diary diary(state.range(0));
    // Pending events are handled first, so that their memory is not counted as the window's.
    QCoreApplication::processEvents();
    const double before = residentMiB();
    for (auto _ : state) {
        auto window = diary.open();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // What a window that showed the diary leaves behind once it has closed.
    state.counters["kept_MiB"] = residentMiB() - before;
}

void BM_CravingsWindowLog(benchmark::State &state) {
    Diary diary(state.range(0));
    auto window = diary.open();
    // key() needs a focus widget, which Qt reports only while one of its windows is active.
    window->activateWindow();
    for (auto _ : state) {
        key(Qt::Key_4);
        key(Qt::Key_S);
        key(Qt::Key_Return);
        Diary::settle(*window);
    }
    // The diary grows by one craving for each one logged, so a size still at or below the starting
    // count means that the keys had no effect.
    if (window->model().oldestFirst.size() <= static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("nothing was logged");
}

BENCHMARK(BM_CravingsWindowOpen)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CravingsWindowLog)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Qt picks its platform when QApplication is constructed, so this must come first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and writes its files in the working directory: a fresh one.
    std::string dir =
        (std::filesystem::temp_directory_path() / "larkwell-cravings-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why the path is a writable string.
    if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0)
        return 1;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
