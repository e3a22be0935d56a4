// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/EntryWindow.h"

#include "People.h"
#include "ScriptedUiServices.h"
#include "TempWorkDir.h"
#include "WindowTesting.h"
#include "core/foundation/DisplayStyle.h"
#include "ui/controls/EntryComboBox.h"
#include "ui/controls/LinkLabel.h"
#include "ui/entry/PriceHistoryWindow.h"
#include "ui/foundation/ProgramWindows.h"
#include "ui/foundation/QtText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <vector>

using namespace larkwell;
using larkwell::testing::crlfLines;
using larkwell::testing::person;
using larkwell::testing::pickFrom;
using larkwell::testing::ScriptedUiServices;
using larkwell::ui::EntryComboBox;
using larkwell::ui::EntryWindow;

namespace {

// The lines of a row that the window filled for a free row on 06/15/2024 at 14:37:52.
const std::string freeRowLines = crlfLines({"06/15/2024", "14:37:52", "20", "2.15", ""});

} // namespace

// Drives an EntryWindow as a user would, through clicks, keys and focus, and compares what it
// shows with the table, the data files and the calls that reach the main window. init() sets a
// fixed clock and a table with Ann in row 0 and Bo in row 1, the latter selected. A test changes
// that state first and then calls open(), because the window fills its fields from the table as it
// opens. Edits live in the window's own model until Command1 writes them, so the tests check the
// model, the state and the files separately.
class EntryWindowTest : public QObject, public testing::WindowFixture {
    Q_OBJECT

  private:
    // Empty until open() is called. Assigning a new window builds it before the old one is
    // destroyed, so a test that opens twice resets this first.
    std::unique_ptr<EntryWindow> form;

    // Opens the window over the current table and waits until it is active.
    void open() {
        // The window works on the fixture's own objects, so a test can read the results back from
        // state, services and main.
        form = std::make_unique<EntryWindow>(*state, *services, *clock, *main);
        form->show();
        form->activateWindow();
        // Key presses go to the widget that has the focus, which needs an active window, so no
        // test may type before this wait has ended.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Looks a control up by its object name, such as "Text1(0)", below the entry window. The price
    // history window has its own controls, and its test searches from that window instead.
    template <typename T> T *control(const char *name, const testing::CallSite where = {}) {
        return testing::findControl<T>(form.get(), name, where);
    }

    QString listText(const char *list, int row) {
        return control<QListWidget>(list)->item(row)->text();
    }

    // Types into a field as a user would: a click into it, everything selected, then the keys.
    void typeInto(QWidget *field, const QString &text) {
        // The click gives the field the focus and lets the window react to it as it does for a
        // user; Ctrl+A then makes the first key replace the old text. Typing an empty text would
        // press nothing and leave the old one, hence Delete for that case.
        testing::clickInto(field);
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            testing::pressKey(Qt::Key_Delete);
        else
            testing::typeKeys(text);
    }

    // QPushButton::click() presses the button without moving the focus. The tests of Command4
    // depend on this: the name field keeps the focus while the row is emptied.
    void click(const char *button) { control<QPushButton>(button)->click(); }

    // Keys for the name field, which the window itself gives the focus (on opening and on
    // selecting a row): they go where the focus is, and that must be the name field.
    void typeIntoName(const QString &text) {
        // Unlike typeInto(), this selects nothing, so the keys go in at the cursor: "by" typed
        // after the stored "Bo" gives "Boby".
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("Text1(0)"));
        testing::typeKeys(text);
    }

  private slots:
    // QtTest runs this before each test function and each data row, so a test may change the table
    // freely. The moment given here is the one in freeRowLines; the two must change together.
    void init() {
        setUpFixture(makeDateTime({2024, 6, 15}, {14, 37, 52}));
        state->table[0] = person("Ann", "01/02/2020", "09:30:00", "15", "3.50");
        // The table holds the symbol as a single byte, 0xA3 for the pound sign, while the window
        // shows it as the character U+00A3.
        state->table[0].currencySymbol = "\xA3";
        state->table[1] = person("Bo", "02/03/2021", "22:00:01", "40", "5.00");
        state->selectedRow = 1;
    }

