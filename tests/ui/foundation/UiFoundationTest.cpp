// SPDX-License-Identifier: GPL-3.0-or-later
#include "OtherBuildPlugin.h"
#include "TempWorkDir.h"
#include "core/foundation/CalcError.h"
#include "ui/controls/Cp1252Input.h"
#include "ui/controls/LeftOutNote.h"
#include "ui/controls/LinkLabel.h"
#include "ui/desktop/CursorBlinkRest.h"
#include "ui/desktop/FirstFrame.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/Pictures.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/services/ProgramPlugin.h"
#include "ui/services/QtUiServices.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>

using namespace larkwell;
using larkwell::testing::TempWorkDir;

namespace {

// Runs `inspect` on the modal dialog as soon as it is open (dialogs run their own event loop).
void whenDialogOpens(const std::function<void(QWidget *)> &inspect) {
    // The poll has no parent and outlives this call, so arm it just before the call that opens the
    // dialog: that call blocks until the dialog ends. `inspect` is copied into the timer's lambda,
    // but locals it captured by reference must live until the dialog is answered.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // Stopped before `inspect` runs, so a tick during nested event handling cannot hand
            // over the same dialog twice. It takes deleteLater and not delete, as the timer is
            // still emitting and its connection holds the lambda that is running.
            poll->stop();
            poll->deleteLater();
            inspect(dialog);
        }
    });
    poll->start();
}

// Presses Return as the keyboard sends it: to the dialog's focus widget (its default button),
// or to the dialog itself while nothing in it has the focus yet.
void answerWithReturn(QWidget *dialog) {
    QWidget *focus = dialog->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_Return);
}

