// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/entry/EntryModel.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/controls/TypingLimitEdit.h"
#include "ui/foundation/SecondaryWindow.h"

#include <QPointer>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace larkwell::ui {

class EntryComboBox;
class LinkLabel;

// The entry window, where people are added, changed and deleted. It edits a working copy of
// the ten rows; Accept writes the people and currency files, reloads the table and makes the
// main window follow the row selected here.
//
// Built afresh from the shared state each time it opens: the main window creates it with
// Qt::WA_DeleteOnClose, calls show() and, when it is open already, only raises it.
class EntryWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    EntryWindow(AppState &state, UiServices &ui, const Clock &clock, MainWindowLink &main,
                QWidget *parent = nullptr);
    ~EntryWindow() override;

    // The working copy and the field texts, as the window shows them.
    [[nodiscard]] const EntryModel &model() const noexcept { return model_; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc is Cancel, wherever the focus is.
    void escapePressed() override;

  private:
    void buildControls();
    void buildSteps();   // the instruction and the three steps beside the rows
    void buildRows();    // the column headers, the option buttons and the lists
    void buildFields();  // the fields of the selected row, under their captions
    void buildButtons(); // the buttons and the notes on the formats
    void orderTabs();
    void fillFromModel();
    static void showItemText(QListWidget *list, int row, const QString &text);
    void showRow(int row);
    void nameRowOption(int row);
    void showFields();
    void showEntry(EntryField field);

    void selectRow(int row, bool focusName = true);
    void onFieldFocused(EntryField field);
    void onTyped(EntryField field, const QString &text);
    void onPicked(EntryField field, const QString &text);
    void onDeletePersonAbove();
    void onAccept();
    void onCancel();
    void onHelp();
    // Opens the selected saved person's price history, as a window of this one.
    void onPriceHistory();
    // The question that offers to end the program when no name is entered.
    void askToEndProgram();

    [[nodiscard]] QListWidget *listOf(EntryField field) const;
    [[nodiscard]] EntryComboBox *comboOf(EntryField field) const;

    AppState &state_;
    UiServices &ui_;
    const Clock &clock_; // the main window's, which outlives this window
    MainWindowLink &main_;
    EntryModel model_;
    bool selecting_ = false; // the lists' highlight is being set from code
    bool ending_ = false;    // the user chose to end the program: closing is no longer refused
    bool followed_ = false;  // the main window already follows the row selected here

    // Instruction and the three steps.
    QLabel *instructionLabel = nullptr; // Label7: "Enter quit dates ... You MUST enter a name!"
    QLabel *stepsTitle = nullptr;       // Label23: "As easy as 1-2-3!", title of the three steps
    QLabel *stepOneNumber = nullptr;    // Label20: step number "1"
    QLabel *stepTwoNumber = nullptr;    // Label21: step number "2"
    QLabel *stepThreeNumber = nullptr;  // Label22: step number "3"
    QLabel *stepOneText = nullptr;      // Label16: step 1: "Select a row here -->"
    QLabel *stepTwoText = nullptr;      // Label17: step 2: "...to put the new info here..."
    QLabel *stepThreeText = nullptr;    // Label19: step 3: "...when done click here! -->"

    // Column headers above the lists.
    QLabel *nameHeader = nullptr;       // Label12: "Name"
    QLabel *dateHeader = nullptr;       // Label18: "Date Quit"
    QLabel *timeHeader = nullptr;       // Label15: "Time"
    QLabel *cigarettesHeader = nullptr; // Label14: "Cigs per day"
    QLabel *costHeader = nullptr;       // Label13: "Cost per pack"
    QLabel *currencyHeader = nullptr;   // Label24: "Currency"

    std::array<QRadioButton *, personCount>
        rowOptions{};                     // Option1(0..9): one per row: Click selects the row
    QButtonGroup *optionGroup_ = nullptr; // makes the ten buttons one group

    QListWidget *nameList = nullptr;       // List1: names; Click selects that row
    QListWidget *dateList = nullptr;       // List2: quit dates
    QListWidget *timeList = nullptr;       // List3: quit times (hour, minute and second fields)
    QListWidget *cigarettesList = nullptr; // List4: cigarettes per day
    QListWidget *costList = nullptr;       // List5: cost per pack
    QListWidget *currencyList = nullptr;   // List6: currency symbols

    // Captions over the entry fields.
    QLabel *nameCaption = nullptr;       // Label8: "Name"
    QLabel *dateCaption = nullptr;       // Label1: "Date Quit"
    QLabel *hourCaption = nullptr;       // Label2: "Hour"
    QLabel *minuteCaption = nullptr;     // Label3: "Minute"
    QLabel *secondCaption = nullptr;     // Label4: "Second"
    QLabel *cigarettesCaption = nullptr; // Label5: "Cigs per day"
    QLabel *costCaption = nullptr;       // Label6: "Cost per pack"
    QLabel *currencyCaption = nullptr;   // Label25: "Currency"

    TypingLimitEdit *nameField = nullptr;     // Text1(0): the name, 20 characters typed at most
    EntryComboBox *dateField = nullptr;       // Combo1(0): the quit date
    EntryComboBox *hourField = nullptr;       // Combo2(0): the hour
    EntryComboBox *minuteField = nullptr;     // Combo3(0): the minute
    EntryComboBox *secondField = nullptr;     // Combo4(0): the second
    EntryComboBox *cigarettesField = nullptr; // Combo5(0): cigarettes per day
    EntryComboBox *costField = nullptr;       // Combo6(0): cost per pack
    EntryComboBox *currencyField = nullptr;   // Combo7: the currency symbol

    QPushButton *acceptButton = nullptr; // Command1: "Accept": write the files and close
    QPushButton *cancelButton = nullptr; // Command2: "Cancel": close without writing
    QPushButton *helpButton = nullptr;   // Command3: "Help"
    QPushButton *deletePersonButton =
        nullptr; // Command4: "Delete Person Above": empties the selected name
    LinkLabel *priceHistoryLink = nullptr; // "Price history...": the selected row's earlier costs
    QPointer<QWidget> priceWindow_;        // the open price history window, if any

    // Notes on the formats.
    QLabel *dateFormatNote = nullptr; // Label9: the date format
    QLabel *timeFormatNote = nullptr; // Label11: the time format
    QLabel *formatWarning = nullptr;  // Label10: "If you enter a different date format ..."
};

} // namespace larkwell::ui
