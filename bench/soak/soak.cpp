// SPDX-License-Identifier: GPL-3.0-or-later
// The soak test of the running program: the main window offscreen with ten people, and a long
// run of scripted edits through the entry window's Accept, mixed with the display options and
// the passing seconds. After every edit the people and currency files on disk, the table in
// memory and the grid of the main window must tell the same story; resident memory must stay
// flat once the program is warm. Prints its figures; exits 1 on the first disagreement or when
// memory grows.
//
// The program is set up as brenvale sets itself up, the style pixmap cache off included: with
// that cache, Qt 6.4 grows by about 7 KiB at each opening of the entry window (see
// StylePixmapCache.h). The count of widgets printed shows that every window is freed.
//
//   soak [--edits N] [--growth-limit-kib K]

#include "core/data/PersonFiles.h"
#include "core/data/PersonTable.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Clock.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/UiServices.h"
#include "ui/controls/EntryComboBox.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/StylePixmapCache.h"
#include "ui/main/MainWindow.h"
#include "ui/main/TickTimer.h"
#include "ui/progress/ProgressCompanion.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace larkwell;
namespace fs = std::filesystem;
using larkwell::ui::toQt;

namespace {

// Dialogs answered with their first button; every text is kept, since any message during the
// run (other than the missing picture at start-up) is a failure.
class SoakUiServices final : public UiServices {
  public:
    Answer messageBox(std::string_view text, MessageKind kind, const Title &) override {
        messages.emplace_back(text);
        return kind.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    std::string inputBox(std::string_view, const Title &, std::string_view) override { return {}; }
    void setClipboardText(std::string_view) override {}
    void clearClipboard() override {}
    void printLine(std::string_view) override {}
    bool endDocument() override { return true; }
    void openFile(const std::string &) override {}
    void startProgram(const std::string &, const std::string &) override {}

    std::vector<std::string> messages;
};

// Resident memory in KiB, from the kernel's own count.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void fail(int edit, const std::string &what) {
    std::fprintf(stderr, "soak: edit %d: %s\n", edit, what.c_str());
    std::exit(1);
}

// A small deterministic generator, so that every run makes the same edits.
class Script {
  public:
    unsigned next(unsigned bound) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>((state_ >> 33) % bound);
    }

  private:
    unsigned long long state_ = 20261220;
};

std::string twoDigits(unsigned n) {
    std::string text = std::to_string(n);
    if (text.size() < 2)
        text.insert(0, 1, '0');
    return text;
}

// What one edit types into the entry window, and so what the row must hold afterwards.
struct Edit {
    int row;
    std::string name, date, hour, minute, second, cigarettes, cost, currency;
    [[nodiscard]] std::string time() const { return hour + ":" + minute + ":" + second; }
};

Edit makeEdit(Script &script, int number) {
    static const std::array<const char *, 6> currencies{"$", "DM", "Fr", "kr", "Zl", "\xA3"};
    static const std::array<const char *, 6> names{"Ann",        "Bo",  "Chris",
                                                   "Dana Marie", "Eli", "Frances-Jo"};
    Edit edit;
    edit.row = static_cast<int>(script.next(personCount));
    // At most the 20 characters that may be typed into the name field.
    edit.name = std::string(names[script.next(names.size())]) + " " + std::to_string(number);
    edit.date = twoDigits(1 + script.next(12)) + "/" + twoDigits(1 + script.next(28)) + "/" +
                std::to_string(1990 + script.next(37));
    edit.hour = twoDigits(script.next(24));
    edit.minute = twoDigits(script.next(60));
    edit.second = twoDigits(script.next(60));
    edit.cigarettes = std::to_string(1 + script.next(80));
    edit.cost = std::to_string(1 + script.next(15)) + "." + twoDigits(script.next(100));
    edit.currency = currencies[script.next(currencies.size())];
    return edit;
}

