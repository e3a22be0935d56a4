// SPDX-License-Identifier: GPL-3.0-or-later
// The choice between this computer's and the other's version of a person both changed.
#include "ui/sync/PeopleChoiceWindow.h"
#include "WindowTesting.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/TextFile.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace larkwell;
using namespace larkwell::testing;

namespace {

// Builds a conflict over one person in a temporary folder, works the choice window as a user
// would, and reads the files back to see what was written. openOnConflict writes both versions,
// notes the local bytes and shows the window; each test then applies a side, escapes, or changes
// the people file first. The names are bare, so they resolve against the working directory, and
// the folder from init must exist before anything is written.
constexpr const char *copyName = "brenvale.sync-conflict-20270104-101500-DESKABC.dat";
constexpr const char *copyCurrencies = "bv$.sync-conflict-20270104-101500-DESKABC.dat";

// Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that cannot be
// opened reads as an empty string.
std::string readAll(const std::string &name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// can be read back straight away.
void writeAll(const std::string &name, const std::string &bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

bool exists(const std::string &name) {
    struct stat found {};
    return ::stat(name.c_str(), &found) == 0;
}

// Fills the first slot only. Two tables made with different costs differ in that one field, which
// is what the "(differs)" check relies on.
PersonTable oneSmoker(const std::string &cost) {
    PersonTable table;
    table[0].name = "Ann";
    table[0].quitDate = "01/02/2027";
    table[0].quitTime = "08:00:00";
    table[0].cigarettesPerDay = "20";
    table[0].costPerPack = cost;
    return table;
}

} // namespace

class PeopleChoiceWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<ScriptedUiServices> services;
    std::unique_ptr<QWidget> window;
    // The people file as it was before the window opened, read back from disk; escapeWritesNothing
    // compares against it.
    std::string hereBytes;

    // Ann's pack costs 5.00 here and 6.50 on the other computer, both changed while apart.
    ui::PeopleChoiceWindow *openOnConflict() {
        const PersonTable here = oneSmoker("5.00");
        const PersonTable there = oneSmoker("6.50");
        writeAll(peopleFileName, peopleFileBytes(here));
        writeAll(currencyFileName, currencyFileBytes(here));
        writeAll(copyName, peopleFileBytes(there));
        writeAll(copyCurrencies, currencyFileBytes(there));
        hereBytes = readAll(peopleFileName);
        // All four files are in place before the window is made. It has no parent, so the test's
        // pointer is its only owner.
        window.reset(ui::makePeopleChoiceWindow(*services, nullptr));
        window->show();
        window->activateWindow();
        // Key presses need an active window. Null is returned if it never becomes active, so each
        // test checks the pointer first.
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return qobject_cast<ui::PeopleChoiceWindow *>(window.get());
    }

  private slots:
    void init() {
        dir = std::make_unique<TempWorkDir>();
        services = std::make_unique<ScriptedUiServices>();
    }
    void cleanup() {
        // The window was given a reference to the services, so it goes first, and the folder goes
        // last.
        window.reset();
        services.reset();
        dir.reset();
    }

    // The differing field is marked, the others are not; the person picks the other side with
    // the keyboard alone, and that side is written and the copies are gone.
    void choosingTheOtherSideByKeyboardWritesIt() {
        ui::PeopleChoiceWindow *choice = openOnConflict();
        QVERIFY(choice != nullptr);
        QVERIFY(choice->findChild<QWidget *>(QStringLiteral("personChoice0")) != nullptr);
        QStringList marked;
        for (const QLabel *label : choice->findChildren<QLabel *>())
            if (label->text().endsWith(QLatin1String("(differs)")))
                marked.append(label->text());
        // Only the cost differs, 5.00 against 6.50, so exactly one label may carry the mark.
        QCOMPARE(marked, QStringList{QStringLiteral("Cost of a pack (differs)")});

        auto *keep = choice->findChild<QRadioButton *>(QStringLiteral("keepHere0"));
        auto *take = choice->findChild<QRadioButton *>(QStringLiteral("takeThere0"));
        QVERIFY(keep->isChecked());
        const QString shots = qEnvironmentVariable("LARKWELL_SHOTS_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            choice->grab().save(QDir(shots).filePath(QStringLiteral("sync-window.png")));
        }
        // Ten presses at most, so a button that Tab cannot reach fails the comparison below
        // instead of looping for ever.
        for (int i = 0; i < 10 && QApplication::focusWidget() != keep; ++i)
            pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), keep);
        // An arrow key in a group of radio buttons moves the focus and the check together.
        pressKey(Qt::Key_Right);
        QVERIFY(take->isChecked());
        auto *apply = choice->findChild<QPushButton *>(QStringLiteral("applyButton"));
        for (int i = 0; i < 10 && QApplication::focusWidget() != apply; ++i)
            pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), apply);
        pressKey(Qt::Key_Return);

        QVERIFY(choice->written());
        QVERIFY(!choice->isVisible());
        // The result is read from both files on disk, so it shows what was saved and not what the
        // window holds.
        const PersonTable merged =
            peopleFromBytes(readAll(peopleFileName), readAll(currencyFileName));
        QCOMPARE(QString::fromStdString(merged[0].costPerPack), QStringLiteral("6.50"));
        QCOMPARE(QString::fromStdString(merged[0].name), QStringLiteral("Ann"));
        QVERIFY(!exists(copyName));
        QVERIFY(!exists(copyCurrencies));
    }

    // Esc, even after a side was picked, leaves the file and the copy exactly as they were.
    void escapeWritesNothing() {
        ui::PeopleChoiceWindow *choice = openOnConflict();
        QVERIFY(choice != nullptr);
        // Moves the choice off its default, so a write on closing would put 6.50 in the file and
        // be noticed.
        choice->findChild<QRadioButton *>(QStringLiteral("takeThere0"))->setChecked(true);
        pressKey(Qt::Key_Escape);
        QVERIFY(!choice->isVisible());
        QVERIFY(!choice->written());
        QCOMPARE(readAll(peopleFileName), hereBytes);
        QVERIFY(exists(copyName));
        QVERIFY(exists(copyCurrencies));
    }

    // A people file that changed while the person chose is not overwritten with a stale plan.
    void aFileChangedMeanwhileIsNotOverwritten() {
        ui::PeopleChoiceWindow *choice = openOnConflict();
        QVERIFY(choice != nullptr);
        // 7.00 is neither side's cost, so writing either the 5.00 or the 6.50 version over it
        // would change the bytes.
        const std::string meanwhile = peopleFileBytes(oneSmoker("7.00"));
        writeAll(peopleFileName, meanwhile);
        choice->findChild<QPushButton *>(QStringLiteral("applyButton"))->click();
        QVERIFY(!choice->written());
        QCOMPARE(readAll(peopleFileName), meanwhile);
        // The copy must survive a refused write, as it still holds the other computer's version.
        QVERIFY(exists(copyName));
    }
};

QTEST_MAIN(PeopleChoiceWindowTest)
#include "PeopleChoiceWindowTest.moc"
