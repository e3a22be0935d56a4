// SPDX-License-Identifier: GPL-3.0-or-later
// A long paste into the text boxes whose text is stored in Windows-1252 files: the journal's
// entry box and the clipboard template editor, which fills in its preview on every change. Half
// the pasted characters cannot be stored and are left out; the other half stay. The paste must be
// handled in one pass, whatever its length (20,000 characters well under 50 ms).

#include "core/foundation/Clock.h"
#include "core/state/AppState.h"
#include "ui/clipboard/ClipboardSettingsWindow.h"
#include "ui/controls/Cp1252Input.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/QtText.h"
#include "ui/journal/JournalWindow.h"

#include "QuietUiServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using namespace larkwell;

namespace {

class StandInMainWindow final : public ui::MainWindowLink {
  public:
    void selectRowFromOtherWindow(int) override {}
    [[nodiscard]] QColor currentBackgroundColor() const override { return {0xC0, 0xC0, 0xC0}; }
    void endProgram() override {}
};

// Polish and Greek letters between Latin ones, as a text copied from a web page may be.
QString mixedText(int length) {
    const QString pattern = QStringLiteral("Łódź a ζ b\nź c Ω d ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}

// Pastes the text into the box as Ctrl+V does; the box is emptied between runs.
void pasteInto(benchmark::State &state, QPlainTextEdit *box) {
    const QString text = mixedText(static_cast<int>(state.range(0)));
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    for (auto _ : state) {
        box->paste();
        benchmark::DoNotOptimize(box->document()->characterCount());
        state.PauseTiming();
        box->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

struct Windows {
    Windows() {
        state.table.rows[0].name = "Robin";
        state.selectedRow = 0;
        state.selectedPerson.name = "Robin";
        state.selectedPerson.quitDate = "01/02/2026";
        state.selectedPerson.quitTime = "08:30:00";
    }
    AppState state;
    QuietUiServices ui;
    FixedClock clock{makeDateTime(CivilDate{2026, 12, 20}, ClockTime{12, 0, 0})};
    StandInMainWindow main;
};

void BM_PasteIntoBareBox(benchmark::State &state) {
    QPlainTextEdit box;
    ui::refuseNonCp1252(&box);
    box.show();
    pasteInto(state, &box);
}

void BM_PasteIntoJournalEntry(benchmark::State &state) {
    Windows windows;
    ui::JournalWindow window(windows.state, windows.ui, windows.clock);
    window.show();
    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    box->parentWidget()->show();
    pasteInto(state, box);
}

void BM_PasteIntoTemplateEditor(benchmark::State &state) {
    Windows windows;
    ui::ClipboardSettingsWindow window(windows.state, windows.ui, windows.clock, windows.main);
    window.show();
    pasteInto(state, window.findChild<QPlainTextEdit *>(QStringLiteral("Text1")));
}

BENCHMARK(BM_PasteIntoBareBox)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteIntoJournalEntry)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteIntoTemplateEditor)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows read and write their files in the working directory: a fresh one.
    std::string dir = (std::filesystem::temp_directory_path() / "larkwell-paste-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0)
        return 1;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
