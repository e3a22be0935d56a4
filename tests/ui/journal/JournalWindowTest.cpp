// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/JournalWindow.h"

#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"
#include "core/foundation/DisplayStyle.h"
#include "ui/controls/LeftOutNote.h"
#include "ui/controls/LineLimitedEdit.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/ProgramWindows.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::crlfLines;
using larkwell::testing::person;
using larkwell::ui::JournalWindow;
using Strings = std::vector<std::string>;

// Checks the journal window for one selected row: writing entries, listing and reading them,
// erasing the file and opening it in an editor. The fixture supplies state, scripted services and
// a clock, and row 0 has its journal in bvj0.txt. Links get real mouse clicks and text is typed
// key by key, so focus and visibility are tested along the way. Results are read from the window,
// from the file's exact bytes and from the recorded messages. A test may call open() repeatedly to
// see what one window leaves for the next.
class JournalWindowTest : public QObject, public testing::WindowFixture {
    Q_OBJECT

  private:
    std::unique_ptr<JournalWindow> form;

    // Opens the window for the selected row and waits until it is active.
    void open() {
        // The new window is built while an earlier one still exists; the assignment then destroys
        // the earlier one, before show().
        form = std::make_unique<JournalWindow>(*state, *services, *clock);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T = QLabel>
    T *control(const char *name, const testing::CallSite where = {}) {
        return testing::findControl<T>(form.get(), name, where);
    }

    // A click on a link as the user makes it: press and release over it.
    void click(const char *link) {
        auto *label = control<ui::LinkLabel>(link);
        // A hidden link fails here and gets no click. Only this helper returns, so the calling
        // test goes on.
        QVERIFY2(label->isVisible(), link);
        QTest::mouseClick(label, Qt::LeftButton);
    }

    // Types into the entry box key by key, characters beyond ASCII included; the keys go where
    // the focus is, and that must be the box.
    void type(const QString &text) {
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("Text2"));
        // Goes through the text one UTF-16 unit at a time, so a character outside the basic plane
        // would arrive as two halves.
        for (const QChar ch : text) {
            if (ch == QLatin1Char('\n'))
                testing::pressKey(Qt::Key_Return);
            else
                testing::typeCharacters(QString(ch));
        }
    }

    // isVisible() is also false when the window itself is hidden, so a hidden frame says something
    // only while the window is open.
    bool frameShown(const char *frame) { return control<QGroupBox>(frame)->isVisible(); }
    QString entryBox() { return control<QPlainTextEdit>("Text2")->toPlainText(); }
    QString shownEntry() { return control<QPlainTextEdit>("Text1")->toPlainText(); }

  private slots:
    // The row's quit time is exactly one day before the clock. Its elapsed text is set by hand,
    // and the journal starts as an existing but empty file.
    void init() {
        setUpFixture(makeDateTime({2026, 12, 20}, {7, 45, 12}));
        state->table[0] = person("Ann", "12/19/2026", "07:45:12", "20", "2.15");
        state->table[0].timeNotSmokedText = "1 Day";
        selectRow(*state, 0);
        dir->write("bvj0.txt", "");
    }

    void cleanup() {
        form.reset();
        // The French test changes the display language. Resetting it here works even when that
        // test stops halfway.
        applyDisplayLanguage("en");
        tearDownFixture();
    }

    void opensWithCaptionAndStampAndNothingShown() {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Ann's Journal"));
        QCOMPARE(form->size(), QSize(575, 281));
        QVERIFY(form->windowFlags().testFlag(Qt::Dialog));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(ui::isProgramWindow(form.get()));
        // The stamp is the fixture clock's time, not the real one.
        QCOMPARE(control("Label2")->text(), QStringLiteral("Date: 12/20/2026 07:45:12"));
        QVERIFY(!frameShown("Frame1"));
        QVERIFY(!frameShown("Frame2"));
        const char *links[] = {"Label6", "Label5", "Label9", "Label4", "Label3"};
        const int lefts[] = {15, 117, 195, 291, 375};
        for (std::size_t i = 0; i < std::size(links); ++i) {
            QVERIFY2(control(links[i])->isVisible(), links[i]);
            QCOMPARE(control(links[i])->pos(), QPoint(lefts[i], 21));
        }
        QCOMPARE(control("Label9")->text(), QStringLiteral("Edit / Delete Entry"));
        QVERIFY(services->messages.empty());
    }

