// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainWindow.h"

#include "../main/MainWindowHarness.h"
#include "People.h"
#include "core/clipboard/ClipboardTemplate.h"
#include "ui/clipboard/ClipboardSettingsWindow.h"
#include "ui/controls/LinkLabel.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <string>
#include <vector>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

// The main window's three clipboard links.
class ClipboardLinksTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    void clickLink(const char *name) {
        // Emits the link's clicked() signal directly, so no mouse event, hit test or focus change
        // is involved. What the tests check afterwards comes from the handlers connected to the
        // signal.
        emit control<ui::LinkLabel>(QLatin1String(name))->clicked();
    }
    // Builds the control's name from the row number, so option(2) looks up "Option1(2)". Rows
    // count from 0, as in the people file.
    QRadioButton *option(int r) {
        return control<QRadioButton>(QStringLiteral("Option1(%1)").arg(r));
    }

    // Ann in row 0 and Bo in row 2, a day and two days after their quits.
    void openWithPeople() {
        // The people file has to be on disk before open(), so that the window finds it when it
        // starts. The empty entry between the two people leaves row 1 free, which the tests use to
        // provoke the refusals.
        withClouds();
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"},
                                   {"", "", "", "", ""},
                                   {"12/18/2026", "07:45:12", "10", "4.00", "Bo"}}));
        open();
        // Waiting for Ann's figure proves that row 0 is selected and its statistics are computed
        // before a test goes on.
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("1 Day"));
        // Dropping what was said during opening lets the tests compare exact message counts and
        // lists.
        services->messages.clear();
    }

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void copyToClipboardCopiesTheSelectedPersonAndShowsIt() {
        openWithPeople();
        option(2)->setChecked(true);
        // The title changes once Bo's figures are in. Copying before that could still pick up
        // Ann's.
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("2 Days"));
        clickLink("Label10");
        // Bo smoked 10 a day for 2 days, which makes 20 cigarettes. At 4.00 a pack that comes to
        // $4.00, so 20 cigarettes count as one pack.
        QCOMPARE(services->clipboard, "I have chosen not to smoke for 2 Days. Cigarettes not "
                                      "smoked: 20. Money saved: $4.00.\r\n");
        // Bo had no template file, so the copy itself has to create one holding the first default
        // and a line end.
        QCOMPARE(dir->read("bvclip2.dat"), std::string(firstDefaultTemplate) + "\r\n");
        QCOMPARE(services->messages.size(), std::size_t{1});
        QCOMPARE(services->messages[0].title, Title{"Larkwell - Clipboard setting"});

        // A free row: the clipboard is emptied and the user told.
        option(1)->setChecked(true);
        clickLink("Label10");
        QCOMPARE(services->clipboard, "");
        // The message of the successful copy is still in the list, hence back() and not the first
        // entry.
        QCOMPARE(services->messages.back().text,
                 std::string("Nobody is currently selected.\rClick on a name above to copy "
                             "their information to the clipboard."));
    }

    void groupCopyCopiesEveryoneAndReselectsTheFirstRow() {
        openWithPeople();
        dir->write("bvclip0.dat", "A <money saved>\r\n");
        dir->write("bvclip2.dat", "B <money saved>\r\n");
        option(2)->setChecked(true);
        clickLink("Label37");
        // Both people come to 20 cigarettes, one pack each: Ann 20 x 1 day at 2.15, Bo 10 x 2 days
        // at 4.00. The free row 1 adds nothing between them. The totals themselves are not
        // compared, only their heading.
        QVERIFY(services->clipboard.starts_with("A $2.15\r\n\r\nB $4.00\r\n\r\n\r\nGroup "
                                                "Totals:\r\n"));
        QCOMPARE(services->messages.size(), std::size_t{1});
        QVERIFY(services->messages[0].text.starts_with("The group clipboard now holds:"));
        // Bo's row was selected before the copy. Going through all the rows must leave that row
        // selected, both in the option buttons and in the state.
        QVERIFY(option(2)->isChecked());
        QCOMPARE(form->state().selectedPerson.name, std::string("Bo"));
        QVERIFY(form->clipboardWindow() == nullptr);
    }

    void groupCopyFailureOpensTheSettingsForTheFailingRow() {
        openWithPeople();
        // Ann has no template file and is no obstacle, so the copy fails at row 2.
        dir->blockFile("bvclip2.dat");
        clickLink("Label37");
        // Bo's file is there but cannot be read: it is named, and left as it is.
        QCOMPARE(services->messageTexts(), std::vector<std::string>{templateUnreadableText(2)});
        // Ann's row was selected on opening, so the failure itself has to move the selection to
        // Bo.
        QVERIFY(option(2)->isChecked());
        QWidget *settings = form->clipboardWindow();
        QVERIFY(settings != nullptr);
        QCOMPARE(settings->windowTitle(), QStringLiteral("Clipboard settings for Bo"));
    }

    void changeClipboardOpensTheSettingsWhichCloseWhenTheMainWindowIsActivated() {
        openWithPeople();
        // Row 1 is free, so the link must refuse with a message and open no window.
        option(1)->setChecked(true);
        clickLink("Label11");
        QCOMPARE(services->messageTexts(),
                 std::vector<std::string>{"Nobody is currently selected.\rClick on a name above "
                                          "to change the clipboard configuration."});
        QCOMPARE(services->messages[0].title, Title{""});
        QVERIFY(form->clipboardWindow() == nullptr);

        option(0)->setChecked(true);
        clickLink("Label11");
        // A QPointer turns null if the window is deleted on closing, so the later checks can tell
        // a deleted window from a hidden one.
        QPointer<QWidget> settings = form->clipboardWindow();
        QVERIFY(settings != nullptr);
        QCOMPARE(settings->windowTitle(), QStringLiteral("Clipboard settings for Ann"));
        // The settings must really be active first. Otherwise activating the main window below
        // would be no change and would close nothing.
        QVERIFY(QTest::qWaitForWindowActive(settings));
        // Typing something and then clicking the main window closes the window, but the edit
        // waits, unsaved, for the next opening for the same row.
        auto *editor = settings->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        testing::clickInto(editor);
        // The caret goes to the very end so that the typed word ends the text. The endsWith()
        // check at the end of this test relies on that.
        testing::pressKey(Qt::Key_End, Qt::ControlModifier);
        testing::typeKeys(QStringLiteral("unsaved"));
        const QString edited = editor->toPlainText();
        form->activateWindow();
        // isNull() has to be asked first, since isVisible() on a deleted window would go through a
        // null pointer.
        QTRY_VERIFY(settings.isNull() || !settings->isVisible());
        QVERIFY(form->clipboardWindow() == nullptr);
        // Closing this way must not save: Ann's row still has no template file.
        QVERIFY(!dir->exists("bvclip0.dat"));
        clickLink("Label11");
        settings = form->clipboardWindow();
        QVERIFY(settings != nullptr);
        editor = settings->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QCOMPARE(editor->toPlainText(), edited);
        // Cancel / Exit is the user's own choice: that edit is gone.
        settings->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        QTRY_VERIFY(settings.isNull() || !settings->isVisible());
        clickLink("Label11");
        QVERIFY(!form->clipboardWindow()
                     ->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))
                     ->toPlainText()
                     .endsWith(QStringLiteral("unsaved")));
    }
};

QTEST_MAIN(ClipboardLinksTest)
#include "ClipboardLinksTest.moc"