// The minutes are a number written as " 10 " and read with val(): the default held in memory
// is "10", the same number.
std::string trimmed(const std::string &text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string describe(const PersonRow &row) {
    return "\"" + row.name + "\" " + row.quitDate + " " + row.quitTime + " " +
           row.cigarettesPerDay + " " + row.costPerPack + " " + row.currencySymbol + " \"" +
           row.smokingStartDateTime + "\" \"" + row.minutesPerCigarette + "\"";
}

class Soak {
  public:
    Soak(SoakUiServices &ui, FixedClock &clock, ui::MainWindow &form)
        : ui_(ui), clock_(clock), form_(form) {}

    void edit(const Edit &e, int number) {
        form_.openEntryWindow();
        QWidget *entry = form_.entryWindow();
        if (entry == nullptr || !QTest::qWaitForWindowActive(entry))
            fail(number, "the entry window did not open");
        control<QRadioButton>(entry, QStringLiteral("Option1(%1)").arg(e.row))->click();
        auto *name = control<QLineEdit>(entry, QStringLiteral("Text1(0)"));
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, toQt(e.name));
        typeInto(entry, "Combo1(0)", e.date);
        typeInto(entry, "Combo2(0)", e.hour);
        typeInto(entry, "Combo3(0)", e.minute);
        typeInto(entry, "Combo4(0)", e.second);
        typeInto(entry, "Combo5(0)", e.cigarettes);
        typeInto(entry, "Combo6(0)", e.cost);
        typeInto(entry, "Combo7", e.currency);
        control<QPushButton>(entry, QStringLiteral("Command1"))->click();
        // The window closed itself; let it go, as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (form_.entryWindow() != nullptr)
            fail(number, "Accept did not close the entry window");

        PersonRow &expected = expected_[static_cast<std::size_t>(e.row)];
        expected.name = e.name;
        expected.quitDate = e.date;
        expected.quitTime = e.time();
        expected.cigarettesPerDay = e.cigarettes;
        expected.costPerPack = e.cost;
        expected.currencySymbol = e.currency;
    }

    void toggleDecimals() {
        emit control<ui::LinkLabel>(&form_, QStringLiteral("Label25"))->clicked();
    }

    void changeColour() {
        emit control<ui::LinkLabel>(&form_, QStringLiteral("Label15"))->clicked();
        ++colourChanges_;
    }

    void secondPasses() {
        moment_ = dateAdd(DateUnit::Second, 1, moment_);
        clock_.set(moment_);
        emit control<ui::TickTimer>(&form_, QStringLiteral("Timer1"))->seconds().timeout();
    }

    // The table in memory, the files on disk, the grid and the expected rows agree.
    void check(int number) const {
        if (!ui_.messages.empty())
            fail(number, "the program said: " + ui_.messages.back());
        const AppState &state = form_.state();
        PersonTable onDisk;
        loadPersonTable(onDisk);
        for (int r = 0; r < personCount; ++r) {
            const PersonRow &memory = state.table[r];
            const PersonRow &disk = onDisk[r];
            const PersonRow &want = expected_[static_cast<std::size_t>(r)];
            const auto same = [](const PersonRow &a, const PersonRow &b) {
                return a.name == b.name && a.quitDate == b.quitDate && a.quitTime == b.quitTime &&
                       a.cigarettesPerDay == b.cigarettesPerDay && a.costPerPack == b.costPerPack &&
                       a.currencySymbol == b.currencySymbol &&
                       a.smokingStartDateTime == b.smokingStartDateTime &&
                       trimmed(a.minutesPerCigarette) == trimmed(b.minutesPerCigarette);
            };
            if (!same(memory, want))
                fail(number, "row " + std::to_string(r) + " in memory is " + describe(memory) +
                                 ", not " + describe(want));
            if (!same(disk, memory))
                fail(number, "row " + std::to_string(r) + " on disk is " + describe(disk) +
                                 ", in memory " + describe(memory));
            if (state.grid.cell(r, 0) != memory.name)
                fail(number,
                     "the grid shows " + state.grid.cell(r, 0) + " for row " + std::to_string(r));
        }
        if (colourChanges_ > 0) {
            const std::string stored = readFile("bvcolor.dat");
            const std::string want = " " + std::to_string(state.backgroundColorNumber) + " \r\n";
            if (stored != want)
                fail(number, "bvcolor.dat holds \"" + stored + "\"");
        }
        for (const auto &entry : fs::directory_iterator("."))
            if (entry.path().filename().string().find(".dat.") != std::string::npos)
                fail(number, "a temporary file was left: " + entry.path().filename().string());
    }

    void start(const PersonTable &table, DateTime moment) {
        for (int r = 0; r < personCount; ++r)
            expected_[static_cast<std::size_t>(r)] = table[r];
        moment_ = moment;
    }

  private:
    template <typename T> static T *control(QWidget *window, const QString &name) {
        T *widget = window->findChild<T *>(name);
        if (widget == nullptr)
            throw std::runtime_error("no control " + name.toStdString());
        return widget;
    }

    // Everything selected, then the keys, as a user retypes a field.
    static void typeInto(QWidget *window, const char *name, const std::string &text) {
        auto *combo = control<ui::EntryComboBox>(window, QString::fromLatin1(name));
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, toQt(text));
    }

    SoakUiServices &ui_;
    FixedClock &clock_;
    ui::MainWindow &form_;
    std::array<PersonRow, personCount> expected_;
    DateTime moment_{};
    int colourChanges_ = 0;
};

