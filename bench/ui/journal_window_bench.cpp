// SPDX-License-Identifier: GPL-3.0-or-later
// The journal window as a person waits for it, on journals of 1, 16 and 64 MiB (the largest the
// program reads), entries of 64 bytes each: View Journal (the dates listed, the newest entry
// shown and drawn), a date picked with an arrow key, and an entry added.

#include "core/foundation/Clock.h"
#include "core/foundation/TextFile.h"
#include "core/state/AppState.h"
#include "ui/journal/JournalWindow.h"

#include "QuietUiServices.h"
#include "ui/ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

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

// Room left below the largest journal for the entries that the add benchmark writes.
constexpr std::int64_t roomForEntries = std::int64_t{256} << 10;

// A journal of about `mebibytes` MiB in bvj0.txt, made of 64-byte entries.
void writeJournal(std::int64_t mebibytes) {
    const std::string entry =
        "Date: 12/19/2026 08:00:00\r\nA calm day, a walk after the lunch.\r\n\r\n";
    std::int64_t size = std::min(mebibytes << 20, TextFile::maxFileSize - roomForEntries);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    while (static_cast<std::int64_t>(bytes.size() + entry.size()) <= size)
        bytes += entry;
    std::ofstream("bvj0.txt", std::ios::binary | std::ios::trunc) << bytes;
}

struct Journal {
    explicit Journal(std::int64_t mebibytes) {
        writeJournal(mebibytes);
        state.table.rows[0].name = "Robin";
        state.selectedRow = 0;
        state.selectedPerson.name = "Robin";
        window = std::make_unique<ui::JournalWindow>(state, ui, clock);
        window->show();
        QCoreApplication::processEvents();
    }
    ~Journal() { std::filesystem::remove("bvj0.txt"); }
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    // A click on one of the window's links, and the window drawn after it.
    void click(const char *link) {
        QWidget *label = window->findChild<QLabel *>(QString::fromLatin1(link));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2),
                          label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                            label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, {}, {});
        QApplication::sendEvent(label, &press);
        QApplication::sendEvent(label, &release);
        settle();
    }

    void key(Qt::Key which) {
        QWidget *focus = QApplication::focusWidget();
        if (focus == nullptr)
            focus = window->findChild<QAbstractItemView *>(QStringLiteral("List1"));
        QKeyEvent press(QEvent::KeyPress, which, {});
        QKeyEvent release(QEvent::KeyRelease, which, {});
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
        settle();
    }

    void settle() {
        QCoreApplication::processEvents();
        window->repaint();
    }

    AppState state;
    QuietUiServices ui;
    FixedClock clock{makeDateTime(CivilDate{2026, 12, 20}, ClockTime{12, 0, 0})};
    std::unique_ptr<ui::JournalWindow> window;
};

void BM_JournalWindowView(benchmark::State &state) {
    Journal journal(state.range(0));
    for (auto _ : state)
        journal.click("Label5");
}

void BM_JournalWindowPickDate(benchmark::State &state) {
    Journal journal(state.range(0));
    journal.click("Label5");
    journal.window->findChild<QAbstractItemView *>(QStringLiteral("List1"))->setFocus();
    bool up = true;
    for (auto _ : state) {
        journal.key(up ? Qt::Key_Up : Qt::Key_Down);
        up = !up;
    }
}

void BM_JournalWindowAdd(benchmark::State &state) {
    Journal journal(state.range(0));
    auto *box = journal.window->findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    for (auto _ : state) {
        state.PauseTiming();
        journal.click("Label6");
        box->setPlainText(QStringLiteral("Walked instead."));
        state.ResumeTiming();
        journal.click("Label8");
    }
}

// The memory that a window which listed a large journal leaves behind once it has closed.
void BM_JournalWindowKeptAfterClose(benchmark::State &state) {
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        const double before = residentMiB();
        state.ResumeTiming();
        {
            Journal journal(state.range(0));
            journal.click("Label5");
        }
        QCoreApplication::processEvents();
        kept = residentMiB() - before;
    }
    state.counters["kept_MiB"] = kept;
}

BENCHMARK(BM_JournalWindowView)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalWindowPickDate)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalWindowAdd)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalWindowKeptAfterClose)->Arg(64)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and writes its files in the working directory: a fresh one.
    std::string dir = (std::filesystem::temp_directory_path() / "larkwell-journal-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0)
        return 1;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