    void newEntryWritesAnEntryWithTheQuitSentence() {
        open();
        click("Label6");
        QVERIFY(frameShown("Frame1"));
        QVERIFY(!frameShown("Frame2"));
        QCOMPARE(control<QGroupBox>("Frame1")->pos(), QPoint(15, 54));
        // The sentence is built around the row's elapsed text, "1 Day".
        QCOMPARE(control("Label10")->text(), QStringLiteral("I quit 1 Day ago."));
        QVERIFY(control("Label11")->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("Text2"));

        type(QStringLiteral("Caf\u00e9 day\n"));
        // Both links insert the same sentence and a line break at the cursor, so the two clicks
        // give two equal lines.
        click("Label10");
        click("Label11");
        QCOMPARE(entryBox(),
                 QStringLiteral("Caf\u00e9 day\nI quit 1 Day ago.\nI quit 1 Day ago.\n"));
        // Characters the journal file cannot hold are refused as they are typed.
        type(QStringLiteral("\u4e2d"));
        QCOMPARE(entryBox(),
                 QStringLiteral("Caf\u00e9 day\nI quit 1 Day ago.\nI quit 1 Day ago.\n"));

        // The confirmation comes once the entry has left the box.
        QString behindTheMessage = QStringLiteral("not shown");
        // Looks at the box at the moment the message appears. The starting text "not shown" makes
        // the test fail if no message comes at all.
        services->onMessage = [&](const auto &) {
            behindTheMessage = frameShown("Frame1") ? entryBox() : QString();
        };
        click("Label8");
        QCOMPARE(behindTheMessage, QString());
        // An entry is the date line, the typed text and two CR LF breaks. The text already ends
        // with a break of its own, so two empty lines follow here instead of one. The accented
        // letter is stored as the single byte E9.
        QCOMPARE(dir->read("bvj0.txt"),
                 crlfLines({"Date: 12/20/2026 07:45:12", "Caf\xE9 day", "I quit 1 Day ago.",
                            "I quit 1 Day ago.", "", ""}));
        QVERIFY(!frameShown("Frame1"));
        QCOMPARE(entryBox(), QString());
        QCOMPARE(services->messageTexts(), Strings{"Journal has been updated"});
    }

    // A paste of one line longer than the journal's readers take is refused at once, with the
    // note under the box; one just within the limit goes in, wrapped the quick way.
    void aPasteThatMakesALineTooLongIsRefusedAtThePaste() {
        open();
        click("Label6");
        type(QStringLiteral("Before "));
        auto *box = control<QPlainTextEdit>("Text2");
        const qsizetype limit = 1 << 20;
        // Six short of the limit: after the seven characters of "Before " the line would hold
        // 1,048,577, one too many.
        QApplication::clipboard()->setText(QString(limit - 6, QLatin1Char('x')));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entryBox(), QStringLiteral("Before "));
        QWidget *note = ui::leftOutNoteOf(box);
        QVERIFY(note != nullptr);
        QCOMPARE(qobject_cast<QLabel *>(note)->text(),
                 QStringLiteral("The paste was not added: a line can hold at most 1,048,576 "
                                "characters"));

        // The same text after a line break fits: "Before " stays on a line of its own.
        type(QStringLiteral("\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        // The 8 stands for "Before " and the line break typed after it.
        QCOMPARE(entryBox().size(), 8 + limit - 6);
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);
        // Selecting everything lets the next typing replace the long line, and ordinary word
        // wrapping must then return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Short again"));
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(static_cast<ui::LineLimitedEdit *>(box)->longestLineWith(
                     QStringLiteral("ab\r\ncdef\nxy")),
                 qsizetype{13}); // "Short again" and "ab"; CR LF is one break
    }