struct Options {
    int edits = 10000;
    long growthLimitKiB = 2048;
};

Options parse(int argc, char **argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--edits")
            options.edits = std::stoi(argv[i + 1]);
        else if (name == "--growth-limit-kib")
            options.growthLimitKiB = std::stol(argv[i + 1]);
        else
            throw std::runtime_error("unknown option " + name);
    }
    return options;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says at every window that comes forward that it cannot raise it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (!text.contains(QLatin1String("does not support raise()")))
            std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "",
                         qPrintable(text));
    });
    QApplication app(argc, argv);
    const Options options = parse(argc, argv);
    // As the program itself starts.
    ui::disableStylePixmapCache();

    // A data folder of its own, with ten people; no cloud picture, so that the colour link is
    // there to be clicked.
    std::string folder = (fs::temp_directory_path() / "larkwell-soak-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    fs::current_path(folder);
    PersonTable people;
    for (int r = 0; r < personCount; ++r) {
        people[r].name = "Person " + std::to_string(r);
        people[r].quitDate = "01/" + twoDigits(static_cast<unsigned>(r) + 1) + "/2020";
        people[r].quitTime = "08:30:00";
        people[r].cigarettesPerDay = "20";
        people[r].costPerPack = "5.00";
    }
    writePeopleAndCurrencyFiles(people);

    SoakUiServices ui;
    const DateTime startMoment = makeDateTime({2026, 12, 20}, {7, 45, 12});
    FixedClock clock(startMoment);
    AppState state;
    ui::ProgressCompanion progress(state, ui, clock);
    const auto form = std::make_unique<ui::MainWindow>(state, progress, ui, clock);
    form->setProgramEnder([] {});
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        throw std::runtime_error("the main window did not open");
    ui.messages.clear(); // the missing cloud picture
    loadPersonTable(people);

    Soak soak(ui, clock, *form);
    soak.start(people, startMoment);
    soak.secondPasses();
    soak.check(0);

    Script script;
    const long startKiB = residentKiB();
    const int warmUp = std::min(options.edits, 500);
    long warmKiB = startKiB;
    long peakKiB = startKiB;
    const auto began = std::chrono::steady_clock::now();
    std::printf("soak: %d edits in %s\n", options.edits, folder.c_str());
    std::printf("soak: resident memory at the start: %ld KiB\n", startKiB);
    for (int i = 1; i <= options.edits; ++i) {
        soak.edit(makeEdit(script, i), i);
        if (i % 7 == 0)
            soak.toggleDecimals();
        if (i % 11 == 0)
            soak.changeColour();
        soak.secondPasses();
        soak.check(i);
        const long now = residentKiB();
        peakKiB = std::max(peakKiB, now);
        if (i == warmUp)
            warmKiB = now;
        if (i % 1000 == 0) {
            std::printf("soak: %5d edits, resident %ld KiB, %lld widgets\n", i, now,
                        static_cast<long long>(QApplication::allWidgets().size()));
            std::fflush(stdout);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const long endKiB = residentKiB();
    std::printf("soak: resident memory after %d edits (warm): %ld KiB\n", warmUp, warmKiB);
    std::printf("soak: resident memory at the end: %ld KiB (peak %ld KiB)\n", endKiB, peakKiB);
    std::printf("soak: growth after warm-up: %ld KiB, %.0f bytes an edit (limit %ld KiB)\n",
                endKiB - warmKiB,
                1024.0 * static_cast<double>(endKiB - warmKiB) /
                    std::max(1, options.edits - warmUp),
                options.growthLimitKiB);
    std::printf("soak: %.1f s, %.2f ms an edit; every edit checked on disk and in memory\n",
                seconds, 1000.0 * seconds / options.edits);

    fs::current_path("/");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (endKiB - warmKiB > options.growthLimitKiB) {
        std::fprintf(stderr, "soak: resident memory grew by %ld KiB\n", endKiB - warmKiB);
        return 1;
    }
    return 0;
}
