// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clipboard/ClipboardSettingsWindow.h"

#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"
#include "core/clipboard/ClipboardSettings.h"
#include "core/foundation/DateServices.h"
#include "core/stats/Statistics.h"
#include "ui/controls/LeftOutNote.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/ProgramWindows.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace larkwell;
using larkwell::ui::ClipboardSettingsWindow;
using larkwell::ui::LinkLabel;

// Runs the settings window against a temporary directory, a set clock and services that record
// messages and clipboard text. init() prepares two people and selects Bo in row 1, so the template
// file in play is bvclip1.dat. A test that needs a saved template or a blocked file arranges it
// before open(), then works the controls by name and checks the editor, the preview, the clipboard
// and the directory.
class ClipboardSettingsWindowTest : public QObject, public testing::WindowFixture {
    Q_OBJECT

  private:
    // The window deletes itself on closing, which sets this pointer to null. Tests therefore wait
    // for form.isNull() to learn that it has closed, and deleting the pointer once more in
    // cleanup() does no harm.
    QPointer<ClipboardSettingsWindow> form;

    // Opens the window as the main window does and waits until it is active.
    void open() {
        // Removes a window left from an earlier call, so a test may call open() repeatedly.
        delete form.data();
        form = new ClipboardSettingsWindow(*state, *services, *clock, *main);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.data()));
    }

    // Without a type argument this looks for a QLabel, so other controls have to name their class.
    template <typename T = QLabel>
    T *control(const char *name, const testing::CallSite where = {}) {
        return testing::findControl<T>(form.get(), name, where);
    }

    QPlainTextEdit *editor() { return control<QPlainTextEdit>("Text1"); }
    // Into the editor with a click, everything selected and deleted, as a user empties it.
    void emptyTheEditor() {
        // The click comes first because the keys go to the control that has the focus.
        testing::clickInto(editor());
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        testing::pressKey(Qt::Key_Delete);
    }
    // QPushButton::click() does not move the focus. Where a test finds the focus elsewhere
    // afterwards, the window's own code has put it there.
    void click(const char *button) { control<QPushButton>(button)->click(); }
    void clickLink(const char *link) { emit control<LinkLabel>(link)->clicked(); }

  private slots:
    void init() {
        // The clock stands exactly 24 hours after the quit entered below, so the time not smoked
        // reads "1 Day".
        setUpFixture(makeDateTime({2026, 12, 20}, {7, 45, 12}));
        PersonRow &ann = state->table[0];
        ann.name = "Ann";
        ann.quitDate = "12/19/2026";
        ann.quitTime = "07:45:12";
        ann.cigarettesPerDay = "20";
        ann.costPerPack = "2.15";
        // Bo is a copy of Ann with another name and price. One day at 20 cigarettes is one pack,
        // so his money saved is $5.00 where Ann's would be $2.15. A figure taken from the wrong
        // row shows at once.
        state->table[1] = ann;
        state->table[1].name = "Bo";
        state->table[1].costPerPack = "5.00";
        // The selection comes before the refresh, so that the figures are computed for Bo.
        selectRow(*state, 1);
        QCOMPARE(refreshStatistics(*state, *clock), TickOutcome::Computed);
        QCOMPARE(refreshStatistics(*state, *clock), TickOutcome::Computed);
    }

    void cleanup() {
        // The window was built on the fixture's state, services, clock and main window, so it has
        // to go before the fixture takes them down.
        delete form.data();
        tearDownFixture();
    }

    void opensWithTheRowsTemplateAndPutsItsPreviewOnTheClipboardAtOnce() {
        dir->write("bvclip1.dat", "Bo saved <money saved>\r\nin <time not smoked>\r\n");
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Clipboard settings for Bo"));
        QCOMPARE(control("Label7")->text(),
                 QStringLiteral("Enter text for Bo's clipboard here..."));
        QCOMPARE(control("Label2")->text(),
                 QStringLiteral("Bo's clipboard now looks like this..."));
        QCOMPARE(form->size(), QSize(570, 279));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(ui::isProgramWindow(form.data()));
        QCOMPARE(editor()->geometry(), QRect(186, 24, 373, 85));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
        auto *preview = control<QPlainTextEdit>("Text2");
        QVERIFY(preview->isReadOnly());
        QCOMPARE(preview->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
        // The editor has the focus from the start, so the user can type without clicking first.
        QVERIFY(editor()->hasFocus());

        // The text as saved, without the line end that saving put after it.
        QCOMPARE(form->templateText(), "Bo saved <money saved>\r\nin <time not smoked>");
        QCOMPARE(form->previewText(), "Bo saved $5.00\r\nin 1 Day");
        // No button has been clicked yet: opening alone has to put the preview on the clipboard.
        QCOMPARE(services->clipboard, "Bo saved $5.00\r\nin 1 Day");
        QVERIFY(services->messages.empty());
        // The links and labels fit the window.
        for (QWidget *child : form->findChildren<QWidget *>()) {
            // Children that are windows themselves have their geometry in screen coordinates,
            // which cannot be compared with this window's rectangle.
            if (child->isWindow())
                continue;
            // The object name is passed along so that a failure tells which control sticks out.
            QVERIFY2(form->rect().contains(child->geometry()), qPrintable(child->objectName()));
            if (auto *link = qobject_cast<LinkLabel *>(child))
                QVERIFY2(link->geometry().right() < editor()->x(), qPrintable(link->text()));
        }
        // The label's text wraps. The height it needs at its present width must not exceed the
        // height it has, or its last line would be cut off.
        QVERIFY(control("Label10")->heightForWidth(control("Label10")->width()) <=
                control("Label10")->height());
    }

    void aRowWithoutTemplateOpensWithTheDefaultUnsaved() {
        open();
        QCOMPARE(form->templateText(), std::string(firstDefaultTemplate));
        QCOMPARE(services->clipboard, "I have chosen not to smoke for 1 Day. Cigarettes not "
                                      "smoked: 20. Money saved: $5.00.");
        // Showing the default must not create a file. Only a save may do that, and the same holds
        // after Cancel below.
        QVERIFY(dir->entries().empty());
        click("Command2"); // Cancel / Exit
        QTRY_VERIFY(form.isNull());
        QVERIFY(dir->entries().empty());
    }

    void linksInsertAtTheCaretOrSayTheVariableIsThere() {
        dir->write("bvclip1.dat", "Saved: XX, in <time not smoked>\r\n");
        open();
        // The selection "XX" is replaced, as typing would replace it.
        QTextCursor cursor = editor()->textCursor();
        // "Saved: " takes positions 0 to 6, so the two X's lie between positions 7 and 9. Moving
        // with KeepAnchor selects them.
        cursor.setPosition(7);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        // textCursor() returns a copy, so the selection takes effect only once it is set back on
        // the editor.
        editor()->setTextCursor(cursor);
        clickLink("Label6");
        QCOMPARE(form->templateText(), "Saved: <money saved>, in <time not smoked>");
        QCOMPARE(services->clipboard, "Saved: $5.00, in 1 Day");
        // The link gives the focus back to the editor, so that typing can go on right behind the
        // inserted variable.
        QVERIFY(editor()->hasFocus());
        QVERIFY(services->messages.empty());

        // Present already, wherever the caret is: a message and no change. The typed
        // variable counts like an inserted one.
        editor()->moveCursor(QTextCursor::Start);
        // Label6 stands for the money saved, which a link put in, and Label3 for the time not
        // smoked, which was in the file. Both have to be found in the text itself.
        clickLink("Label6");
        clickLink("Label3");
        QCOMPARE(services->messageTexts(),
                 (std::vector<std::string>{"Money saved has already been included.",
                                           "Time not smoked has already been included."}));
        QCOMPARE(services->messages[0].title, Title{});
        QCOMPARE(form->templateText(), "Saved: <money saved>, in <time not smoked>");

        // The per-minute link is not fooled by the shorter time / life variable.
        editor()->moveCursor(QTextCursor::End);
        // The first link leaves the caret behind its variable, so the second one's text follows
        // directly. The two variables differ only after "<time/life saved", where one closes and
        // the other goes on with " per minute". A search has to include the closing bracket to
        // tell them apart.
        clickLink("Label8");
        clickLink("Label11");
        QCOMPARE(form->templateText(), "Saved: <money saved>, in <time not smoked>"
                                       "<time/life saved><time/life saved per minute>");
        // These are still the two messages from before: neither of the last two links was refused.
        QCOMPARE(services->messages.size(), std::size_t{2});
    }

    void aVariableTwiceIsFilledInOnlyAtItsFirstPlace() {
        open();
        // The window opens with the default template, which would otherwise stand around the typed
        // text.
        emptyTheEditor();
        testing::typeKeys(QStringLiteral("<money saved> and <money saved>"));
        // The first variable becomes $5.00 and the second stays as typed, in the preview as on the
        // clipboard.
        QCOMPARE(form->previewText(), "$5.00 and <money saved>");
        QCOMPARE(services->clipboard, "$5.00 and <money saved>");
    }

    void saveAndReopenShowTheTemplateAsItWasSaved() {
        open();
        emptyTheEditor();
        testing::typeKeys(QStringLiteral("Hi"));
        testing::pressKey(Qt::Key_Return);
        // QPlainTextEdit::toPlainText() turns a no-break space into an ordinary one. This
        // character therefore shows whether the template text keeps what was typed.
        testing::typeKeys(QStringLiteral("there \xA0<money saved>"));
        click("Command1");
        QTRY_VERIFY(form.isNull());
        // Return is stored as CR LF, the no-break space as the single byte A0, and saving adds one
        // line end after the last line.
        QCOMPARE(dir->read("bvclip1.dat"), "Hi\r\nthere \xA0<money saved>\r\n");

        // Save writes back exactly what was shown: no line break is added at each round.
        for (int round = 0; round < 2; ++round) {
            // If the line end added by saving were not taken off again on opening, the file would
            // grow by one with each round. The second round would also show a change that builds
            // on the first.
            open();
            QCOMPARE(form->templateText(), "Hi\r\nthere \xA0<money saved>");
            click("Command1");
            QTRY_VERIFY(form.isNull());
            QCOMPARE(dir->read("bvclip1.dat"), "Hi\r\nthere \xA0<money saved>\r\n");
        }
    }

    // A template with a line the readers would refuse cannot be pasted together at all.
    void aPasteOfALineTooLongForTheFileIsRefusedAtOnce() {
        open();
        emptyTheEditor();
        testing::typeKeys(QStringLiteral("Hi"));
        // A single line of 1,048,576 + 100,000 = 1,148,576 characters, without any line break.
        QApplication::clipboard()->setText(QString((1 << 20) + 100'000, QLatin1Char('y')));
        testing::pressKey(Qt::Key_V, Qt::ControlModifier);
        // The paste is refused as a whole. No shortened piece of it may appear behind "Hi".
        QCOMPARE(editor()->toPlainText(), QStringLiteral("Hi"));
        // The user is told by a note at the editor that something was left out.
        QVERIFY(ui::leftOutNoteOf(editor()) != nullptr);
        click("Command1");
        QTRY_VERIFY(form.isNull());
        QCOMPARE(dir->read("bvclip1.dat"), "Hi\r\n");
    }

    void typingKeepsThePreviewWhereTheUserScrolledIt() {
        std::string lines;
        // 200 lines are far more than the preview can show at once, so there is something to
        // scroll.
        for (int i = 0; i < 200; ++i)
            lines += "line <money saved>\r\n";
        // One line end is taken off on opening, and the one before it stays. The text then ends in
        // an empty last line, and the word typed below gets that line to itself.
        dir->write("bvclip1.dat", lines + "\r\n"); // shown with its last line end
        open();
        QScrollBar *scroll = control<QPlainTextEdit>("Text2")->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        // The preview is scrolled to its end before typing. Rebuilding its text after a key would
        // send it back to the top if the position were not kept.
        scroll->setValue(scroll->maximum());
        testing::clickInto(editor());
        testing::pressKey(Qt::Key_End, Qt::ControlModifier);
        testing::typeKeys(QStringLiteral("more"));
        QCOMPARE(scroll->value(), scroll->maximum());
        // The last line still shows the variable by name, since only its first place in the text
        // is filled in.
        QVERIFY(form->previewText().ends_with("line <money saved>\r\nmore"));
    }

    void aSaveThatCannotWriteKeepsTheWindowAndTheEdit() {
        dir->blockFile("bvclip1.dat");
        open();
        editor()->setPlainText(QStringLiteral("my text"));
        click("Command1");
        // The whole list is compared, so opening the window on the blocked file must not have
        // produced a message of its own.
        QCOMPARE(services->messageTexts(), std::vector<std::string>{"Unable to save the file"});
        QVERIFY(!form.isNull() && form->isVisible());
        QCOMPARE(form->templateText(), "my text");
    }

    void clearEmptiesEditorPreviewAndClipboard() {
        open();
        // Makes sure there was something on the clipboard, so that finding it empty below is the
        // work of the button.
        QVERIFY(!services->clipboard.empty());
        click("Command4");
        QCOMPARE(form->templateText(), "");
        QCOMPARE(form->previewText(), "");
        QCOMPARE(services->clipboard, "");
    }

    void defaultButtonsLoadTheTemplatesAndMoveToHelp() {
        // A template of Bo's own on disk makes it possible to see at the end that loading the
        // defaults did not overwrite it.
        dir->write("bvclip1.dat", "mine\r\n");
        open();
        click("Command6");
        QCOMPARE(form->templateText(), std::string(secondDefaultTemplate));
        const std::string now = dateText(clock->now());
        // One day at 20 cigarettes and $5.00 a pack gives the 20 and the $5.00 here. Only the
        // beginning of the text is compared.
        QVERIFY(services->clipboard.starts_with("It is now " + now +
                                                ".\r\nI quit cigarettes on 12/19/2026 at "
                                                "07:45:12 so I have chosen not to smoke for 1 "
                                                "Day. During this time I've not smoked 20 "
                                                "cigarettes at a savings of $5.00."));
        // Command5 is the button that shows the help, as a test further down confirms.
        QVERIFY(control<QPushButton>("Command5")->hasFocus());
        click("Command3");
        QCOMPARE(form->templateText(), std::string(firstDefaultTemplate));
        QCOMPARE(dir->read("bvclip1.dat"), "mine\r\n"); // nothing saved
    }

    void typingRefusesWhatTheFileCannotHold() {
        open();
        editor()->clear();
        // Pasted, as keys cannot carry these characters.
        editor()->insertPlainText(QString::fromUtf8("a\u20ACb\u2603c"));
        // The literal is split because b and c are hexadecimal digits: in one piece they would be
        // read as part of the \x80 escape.
        QCOMPARE(form->templateText(), "a\x80"
                                       "bc");
    }

    void helpShowsTheTextWithItsTitle() {
        open();
        click("Command5");
        QCOMPARE(services->messages.size(), std::size_t{1});
        QCOMPARE(services->messages[0].text, clipboardHelpText());
        QCOMPARE(services->messages[0].title, Title{"Larkwell - Clipboard Help"});
        QVERIFY(dir->entries().empty());
    }

    void aLongNameIsShownShortenedWithTheWholeInItsTip() {
        // The name is changed before open(), which builds the labels and the title. Sixty wide
        // letters are too long for the label.
        state->table[1].name = std::string(60, 'W');
        open();
        QLabel *label = control("Label7");
        // U+2026 is the ellipsis that marks the shortened text.
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(label->toolTip(), QString::fromStdString("Enter text for " + std::string(60, 'W') +
                                                          "'s clipboard here..."));
        // The window title gets the name in full. Only the label inside the window is shortened.
        QCOMPARE(form->windowTitle(),
                 QString::fromStdString("Clipboard settings for " + std::string(60, 'W')));
    }
};

QTEST_MAIN(ClipboardSettingsWindowTest)
#include "ClipboardSettingsWindowTest.moc"