    void blankEntriesAreRefusedAndClearAndCancelEmptyTheBox() {
        open();
        click("Label6");
        type(QStringLiteral("   "));
        // Three blanks count as nothing to add: the frame stays open and the file stays empty.
        click("Label8");
        QCOMPARE(services->messageTexts(), Strings{"There is nothing to add!"});
        QVERIFY(frameShown("Frame1"));
        QCOMPARE(dir->read("bvj0.txt"), "");

        // Label1 empties the box but leaves the frame open, while Label7 below also hides the
        // frame. Opening the frame again shows that the draft was dropped and not just hidden.
        click("Label1");
        QCOMPARE(entryBox(), QString());
        QVERIFY(frameShown("Frame1"));
        type(QStringLiteral("draft"));
        click("Label7");
        QVERIFY(!frameShown("Frame1"));
        click("Label6");
        QCOMPARE(entryBox(), QString());
    }

    void aFailedAppendKeepsTheTypedText() {
        open();
        click("Label6");
        type(QStringLiteral("worth keeping"));
        // Blocking the file makes the append fail. Text, frame and focus must all stay as they
        // were, so the user can try again without retyping.
        dir->blockFile("bvj0.txt");
        click("Label8");
        QCOMPARE(services->messageTexts(), Strings{journalNotSavedText("bvj0.txt")});
        QVERIFY(frameShown("Frame1"));
        QCOMPARE(entryBox(), QStringLiteral("worth keeping"));
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("Text2"));
    }

    void aFrenchWindowShowsItsDatesAndTheFileKeepsItsOwn() {
        dir->write("bvj0.txt", crlfLines({"Date: 12/19/2026 08:00:00", "First day.", ""}));
        // The language is set before the window is built. The file keeps month before day, and
        // only the display turns 12/19 into 19/12.
        QVERIFY(applyDisplayLanguage("fr"));
        open();
        QCOMPARE(control("Label2")->text(), QStringLiteral("Date: 20/12/2026 07:45:12"));
        click("Label5");
        QCOMPARE(control<QListView>("List1")->model()->index(0, 0).data().toString(),
                 QStringLiteral("19/12/2026 08:00:00"));
        QCOMPARE(shownEntry(), QStringLiteral("First day.\n\n"));
    }

    void viewJournalListsTheDatesAndShowsTheNewestEntry() {
        dir->write("bvj0.txt", crlfLines({"Date: 12/19/2026 08:00:00", "First day.", "",
                                          "Date: 12/20/2026 07:00:00", "Better.", ""}));
        open();
        click("Label6"); // writing first: viewing switches frames
        click("Label5");
        QVERIFY(frameShown("Frame2"));
        QVERIFY(!frameShown("Frame1"));
        QCOMPARE(control<QGroupBox>("Frame2")->pos(), QPoint(15, 39));
        auto *list = control<QListView>("List1");
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(list->model()->index(0, 0).data().toString(),
                 QStringLiteral("12/19/2026 08:00:00"));
        // Entries are listed in file order, so the newest is the last row, and that row is
        // selected at first.
        QCOMPARE(list->currentIndex().row(), 1);
        QCOMPARE(shownEntry(), QStringLiteral("Better.\n\n"));
        QCOMPARE(QApplication::focusWidget(), list);

        // visualRect() is given in the viewport's coordinates, so the click has to go to the
        // viewport and not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(shownEntry(), QStringLiteral("First day.\n\n"));
        // The click left the list with the focus and row 0 current, so one step down reaches row 1
        // and its entry.
        testing::pressKey(Qt::Key_Down);
        QCOMPARE(shownEntry(), QStringLiteral("Better.\n\n"));

        // The entry box only shows, but Tab reaches it, so a long entry can be scrolled by
        // keys; what is typed there changes nothing, and Tab goes on.
        auto *text = control<QPlainTextEdit>("Text1");
        testing::pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), text);
        testing::typeKeys(QStringLiteral("x"));
        testing::pressKey(Qt::Key_Return);
        testing::pressKey(Qt::Key_Delete);
        QCOMPARE(shownEntry(), QStringLiteral("Better.\n\n"));
        // Tab must move the focus on instead of being taken as text.
        testing::pressKey(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != text);

        // A journal removed meanwhile is reported with its name; the frame stays.
        std::filesystem::remove(dir->path() / "bvj0.txt");
        // A second click reads the file again. Its absence has to clear the list and the entry
        // left from the first reading.
        click("Label5");
        QCOMPARE(services->messageTexts(), Strings{journalProblemText("bvj0.txt")});
        QVERIFY(frameShown("Frame2"));
        QCOMPARE(list->model()->rowCount(), 0);
        QCOMPARE(shownEntry(), QString());
    }

    void deleteJournalAsksAndEmptiesTheFile() {
        dir->write("bvj0.txt", crlfLines({"Date: 12/19/2026 08:00:00", "First day.", ""}));
        open();
        click("Label5");
        // One answer is scripted, for the first question only. The second click finds no scripted
        // answer left and goes ahead with erasing.
        services->answers = {Answer::No};
        click("Label4");
        // Both frames are hidden even though the answer was No, and the file keeps its contents.
        QVERIFY(!frameShown("Frame1"));
        QVERIFY(!frameShown("Frame2"));
        QVERIFY(!dir->read("bvj0.txt").empty());
        click("Label4");
        QCOMPARE(dir->read("bvj0.txt"), "");
        // The question is asked on both clicks, but the closing message comes only after the
        // erasure.
        QCOMPARE(services->messageTexts(),
                 (Strings{"Are you sure you want to delete the journal for Ann?",
                          "Are you sure you want to delete the journal for Ann?",
                          "The contents of Ann's Journal has been erased."}));
        click("Label5");
        QCOMPARE(control<QListView>("List1")->model()->rowCount(), 0);
        QCOMPARE(services->messages.size(), 3u); // an empty journal is no problem
    }

    void editEntriesOpensTheFileWithTheDesktopsEditor() {
        open();
        click("Label9");
        QCOMPARE(services->openedFiles, Strings{"bvj0.txt"});
        QVERIFY(services->startedPrograms.empty());
        services->openFileWorks = false;
        click("Label9");
        // The count covers both clicks, and the report of the failed opening is the last message.
        QCOMPARE(services->messages.size(), 3u);
        QCOMPARE(services->messages[2].text, noEditorText("bvj0.txt"));
        QVERIFY(form->isVisible());
    }

    void anEntryNotAddedIsBackWhenTheWindowReopensForTheSameRow() {
        open();
        click("Label6");
        type(QStringLiteral("half a\nthought"));
        testing::pressKey(Qt::Key_Escape); // closes; the entry is kept
        QVERIFY(!form->isVisible());
        // The kept entry is not written to the journal; that takes the link that adds it.
        QCOMPARE(dir->read("bvj0.txt"), std::string());

        open();
        QVERIFY(frameShown("Frame1"));
        QCOMPARE(entryBox(), QStringLiteral("half a\nthought"));
        // A restored entry is ready for typing at once, with the cursor at its end: " more" lands
        // after "thought".
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("Text2"));
        type(QStringLiteral(" more"));
        click("Label3"); // Return
        QVERIFY(!form->isVisible());

        // Another row has its own box; this row's entry waits for it.
        selectRow(*state, 1);
        open();
        QVERIFY(!frameShown("Frame1"));
        // Destroying this window, and the one before it, must not lose row 0's entry, so it cannot
        // live in the window alone.
        form.reset();
        selectRow(*state, 0);
        open();
        QCOMPARE(entryBox(), QStringLiteral("half a\nthought more"));
        // Once added, or cancelled, nothing comes back.
        click("Label8");
        form.reset();
        open();
        QVERIFY(!frameShown("Frame1"));
        click("Label6");
        type(QStringLiteral("dropped"));
        click("Label7"); // Cancel
        // After Cancel the box is empty, so closing has nothing to keep.
        form->close();
        open();
        QVERIFY(!frameShown("Frame1"));
        QCOMPARE(entryBox(), QString());
    }

    void returnCloses() {
        open();
        click("Label3");
        QVERIFY(!form->isVisible());
    }
};

// With a single test class the generated main is enough; it also creates the QApplication that the
// widgets need.
QTEST_MAIN(JournalWindowTest)
#include "JournalWindowTest.moc"
