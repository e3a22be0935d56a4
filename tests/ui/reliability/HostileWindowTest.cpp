// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over each hostile data folder: it starts, runs a hundred ticks of the clock
// and opens every secondary window once on the way, without a crash or a sanitizer report,
// and its memory does not grow with the ticks.
#include "MainWindowHarness.h"
#include "core/data/DataFileRegistry.h"
#include "core/data/DataFolder.h"
#include "core/foundation/DateTime.h"
#include "core/info/Information.h"
#include "ui/main/MainWindow.h"
#include "ui/main/WindowRegistry.h"

#include <QApplication>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
namespace fs = std::filesystem;

namespace {

const fs::path corpus = fs::path(LARKWELL_HOSTILE_DATA);

// Every file of a data folder but the lock, as the registry lists them.
std::vector<std::string> corpusFiles() {
    return dataFileNames([](const DataFile &file) {
        return file.update != FileUpdate::Lock && file.update != FileUpdate::Folder;
    });
}

// Fills `into` with the case: a committed folder, or one made here because it cannot be
// committed. A picture is part of every case made here.
void makeCase(const std::string &name, const fs::path &into) {
    if (fs::is_directory(corpus / name)) {
        for (const fs::directory_entry &entry : fs::directory_iterator(corpus / name))
            fs::copy_file(entry.path(), into / entry.path().filename());
        return;
    }
    for (const std::string &file : corpusFiles()) {
        const fs::path path = into / file;
        if (name == "megabyte-of-lines") {
            // The file of a folder in use, repeated to a megabyte.
            std::ifstream in(corpus / "no-line-ends" / file, std::ios::binary);
            const std::string one = std::string(std::istreambuf_iterator<char>(in), {}) + "\r\n";
            std::string bytes;
            while (bytes.size() < (std::size_t{1} << 20))
                bytes += one;
            std::ofstream(path, std::ios::binary) << bytes;
        } else if (name == "megabyte-line") {
            std::ofstream(path, std::ios::binary) << std::string((std::size_t{1} << 20) + 1, 'x');
        } else if (name == "fifo") {
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else if (name == "directory") {
            fs::create_directory(path);
        } else {
            QFAIL(qPrintable(QStringLiteral("no case %1").arg(QString::fromStdString(name))));
        }
    }
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

} // namespace

class HostileWindowTest : public QObject, public MainWindowHarness {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void aHundredTicksWithEveryWindowOpenedOnce_data() {
        QTest::addColumn<QString>("folder");
        for (const char *name :
             {"empty", "binary", "no-line-ends", "one-line", "cr-only", "lf-only", "undefined-1252",
              "calendar-edges", "huge-numbers", "long-names", "megabyte-of-lines", "megabyte-line",
              "fifo", "directory"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void aHundredTicksWithEveryWindowOpenedOnce() {
        QFETCH(QString, folder);
        makeCase(folder.toStdString(), dir->path());
        // The files that looking never changes: the people, the information, the journals and
        // the cravings diaries.
        std::map<std::string, std::string> kept;
        for (const std::string &name : corpusFiles())
            if ((name == "brenvale.dat" || name == "bvinfo" || name.starts_with("bvj") ||
                 name.starts_with("bvcravings") || name.starts_with("bvattempts")) &&
                fs::is_regular_file(dir->path() / name))
                kept[name] = dir->read(name);
        makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        // Each window once, on its own tick, as a user would open them one after another.
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        form->setBackupPluginPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        std::vector<std::function<void()>> windows;
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            windows.emplace_back([this, &entry] {
                form->openWindow(entry.id);
                // These two open whatever the folder holds.
                if (entry.id == ui::WindowId::Information || entry.id == ui::WindowId::About)
                    QVERIFY(form->windowInSlot(entry.id) != nullptr);
            });
        }
        const std::int64_t start = toSerialSeconds(clock->now());
        long resident = 0;
        for (int tick = 1; tick <= 100; ++tick) {
            if (static_cast<std::size_t>(tick) <= windows.size())
                windows[static_cast<std::size_t>(tick - 1)]();
            secondPasses(fromSerialSeconds(start + tick));
            QCoreApplication::processEvents();
            if (tick == 20)
                resident = residentKiB();
        }
        // Eighty ticks after the last window opened: what a tick takes it gives back.
        QVERIFY2(residentKiB() - resident < 32L * 1024,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(residentKiB() - resident)));
        QCOMPARE(endCalls, 0);
        for (const auto &[name, bytes] : kept)
            QVERIFY2(dir->read(name) == bytes, name.c_str());
    }
};

QTEST_MAIN(HostileWindowTest)
#include "HostileWindowTest.moc"
