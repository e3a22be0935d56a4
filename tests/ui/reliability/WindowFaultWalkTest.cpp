// SPDX-License-Identifier: GPL-3.0-or-later
// The two writers whose failure message the windows show themselves, walked through a failure at
// every file operation they make: the colour link of the main window and Accept of the entry
// window. Either the user is told and the previous files are whole, or nothing is said and the
// new files are whole; no temporary file is left either way.
#include "FileFaults.h"
#include "MainWindowHarness.h"
#include "People.h"
#include "core/data/FolderAccess.h"
#include "core/data/PersonFiles.h"
#include "core/entry/EntryModel.h"
#include "ui/controls/LinkLabel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::crlfLines;
using larkwell::testing::FileFaults;
using larkwell::testing::fileOperations;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::operationName;
using larkwell::testing::peopleFileText;

namespace {

using Snapshot = std::map<std::string, std::string>;

// What the user does in a window; the harness has the window open.
struct Action {
    const char *name;
    std::function<void(MainWindowHarness &)> prepare; // before the fault is armed
    std::function<void(MainWindowHarness &)> act;
    std::vector<std::string> failureTexts;
};

// The open entry window; without it the test fails, and the lookups in it fail in turn.
QWidget *entryWindow(MainWindowHarness &h) {
    QWidget *entry = h.form->entryWindow();
    if (entry == nullptr) {
        QTest::qFail("no entry window", __FILE__, __LINE__);
        return h.form.get();
    }
    return entry;
}

// A message names a file with the data folder's path, which differs for every folder of the walk.
std::string withoutFolderPath(std::string text) {
    const std::string folder = dataFilePathText("");
    for (std::size_t at; (at = text.find(folder)) != std::string::npos;)
        text.erase(at, folder.size());
    return text;
}

std::vector<Action> actions() {
    return {
        {"colour link",
         [](MainWindowHarness &) {},
         [](MainWindowHarness &h) {
             QTest::mouseClick(h.control<ui::LinkLabel>(QStringLiteral("Label15")), Qt::LeftButton);
         },
         {"Unable to save background color"}},
        {"entry window Accept",
         [](MainWindowHarness &h) {
             h.form->openEntryWindow();
             // The entry window puts the focus in the name field.
             QTRY_COMPARE(QApplication::focusWidget(),
                          entryWindow(h)->findChild<QLineEdit *>(QStringLiteral("Text1(0)")));
             testing::typeKeys(QStringLiteral(" Marie"));
         },
         [](MainWindowHarness &h) {
             testing::findControl<QPushButton>(entryWindow(h), "Command1")->click();
         },
         {saveFailedText, withoutFolderPath(acceptFailureText(
                              PeopleSaveError(PeopleSaveError::Kind::PeopleFileUnreadable, "")))}},
    };
}

Snapshot snapshot(const testing::TempWorkDir &dir) {
    Snapshot files;
    for (const std::string &name : dir.entries())
        files[name] = dir.read(name);
    return files;
}

} // namespace

class WindowFaultWalkTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    void openFolder() {
        setUp();
        dir->write(peopleFileName,
                   peopleFileText({{"03/14/2019", "08:30:00", "20", "4.35", "Ann"}}));
        dir->write(colorFileName, crlfLines({" 8 "}));
        open();
        // Without the picture, which makes each start slower, the window says it is missing.
        services->messages.clear();
    }

  private slots:
    void everyFaultPointIsToldOrSaved() {
        int points = 0;
        for (const Action &action : actions()) {
            // Without a fault: the files before and after, and the operations made.
            openFolder();
            action.prepare(*this);
            const Snapshot before = snapshot(*dir);
            std::map<FileOperation, int> counts;
            {
                FileFaults counting;
                action.act(*this);
                for (FileOperation operation : fileOperations)
                    counts[operation] = counting.count(operation);
            }
            QVERIFY2(services->messages.empty(), action.name);
            const Snapshot after = snapshot(*dir);
            QVERIFY(before != after);
            tearDown();

            for (FileOperation operation : fileOperations) {
                for (int number = 1; number <= counts[operation]; ++number) {
                    const QByteArray where = QByteArray(action.name) + ": " +
                                             operationName(operation).c_str() + " " +
                                             QByteArray::number(number);
                    ++points;
                    openFolder();
                    action.prepare(*this);
                    {
                        FileFaults fault(operation, number);
                        action.act(*this);
                        QVERIFY2(fault.injected(), where.constData());
                    }
                    const Snapshot now = snapshot(*dir);
                    if (services->messages.empty()) {
                        QVERIFY2(now == after, where.constData());
                    } else {
                        QCOMPARE(services->messages.size(), std::size_t{1});
                        const std::string told = withoutFolderPath(services->messages.front().text);
                        QVERIFY2(std::find(action.failureTexts.begin(), action.failureTexts.end(),
                                           told) != action.failureTexts.end(),
                                 (where + " told: " + told.c_str()).constData());
                        QVERIFY2(now == before, where.constData());
                    }
                    tearDown();
                }
            }
        }
        qInfo("window fault points injected: %d", points);
    }
};

QTEST_MAIN(WindowFaultWalkTest)
#include "WindowFaultWalkTest.moc"