    // The window was built on the fixture's objects, so it goes before they are torn down. The
    // display language is a setting of the whole program, and English is put back so that a
    // language test does not affect the next one.
    void cleanup() {
        form.reset();
        applyDisplayLanguage("en");
        tearDownFixture();
    }

    // Pins the fixed layout, the row taken over from the main window, the defaults of free rows
    // and the contents of the drop-down lists.
    void opensWithTheLayoutAndTheMainWindowsRow() {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("LARKWELL - Entering Your Quit Date"));
        QCOMPARE(form->size(), QSize(557, 441));
        QVERIFY(form->windowFlags().testFlag(Qt::Dialog));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(ui::isProgramWindow(form.get()));
        QCOMPARE(control<QListWidget>("List3")->geometry(), QRect(348, 78, 56, 132));
        QCOMPARE(control<QRadioButton>("Option1(3)")->y(), 118);

        // The main window's row is selected and copied into the fields; the focus is in the
        // name field; the background is the main window's colour.
        QVERIFY(control<QRadioButton>("Option1(1)")->isChecked());
        QCOMPARE(control<QListWidget>("List5")->currentRow(), 1);
        QCOMPARE(control<QLineEdit>("Text1(0)")->text(), QStringLiteral("Bo"));
        QCOMPARE(control<EntryComboBox>("Combo2(0)")->currentText(), QStringLiteral("22"));
        QCOMPARE(control<EntryComboBox>("Combo4(0)")->currentText(), QStringLiteral("01"));
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("Text1(0)"));
        QCOMPARE(form->palette().color(QPalette::Window), main->background);

        QCOMPARE(listText("List1", 0), QStringLiteral("Ann"));
        QCOMPARE(listText("List6", 0), QStringLiteral("\u00A3"));
        // Row 5 has no person, so it shows the date and time of the test clock with 20 and 2.15 as
        // its defaults.
        QCOMPARE(listText("List2", 5), QStringLiteral("06/15/2024"));
        QCOMPARE(listText("List3", 5), QStringLiteral("14:37:52"));
        QCOMPARE(listText("List4", 5), QStringLiteral("20"));
        QCOMPARE(listText("List5", 5), QStringLiteral("2.15"));

        auto *dates = control<EntryComboBox>("Combo1(0)");
        // With one entry a day from 06/16/2023, 731 entries put today, 06/15/2024, at index 365
        // and end at 06/15/2025: a year on either side.
        QCOMPARE(dates->count(), 731);
        QCOMPARE(dates->itemText(0), QStringLiteral("06/16/2023"));
        QCOMPARE(control<EntryComboBox>("Combo6(0)")->count(), 500);
        auto *currency = control<EntryComboBox>("Combo7");
        QCOMPARE(currency->count(), 37);
        QCOMPARE(currency->itemText(1), QStringLiteral("\u00A3"));
        QCOMPARE(currency->itemText(36), QStringLiteral("Zl"));
    }

    // Whichever control picks the row, the option buttons, the lists and the fields must agree
    // afterwards, and the focus goes back to the name field.
    void clickingAListOrAnOptionSelectsTheRow() {
        open();
        QListWidget *costs = control<QListWidget>("List5");
        // The items of a list widget are drawn on its viewport and visualItemRect() uses the
        // viewport's coordinates, so the click has to be sent there and not to the list itself.
        QTest::mouseClick(costs->viewport(), Qt::LeftButton, {},
                          costs->visualItemRect(costs->item(0)).center());
        QVERIFY(control<QRadioButton>("Option1(0)")->isChecked());
        QCOMPARE(control<QListWidget>("List1")->currentRow(), 0);
        QCOMPARE(control<QLineEdit>("Text1(0)")->text(), QStringLiteral("Ann"));
        QCOMPARE(control<EntryComboBox>("Combo7")->currentText(), QStringLiteral("\u00A3"));
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("Text1(0)"));

        control<QRadioButton>("Option1(4)")->click();
        QCOMPARE(form->model().selectedRow(), 4);
        QCOMPARE(control<QListWidget>("List6")->currentRow(), 4);
        // A free row has an empty name, but its other fields are filled with the defaults, here
        // 20.
        QCOMPARE(control<QLineEdit>("Text1(0)")->text(), QString());
        QCOMPARE(control<EntryComboBox>("Combo5(0)")->currentText(), QStringLiteral("20"));
    }

    // A screen reader hears whose row each button selects, and a name typed renames it.
    void theRowButtonsAreNamedForTheirPeople() {
        open();
        // Asks for the accessible name anew at each call, so the last check sees the name after
        // typing and not one kept from before.
        const auto heard = [this](const char *name) {
            return QAccessible::queryAccessibleInterface(control<QRadioButton>(name))
                ->text(QAccessible::Name);
        };
        // The spoken numbers count from 1 and the control names from 0, so Option1(4) is "Row 5".
        QCOMPARE(heard("Option1(0)"), QStringLiteral("Row 1, Ann"));
        QCOMPARE(heard("Option1(4)"), QStringLiteral("Row 5, free"));
        control<QRadioButton>("Option1(4)")->click();
        typeIntoName(QStringLiteral("Cy"));
        QCOMPARE(heard("Option1(4)"), QStringLiteral("Row 5, Cy"));
    }

    // The time in List3 is put together from the three fields as they stand. Typing and picking
    // lead to the same text but differ in where the focus goes.
    void theHourFieldRebuildsTheTimeWhenTypedOrPicked() {
        state->selectedRow = 0;
        open();
        auto *hour = control<EntryComboBox>("Combo2(0)");
        typeInto(hour, QStringLiteral("8"));
        // The hour goes in as typed, without a leading zero: "09:30:00" with 8 as its hour becomes
        // "8:30:00".
        QCOMPARE(listText("List3", 0), QStringLiteral("8:30:00"));
        QCOMPARE(QApplication::focusWidget(), hour); // typing keeps the focus

        pickFrom(hour, QStringLiteral("08"));
        QCOMPARE(listText("List3", 0), QStringLiteral("08:30:00"));
        QCOMPARE(hour->currentText(), QStringLiteral("08"));
        // After a pick the focus moves to the field's list, which keeps the row highlighted.
        QTRY_COMPARE(QApplication::focusWidget(), control<QListWidget>("List3"));
        QCOMPARE(control<QListWidget>("List3")->currentRow(), 0);

        // A typed text that matches an entry is still typing when the field is left.
        typeInto(hour, QStringLiteral("09"));
        testing::pressKey(Qt::Key_Tab);
        // Had leaving the field counted as a pick, the focus would be in List3 now; Tab must lead
        // on to the minutes.
        QCOMPARE(QApplication::focusWidget(), control<EntryComboBox>("Combo3(0)"));
        QCOMPARE(listText("List3", 0), QStringLiteral("09:30:00"));

        typeInto(control<EntryComboBox>("Combo3(0)"), QStringLiteral("5"));
        typeInto(control<EntryComboBox>("Combo4(0)"), QString());
        // The colons stay even when a part is empty: hour 09, minute 5 and no seconds give
        // "09:5:". Nothing is padded while the user types.
        QCOMPARE(listText("List3", 0), QStringLiteral("09:5:"));
        QCOMPARE(listText("List3", 1), QStringLiteral("22:00:01")); // other rows stay
    }

    // Follows one new person from the fields to both files, the table and the main window, and
    // checks that the window closes without a message.
    void acceptWritesBothFilesAndMakesTheMainWindowFollow() {
        open();
        control<QRadioButton>("Option1(2)")->click();
        typeIntoName(QStringLiteral("Cy"));
        typeInto(control<EntryComboBox>("Combo7"), QStringLiteral(" ")); // saved as "$"
        typeInto(control<EntryComboBox>("Combo2(0)"), QStringLiteral("7"));
        typeInto(control<EntryComboBox>("Combo3(0)"), QStringLiteral("5"));
        typeInto(control<EntryComboBox>("Combo4(0)"), QString());
        click("Command1");

        // A row takes five lines: date, time, number, price and name. The time is stored as typed,
        // "7:5:", while the selected person further down has it completed to "07:05:00".
        std::string people =
            crlfLines({"01/02/2020", "09:30:00", "15", "3.50", "Ann", "02/03/2021", "22:00:01",
                       "40", "5.00", "Bo", "06/15/2024", "7:5:", "20", "2.15", "Cy"});
        // Rows 0 to 2 are written out above; the remaining ones are free and are saved with their
        // defaults and an empty name line.
        for (int r = 3; r < personCount; ++r)
            people += freeRowLines;
        QCOMPARE(dir->read("brenvale.dat"), people);
        // One line for each row. Bo, who was given no symbol, the blank typed for Cy and the free
        // rows are all written as "$".
        QCOMPARE(dir->read("bv$.dat"),
                 crlfLines({"\xA3", "$", "$", "$", "$", "$", "$", "$", "$", "$"}));

        QCOMPARE(state->table[2].name, std::string("Cy"));
        QCOMPARE(state->selectedRow, 2);
        QCOMPARE(state->selectedPerson.quitTime, std::string("07:05:00"));
        // The list records the rows handed to the main window, so a single 2 also shows that it
        // was told once and not again on closing.
        QCOMPARE(main->selectedRows, std::vector<int>{2});
        QVERIFY(!form->isVisible());
        QVERIFY(services->messages.empty());
    }

    // QtTest runs the test of the same name once for each row made here. The column names and
    // types must match the QFETCH lines there.
    void eachLanguageTypesItsOwnFormsAndTheFilesKeepTheirs_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typedDate");
        QTest::addColumn<QString>("shownDate");   // 04/05/1998 as the language writes it
        QTest::addColumn<QString>("refusedDate"); // another language's form of the same day
        QTest::addColumn<QString>("shownToday");  // a free row's 06/15/2024
        // The day comes first in these four languages: "5.4.1998" is 5 April and ends up in the
        // file as 04/05/1998. The refused form differs from the language's own by its separator.
        QTest::newRow("de") << "de"
                            << "5.4.1998"
                            << "05.04.1998"
                            << "05/04/1998"
                            << "15.06.2024";
        QTest::newRow("fr") << "fr"
                            << "05/04/1998"
                            << "05/04/1998"
                            << "05.04.1998"
                            << "15/06/2024";
        QTest::newRow("es") << "es"
                            << "5/4/1998"
                            << "05/04/1998"
                            << "05-04-1998"
                            << "15/06/2024";
        QTest::newRow("nl") << "nl"
                            << "05-04-1998"
                            << "05-04-1998"
                            << "04/05/1998"
                            << "15-06-2024";
    }

    void eachLanguageTypesItsOwnFormsAndTheFilesKeepTheirs() {
        QFETCH(QString, language);
        QFETCH(QString, typedDate);
        QFETCH(QString, shownDate);
        QFETCH(QString, refusedDate);
        QFETCH(QString, shownToday);
        // The language has to be set before open(), since the window fills its lists with the
        // language's forms.
        QVERIFY(applyDisplayLanguage(language.toStdString()));
        state->table[0].currencySymbol = "\x80";
        open();
        // The stored rows and the drop-down lists show the language's forms.
        QCOMPARE(listText("List5", 0), QStringLiteral("3,50"));
        QCOMPARE(listText("List2", 5), shownToday);
        QCOMPARE(control<EntryComboBox>("Combo6(0)")->itemText(0), QStringLiteral("0,01"));

        control<QRadioButton>("Option1(2)")->click();
        typeIntoName(QStringLiteral("Cy"));
        auto *date = control<EntryComboBox>("Combo1(0)");
        // A form that the language does not write is refused as it is typed...
        typeInto(date, refusedDate);
        QVERIFY(date->currentText() != refusedDate);
        typeInto(date, typedDate);
        QCOMPARE(date->currentText(), typedDate);
        // The field keeps the text as typed while the list shows the full form: "5.4.1998" typed
        // in German is listed as "05.04.1998".
        QCOMPARE(listText("List2", 2), shownDate);
        auto *cost = control<EntryComboBox>("Combo6(0)");
        typeInto(cost, QStringLiteral("4.75")); // ... and so is a point in the price
        QVERIFY(cost->currentText() != QStringLiteral("4.75"));
        typeInto(cost, QStringLiteral("4,75"));
        QCOMPARE(listText("List5", 2), QStringLiteral("4,75"));
        click("Command1");
        QVERIFY(services->messages.empty());

        // The files hold what they always held: mm/dd/yyyy, a decimal point, the symbol.
        std::string people =
            crlfLines({"01/02/2020", "09:30:00", "15", "3.50", "Ann", "02/03/2021", "22:00:01",
                       "40", "5.00", "Bo", "04/05/1998", "14:37:52", "20", "4.75", "Cy"});
        for (int r = 3; r < personCount; ++r)
            people += freeRowLines;
        // The byte comparison shows that neither the typed forms nor the language get into the
        // files: "4,75" is stored as 4.75 in each language.
        QCOMPARE(dir->read("brenvale.dat"), people);
        QCOMPARE(dir->read("bv$.dat"),
                 crlfLines({"\x80", "$", "$", "$", "$", "$", "$", "$", "$", "$"}));

        // Reopened, the window shows the language's forms again.
        form.reset();
        state->selectedRow = 2;
        open();
        QCOMPARE(listText("List2", 2), shownDate);
        QCOMPARE(listText("List5", 2), QStringLiteral("4,75"));
        QCOMPARE(control<EntryComboBox>("Combo1(0)")->currentText(), shownDate);
        QCOMPARE(control<EntryComboBox>("Combo6(0)")->currentText(), QStringLiteral("4,75"));
    }

    // Command4 empties the row's name at once, but the name field keeps the focus and still shows
    // "Bo". Accepting then must not write that leftover text back into the row.
    void deletePersonAboveFreesTheRowOnAccept() {
        open();
        click("Command4");
        QCOMPARE(listText("List1", 1), QString());
        QCOMPARE(control<QLineEdit>("Text1(0)")->text(), QStringLiteral("Bo"));
        click("Command1");
        QVERIFY(state->table[1].isFree());
        // The deletion clears the name and leaves the rest: Bo's price 5.00 is still there,
        // followed by an empty name line and the date of row 2.
        QVERIFY(dir->read("brenvale.dat").find("5.00\r\n\r\n06/15/2024") != std::string::npos);
    }

    // The other way on from the same state: going into another field copies the row into the
    // fields again, so the old name disappears before anything is accepted.
    void enteringAFieldAfterDeletePersonAboveShowsTheEmptiedRow() {
        open();
        click("Command4");
        testing::clickInto(control<EntryComboBox>("Combo1(0)"));
        QCOMPARE(control<QLineEdit>("Text1(0)")->text(), QString());
        click("Command1");
        QVERIFY(state->table[1].isFree());
        QCOMPARE(state->selectedPerson.name, std::string());
    }

    // The limit of 20 characters is for typing and must not cut a longer name that is already
    // stored. Such a name can shrink but not grow.
    void aLongStoredNameShowsWholeAndAnEditKeepsIt() {
        const std::string longName = "Maximiliana Alexandra Fitzgerald"; // 32 characters
        state->table[1].name = longName;
        open();
        auto *name = control<QLineEdit>("Text1(0)");
        QCOMPARE(name->text().toStdString(), longName);
        QCOMPARE(name->cursorPosition(), 0); // its start in view
        QCOMPARE(QApplication::focusWidget(), name);
        // Typing cannot make it longer; deleting keeps the rest.
        testing::pressKey(Qt::Key_End);
        testing::typeKeys(QStringLiteral("x"));
        QCOMPARE(listText("List1", 1).toStdString(), longName);
        testing::pressKey(Qt::Key_Backspace);
        // One character less than before, 31 of 32; an edit that applied the limit would have left
        // 20.
        QCOMPARE(listText("List1", 1).toStdString(), longName.substr(0, 31));
        // A short name still takes at most 20 typed characters, a paste cut to fit.
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        testing::typeKeys(QStringLiteral("Ann"));
        QGuiApplication::clipboard()->setText(QStringLiteral("-Sophie-Charlotte-Emilia"));
        testing::pressKey(Qt::Key_V, Qt::ControlModifier);
        // "Ann" has 3 characters, so 17 of the pasted ones fit: "-Sophie-Charlotte". The limit is
        // 20 again although the row held a longer name before.
        QCOMPARE(listText("List1", 1), QStringLiteral("Ann-Sophie-Charlotte"));
    }

    // A wheel turn over a closed field could change a date unnoticed, so it must neither step
    // through the entries nor take the focus.
    void theWheelOverAClosedFieldChangesNothing() {
        open();
        auto *date = control<EntryComboBox>("Combo1(0)");
        const QString before = date->currentText();
        QWheelEvent wheel(QPointF(5, 5), date->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(date, &wheel);
        QCOMPARE(date->currentText(), before);
        QCOMPARE(listText("List2", 1), before);
        QVERIFY(QApplication::focusWidget() != date);
    }

    // A name of one blank does not count as a name. Accept and Cancel then both ask whether to end
    // the program, and neither answer writes a file.
    void aSingleBlankAsTheOnlyNameAsksWhetherToEnd() {
        state->table[0].name = " ";
        state->table[1].name.clear();
        open();

        services->answers = {Answer::No};
        click("Command1");
        QCOMPARE(services->messages.size(), std::size_t{1});
        // A copy, not a reference: the second question is added to messages later, which may move
        // the elements that are already there.
        const ScriptedUiServices::Message question = services->messages.front();
        QCOMPARE(question.text, std::string("You must enter at least one name to calculate. "
                                            "Otherwise, there's nothing to do. Exit program?"));
        QVERIFY(question.kind == (MessageKind{Buttons::YesNo, Icon::None}));
        QVERIFY(!question.title.has_value());
        QVERIFY(form->isVisible());
        QCOMPARE(main->endCalls, 0);
        QVERIFY(!dir->exists("brenvale.dat"));

        // Cancel asks the same; Yes ends the program.
        services->answers = {Answer::Yes};
        click("Command2");
        QCOMPARE(services->messages.size(), std::size_t{2});
        QCOMPARE(services->messages.back().text, question.text);
        QCOMPARE(main->endCalls, 1);
        QVERIFY(!dir->exists("brenvale.dat"));
    }

    // The price history opens from the entry window as a window of it: going there keeps the
    // entry window open, and every change is written to the row's file at once.
    void priceHistoryListsAddsChangesAndRemovesPeriods() {
        state->selectedRow = 0;
        open();
        auto *link = control<ui::LinkLabel>("PriceHistoryLink");
        // The link is opened from the keyboard here; the test of the unsaved row clicks it.
        link->setFocus();
        testing::pressKey(Qt::Key_Return);
        QWidget *prices = nullptr;
        // The condition searches again at each try, until the window exists and is active. Keys
        // sent any earlier could still reach the entry window.
        QTRY_VERIFY((prices = form->findChild<QWidget *>("PriceHistoryWindow")) != nullptr &&
                    prices->isActiveWindow());
        QVERIFY(ui::isProgramWindow(prices));
        // That something does not happen cannot be waited for. A short run of the event loop gives
        // a delayed close the chance to show itself before the check.
        QTest::qWait(20);
        QVERIFY(form->isVisible()); // the entry window stays open behind it

        // A button as the keyboard presses it: the focus on it, then Return.
        const auto press = [prices](const char *button) {
            testing::findControl<QPushButton>(prices, button)->setFocus();
            testing::pressKey(Qt::Key_Return);
        };
        const auto typeIn = [prices](const char *field, const QString &text) {
            testing::findControl<QLineEdit>(prices, field)->setFocus();
            testing::pressKey(Qt::Key_A, Qt::ControlModifier);
            testing::typeKeys(text);
        };
        auto *list = testing::findControl<QListWidget>(prices, "PeriodsList");
        auto *money = testing::findControl<QLabel>(prices, "MoneySaved");
        QCOMPARE(list->count(), 1);
        // With no entries yet, the list holds one period, from the quit moment to now at the row's
        // current cost.
        QCOMPARE(list->item(0)->text(), QStringLiteral("01/02/2020 09:30:00  to  now   3.50"));
        const QString moneyAtFirst = money->text();
        QVERIFY(moneyAtFirst.startsWith(QStringLiteral("Money saved: \u00A3")));

        // Add: the focus starts in the date field, and Tab runs on through the fields.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("UntilDate"));
        testing::typeKeys(QStringLiteral("01/02/2022"));
        testing::pressKey(Qt::Key_Tab);
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        testing::typeKeys(QStringLiteral("09:30:00"));
        testing::pressKey(Qt::Key_Tab);
        testing::typeKeys(QStringLiteral("2.50"));
        testing::pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("AddButton"));
        testing::pressKey(Qt::Key_Return);
        QVERIFY(services->messages.empty());
        // The file of row 0 has a heading line and then one line for each entry: the moment until
        // which a price held, a tab and the price. The moment is written year first, whatever form
        // was typed.
        QCOMPARE(dir->read("bvprices0.txt"), "larkwell-prices\t1\r\n2022-01-02T09:30:00\t2.50\r\n");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("01/02/2020 09:30:00  to  01/02/2022 09:30:00   2.50"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("01/02/2022 09:30:00  to  now   3.50"));
        // The list shows two periods but one entry is stored: the last period is the row's own
        // cost of 3.50, which is not part of the price history.
        QCOMPARE(state->prices[0].entries().size(), std::size_t{1});
        // The total from the opening stays at the front of the text, so the user can compare it
        // with the one after the change.
        QVERIFY(money->text().startsWith(moneyAtFirst + QStringLiteral(" before the change, ")));
        QVERIFY(money->text() != moneyAtFirst);

        // A refusal: the same moment again is one line, and nothing is written.
        press("AddButton");
        QCOMPARE(services->messages.size(), std::size_t{1});
        QVERIFY(services->messages.front().text.find('\n') == std::string::npos);
        QCOMPARE(dir->read("bvprices0.txt"), "larkwell-prices\t1\r\n2022-01-02T09:30:00\t2.50\r\n");
        services->messages.clear();

        // Change: picking the entry fills the fields; a cost of 0 is refused, 2.75 is taken.
        typeIn("UntilDate", QString());
        // Home makes the first period current, which copies its date and cost into the fields.
        // ChangeButton then works on that entry.
        list->setFocus();
        testing::pressKey(Qt::Key_Home);
        QCOMPARE(testing::findControl<QLineEdit>(prices, "UntilDate")->text(),
                 QStringLiteral("01/02/2022"));
        typeIn("Cost", QStringLiteral("0"));
        press("ChangeButton");
        QCOMPARE(services->messages.size(), std::size_t{1});
        services->messages.clear();
        typeIn("Cost", QStringLiteral("2.75"));
        press("ChangeButton");
        QVERIFY(services->messages.empty());
        QCOMPARE(dir->read("bvprices0.txt"), "larkwell-prices\t1\r\n2022-01-02T09:30:00\t2.75\r\n");

        // Remove, with Return on the button; the current cost cannot be removed here.
        list->setCurrentRow(0);
        press("RemoveButton");
        // Removing the last entry keeps the file with its heading line alone; it is not deleted.
        QCOMPARE(dir->read("bvprices0.txt"), "larkwell-prices\t1\r\n");
        QCOMPARE(list->count(), 1);
        list->setCurrentRow(0);
        press("RemoveButton");
        QCOMPARE(services->messages.size(), std::size_t{1});

        // Esc closes the price window and leaves the entry window open.
        services->messages.clear();
        testing::pressKey(Qt::Key_Escape);
        // The window is found until it has been destroyed, which may take a turn of the event
        // loop. From here on prices, list and money point to nothing and must not be used.
        QTRY_VERIFY(form->findChild<QWidget *>("PriceHistoryWindow") == nullptr);
        QTest::qWait(20);
        QVERIFY(form->isVisible());
        // The main window gets a row when the entry window closes, so the empty list confirms that
        // it stayed open throughout.
        QVERIFY(main->selectedRows.empty());
    }

    // Row 4 is free, so there is no person to keep prices for: the link gives one message and
    // opens nothing.
    void priceHistoryOfAnUnsavedRowIsRefused() {
        open();
        control<QRadioButton>("Option1(4)")->click();
        control<ui::LinkLabel>("PriceHistoryLink")->click();
        QCOMPARE(services->messages.size(), std::size_t{1});
        QCOMPARE(services->messages.front().text, std::string(ui::priceHistoryNeedsPersonText));
        QVERIFY(form->findChild<QWidget *>("PriceHistoryWindow") == nullptr);
    }

    // Without a name the window stays open silently, whether it is closed directly or loses the
    // focus to another program window. With a name both the wish to close and the row are
    // followed.
    void closingIsRefusedWithoutANameAndFollowsTheRowOtherwise() {
        state->table[0].name.clear();
        state->table[1].name.clear();
        open();
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QVERIFY(services->messages.empty());
        QVERIFY(main->selectedRows.empty());

        // Another window of the program becoming active does not close it either.
        QWidget other;
        // The mark makes this plain widget count as one of the program's windows, as the main
        // window would.
        ui::markProgramWindow(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::qWait(20);
        QVERIFY(form->isVisible());

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        typeIntoName(QStringLiteral("Di"));
        control<QRadioButton>("Option1(3)")->click();
        other.activateWindow();
        // The name typed into row 1 is enough to let the window close, although it was never
        // saved: the check looks at the window's own rows and not at the table.
        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(main->selectedRows, std::vector<int>{3});
        QVERIFY(!dir->exists("brenvale.dat")); // the edits were dropped
    }

    // Esc drops the edits, writes neither file and still hands the selected row to the main
    // window.
    void cancelAndEscCloseWithoutWriting() {
        open();
        typeIntoName(QStringLiteral("x"));
        testing::pressKey(Qt::Key_Return);
        QVERIFY(form->isVisible()); // Enter in a field closes nothing
        testing::pressKey(Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QCOMPARE(main->selectedRows, std::vector<int>{1});
        QVERIFY(!dir->exists("brenvale.dat"));
        QVERIFY(!dir->exists("bv$.dat"));
    }

    // The two files belong together: when one cannot be written, the other must keep its old
    // contents, the table stays as it was and the window remains open for another try.
    void aWriteFailureShowsAMessageAndKeepsTheEdits() {
        const std::string oldPeople = crlfLines({"01/02/2020", "09:30:00", "15", "3.50", "Ann"});
        dir->write("brenvale.dat", oldPeople);
        // Puts a directory in the place of the file, so writing bv$.dat fails while brenvale.dat
        // by itself could be written.
        dir->blockFile("bv$.dat");
        open();
        typeIntoName(QStringLiteral("by"));
        click("Command1");

        QCOMPARE(services->messages.size(), std::size_t{1});
        const ScriptedUiServices::Message &message = services->messages.front();
        QCOMPARE(message.text, std::string("The quit data could not be saved. Check that the data "
                                           "folder can be written and try again."));
        QVERIFY(message.kind == (MessageKind{Buttons::Ok, Icon::Exclamation}));
        QVERIFY(form->isVisible());
        QCOMPARE(listText("List1", 1), QStringLiteral("Boby"));
        QCOMPARE(dir->read("brenvale.dat"), oldPeople);
        QVERIFY(std::filesystem::is_directory(dir->path() / "bv$.dat"));
        QCOMPARE(state->table[1].name, std::string("Bo"));
        QVERIFY(main->selectedRows.empty());
    }

    // The files hold one byte for each character, so a character without such a byte is left out,
    // whether typed or pasted, and the rest of the input is kept.
    void theNameFieldRefusesWhatTheFilesCannotHold() {
        open();
        auto *name = control<QLineEdit>("Text1(0)");
        QCOMPARE(QApplication::focusWidget(), name);
        testing::pressKey(Qt::Key_A, Qt::ControlModifier);
        testing::pressKey(Qt::Key_Delete);
        // Typed one character at a time (the test's key helpers only know Latin-1)...
        testing::typeCharacters(QStringLiteral("Zo\u00EB\u03A9\u20AC"));
        // The omega is dropped. The euro sign stays because it has a byte of its own, 0x80, as the
        // model's row shows below.
        QCOMPARE(name->text(), QStringLiteral("Zo\u00EB\u20AC"));
        // ... and pasted.
        QGuiApplication::clipboard()->setText(QStringLiteral("\u4E2D!"));
        testing::pressKey(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("Zo\u00EB\u20AC!"));
        QCOMPARE(listText("List1", 1), QStringLiteral("Zo\u00EB\u20AC!"));
        QCOMPARE(form->model().rows().names[1], std::string("Zo\xEB\x80!"));

        testing::typeKeys(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        // The name has 5 characters, so 15 of the 26 letters fit. The limit counts characters as
        // shown, with the accented letter and the euro sign as one each.
        QCOMPARE(name->text().size(), 20);
    }

    // Help is a plain message with its own title, and the window stays open behind it.
    void helpShowsTheTextWithItsTitle() {
        open();
        click("Command3");
        QCOMPARE(services->messages.size(), std::size_t{1});
        QCOMPARE(services->messages.front().text, entryHelpText());
        QCOMPARE(services->messages.front().title, Title(std::string(entryHelpTitle)));
        QVERIFY(services->messages.front().kind == MessageKind{});
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(EntryWindowTest)
#include "EntryWindowTest.moc"