// Types text as the keyboard would, also characters that QTest::keyClicks does not handle.
void typeText(QWidget *widget, const QString &text) {
    for (const QChar ch : text) {
        // Key code 0 leaves the event's text to carry the character. One event goes out per QChar,
        // so a character beyond 16 bits such as 😀 would arrive as two halves; the tests insert
        // such characters instead of typing them.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        // sendEvent delivers at once, so the widget's text can be checked as soon as typeText
        // returns.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Gives null when the box has no such button. The message box test clicks the result directly, so
// the button a case presses must be one its box shows.
QAbstractButton *buttonOf(QMessageBox *box, QMessageBox::StandardButton which) {
    return box->button(which);
}

// A window that refuses every close.
class StubbornWindow : public QWidget {
  protected:
    // An ignored close event makes QWidget::close return false and leaves the window visible.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Builds an uncompressed BMP in memory: a 14-byte file header, a 40-byte picture header, then the
// rows. The row shown at the top is red and the others are blue, so a picture read upside down is
// noticed. A negative height means that the rows are stored from the top down. `bits` must be 24
// or 32 for the pixels to match the header, and `compression` changes the header field only.
std::string bmpFile(int width, int height, int bits, int compression = 0) {
    const int bytes = bits / 8;
    // BMP rows are padded to a multiple of four bytes. Five pixels of 24 bits take 15 bytes, and
    // (15 + 3) / 4 * 4 gives 16; at 32 bits the 20 bytes stay 20.
    const int stride = (width * bytes + 3) / 4 * 4;
    std::string data;
    // BMP numbers are stored low byte first. Shifting the bytes out one by one gives that order
    // whatever the byte order of the machine.
    const auto put32 = [&data](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&data](std::uint16_t v) {
        data.push_back(static_cast<char>(v & 0xFF));
        data.push_back(static_cast<char>(v >> 8));
    };
    data += "BM";
    // The size of the whole file. For 5 by 3 pixels at 24 bits it is 54 + 16 * 3 = 102; the sign
    // of the height must not count here.
    put32(static_cast<std::uint32_t>(54 + stride * std::abs(height)));
    put32(0);
    // Where the pixels start: 14 + 40 bytes of headers. The sharing test overwrites the first
    // pixel at this offset.
    put32(54);
    put32(40);
    // The width lies at byte 18 of the file, where the damaged picture test writes its own value.
    // Fields added or moved before it would break that test.
    put32(static_cast<std::uint32_t>(width));
    // The cast keeps the bits of a negative height, so -3 is written as 0xFFFFFFFD and reads back
    // as -3.
    put32(static_cast<std::uint32_t>(height));
    put16(1);
    put16(static_cast<std::uint16_t>(bits));
    put32(static_cast<std::uint32_t>(compression));
    put32(0);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int y = 0; y < std::abs(height); ++y) {
        for (int x = 0; x < width; ++x) {
            // Blue, green, red (and a pad byte): a red row at the top of a bottom-up picture.
            const bool top = height > 0 ? y == height - 1 : y == 0;
            data.push_back(static_cast<char>(top ? 0 : 255));
            data.push_back(static_cast<char>(0));
            data.push_back(static_cast<char>(top ? 255 : 0));
            if (bytes == 4)
                data.push_back(0);
        }
        // Fills the row up to the stride: one zero byte for five pixels at 24 bits, none at 32
        // bits.
        data.append(static_cast<std::size_t>(stride - width * bytes), '\0');
    }
    return data;
}

} // namespace

// Qt Test runs the private slots one after another in a single process. Each test makes its own
// windows and services, but the clipboard, the override cursor, the cursor flash time and the
// active window belong to the whole process, so a test that leaves them changed can upset a later
// one. Tests with files keep a TempWorkDir alive while they use plain relative names, which are
// looked up in that folder.
class UiFoundationTest : public QObject {
    Q_OBJECT

  private slots:
    // A colour that means something (reached, ahead) keeps its hue and reads on any ground.
    void aShadeReadsOnLightAndDarkGroundsAndKeepsItsHue() {
        const QColor green(0x00, 0x60, 0x30);
        // The green already reads well on white, so it must come back exactly as it went in.
        QCOMPARE(ui::readableShadeOn(green, Qt::white), green);
        for (const QColor &ground : {QColor(0x35, 0x35, 0x35), QColor(Qt::black)}) {
            const QColor shade = ui::readableShadeOn(green, ground, 7.0);
            // The ratio is measured afresh on the result. Getting there by going to plain white
            // would pass this line but fail the next, which wants green to stay the strongest
            // channel.
            QVERIFY(ui::contrastRatio(shade, ground) >= 7.0);
            QVERIFY(shade.green() > shade.red() && shade.green() > shade.blue());
        }
        // A grey has no hue to keep, and this one almost equals its ground. The shade has to move
        // to the light side, to a lightness above 176 of 255.
        const QColor grey(0x50, 0x50, 0x50);
        QVERIFY(ui::readableShadeOn(grey, QColor(0x55, 0x55, 0x55)).lightness() > 0xB0);
    }

    void everyCodePageByteRoundTrips() {
        std::string all;
        // Starts at 1, so the zero byte is not covered. The other 255 values include the few that
        // Windows-1252 leaves undefined, such as 0x81; those must survive the round trip too.
        for (int b = 1; b < 256; ++b)
            all.push_back(static_cast<char>(b));
        QCOMPARE(ui::fromQt(ui::toQt(all)), all);
        // Byte 0x80 tells the code page from Latin-1: it is the euro sign here and a control
        // character there.
        QCOMPARE(ui::toQt("\x80\xA3"), QStringLiteral("€£"));
        // The emoji takes two QChars but must give one question mark, so the replacement counts
        // characters and not UTF-16 units.
        QCOMPARE(ui::fromQt(QStringLiteral("Ω😀x")), std::string("??x"));
    }

    void messagesBreakAtCharacter13AndCrLf() {
        // CR LF counts as one break, while two CRs in a row are two breaks and keep the empty line
        // between them.
        QCOMPARE(ui::messageText("one\rtwo\r\nthree\r\rfour"),
                 QStringLiteral("one\ntwo\nthree\n\nfour"));
    }

    void textFieldsRefuseWhatTheCodePageCannotHold() {
        QVERIFY(ui::fitsCp1252(QStringLiteral("Zoë pays 5€ £ ¥")));
        QVERIFY(!ui::fitsCp1252(QStringLiteral("Ωmega")));
        QVERIFY(!ui::fitsCp1252(QStringLiteral("😀")));

        QLineEdit edit;
        ui::refuseNonCp1252(&edit);
        // Only the omega is dropped. Its neighbours stay, so one bad character does not cost the
        // rest of the input.
        typeText(&edit, QStringLiteral("aΩb"));
        QCOMPARE(edit.text(), QStringLiteral("ab"));
        // A paste goes through the same gate and keeps what fits.
        edit.insert(QStringLiteral("c😀d€"));
        QCOMPARE(edit.text(), QStringLiteral("abcd€"));
        // The insertion had five QChars, two of them for the emoji. Two characters before it and
        // three kept make 5; a cursor moved by the full length would aim at 7.
        QCOMPARE(edit.cursorPosition(), 5);

        QPlainTextEdit editor;
        ui::refuseNonCp1252(&editor);
        // Both spaces around the omega stay, hence the double space in the result, and the line
        // break passes the filter as well.
        editor.insertPlainText(QStringLiteral("line Ω one\nline😀 two"));
        QCOMPARE(editor.toPlainText(), QStringLiteral("line  one\nline two"));
    }

    void aLongPasteKeepsWhatFitsInOneChangeAndNamesWhatWasLeftOut() {
        QWidget window;
        auto *editor = new QPlainTextEdit(&window);
        editor->setGeometry(10, 10, 200, 80);
        ui::refuseNonCp1252(editor);
        window.resize(300, 200);
        window.show();
        editor->insertPlainText(QStringLiteral("start "));
        // The spy starts after the first insertion, so it counts the changes of the paste alone.
        QSignalSpy changes(editor, &QPlainTextEdit::textChanged);
        QString paste;
        // Each round loses Ł, ź, Ω and 😀 and keeps "ód", the line break and the space. That makes
        // 8000 characters left out over the whole paste.
        for (int i = 0; i < 2000; ++i)
            paste += QStringLiteral("Łódź\nΩ😀 ");
        editor->insertPlainText(paste);
        // Filtering must not show as changes of its own: the paste and its clean-up together give
        // one textChanged.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(editor->toPlainText(),
                 QStringLiteral("start ") + QStringLiteral("ód\n ").repeated(2000));
        // characterCount includes the closing paragraph mark that a QTextDocument has even when
        // empty, so the last cursor position is one less.
        QCOMPARE(editor->textCursor().position(), editor->document()->characterCount() - 1);
        // The note is looked up through the field it belongs to. Although each character was left
        // out 2000 times, the note names it once, in order of first appearance.
        QWidget *note = ui::leftOutNoteOf(editor);
        QVERIFY(note != nullptr);
        QCOMPARE(qobject_cast<QLabel *>(note)->text(),
                 QStringLiteral("Ł, ź, Ω and 😀 cannot be stored and were left out"));
        // The note sits below the editor, so it does not cover what was just pasted.
        QVERIFY(note->geometry().top() >= editor->geometry().bottom());
        // The note must not take the focus, or the next keys would no longer reach the editor.
        QCOMPARE(QApplication::focusWidget() == note, false);
        // One undo takes back the whole paste, as it was one change.
        editor->undo();
        QCOMPARE(editor->toPlainText(), QStringLiteral("start "));

        // The field is a local with a parent. Declared after the window, it is destroyed first and
        // leaves the window's child list; in the other order the window would try to delete an
        // object on the stack.
        QLineEdit field(&window);
        ui::refuseNonCp1252(&field);
        field.show();
        typeText(&field, QStringLiteral("ŁX"));
        QCOMPARE(qobject_cast<QLabel *>(ui::leftOutNoteOf(&field))->text(),
                 QStringLiteral("Ł cannot be stored and was left out"));
    }

    void theNoteNamesEachCharacterOnceAndCountsALongList() {
        // Covers the wording by count: one name takes "was", several take "were". Six different
        // characters are named in full, but eight become five names and "3 other characters".
        // Repeats do not count, so "ŁŁ" stays singular, and no characters give an empty text.
        const struct {
            QString leftOut;
            QString note;
        } cases[] = {
            {QStringLiteral("ŁŁ"), QStringLiteral("Ł cannot be stored and was left out")},
            {QStringLiteral("ŁźŁ"), QStringLiteral("Ł and ź cannot be stored and were left out")},
            {QStringLiteral("αβγδεζ"),
             QStringLiteral("α, β, γ, δ, ε and ζ cannot be stored and were left out")},
            {QStringLiteral("αβγδεζηθ"),
             QStringLiteral("α, β, γ, δ, ε and 3 other characters cannot be stored and were left "
                            "out")},
            {QString(), QString()},
        };
        for (const auto &c : cases)
            QCOMPARE(ui::leftOutNoteText(c.leftOut), c.note);
    }

    void messageBoxTitlesButtonsAndAnswers() {
        struct Case {
            Title title;
            QString shownTitle;
            MessageKind kind;
            QMessageBox::StandardButton press;
            Answer answer;
            QMessageBox::StandardButton defaultButton;
        };
        // A missing title shows the program's name, while an empty one was given on purpose and
        // stays empty. The last member of the message kind moves the default button: the Yes/No
        // question with false starts on Yes, the one with true on No.
        const Case cases[] = {
            {std::nullopt, "Larkwell", {}, QMessageBox::Ok, Answer::Ok, QMessageBox::Ok},
            {std::string(),
             "",
             {Buttons::OkCancel, Icon::Exclamation, false},
             QMessageBox::Cancel,
             Answer::Cancel,
             QMessageBox::Ok},
            {std::string("Exit Program?"),
             "Exit Program?",
             {Buttons::YesNo, Icon::None, false},
             QMessageBox::Yes,
             Answer::Yes,
             QMessageBox::Yes},
            {std::string("Sure?"),
             "Sure?",
             {Buttons::YesNo, Icon::Question, true},
             QMessageBox::No,
             Answer::No,
             QMessageBox::No},
        };
        for (const Case &c : cases) {
            ui::QtUiServices services;
            // The box's properties are copied out while it is open and compared after messageBox
            // returns. A failed check inside the lambda leaves just the lambda, not the test.
            QString seenTitle;
            QString seenText;
            QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
            QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
            whenDialogOpens([&](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                QVERIFY(box != nullptr);
                seenTitle = box->windowTitle();
                seenText = box->text();
                seenIcon = box->icon();
                // defaultButton gives a push button; standardButton turns it back into the value
                // that the table holds.
                seenDefault = box->standardButton(box->defaultButton());
                buttonOf(box, c.press)->click();
            });
            const Answer answer = services.messageBox("first\rsecond", c.kind, c.title);
            QCOMPARE(answer, c.answer);
            QCOMPARE(seenTitle, c.shownTitle);
            QCOMPARE(seenText, QStringLiteral("first\nsecond"));
            QCOMPARE(seenDefault, c.defaultButton);
            // Compares just whether an icon is shown at all, not which one.
            QCOMPARE(seenIcon == QMessageBox::NoIcon, c.kind.icon == Icon::None);
        }
    }

    void escapeOnAYesNoQuestionAnswersNo() {
        ui::QtUiServices services;
        // The box has no Cancel button, so Escape has to land on No and must not come back as
        // Cancel or Yes.
        whenDialogOpens([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(services.messageBox("Quit?", MessageKind{Buttons::YesNo, Icon::None, false},
                                     std::nullopt),
                 Answer::No);
    }

    void inputBoxReturnsTheTextOrNothingWhenCancelled() {
        ui::QtUiServices services;
        QString title;
        whenDialogOpens([&title](QWidget *dialog) {
            title = dialog->windowTitle();
            auto *edit = dialog->findChild<QLineEdit *>();
            QVERIFY(edit != nullptr);
            QCOMPARE(edit->text(), QStringLiteral("10"));
            // The proposed "10" is selected first so that typing replaces it. The omega is then
            // refused and the euro sign kept, which comes back as the code page byte 0x80:
            // "12\x80".
            edit->selectAll();
            typeText(edit, QStringLiteral("12Ω€"));
            qobject_cast<QInputDialog *>(dialog)->accept();
        });
        QCOMPARE(services.inputBox("Minutes?", std::nullopt, "10"), std::string("12\x80"));
        QCOMPARE(title, QStringLiteral("Larkwell"));

        // Cancelling returns an empty string and not the proposed "10".
        whenDialogOpens([](QWidget *dialog) { qobject_cast<QInputDialog *>(dialog)->reject(); });
        QCOMPARE(services.inputBox("Minutes?", std::string("Prompt"), "10"), std::string());
    }

    // The toolkit's own file dialog (the only one here) has its drop-downs named, and a name
    // typed without an extension gets the chosen type's.
    void fileDialogNamesItsDropDowns() {
        ui::QtUiServices services;
        QStringList names;
        whenDialogOpens([&names](QWidget *dialog) {
            // These are the object names that Qt gives the parts of its own file dialog. A
            // desktop's native dialog has no such children, and the null checks below would fail.
            for (const char *box : {"lookInCombo", "fileTypeCombo"}) {
                auto *combo = dialog->findChild<QComboBox *>(QString::fromLatin1(box));
                QVERIFY(combo != nullptr);
                names << combo->accessibleName();
            }
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            name->setFocus();
            // Replaces the proposed "larkwell.csv"; without this the typed name would be added to
            // it.
            name->selectAll();
            typeText(name, QStringLiteral("report"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        // The CSV type stands first in the list and is the chosen one, so "report" comes back as
        // "report.csv". The path also shows that the dialog starts in the home folder.
        const std::string path =
            services.saveFileName("Export", "larkwell.csv", "CSV files (*.csv);;All files (*)");
        QCOMPARE(names, QStringList({QStringLiteral("Look in"), QStringLiteral("Files of type")}));
        QCOMPARE(QString::fromStdString(path), QDir::home().filePath(QStringLiteral("report.csv")));
    }

    void clipboardGetsTheDesktopsLineEndsAndEmpties() {
        ui::QtUiServices services;
        // The text mixes CR LF with a lone CR, and each must become a single line feed. Byte 0x80
        // has to arrive as a euro sign, so the text is decoded from the code page first.
        services.setClipboardText("Saved \x80 5\r\nsecond line\rthird\r\n");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Saved € 5\nsecond line\nthird\n"));
        services.clearClipboard();
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void printingGoesThroughTheDialogAndACancelPrintsNothing() {
        TempWorkDir dir;
        ui::QtUiServices services;
        // The print dialog comes from the printing plugin, so its folder must be set before the
        // report ends.
        services.setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        const QString pdf = QString::fromStdString((dir.path() / "report.pdf").string());
        // Sends the pages to a file, which lets the test run without a printer and see whether
        // anything was printed.
        services.setPdfOutput(pdf);
        whenDialogOpens([](QWidget *dialog) {
            QVERIFY(qobject_cast<QPrintDialog *>(dialog) != nullptr);
            qobject_cast<QDialog *>(dialog)->reject();
        });
        services.printLine("line");
        // A cancelled dialog is reported as false and not as an exception.
        QVERIFY(!services.endDocument());
        QVERIFY(!QFile::exists(pdf));

        // The same services object is used again after the cancel, so a refused report must not
        // block the next one.
        whenDialogOpens([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->accept(); });
        for (int i = 0; i < 150; ++i) // more than one page
            services.printLine("Line " + std::to_string(i));
        QVERIFY(services.endDocument());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }

    void programsStartWithoutAShell() {
        TempWorkDir dir;
        ui::QtUiServices services;
        // Were the argument handed to a shell, this would make two files, "a b" and "c".
        const std::string name = "a b; touch c";
        services.startProgram("touch", name);
        // startProgram does not wait for the program to finish, so the file is polled for. The
        // check for "c" comes after it, when the command has done its work.
        QTRY_VERIFY_WITH_TIMEOUT(dir.exists(name), 5000);
        QVERIFY(!dir.exists("c"));
        // A program that cannot be started is reported to the caller as a CalcError.
        QVERIFY_THROWS_EXCEPTION(CalcError, services.startProgram("no-such-program-larkwell", "x"));
    }

    void openingAFileFailsWhenTheOpenerSaysNothingOpensIt() {
        TempWorkDir dir;
        dir.write("bvj0.txt", "entry\r\n");
        // Writes a small shell script and makes it executable, as the opener is started like a
        // program. The full path is returned, so the script is found without a search path.
        const auto opener = [&dir](const char *name, const char *script) {
            dir.write(name, script);
            ::chmod((dir.path() / name).c_str(), 0755);
            return QString::fromStdString((dir.path() / name).string());
        };
        ui::QtUiServices services;
        // An opener that finds no application for plain text ends with a failure status.
        services.setOpener(opener("no-handler", "#!/bin/sh\nexit 4\n"));
        QVERIFY_THROWS_EXCEPTION(CalcError, services.openFile("bvj0.txt"));
        // An opener that cannot be started counts as a failure just like one that ends with an
        // error status.
        services.setOpener(QStringLiteral("no-such-opener-larkwell"));
        QVERIFY_THROWS_EXCEPTION(CalcError, services.openFile("bvj0.txt"));
        // This opener writes its first argument to a file and ends well. printf %s adds no line
        // break, so the content can be compared exactly.
        services.setOpener(opener("opens", "#!/bin/sh\nprintf %s \"$1\" > opened\n"));
        services.openFile("bvj0.txt");
        // The relative name must reach the opener as a full path. The result is read without
        // polling, so openFile has to wait for the opener to end, unlike startProgram.
        QCOMPARE(dir.read("opened"), (dir.path() / "bvj0.txt").string());
    }

    void dialogsOpenOverTheAskingWindow() {
        QWidget asking;
        ui::markProgramWindow(&asking);
        asking.show();
        // Window activation arrives through the event loop. Without the wait the dialog could open
        // before any program window had been active.
        QVERIFY(QTest::qWaitForWindowActive(&asking));
        ui::QtUiServices services;
        QWidget *parent = nullptr;
        whenDialogOpens([&parent](QWidget *dialog) {
            parent = dialog->parentWidget();
            answerWithReturn(dialog);
        });
        services.messageBox("first", MessageKind{}, std::nullopt);
        QCOMPARE(parent, &asking);
        // Between two dialogs no window may be active; the follow-up still opens over the window.
        QCOMPARE(services.dialogParent(), &asking);
    }

    // The entry window closes on Accept, and the main window's "Unable to calculate" that
    // follows opens over the main window, not in the middle of the screen.
    void aDialogAfterTheAskingWindowClosedOpensOverTheWindowBeneath() {
        QWidget main;
        ui::markProgramWindow(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        ui::QtUiServices services;
        QWidget entry;
        ui::markProgramWindow(&entry);
        entry.show();
        entry.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&entry));
        // With two marked windows open, the active one is the parent.
        QCOMPARE(services.dialogParent(), &entry);
        // Closing just hides this window, as it is a local without WA_DeleteOnClose. The object
        // still exists, so the choice of parent has to pass over hidden windows as well as deleted
        // ones.
        entry.close();
        QWidget *parent = nullptr;
        whenDialogOpens([&parent](QWidget *dialog) {
            parent = dialog->parentWidget();
            answerWithReturn(dialog);
        });
        services.messageBox("Unable to calculate", MessageKind{}, std::nullopt);
        QCOMPARE(parent, &main);
    }

    void twipsAreFifteenToAPixel() {
        // 9480 / 15 is exactly 632. The next two lines fix the rounding: 7 / 15 is under a half
        // and gives 0, 8 / 15 is over it and gives 1, where cutting off would give 0 for both.
        QCOMPARE(ui::twips(9480), 632);
        QCOMPARE(ui::twips(7), 0);
        QCOMPARE(ui::twips(8), 1);
        // The order is left, top, width, height, and each is divided by 15: 135, 6, 379 and 42.
        QCOMPARE(ui::twipsRect(2025, 90, 5685, 630), QRect(135, 6, 379, 42));
    }

    void linkLabelLooksAndActsLikeALink() {
        ui::LinkLabel link(QStringLiteral("About"));
        QVERIFY(link.font().underline());
        QCOMPARE(link.font().family(), QStringLiteral("Arial"));
        QCOMPARE(link.palette().color(QPalette::WindowText), QColor(0, 0, 192));
        // BitmapCursor means that the pointer is a picture of the program's own and not one of
        // Qt's standard shapes.
        QCOMPARE(link.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(link.focusPolicy(), Qt::StrongFocus);
        link.resize(60, 16);
        link.show();
        QSignalSpy clicked(&link, &ui::LinkLabel::clicked);
        QTest::mouseClick(&link, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(&link, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        // Pressed on the link but released elsewhere: no click, as with a button.
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
        // The label is 60 pixels wide, so x = 200 lies well outside it. The label still gets the
        // release, because it was pressed there, and has to check the position itself.
        QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(200, 5));
        QCOMPARE(clicked.count(), 1);
        QTest::keyClick(&link, Qt::Key_Space);
        QTest::keyClick(&link, Qt::Key_Return);
        // The one mouse click from before plus one each for Space and Return.
        QCOMPARE(clicked.count(), 3);
    }

    void waitCursorComesBackHoweverTheWorkEnds() {
        // A null cursor means that no override is active. Checked first, so that one left by an
        // earlier test is not taken for a fault of this one.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        try {
            // The wait cursor is set for as long as this object lives. The exception destroys it
            // on the way to the handler, which is what brings the old pointer back.
            ui::WaitCursor wait;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            throw CalcError("failed work");
        } catch (const CalcError &) {
        }
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void dialogsShowTheNormalPointerDuringSlowWork() {
        ui::QtUiServices services;
        ui::WaitCursor wait;
        // Starts as the wait cursor, so the test also fails if the lambda never ran.
        Qt::CursorShape shown = Qt::WaitCursor;
        whenDialogOpens([&shown](QWidget *dialog) {
            shown = QGuiApplication::overrideCursor()->shape();
            answerWithReturn(dialog);
        });
        services.messageBox("Quit date is before the start date?", MessageKind{}, std::nullopt);
        QCOMPARE(shown, Qt::ArrowCursor);
        // The arrow lasts only as long as the dialog; afterwards the outer wait cursor must be in
        // force again, as the work goes on.
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }

    void printedTextsKeepTheirLines() {
        TempWorkDir dir;
        ui::QtUiServices services;
        services.setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        const QString pdf = QString::fromStdString((dir.path() / "lines.pdf").string());
        services.setPdfOutput(pdf);
        std::string text;
        for (int i = 0; i < 150; ++i) // one text of more than a page
            text += "Line " + std::to_string(i) + "\r\n";
        services.printLine(text);
        // Armed after printLine, because lines are just gathered until endDocument opens the print
        // dialog.
        whenDialogOpens([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->accept(); });
        QVERIFY(services.endDocument());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The page tree of a PDF holds the number of pages as /Count. The 150 lines, handed over
        // as one text, must be split over three pages and not run on or be cut off after the
        // first.
        QVERIFY(file.readAll().contains("/Count 3"));
    }

    // Printing is a plugin of its own: when it is missing or damaged, a print says so and
    // prints nothing, and the next report starts afresh.
    void aPrintWithoutItsPluginSaysSoAndPrintsNothing() {
        TempWorkDir dir;
        // A file with the plugin's name that cannot be loaded, for the damaged case.
        dir.write(ui::reportPrinterPlugin, "not a library");
        ui::QtUiServices services;
        const QString pdf = QString::fromStdString((dir.path() / "report.pdf").string());
        services.setPdfOutput(pdf);
        const QString empty = QString::fromStdString((dir.path() / "none").string());
        // The first round searches a folder that was never made, the second the one with the
        // damaged file. Both must give the same message, and the second shows that the first
        // failure left nothing behind.
        for (const QStringList &path :
             {QStringList{empty}, QStringList{QString::fromStdString(dir.path().string())}}) {
            QString seen;
            // The message box takes the place of the print dialog, so the cast fails if printing
            // went ahead.
            whenDialogOpens([&seen](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                QVERIFY(box != nullptr);
                seen = box->text();
                box->accept();
            });
            services.setPluginSearchPath(path);
            services.printLine("line");
            QVERIFY(!services.endDocument());
            QCOMPARE(seen, QString::fromLatin1(ui::printingMissingText));
            QVERIFY(!QFile::exists(pdf));
        }
        // A printing plugin of another build, as an upgrade leaves it: not loaded, a restart
        // offered, nothing printed.
        dir.write(ui::reportPrinterPlugin,
                  testing::pluginOfAnotherBuild(QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR "/") +
                                                QString::fromLatin1(ui::reportPrinterPlugin))
                      .toStdString());
        {
            ui::QtUiServices fresh;
            fresh.setPdfOutput(pdf);
            fresh.setPluginSearchPath({QString::fromStdString(dir.path().string())});
            QString seen;
            whenDialogOpens([&seen](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                QVERIFY(box != nullptr);
                seen = box->text();
                // Answers No to the restart, so the test process goes on.
                box->button(QMessageBox::No)->click();
            });
            fresh.printLine("line");
            QVERIFY(!fresh.endDocument());
            // Just the beginning is compared, so the text may go on after the constant.
            QVERIFY2(seen.startsWith(QLatin1String(ui::programUpdatedText)), qPrintable(seen));
            QVERIFY(!QFile::exists(pdf));
        }
        // With the plugin back, only the new report prints.
        services.setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        whenDialogOpens([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->accept(); });
        services.printLine("again");
        // This is the object that failed twice above. A failed load must not be remembered, or the
        // right folder would no longer help.
        QVERIFY(services.endDocument());
        QVERIFY(QFile::exists(pdf));
    }

    void theTextCursorRestsWithoutInputAndBlinksAgainOnAKey() {
        const int desktopFlashTime = QApplication::cursorFlashTime();
        // With a desktop that does not blink at all, the zero expected below would prove nothing.
        QVERIFY(desktopFlashTime > 0);
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        {
            const ui::CursorBlinkRest rest(50);
            QTRY_VERIFY(rest.resting());
            // A flash time of 0 is how Qt is told to show a steady cursor. The setting belongs to
            // the whole application and not to this one field.
            QCOMPARE(QApplication::cursorFlashTime(), 0);
            QTest::keyClick(&edit, Qt::Key_A);
            // No event loop runs between the key and this check, so the rest has to end while the
            // key is being handled. The wait further down shows that it starts again after the
            // key.
            QVERIFY(!rest.resting());
            QCOMPARE(QApplication::cursorFlashTime(), desktopFlashTime);
            QTRY_VERIFY(rest.resting());
        }
        // Gone, it leaves the desktop's setting as it found it.
        QCOMPARE(QApplication::cursorFlashTime(), desktopFlashTime);
    }

    void workAfterTheFirstFrameWaitsForThePaintAndRunsOnce() {
        int runs = 0;
        bool paintedFirst = false;
        QWidget window;
        ui::afterFirstFrame(&window, [&] {
            ++runs;
            // Records the state at the moment the work runs; asking afterwards would not show
            // whether the work came too early.
            paintedFirst = window.isVisible();
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0); // not shown, not painted: nothing yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintedFirst);
        // A second paint must not start the work again.
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
        // A window that goes before its first frame takes the work with it.
        auto *never = new QWidget;
        ui::afterFirstFrame(never, [&] { ++runs; });
        // The count stays at 1 after this, so the pending work is dropped and not run on a deleted
        // window.
        delete never;
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void fontsLoadedOnAnotherThreadMeasureAsOnTheGuiThread() {
        // Measured on the GUI thread before the loading starts, as the value to compare with
        // afterwards.
        const int width =
            QFontMetrics(ui::labelFont(true)).horizontalAdvance(QStringLiteral("Has"));
        std::jthread loading = ui::loadFontDatabaseInBackground();
        // The fonts must not be used before the thread is done. A jthread would join by itself,
        // but not until the end of the test.
        loading.join();
        QVERIFY(!QFontDatabase::families().isEmpty());
        QCOMPARE(QFontMetrics(ui::labelFont(true)).horizontalAdvance(QStringLiteral("Has")), width);
    }

    void backgroundPictureReadsPlainBitmapsAndRefusesDamagedOnes() {
        TempWorkDir dir;
        // Covers both pixel sizes with both row orders. The result must be the same each time: 5
        // by 3, red on top and blue at the bottom, even where the header holds -3.
        for (const int bits : {24, 32}) {
            for (const int height : {3, -3}) {
                dir.write("p.bmp", bmpFile(5, height, bits));
                const QImage image = ui::loadBackgroundPicture(QStringLiteral("p.bmp"));
                QCOMPARE(image.size(), QSize(5, 3));
                // Format_RGB16 has five or six bits per channel. Pure red and pure blue survive
                // that exactly, which is why the colours can be compared without a tolerance.
                QCOMPARE(image.format(), QImage::Format_RGB16);
                QCOMPARE(image.pixelColor(2, 0), QColor(255, 0, 0));
                QCOMPARE(image.pixelColor(2, 2), QColor(0, 0, 255));
            }
        }
        std::string truncated = bmpFile(5, 3, 24);
        // The file drops from 102 to 98 bytes while its header still promises three full rows. It
        // has to be refused as a whole, not shown in part.
        truncated.resize(truncated.size() - 4);
        dir.write("short.bmp", truncated);
        QVERIFY(ui::loadBackgroundPicture(QStringLiteral("short.bmp")).isNull());
        // Overwrites the width with 2147483647, low byte first, in a file of 58 bytes. The row
        // length, three times that, no longer fits in 32 bits, so the size check must not be done
        // in a plain int.
        dir.write("huge.bmp", bmpFile(1, 1, 24).replace(18, 4, "\xFF\xFF\xFF\x7F", 4));
        QVERIFY(ui::loadBackgroundPicture(QStringLiteral("huge.bmp")).isNull());
        dir.write("text.bmp", "not a picture");
        QVERIFY(ui::loadBackgroundPicture(QStringLiteral("text.bmp")).isNull());
        QVERIFY(ui::loadBackgroundPicture(QStringLiteral("missing.bmp")).isNull());
        // Neither a FIFO nor a link to an endless device holds up the start.
        QCOMPARE(::mkfifo((dir.path() / "fifo.bmp").c_str(), 0600), 0);
        // A plain open of a FIFO for reading blocks until someone writes to it, and here nobody
        // does.
        QVERIFY(ui::loadBackgroundPicture(QStringLiteral("fifo.bmp")).isNull());
        std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.bmp");
        QVERIFY(ui::loadBackgroundPicture(QStringLiteral("zero.bmp")).isNull());
    }

    // The windows that show the same picture share one decoded copy; a file changed since, even
    // to one of the same size, is decoded afresh.
    void aPictureLoadedAgainIsSharedUntilItsFileChanges() {
        const TempWorkDir dir;
        std::string picture = bmpFile(4, 2, 24);
        dir.write("p.bmp", picture);
        // `first` stays alive to the end, so its memory cannot be reused and the comparison of
        // addresses below means something.
        const QImage first = ui::loadBackgroundPicture(QStringLiteral("p.bmp"));
        QVERIFY(!first.isNull());
        // The same pixel address proves one shared copy. constBits is needed, as bits() would
        // detach the image and give it a copy of its own.
        QCOMPARE(ui::loadBackgroundPicture(QStringLiteral("p.bmp")).constBits(), first.constBits());
        // Three bytes are replaced by three, so the file keeps its size and a check of the size
        // alone would miss the change.
        picture.replace(54, 3, "\xFF\xFF\xFF", 3); // a white first pixel
        dir.write("p.bmp", picture);
        const QImage changed = ui::loadBackgroundPicture(QStringLiteral("p.bmp"));
        QVERIFY(changed.constBits() != first.constBits());
        QVERIFY(changed.pixelColor(0, 1) != first.pixelColor(0, 1)); // rows run from the bottom
        QVERIFY(ui::loadBackgroundPicture(QStringLiteral("missing.bmp")).isNull());
    }

    void shippedCloudsLoadCloseToTheOriginal() {
        const QString path = QStringLiteral(LARKWELL_SHIPPED_DATA "/clouds.bmp");
        // Qt's own reader gives the full colours to compare with.
        const QImage exact(path);
        QVERIFY(!exact.isNull());
        const QImage picture = ui::loadBackgroundPicture(path);
        QCOMPARE(picture.size(), exact.size());
        // The largest difference found in any channel. Taking every seventh pixel both ways keeps
        // the number of slow pixelColor calls down.
        int worst = 0;
        for (int y = 0; y < exact.height(); y += 7) {
            for (int x = 0; x < exact.width(); x += 7) {
                const QColor a = exact.pixelColor(x, y);
                const QColor b = picture.pixelColor(x, y);
                worst = std::max({worst, std::abs(a.red() - b.red()),
                                  std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            }
        }
        // Within one step of a 5-bit channel and its expansion back to eight bits.
        QVERIFY2(worst <= 15, qPrintable(QString::number(worst)));
    }

    void secondaryWindowClosesWhenAnotherProgramWindowBecomesActive() {
        QWidget main;
        ui::markProgramWindow(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        auto *secondary = new QWidget;
        // Closing deletes the window, so the QPointer turning null is the sign that it was closed.
        // It must therefore be made with new.
        secondary->setAttribute(Qt::WA_DeleteOnClose);
        ui::markProgramWindow(secondary);
        new ui::TransientWindowRule(secondary);
        QPointer<QWidget> watched = secondary;
        secondary->show();
        secondary->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(secondary));

        // A message box of the secondary window is not another window of the program.
        auto *box = new QMessageBox(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok, secondary);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        // Neither is a window of the program that was never marked.
        QWidget stranger;
        stranger.show();
        stranger.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stranger));
        // Gives a close that was put off to the event loop time to happen; without the wait the
        // next check could pass too early.
        QTest::qWait(20);
        QVERIFY(!watched.isNull() && watched->isVisible());
        // The box and the unmarked window are cleared away first, so that the last step is a plain
        // change from the secondary window to the marked main window.
        box->close();
        stranger.hide();
        secondary->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(secondary));

        main.activateWindow();
        // Polled, as closing and deleting the window take further turns of the event loop.
        QTRY_VERIFY(watched.isNull());
    }

    void aWindowThatRefusesToCloseStaysOpen() {
        QWidget main;
        ui::markProgramWindow(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        StubbornWindow stubborn;
        ui::markProgramWindow(&stubborn);
        new ui::TransientWindowRule(&stubborn);
        stubborn.show();
        stubborn.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stubborn));
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Leaves time for the rule to try to close the window. It is still visible afterwards
        // because its closeEvent refused.
        QTest::qWait(20);
        QVERIFY(stubborn.isVisible());
    }
};

// Makes the QApplication that widgets need and runs the slots. The .moc file has to be included
// after the class, because a Q_OBJECT class defined in a source file gets its meta-object code
// that way.
QTEST_MAIN(UiFoundationTest)
#include "UiFoundationTest.moc"
